#pragma once
// The picture-number tables: the resource numbers of card faces, buttons, avatars, ready marks,
// tribute buttons, sort buttons and digits for the current screen scale. Filled once at start-up
// by InitPicIds, read-only afterwards.
#include <array>
#include <cstdint>
#include <string>

namespace uikit {

// Nine tables hold each number as decimal text ("" where nothing is filled in); the tribute
// table holds integers. Readers convert an entry with PicNumber before loading it.
struct PicIds {
  std::array<std::string, 64> CardPicId;          // by card picture index; 18 the back
  std::array<std::string, 20> MainButtonPicId;    // button row: 2k normal, 2k+1 lit
  std::array<std::string, 12> DialogButtonPicId;  // dialog buttons: 2k normal, 2k+1 lit
  std::array<std::string, 15> PlayButtonPicId;    // play, hint, pass: 3k normal, 3k+1 lit
  std::array<std::string, 20> AvatarPicId;
  std::array<std::string, 4> ReadyPicId;        // ready mark by seat position
  std::array<std::string, 10> FlatButtonPicId;  // pressed pictures of the button row
  std::array<int16_t, 5> TributePicId{};        // pay 0/1, return 2/3; entry 4 stays 0
  std::array<std::string, 12> SortButtonPicId;  // sort buttons: 2k normal, 2k+1 lit
  std::array<std::string, 26> DigitPicId;       // the numbers 0 to 25
};

// Fills every table for the screen scale: exactly 1.0 selects the big picture set, any other
// value the small one.
void InitPicIds(PicIds& ids, float scaleX);

// A table entry as a picture number; "" and text that is not a number give 0, which names no
// picture.
int16_t PicNumber(const std::string& entry);

}  // namespace uikit
