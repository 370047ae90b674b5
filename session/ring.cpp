/*
 * Copies bytes in and out of a circular buffer whose positions wrap at kRingSize.
 */
#include "session/ring.h"

namespace session {

void ByteRing::PutRecord(const Record& r) {
  for (uint8_t b : r) {
    bytes[writePos] = b;
    writePos = (writePos + 1) % kRingSize;
  }
}

void ByteRing::TakeRecord(Record& r) {
  for (uint8_t& b : r) {
    b = bytes[readPos];
    readPos = (readPos + 1) % kRingSize;
  }
}

bool ByteRing::PutByte(uint8_t b) {
  const uint32_t next = (writePos + 1) % kRingSize;
  if (next == readPos) return false;
  bytes[writePos] = b;
  writePos = next;
  return true;
}

bool ByteRing::HoldsCommand(uint8_t cmd) const {
  // Only right while readPos sits on a record's first byte.
  for (uint32_t at = 0; at + kRecordSize <= Waiting(); at += kRecordSize) {
    if (bytes[(readPos + at + kCmdOffset) % kRingSize] == cmd) return true;
  }
  return false;
}

void ByteRing::DropPartialRecord() {
  // With 600 bytes waiting, 600 % 272 = 56 go; adding kRingSize first keeps the unsigned
  // subtraction from wrapping.
  writePos = (writePos + kRingSize - Waiting() % kRecordSize) % kRingSize;
}

}  // namespace session
