/*
 * Reads a scenario text line by line into a list of steps and a separate list of HTTP routes.
 * ParseScript strips comments and offers each line to ParseHttpRoute, then to ParseLine, which
 * picks a parser by the first word. The parsers share one input stream, so each carries on where
 * the last read ended, and each fills the Step it is handed. Any false return ends the parse with
 * an error naming the line. Cards stay as notation text in the step, though each has been checked.
 */
#include "tools/server/script.h"

#include <charconv>
#include <sstream>

#include "cards/notation.h"
#include "session/record.h"
#include "tools/server/rules.h"
#include "tools/server/table_steps.h"
#include "uikit/gbk.h"

namespace server {
namespace {

// Decimal, or hexadecimal after "0x". from_chars takes no such prefix, so it is cut off first. The
// whole text must be used up, so "12a" fails. A minus sign is accepted, which is why the callers
// test the range themselves.
bool ParseNumber(std::string_view s, long& out) {
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    base = 16;
  }
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, base);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// The bytes of one value: a byte, "u16:<n>" or "u32:<n>" low byte first, or "text:<text>" in
// GBK without a terminator. Empty when the value is malformed or out of range.
std::string ValueBytes(std::string_view value) {
  long n = 0;
  // ParseBytes splits its words at white space, so the text cannot contain a blank.
  if (value.starts_with("text:")) return uikit::ToGbk(value.substr(5));
  size_t width = 1;
  if (value.starts_with("u16:") || value.starts_with("u32:")) {
    // The second character tells the two prefixes apart: '1' in "u16:", '3' in "u32:".
    width = value[1] == '1' ? 2 : 4;
    value.remove_prefix(4);
  }
  // The limit follows the width, so a plain 256 is refused where "u16:256" is taken.
  const long max = width == 1 ? 0xFF : width == 2 ? 0xFFFF : 0xFFFFFFFFL;
  if (!ParseNumber(value, n) || n < 0 || n > max) return {};
  std::string bytes;
  for (size_t i = 0; i < width; ++i) bytes.push_back(static_cast<char>(n >> (8 * i)));
  return bytes;
}

// "<offset>=<value>" pairs of expect and send.
bool ParseBytes(std::istringstream& in, Step& step) {
  std::string word;
  while (in >> word) {
    const size_t eq = word.find('=');
    long offset = 0;
    if (eq == std::string::npos || !ParseNumber(std::string_view(word).substr(0, eq), offset)) {
      return false;
    }
    const std::string bytes = ValueBytes(std::string_view(word).substr(eq + 1));
    // The sign is tested first because the sum is unsigned. The last byte must still lie in the
    // record, so a u32 can start no later than four bytes before its end.
    if (bytes.empty() || offset < 0 ||
        offset + bytes.size() > static_cast<unsigned long>(session::kRecordSize)) {
      return false;
    }
    // Each byte becomes its own pair: "20=u16:0x0102" gives 2 at offset 20 and 1 at offset 21.
    for (size_t i = 0; i < bytes.size(); ++i)
      step.bytes.emplace_back(offset + i, static_cast<uint8_t>(bytes[i]));
  }
  return true;
}

bool ParseByte(std::string_view s, uint8_t& out) {
  long n = 0;
  if (!ParseNumber(s, n) || n < 0 || n > 255) return false;
  out = static_cast<uint8_t>(n);
  return true;
}

bool ParseSeat(std::string_view s, uint8_t& out) {
  return ParseByte(s, out) && SeatIndex(out) >= 0;
}

// A level rank: 2..14, or J, Q, K, A.
bool ParseRank(std::string_view s, int& out) {
  static constexpr std::string_view kFaces = "JQKA";
  if (s.size() == 1 && kFaces.find(s[0]) != std::string_view::npos) {
    // The position in kFaces counts up from the jack: Q is at 1 and gives 12, A is at 3 and gives
    // 14.
    out = 11 + static_cast<int>(kFaces.find(s[0]));
    return true;
  }
  long n = 0;
  if (!ParseNumber(s, n) || n < 2 || n > 14) return false;
  out = static_cast<int>(n);
  return true;
}

// Appends a card token to the notation text; false when it is no card.
bool AddCard(const std::string& word, std::string& cardsText) {
  // Parsed only as a test; what is kept is the word itself. Exactly one card is required, so one
  // word stands for one card.
  std::vector<cards::CardCode> probe;
  if (!cards::ParseCards(word, probe) || probe.size() != 1) return false;
  cardsText += (cardsText.empty() ? "" : " ") + word;
  return true;
}

// "key=value" of a step's options; false for an unknown key or a bad value.
bool ParseOption(const std::string& word, Step& step) {
  const size_t eq = word.find('=');
  if (eq == std::string::npos) return false;
  const std::string key = word.substr(0, eq);
  const std::string_view value = std::string_view(word).substr(eq + 1);
  uint8_t b = 0;
  long n = 0;
  // Key and value are tested together, so a known key with a bad value falls through to the final
  // false. The level branch has no body because ParseRank has already stored the rank.
  if (key == "status" && ParseByte(value, b)) {
    step.marks.status = b;
  } else if (key == "next" && ParseByte(value, b)) {
    step.marks.next = b;
  } else if (key == "optcheck" && ParseByte(value, b)) {
    step.marks.optcheck = b;
  } else if (key == "level" && ParseRank(value, step.level)) {
  } else if (key == "stake" && ParseNumber(value, n) && n >= 0 && n <= 0x7FFFFFFF) {
    step.stake = static_cast<int32_t>(n);
  } else if (key == "hands" && ParseNumber(value, n) && n > 0 && n < 100000) {
    step.hands = static_cast<int>(n);
  } else {
    return false;
  }
  return true;
}

// The steps of the game; each lists the options it takes.
bool ParseGameStep(const std::string& op, std::istringstream& in, Step& step) {
  using K = Step::Kind;
  // The option names this step takes, parted by spaces. It stays empty for a step without options,
  // such as tribute.
  std::string word, allowed;
  if (op == "deal") {
    step.kind = K::kDeal;
    allowed = "level";
  } else if (op == "tribute" || op == "result") {
    step.kind = op == "tribute" ? K::kTribute : K::kResult;
    // Four seat bits in finishing order, the first out at the front.
    for (uint8_t& seat : step.order) {
      if (!(in >> word) || !ParseSeat(word, seat)) return false;
    }
    // Used only to check the order: "1 2 4 4" names a seat twice and is refused. The step keeps
    // the bits.
    Places places;
    if (!PlacesFromOrder(step.order, places)) return false;
    if (op == "result") allowed = "stake";
  } else if (op == "lead" || op == "play" || op == "pass") {
    step.kind = op == "lead" ? K::kLead : op == "play" ? K::kPlay : K::kPass;
    if (!(in >> word) || !ParseSeat(word, step.seat)) return false;
    allowed = op == "lead" ? "optcheck" : "status next optcheck";
  } else if (op == "auto") {
    step.kind = K::kAuto;
    allowed = "hands";
  } else {
    return false;
  }
  const bool takesCards = op == "deal" || op == "play";
  while (in >> word) {
    // A word without "=" can only be a card, so cards and options may be mixed in any order.
    const size_t eq = word.find('=');
    if (eq == std::string::npos) {
      if (!takesCards || !AddCard(word, step.cards)) return false;
      continue;
    }
    // The list decides whether this kind of step takes the key, and ParseOption whether the key
    // and its value are valid. That is how "status=1" passes on a play and fails on a lead.
    if (allowed.find(word.substr(0, eq)) == std::string::npos || !ParseOption(word, step))
      return false;
  }
  // A play needs at least one card, since playing none is what the pass step is for. A deal may go
  // without.
  return op != "play" || !step.cards.empty();
}

// "expect 7 play=<cards>" and "expect 7 pass".
bool ParseExpectedMove(std::istringstream& in, Step& step) {
  std::string word;
  in >> word;
  if (word == "pass") {
    step.move = Step::Move::kPass;
    return !(in >> word);
  }
  if (!word.starts_with("play=")) return false;
  step.move = Step::Move::kPlay;
  // The first card is joined to "play=" and the rest follow as words of their own, all gathered in
  // the same notation text.
  if (!AddCard(word.substr(5), step.cards)) return false;
  while (in >> word) {
    if (!AddCard(word, step.cards)) return false;
  }
  return true;
}

bool ParseLine(const std::string& line, Step& step) {
  std::istringstream in(line);
  std::string op, arg;
  in >> op;
  long n = 0;
  if (op == "login" || op == "relogin") {
    step.kind = op == "login" ? Step::Kind::kLogin : Step::Kind::kRelogin;
    in >> arg;
    if (arg == "accept") {
      step.result = 1;
      std::string turn;
      // Only login takes "turn=". After relogin the word stays unread, and the check for leftover
      // words at the end refuses the line.
      if (step.kind == Step::Kind::kLogin && in >> turn) {
        if (turn.rfind("turn=", 0) != 0 || !ParseNumber(turn.substr(5), n) || n < 0 || n > 255) {
          return false;
        }
        step.turnSeconds = static_cast<uint8_t>(n);
      }
    } else if (arg == "refuse") {
      std::string code;
      // The code is optional; without one the result keeps the value a new Step starts with.
      if (in >> code) {
        if (!ParseNumber(code, n) || n < 0 || n > 255) return false;
        step.result = static_cast<uint8_t>(n);
      }
    } else {
      return false;
    }
    return !(in >> arg);
  }
  if (op == "seat" || op == "drop" || op == "echo") {
    step.kind = op == "seat"   ? Step::Kind::kSeat
                : op == "drop" ? Step::Kind::kDrop
                               : Step::Kind::kEcho;
    // These steps take no arguments, so another word makes the line malformed.
    return !(in >> arg);
  }
  if (op == "expect" || op == "send") {
    step.kind = op == "expect" ? Step::Kind::kExpect : Step::Kind::kSend;
    if (!(in >> arg) || !ParseNumber(arg, n) || n < 0 || n > 255) return false;
    step.cmd = static_cast<int>(n);
    // An expected play can be given as cards or as raw bytes. The words "play=" or "pass" choose
    // the first form; other commands, and send, take offset pairs.
    const bool move =
        line.find("play=") != std::string::npos || line.find("pass") != std::string::npos;
    if (op == "expect" && step.cmd == session::kCmdPlay && move) return ParseExpectedMove(in, step);
    return ParseBytes(in, step);
  }
  if (op == "wait") {
    step.kind = Step::Kind::kWait;
    if (!(in >> arg) || !ParseNumber(arg, n) || n < 0) return false;
    step.ms = static_cast<uint32_t>(n);
    return !(in >> arg);
  }
  // A word not known above is tried as a table step first, and as a game step only when that
  // returns false.
  if (ParseTableStep(op, in, step)) return true;
  return ParseGameStep(op, in, step);
}

}  // namespace

// On failure the error is set and both lists are empty, so a caller never gets half a script.
ParsedScript ParseScript(std::string_view text) {
  ParsedScript out;
  std::istringstream lines{std::string(text)};
  std::string line;
  // Blank and comment lines are counted too, so the number in an error matches the text.
  for (int number = 1; std::getline(lines, line); ++number) {
    // The cut applies everywhere, so a "#" inside a text value also starts a comment. Without one,
    // find gives npos and the whole line stays.
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Routes take no place in the order of steps. A malformed http line gives no route and goes on
    // to ParseLine.
    if (std::optional<HttpRoute> route = ParseHttpRoute(line)) {
      out.http.push_back(*route);
      continue;
    }
    // A fresh Step for each line keeps options of one line from reaching the next.
    Step step;
    if (!ParseLine(line, step)) {
      out.error = "line " + std::to_string(number) + ": " + line;
      out.steps.clear();
      out.http.clear();
      return out;
    }
    out.steps.push_back(step);
  }
  return out;
}

}  // namespace server
