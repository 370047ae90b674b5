/*
 * Turns the hall's line into a CommandLine or the first error met. ParseCommandLine reads it
 * twice: forward for up to fifteen fields that each end in "$", then as pieces counted from the
 * end for the folder and the site number. Numbers go through ParseWhole and ParseDecimal, which
 * accept the whole text or nothing. On an error the line is left partly filled, so callers must
 * look at ok() first; CommandLineErrorText then gives the message for the player.
 */
#include "session/command_line.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace session {
namespace {

// Strips spaces only, not tabs. The result points into the caller's text.
std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A whole number, with optional sign and surrounding spaces, within [lo, hi].
std::optional<long> ParseWhole(std::string_view s, long lo, long hi) {
  s = TrimSpaces(s);
  // One sign at most: from_chars takes a "-" of its own, so "+-5" must not reach it.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
  long v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  // Text left over, as in "12a", fails because p stops short of the end; a number too large for
  // long fails through ec.
  if (s.empty() || ec != std::errc() || p != end || v < lo || v > hi) return std::nullopt;
  return v;
}

// A plain decimal number: sign, digits, optional fraction and exponent; no hex, inf or nan.
std::optional<double> ParseDecimal(std::string_view s) {
  // The shape is checked by hand first because strtod alone would also take hex, inf, nan and a
  // number followed by other text.
  s = TrimSpaces(s);
  size_t i = 0;
  auto digits = [&] {
    size_t start = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i - start;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t n = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    n += digits();
  }
  // n counts the digits on both sides of the point, so "5." and ".5" pass and "." does not.
  if (n == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (digits() == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  // Too large for a double is no number either.
  const double v = std::strtod(std::string(s).c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

size_t Utf8Chars(std::string_view s) {
  size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character, so only the others count: "é" has 2 bytes and
  // counts as 1.
  for (char c : s) n += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
  return n;
}

// Keeps empty pieces, so n separators give n + 1 pieces: "a$$" gives "a", "" and "".
std::vector<std::string_view> SplitAll(std::string_view s, char sep) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const size_t p = s.find(sep);
    pieces.push_back(s.substr(0, p));
    if (p == std::string_view::npos) return pieces;
    s.remove_prefix(p + 1);
  }
}

constexpr long kInt16Min = -32768;
constexpr long kInt16Max = 32767;

}  // namespace

std::optional<std::array<uint8_t, 4>> ParseIPv4(std::string_view text) {
  const auto parts = SplitAll(text, '.');
  if (parts.size() != 4) return std::nullopt;
  std::array<uint8_t, 4> ip{};
  for (size_t i = 0; i < 4; ++i) {
    const std::string_view part = parts[i];
    if (part.empty() || part.size() > 3) return std::nullopt;
    unsigned v = 0;
    auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    // from_chars takes no sign or space for an unsigned value, so "+1" and " 1" fail here, as does
    // "256" by its range.
    if (ec != std::errc() || p != part.data() + part.size() || v > 255) return std::nullopt;
    ip[i] = static_cast<uint8_t>(v);
  }
  return ip;
}

CommandLineResult ParseCommandLine(std::string_view text) {
  CommandLineResult res;
  CommandLine& c = res.line;
  const std::string_view line = TrimSpaces(text);
  if (line.empty()) {
    res.error = CommandLineError::kEmpty;
    return res;
  }
  // Tested after trimming, so spaces behind a last "$" do not turn on watch mode.
  c.watchMode = line.back() != '$';

  // Fields 1 to 15, each ended by a "$"; the fields past the last "$" keep their start values.
  std::vector<std::string_view> fields;
  std::string_view rest = line;
  std::string_view afterField5;
  bool reachedField5 = false;
  for (int i = 1; i <= 15; ++i) {
    const size_t p = rest.find('$');
    // Text behind the last "$" is no field: "u$k$x" has fields 1 and 2 only.
    if (p == std::string_view::npos) break;
    fields.push_back(rest.substr(0, p));
    rest.remove_prefix(p + 1);
    if (i == 5) {
      afterField5 = rest;
      reachedField5 = true;
    }
  }
  auto field = [&](int i) -> const std::string_view* {
    return static_cast<size_t>(i) <= fields.size() ? &fields[i - 1] : nullptr;
  };
  bool numbersOk = true;
  // A field not reached keeps its start value, but one that is reached and empty is a bad number.
  // This is only noted here and reported once the fields are read.
  auto whole = [&](int i, long lo, long hi, auto& out) {
    if (const auto* f = field(i)) {
      const auto v = ParseWhole(*f, lo, hi);
      if (!v) numbersOk = false;
      out = static_cast<std::remove_reference_t<decltype(out)>>(v.value_or(0));
    }
  };
  if (const auto* f = field(1)) c.hallUserName = *f;
  if (const auto* f = field(2)) c.hallSessionKey = *f;
  if (const auto* f = field(3)) c.ServerIP = *f;
  whole(4, 0, 65535, c.ServerPort);
  if (const auto* f = field(5)) c.location = *f;
  whole(6, kInt16Min, kInt16Max, c.ProxyType);
  if (const auto* f = field(7)) c.ProxyHost = *f;
  whole(8, 0, 65535, c.ProxyPort);
  if (const auto* f = field(9)) c.ProxyUser = *f;
  if (const auto* f = field(10)) c.ProxyPassword = *f;
  // Read as a number, so "1", "1.0" and " 1e0 " all switch it on; anything else, unreadable text
  // too, means off and is no error.
  if (const auto* f = field(11)) c.captionSwitch = ParseDecimal(*f) == 1.0;
  if (c.captionSwitch) {
    if (const auto* f = field(12)) c.hallCaption = *f;
    if (const auto* f = field(13)) c.gameCaption = *f;
  }
  whole(14, kInt16Min, kInt16Max, c.propSwitch);
  whole(15, kInt16Min, kInt16Max, c.propArg15);
  if (!numbersOk) {
    res.error = CommandLineError::kBadNumber;
    return res;
  }
  if (Utf8Chars(c.ProxyUser) > 255 || Utf8Chars(c.ProxyPassword) > 255) {
    res.error = CommandLineError::kProxyTooLong;
    return res;
  }

  // A line ending in "$7$hall$" splits into "7", "hall" and a last empty piece, so the folder is
  // second from the end and the site number third. With fewer than three pieces those unsigned
  // indexes would wrap round.
  const auto pieces = SplitAll(line, '$');
  if (pieces.size() < 3) {
    res.error = CommandLineError::kTooFewPieces;
    return res;
  }
  c.hallFolder = pieces[pieces.size() - 2];
  const auto site = ParseWhole(pieces[pieces.size() - 3], kInt16Min, kInt16Max);
  if (!site) {
    res.error = CommandLineError::kBadSiteNo;
    return res;
  }
  c.siteNo = static_cast<int16_t>(*site);

  if (c.watchMode) {
    // The value is everything from field 5 to the end of the line, so a further "$" in it fails.
    const auto v = reachedField5 ? ParseDecimal(afterField5) : std::nullopt;
    if (!v) {
      res.error = CommandLineError::kBadWatchValue;
      return res;
    }
    c.watchValue = *v;
  }

  // A proxy the client does not speak would connect nowhere, and the player would wait for ever.
  const bool proxied = c.ProxyType == kProxySocks5;
  if (c.ProxyType != kProxyDirect && !proxied) {
    res.error = CommandLineError::kBadProxyType;
    return res;
  }
  // A connection to a wrong host or port is worse than none: check what will be used.
  if (!ParseIPv4(c.ServerIP)) {
    res.error = CommandLineError::kBadServerAddress;
    return res;
  }
  // With a direct connection the proxy port is not used and may be 0.
  if (c.ServerPort == 0 || (proxied && c.ProxyPort == 0)) {
    res.error = CommandLineError::kBadPort;
    return res;
  }
  return res;
}

std::string CommandLineErrorText(CommandLineError error) {
  switch (error) {
    case CommandLineError::kNone:
      return "";
    case CommandLineError::kEmpty:
      return kStartFromHallText;
    case CommandLineError::kBadNumber:
      return "启动参数中的端口、代理类型或道具设置不是有效的数字，请重新在大厅就座后进入游戏！";
    case CommandLineError::kBadPort:
      return "游戏服务器或代理服务器的端口无效，请重新在大厅就座后进入游戏！";
    case CommandLineError::kBadServerAddress:
      return "游戏服务器地址无效，请重新在大厅就座后进入游戏！";
    case CommandLineError::kProxyTooLong:
      return "代理服务器的用户名或密码过长（最多255个字符），请检查大厅的代理设置！";
    case CommandLineError::kTooFewPieces:
      return "启动参数不完整，缺少大厅目录或站点编号，请重新在大厅就座后进入游戏！";
    case CommandLineError::kBadSiteNo:
      return "启动参数中的站点编号无效，请重新在大厅就座后进入游戏！";
    case CommandLineError::kBadWatchValue:
      return "启动参数中的旁观设置无效，请重新在大厅就座后进入游戏！";
    case CommandLineError::kBadProxyType:
      return "不支持大厅设置的代理类型，请在大厅的代理设置中选择直接连接或SOCKS5代理！";
  }
  return "";
}

}  // namespace session
