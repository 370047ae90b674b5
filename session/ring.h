#pragma once
// The send and receive rings: 512 records' worth of bytes, used circularly.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "session/record.h"

namespace session {

constexpr uint32_t kRingSize = 139264;  // 512 records of 272 bytes
static_assert(kRingSize % kRecordSize == 0);

// Empty when readPos equals writePos, so at most kRingSize - 1 bytes wait.
struct ByteRing {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(kRingSize);
  uint32_t readPos = 0;
  uint32_t writePos = 0;

  uint32_t Waiting() const { return (writePos + kRingSize - readPos) % kRingSize; }
  uint32_t Free() const { return kRingSize - 1 - Waiting(); }
  // Copies a record in at writePos, wrapping; the caller checks Free() first.
  void PutRecord(const Record& r);
  // Copies the record at readPos out and advances readPos, wrapping; the caller checks
  // Waiting() first.
  void TakeRecord(Record& r);
  // Appends one byte; false, and nothing stored, when the ring is full.
  bool PutByte(uint8_t b);
  // Drops the bytes at the write end that do not make a whole record.
  void DropPartialRecord();
  // Whether a whole record waiting carries this command (byte 3).
  bool HoldsCommand(uint8_t cmd) const;
  void Empty() { readPos = writePos = 0; }
};

}  // namespace session
