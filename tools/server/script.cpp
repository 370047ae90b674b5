#include "tools/server/script.h"

#include <charconv>
#include <sstream>

#include "session/record.h"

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

// "<offset>=<byte>" pairs of expect and send.
bool ParseBytes(std::istringstream& in, Step& step) {
  std::string word;
  while (in >> word) {
    const size_t eq = word.find('=');
    long offset = 0, value = 0;
    if (eq == std::string::npos || !ParseNumber(std::string_view(word).substr(0, eq), offset) ||
        !ParseNumber(std::string_view(word).substr(eq + 1), value) || offset < 0 ||
        offset >= static_cast<long>(session::kRecordSize) || value < 0 || value > 255) {
      return false;
    }
    step.bytes.emplace_back(static_cast<size_t>(offset), static_cast<uint8_t>(value));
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
