/*
 * Turns the operator settings into addresses and hands them to the URL opener. Both kinds of
 * address go through OperatorPage, which checks site and path together; the recharge link adds a
 * signed query to its result. A refusal travels up as an empty optional, and Open then does
 * nothing.
 */
#include "economy/links.h"

#include <algorithm>

#include "platform/web_address.h"
#include "uikit/gbk.h"
#include "uikit/ini.h"
#include "uikit/md5.h"

namespace economy {
namespace {

constexpr const char* kSection = "operator";

// Empty text counts as blank too; tabs and other white space do not.
bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

OperatorLinks ReadOperatorLinks(const std::string& iniPath) {
  uikit::ClassIniFile ini;
  ini.INIFileName = iniPath;
  auto value = [&ini](const char* key) { return uikit::FromGbk(ini.GetIniKey(kSection, key)); };
  return {value("operatorSite"), value("rechargeSalt"), value("payLogPath"),
          value("onlinePayPath")};
}

bool IsOperatorSite(std::string_view site) {
  // With "?" and "#" refused, a path put after the site cannot end up inside a query or fragment
  // of the site's own.
  const bool printable = std::all_of(
      site.begin(), site.end(), [](char c) { return c > ' ' && c < 0x7F && c != '?' && c != '#'; });
  // A web address whose scheme has five letters: https in any letter case.
  return printable && platform::IsWebAddress(site) && site.find(':') == 5;
}

std::optional<std::string> OperatorPage(const OperatorLinks& links, std::string_view path) {
  if (!IsOperatorSite(links.operatorSite) || !path.starts_with('/')) return std::nullopt;
  // Where char is signed, bytes from 0x80 up are negative, so this also turns away text that is
  // not ASCII.
  if (std::any_of(path.begin(), path.end(), [](char c) { return c <= ' ' || c == 0x7F; })) {
    return std::nullopt;
  }
  return links.operatorSite + std::string(path);
}

std::optional<std::string> RechargeLink(const OperatorLinks& links, std::string_view user,
                                        std::string_view key) {
  if (Blank(user) || links.rechargeSalt.empty()) return std::nullopt;
  const std::optional<std::string> page = OperatorPage(links, kRechargePath);
  if (!page) return std::nullopt;
  const std::string signature =
      uikit::Md5OfString(std::string(user) + std::string(key) + links.rechargeSalt);
  return *page + "?l=" + PercentEncode(uikit::ToGbk(user)) +
         "&z=" + PercentEncode(uikit::ToGbk(key)) + "&m=" + signature;
}

std::string PercentEncode(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    // Unsigned, so that a byte such as 0xD6 splits into 13 and 6 and gives %D6; a negative char
    // would index outside kHex.
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
        b == '.' || b == '_' || b == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    }
  }
  return out;
}

bool OperatorPages::HasUser() const { return !Blank(user_); }

void OperatorPages::OpenRecharge() const { Open(RechargeLink(links_, user_, key_)); }

void OperatorPages::OpenPage(std::string_view path) const { Open(OperatorPage(links_, path)); }

void OperatorPages::Open(const std::optional<std::string>& address) const {
  if (address) opener_.Open(*address);
}

}  // namespace economy
