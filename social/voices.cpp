#include "social/voices.h"

#include <cmath>
#include <random>

namespace social {

int DialectDigit(std::string_view dialect) {
  dialect = dialect.substr(0, dialect.find('\0'));
  const size_t first = dialect.find_first_not_of(' ');
  if (first == std::string_view::npos) return 1;
  dialect = dialect.substr(first, dialect.find_last_not_of(' ') - first + 1);
  if (dialect.size() > 9) return 1;
  int n = 0;
  for (char c : dialect) {
    if (c < '0' || c > '9') return 1;
    n = n * 10 + (c - '0');
  }
  return n % 4 == 0 ? 1 : n % 4;
}

std::string VoiceFile(const VoiceDetail& detail, const Clip& clip) {
  const int voiceGroup = detail.sex == 1 ? 3 : 2;
  return "v27" + std::to_string(DialectDigit(detail.dialect)) + "0" + std::to_string(detail.sex) +
         std::to_string(voiceGroup) + clip.code() + ".wav";
}

std::optional<Clip> PlayClip(int playType) {
  switch (playType) {
    case 3:  // triple
      return Clip("06");
    case 4:  // triple with a pair
      return Clip("07");
    case 5:  // two consecutive triples
    case 7:  // straight of five
      return Clip("03");
    case 6:  // three consecutive pairs
      return Clip("04");
    case 8:  // bombs of 4 to 10 cards
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return Clip("01");
    case 10:  // straight flush
      return Clip("02");
    case 16:  // four jokers
      return Clip("08");
    default:  // singles, pairs and anything else have no voice
      return std::nullopt;
  }
}

Clip PassClip(double fraction) {
  // nearbyint rounds halves to even in the default rounding mode.
  const auto n = static_cast<long>(std::nearbyint(fraction * 10));
  return Clip("0" + std::to_string(n % 3 + 9));
}

Clip PhraseClip(int phrase, bool ownEcho) {
  if (ownEcho) return Clip("020" + std::to_string(phrase));
  return Clip((phrase >= 0 && phrase < 10 ? "020" : "02") + std::to_string(phrase));
}

FractionSource RandomFractions() {
  return [engine = std::mt19937(std::random_device{}())]() mutable {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
  };
}

}  // namespace social
