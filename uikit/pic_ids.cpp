/*
 * Fills the picture-number tables by arithmetic on the slot index, choosing between two number
 * ranges by scale where a table has both, and parses such entries back into integers.
 */
#include "uikit/pic_ids.h"

#include <charconv>

namespace uikit {

void InitPicIds(PicIds& ids, float scaleX) {
  const bool big = scaleX == 1.0f;
  auto text = [](int n) { return std::to_string(n); };

  // Card faces: index 16 x suit + rank position (3..13 the cards 3 to K, 14 the ace, 15 the
  // two). The small set runs A, 2, 3 ... K per suit from 301.
  ids.CardPicId = {};
  for (int s = 0; s < 4; ++s) {
    for (int r = 3; r <= 15; ++r) {
      int i = 16 * s + r;
      int n = r == 14 ? 1 : r == 15 ? 2 : r;
      // For s = 1 and r = 14 the index is 30: the big set stores "30", the small one 300 + 13 + 1
      // = "314".
      ids.CardPicId[i] = text(big ? i : 300 + 13 * s + n);
    }
  }
  ids.CardPicId[16] = big ? "16" : "353";
  ids.CardPicId[17] = big ? "17" : "354";
  ids.CardPicId[18] = "18";

  for (int i = 0; i < 20; ++i) {
    // The small set is split: slots 0 and 1 give 524 and 525, slots 2 to 19 give 283 to 300.
    ids.MainButtonPicId[i] = text(big ? 150 + i : i < 2 ? 524 + i : 281 + i);
  }
  for (int i = 0; i < 12; ++i) ids.DialogButtonPicId[i] = text(i < 4 ? 170 + i : 1105 + i);
  for (int i = 0; i < 15; ++i) ids.PlayButtonPicId[i] = text(178 + i);
  for (int i = 0; i < 20; ++i) ids.AvatarPicId[i] = text(240 + i);
  ids.ReadyPicId = {"280", "281", "282", "280"};
  for (int i = 0; i < 10; ++i) ids.FlatButtonPicId[i] = text((big ? 400 : 420) + i);
  ids.TributePicId = {685, 686, 688, 689, 0};
  for (int i = 0; i < 12; ++i) {
    // The last two slots continue elsewhere: 722 and 723 for the big set, 720 and 721 for the
    // small.
    ids.SortButtonPicId[i] = text(i < 10 ? (big ? 710 : 700) + i : (big ? 712 : 710) + i);
  }
  for (int i = 0; i < 26; ++i) ids.DigitPicId[i] = text(730 + i);
}

int16_t PicNumber(const std::string& entry) {
  int16_t n = 0;
  auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), n);
  // The whole entry must parse, so "12a" gives 0, as does a number beyond the int16_t range.
  return ec == std::errc() && end == entry.data() + entry.size() ? n : 0;
}

}  // namespace uikit
