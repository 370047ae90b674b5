/*
 * Turns one script line into a send step: ParseTableStep picks the branch by op, fills a
 * dispatcher structure from the words, has the dispatcher write the record, and SendRecord copies
 * that into the step. Every refusal comes before SendRecord, so a malformed line leaves the step
 * untouched, though its words have been read from the stream.
 */
#include "tools/server/table_steps.h"

#include <charconv>

#include "dispatch/records.h"

namespace server {
namespace {

// The whole text must be the number: "12x" stops from_chars before the end and is refused.
bool Number(std::string_view s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

bool Byte(std::string_view s, uint8_t& out) {
  long long n = 0;
  if (!Number(s, n) || n < 0 || n > 255) return false;
  out = static_cast<uint8_t>(n);
  return true;
}

// The rest of the line without its leading blanks.
std::string Rest(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  const size_t first = rest.find_first_not_of(" \t");
  rest = first == std::string::npos ? std::string() : rest.substr(first);
  const size_t last = rest.find_last_not_of(" \t\r");
  return last == std::string::npos ? std::string() : rest.substr(0, last + 1);
}

// The record as the send step's bytes.
void SendRecord(const session::Record& r, Step& step) {
  step.kind = Step::Kind::kSend;
  step.cmd = r[session::kCmdOffset];
  for (size_t i = 0; i < r.size(); ++i) {
    // Zero bytes are left out and the command travels in step.cmd. Entries are appended, so bytes
    // already in the step would stay.
    if (i != session::kCmdOffset && r[i] != 0) step.bytes.emplace_back(i, r[i]);
  }
}

bool Settlement(std::istringstream& in, dispatch::Notice& n) {
  std::string word;
  size_t k = 0;
  while (in >> word) {
    // The word counts once and before the first entry; later it falls through, has no colon and
    // fails the line.
    if (word == "escaped" && k == 0 && !n.escapedInGame) {
      n.escapedInGame = true;
      continue;
    }
    const size_t colon = word.find(':');
    long long amount = 0;
    // The order matters: the colon and the free entry are checked before either is used. An entry
    // 2:-500 becomes seatBit 2, debit true, amount 500.
    if (colon == std::string::npos || k >= n.entries.size() ||
        !Byte(std::string_view(word).substr(0, colon), n.entries[k].seatBit) ||
        !Number(std::string_view(word).substr(colon + 1), amount)) {
      return false;
    }
    n.entries[k].debit = amount < 0;
    n.entries[k].amount = static_cast<uint64_t>(amount < 0 ? -amount : amount);
    ++k;
  }
  return true;
}

}  // namespace

bool ParseTableStep(const std::string& op, std::istringstream& in, Step& step) {
  std::string word;
  if (op == "notice") {
    dispatch::Notice n;
    if (!(in >> word) || !Byte(word, n.kind)) return false;
    if (n.kind == dispatch::kNoticeEscape) {
      if (!Settlement(in, n)) return false;
    } else {
      n.text = Rest(in);
    }
    SendRecord(dispatch::WriteNotice(n), step);
    return true;
  }
  if (op == "start") {
    dispatch::SeatState s;
    while (in >> word) {
      long long multiple = 0;
      if (word == "page") {
        s.pageOrRooms = 1;
      } else if (word == "now") {
        s.shuffleNow = true;
      } else if (word.starts_with("multiple=") && Number(word.substr(9), multiple) &&
                 multiple >= INT32_MIN && multiple <= INT32_MAX) {
        s.wealthMultiple = static_cast<int32_t>(multiple);
      } else {
        return false;
      }
    }
    SendRecord(dispatch::WriteSeatState(s), step);
    return true;
  }
  if (op == "coins") {
    dispatch::SeatState s;
    s.form = 3;
    // The seats are a nonzero sum of the bits 1, 2, 4 and 8, so 5 names the first and third bit.
    if (!(in >> word) || !Byte(word, s.outSeats) || s.outSeats == 0 || s.outSeats > 15) {
      return false;
    }
    // The second word may be absent, but if present it must be a valid rooms=; the next read
    // refuses a third word.
    if (in >> word && (!word.starts_with("rooms=") || !Byte(word.substr(6), s.pageOrRooms))) {
      return false;
    }
    if (in >> word) return false;
    SendRecord(dispatch::WriteSeatState(s), step);
    return true;
  }
  if (op == "kick") {
    SendRecord(dispatch::WriteKick(Rest(in)), step);
    return true;
  }
  return false;
}

}  // namespace server
