/*
 * Reads a numbered list of phrases from an ini file and finds one by its number. LoadPhrases turns
 * the count text into a bounded integer with PhraseCount, then reads that many keys in order.
 */
#include "social/phrases.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "uikit/ini.h"

namespace social {
namespace {

constexpr std::string_view kSection = "Phrase1";

// The count of num: the whole text as a decimal number, rounded halves to even.
int PhraseCount(const std::string& text) {
  if (text.empty()) return 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // Trailing characters void the count, so "12a" gives 0; "inf" and "nan", which strtod accepts,
  // fail the finite test.
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return 0;
  const double n = std::nearbyint(v);
  if (n < 1) return 0;
  // The bound is applied to the double, so the cast cannot overflow: "1e20" gives 255.
  return n > kMaxPhrases ? kMaxPhrases : static_cast<int>(n);
}

}  // namespace

std::vector<std::string> LoadPhrases(const std::string& iniPath) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(iniPath, ec)) return {};
  uikit::ClassIniFile ini;
  ini.INIFileName = iniPath;
  std::vector<std::string> phrases;
  const int n = PhraseCount(ini.GetIniKey(kSection, "num"));
  for (int i = 1; i <= n; ++i) phrases.push_back(ini.GetIniKey(kSection, std::to_string(i)));
  return phrases;
}

std::string PhraseAt(const std::vector<std::string>& phrases, int number) {
  if (number < 1 || number > static_cast<int>(phrases.size())) return "";
  return phrases[static_cast<size_t>(number) - 1];
}

}  // namespace social
