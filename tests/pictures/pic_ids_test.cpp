/*
 * Checks the picture numbers that InitPicIds writes into its tables for a given scale, and the
 * conversion of such an entry to a number by PicNumber. The main test is driven by a list of
 * cases: each one fills a new PicIds, and Entry turns the wanted slot into text so that one
 * comparison serves tables of text and of numbers alike. The others pin how the scale picks a set
 * and which card slots stay empty.
 */
#include "uikit/pic_ids.h"

#include <gtest/gtest.h>

namespace uikit {
namespace {

// 0.78125 is 25/32, which a float holds exactly.
constexpr float kBig = 1.0f, kSmall = 0.78125f;

// Reads one entry of one table as text, whatever the table's element type.
std::string Entry(const PicIds& ids, const std::string& table, int i) {
  if (table == "Card") return ids.CardPicId.at(i);
  if (table == "MainButton") return ids.MainButtonPicId.at(i);
  if (table == "DialogButton") return ids.DialogButtonPicId.at(i);
  if (table == "PlayButton") return ids.PlayButtonPicId.at(i);
  if (table == "Avatar") return ids.AvatarPicId.at(i);
  if (table == "Ready") return ids.ReadyPicId.at(i);
  if (table == "FlatButton") return ids.FlatButtonPicId.at(i);
  // These entries are numbers, so a slot without a picture reads "0" here, not the empty text of
  // the card table.
  if (table == "Tribute") return std::to_string(ids.TributePicId.at(i));
  if (table == "SortButton") return ids.SortButtonPicId.at(i);
  if (table == "Digit") return ids.DigitPicId.at(i);
  // A mistyped table name has to fail here: the empty result alone would satisfy a case that
  // expects "".
  ADD_FAILURE() << "no table " << table;
  return {};
}

struct Case {
  float scale;
  const char* table;
  int index;
  const char* expected;
};

TEST(InitPicIds, EntriesAtBothScales) {
  // A card index is 16 * suit + rank, with ranks 3 to 13, then 14 for the ace and 15 for the two.
  // In the small set each suit takes 13 numbers from 301: index 19 is suit 1, rank 3, so 301 + 13
  // + 2 = 316; index 63 is suit 3, rank 15, so 301 + 39 + 1 = 341.
  const Case cases[] = {
      // Cards: the big set holds the index itself, the small set runs A, 2, 3 .. K per suit.
      {kBig, "Card", 3, "3"},
      {kBig, "Card", 14, "14"},
      {kBig, "Card", 63, "63"},
      {kBig, "Card", 16, "16"},
      {kBig, "Card", 17, "17"},
      {kBig, "Card", 18, "18"},
      {kBig, "Card", 32, ""},
      {kBig, "Card", 0, ""},
      {kBig, "Card", 50, ""},
      {kSmall, "Card", 14, "301"},
      {kSmall, "Card", 15, "302"},
      {kSmall, "Card", 3, "303"},
      {kSmall, "Card", 13, "313"},
      {kSmall, "Card", 19, "316"},
      {kSmall, "Card", 46, "327"},
      {kSmall, "Card", 63, "341"},
      {kSmall, "Card", 61, "352"},
      {kSmall, "Card", 16, "353"},
      {kSmall, "Card", 17, "354"},
      {kSmall, "Card", 18, "18"},
      {kSmall, "Card", 33, ""},
      // Button row.
      {kBig, "MainButton", 0, "150"},
      {kBig, "MainButton", 19, "169"},
      {kSmall, "MainButton", 0, "524"},
      {kSmall, "MainButton", 1, "525"},
      {kSmall, "MainButton", 2, "283"},
      {kSmall, "MainButton", 19, "300"},
      // Dialog buttons: the same at both scales.
      {kBig, "DialogButton", 0, "170"},
      {kBig, "DialogButton", 3, "173"},
      {kBig, "DialogButton", 4, "1109"},
      {kSmall, "DialogButton", 11, "1116"},
      // Play buttons: 178 + i everywhere.
      {kBig, "PlayButton", 0, "178"},
      {kSmall, "PlayButton", 4, "182"},
      {kBig, "PlayButton", 14, "192"},
      {kBig, "Avatar", 0, "240"},
      {kSmall, "Avatar", 19, "259"},
      {kBig, "Ready", 0, "280"},
      {kBig, "Ready", 1, "281"},
      {kBig, "Ready", 2, "282"},
      {kSmall, "Ready", 3, "280"},
      {kBig, "FlatButton", 0, "400"},
      {kBig, "FlatButton", 9, "409"},
      {kSmall, "FlatButton", 0, "420"},
      {kSmall, "FlatButton", 9, "429"},
      {kBig, "Tribute", 0, "685"},
      {kBig, "Tribute", 1, "686"},
      {kBig, "Tribute", 2, "688"},
      {kBig, "Tribute", 3, "689"},
      {kBig, "Tribute", 4, "0"},
      {kSmall, "Tribute", 4, "0"},
      {kBig, "SortButton", 0, "710"},
      {kBig, "SortButton", 9, "719"},
      {kBig, "SortButton", 10, "722"},
      {kBig, "SortButton", 11, "723"},
      {kSmall, "SortButton", 0, "700"},
      {kSmall, "SortButton", 9, "709"},
      {kSmall, "SortButton", 10, "720"},
      {kSmall, "SortButton", 11, "721"},
      {kBig, "Digit", 0, "730"},
      {kSmall, "Digit", 25, "755"},
  };
  for (const Case& c : cases) {
    // A new object for each case keeps entries of the other scale from hiding a slot that was not
    // written.
    PicIds ids;
    InitPicIds(ids, c.scale);
    EXPECT_EQ(Entry(ids, c.table, c.index), c.expected)
        << c.table << "(" << c.index << ") at scale " << c.scale;
  }
}

TEST(InitPicIds, OnlyExactlyOneSelectsTheBigSet) {
  // The values right beside 1 rule out a comparison with a tolerance, and 2 rules out "1 or more".
  for (float scale : {0.78125f, 0.99999f, 1.0001f, 2.0f, 0.0f}) {
    PicIds ids;
    InitPicIds(ids, scale);
    EXPECT_EQ(ids.CardPicId[14], "301") << scale;
    EXPECT_EQ(ids.SortButtonPicId[10], "720") << scale;
  }
}

// Ranks 0 to 2 do not exist, which leaves three gaps in suits 0, 2 and 3. In suit 1 the same
// slots, 16 to 18, are filled, so 64 - 9 = 55 entries remain.
TEST(InitPicIds, CardTableLeavesExactlyTheNineGapsEmpty) {
  for (float scale : {kBig, kSmall}) {
    PicIds ids;
    InitPicIds(ids, scale);
    std::vector<int> empty;
    for (int i = 0; i < 64; ++i) {
      if (ids.CardPicId[i].empty()) empty.push_back(i);
    }
    EXPECT_EQ(empty, (std::vector<int>{0, 1, 2, 32, 33, 34, 48, 49, 50})) << scale;
  }
}

TEST(PicNumber, ConvertsTableText) {
  EXPECT_EQ(PicNumber("301"), 301);
  EXPECT_EQ(PicNumber("0"), 0);
  EXPECT_EQ(PicNumber(""), 0);
  // Trailing text spoils the whole entry; it is not read as 12.
  EXPECT_EQ(PicNumber("12a"), 0);
  EXPECT_EQ(PicNumber("99999"), 0);  // beyond 16 bits names no picture
}

}  // namespace
}  // namespace uikit
