#include "tools/server/script.h"

#include <charconv>
#include <sstream>

#include "session/record.h"
#include "uikit/gbk.h"

namespace server {
namespace {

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
  if (value.starts_with("text:")) return uikit::ToGbk(value.substr(5));
  size_t width = 1;
  if (value.starts_with("u16:") || value.starts_with("u32:")) {
    width = value[1] == '1' ? 2 : 4;
    value.remove_prefix(4);
  }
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
    if (bytes.empty() || offset < 0 ||
        offset + bytes.size() > static_cast<unsigned long>(session::kRecordSize)) {
      return false;
    }
    for (size_t i = 0; i < bytes.size(); ++i)
      step.bytes.emplace_back(offset + i, static_cast<uint8_t>(bytes[i]));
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
      if (step.kind == Step::Kind::kLogin && in >> turn) {
        if (turn.rfind("turn=", 0) != 0 || !ParseNumber(turn.substr(5), n) || n < 0 || n > 255) {
          return false;
        }
        step.turnSeconds = static_cast<uint8_t>(n);
      }
    } else if (arg == "refuse") {
      std::string code;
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
    return !(in >> arg);
  }
  if (op == "expect" || op == "send") {
    step.kind = op == "expect" ? Step::Kind::kExpect : Step::Kind::kSend;
    if (!(in >> arg) || !ParseNumber(arg, n) || n < 0 || n > 255) return false;
    step.cmd = static_cast<int>(n);
    return ParseBytes(in, step);
  }
  if (op == "wait") {
    step.kind = Step::Kind::kWait;
    if (!(in >> arg) || !ParseNumber(arg, n) || n < 0) return false;
    step.ms = static_cast<uint32_t>(n);
    return !(in >> arg);
  }
  return false;
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  ParsedScript out;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (std::optional<HttpRoute> route = ParseHttpRoute(line)) {
      out.http.push_back(*route);
      continue;
    }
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
