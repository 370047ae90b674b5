#pragma once
// Voice files of the players: the voices of plays, passes and quick phrases, named by the
// player's dialect and sex. A name is built from numbers only, so no text from the server
// reaches a path.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace social {

// What names a player's voice: the dialect text and the sex byte of the player's details.
struct VoiceDetail {
  std::string_view dialect;  // the dialect number as text, as the server sends it
  uint8_t sex = 0;
};

// A clip code ("01", "010", "0205", ...); made only by the clip functions below.
class Clip {
 public:
  const std::string& code() const { return code_; }
  bool operator==(const Clip&) const = default;

 private:
  explicit Clip(std::string code) : code_(std::move(code)) {}
  friend std::optional<Clip> PlayClip(int playType);
  friend Clip PassClip(double fraction);
  friend Clip PhraseClip(int phrase, bool ownEcho);
  std::string code_;
};

// The dialect digit 1 to 3: the text up to its first 0 byte, without surrounding spaces, read
// as a number of 1 to 9 decimal digits, modulo 4, a remainder of 0 giving 1. Any other text
// (empty, a sign, letters, more digits) gives 1.
int DialectDigit(std::string_view dialect);

// "v27" + dialect digit + "0" + sex in decimal + voice group (3 for sex 1, else 2) + clip +
// ".wav"; a file of the game folder.
std::string VoiceFile(const VoiceDetail& detail, const Clip& clip);

// The clip of a shown play by its type; none for singles, pairs and unknown types.
std::optional<Clip> PlayClip(int playType);

// The clip of a pass from a random fraction in [0, 1): the fraction times 10, rounded to the
// nearest whole number with halves to even, modulo 3, plus 9 gives 09, 010 or 011.
Clip PassClip(double fraction);

// The clip of quick phrase n (counted from 1): from another seat "02" and n in at least two
// digits; the echo of the player's own phrase "020" and n.
Clip PhraseClip(int phrase, bool ownEcho);

// Random fractions in [0, 1) for the pass clips; tests put a fixed sequence in its place.
using FractionSource = std::function<double()>;
FractionSource RandomFractions();

}  // namespace social
