// The betting rules: room kinds and the highest bet, the purchase limit, the boxes' checks,
// purchases, and the bet saved per account in userinfo.ini.
#include "economy/betting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/economy/hall_folder.h"
#include "uikit/file_bytes.h"
#include "uikit/gbk.h"

namespace economy {
namespace {

using tournament::NameNum;

constexpr double kKind = 65536;

TEST(Betting, HighestBetByRoomKind) {
  const std::vector<NameNum> table = {{"3", 499}, {"other", 99}};
  const std::vector<NameNum> otherFirst = {{"other", 88}, {"3", 499}};
  const std::vector<NameNum> noOther = {{"3", 499}};
  struct {
    std::vector<NameNum> rows;
    double roomCode;
    int32_t max;
  } cases[] = {
      {table, 3 * kKind, 499},
      {table, 5 * kKind, 99},               // through "other"
      {table, 3 * kKind - 1, 499},          // 2.99998 rounds to kind 3
      {table, 259 * kKind, 499},            // the kind is the remainder by 256
      {table, 0, 99},                       // kind 0 matches "other", a name without a number
      {otherFirst, 0, 88},                  // ... the first such row
      {otherFirst, 7 * kKind, 88},
      {{}, 3 * kKind, kDefaultMaxBet},      // an empty table: 99 everywhere
      {{}, 0, kDefaultMaxBet},
      {noOther, 5 * kKind, 0},              // nothing matches
      {noOther, 0, kDefaultMaxBet},
      {{{"3.5", 7}}, 3 * kKind, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetMaxBet(c.rows, c.roomCode), c.max) << c.roomCode;
  }
}

TEST(Betting, PurchaseLimit) {
  struct {
    double gold, roombase;
    int32_t price, limit;
  } cases[] = {
      {1000, 200, 300, 3},     // 800 / 300 = 2.67
      {1000, 200, 320, 2},     // 2.5 to the even 2
      {900, 200, 200, 4},      // 3.5 to the even 4
      {500, 200, 300, 1},      // money not above the price
      {100, 200, 300, 1},      // negative money
      {10000000, 0, 1, 1000},  // at most 1000
      {800, 0, 0, 1},          // no price: no division by zero
      {800, 0, -5, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PurchaseLimit(MoneyAvailable(c.gold, c.roombase), c.price), c.limit)
        << c.gold << " " << c.price;
  }
}

TEST(Betting, BetBoxCheck) {
  struct {
    const char* text;
    int32_t owned, max;
    const char* settles;
    bool reached;
  } cases[] = {
      {"12abc", 50, 99, "12", false},
      {"-3", 50, 99, "1", false},
      {"7.9", 50, 99, "7", false},
      {"1e1", 50, 99, "10", false},
      {"abc", 50, 99, "0", false},
      {"100", 200, 99, "99", false},  // the room's maximum
      {"49", 50, 99, "49", false},
      {"50", 50, 99, "50", true},     // the cigarettes owned: the panel opens
      {"80", 50, 99, "50", true},
      {"", 0, 99, "0", true},         // nothing owned: an empty box too
      {"7", 0, 99, "0", true},
      {"5", 10, 0, "0", false},       // no maximum found: 0
      {"", 5, 99, "", false},
  };
  for (const auto& c : cases) {
    const BetBoxResult r = CheckBetText(c.text, c.owned, c.max);
    EXPECT_EQ(r.text, c.settles) << c.text;
    EXPECT_EQ(r.reachedOwned, c.reached) << c.text;
    // What the box settles on is where its check, run again on the new text, stays.
    EXPECT_EQ(CheckBetText(r.text, c.owned, c.max).text, r.text) << c.text;
  }
}

TEST(Betting, QuantityBox) {
  struct {
    const char* text;
    bool inHand;
    int32_t ordered, limit;
    const char* check;
    const char* plus;
    const char* minus;
  } cases[] = {
      {"1", false, 0, 1000, "1", "100", "1"},
      {"250", false, 0, 1000, "250", "300", "150"},
      {"100", false, 0, 1000, "100", "200", "1"},
      {"50", false, 0, 1000, "50", "100", "50"},
      {"999", false, 0, 350, "350", "350", "899"},
      {"0", false, 0, 350, "1", "100", "0"},
      {"", false, 0, 350, "1", "100", ""},
      {"12x", false, 0, 350, "12", "100", "12x"},
      {"100", true, 200, 250, "50", "50", "1"},    // the hand's order stays within the limit
      {"1", true, 300, 300, "0", "0", "1"},        // nothing more fits
      {"0", true, 0, 300, "1", "100", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckQuantityText(c.text, c.inHand, c.ordered, c.limit), c.check) << c.text;
    EXPECT_EQ(QuantityPlus100(c.text, c.inHand, c.ordered, c.limit), c.plus) << c.text;
    EXPECT_EQ(QuantityMinus100(c.text), c.minus) << c.text;
  }
}

TEST(Betting, Purchases) {
  struct {
    const char* name;
    double money;
    int32_t price;
    bool inHand;
    int32_t ordered;
    double quantity;
    PurchaseResult expect;
  } cases[] = {
      {"not enough money", 199, 200, false, 0, 1, {true, "", 0, 0}},
      {"outside a hand: at once", 10000, 200, false, 0, 30, {false, "30", 30, 0}},
      {"outside a hand: up to the limit", 70000, 200, false, 0, 999, {false, "350", 350, 0}},
      {"outside a hand: at least one", 10000, 200, false, 0, 0, {false, "1", 1, 0}},
      {"during a hand: joins the order", 1e6, 200, true, 100, 200, {false, "200", 0, 200}},
      {"during a hand: cut to what fits", 50000, 200, true, 200, 100, {false, "50", 0, 50}},
      {"during a hand: nothing fits", 50000, 200, true, 250, 100, {false, "0", 0, 0}},
      {"during a hand: a first order of 0 is 1", 50000, 200, true, 0, 0, {false, "1", 0, 1}},
      {"during a hand: below 0 never shrinks the order", 50000, 200, true, 100, -40,
       {false, "0", 0, 0}},
      {"no price", 500, 0, false, 0, 5, {false, "1", 1, 0}},
  };
  for (const auto& c : cases) {
    const PurchaseResult r = DecidePurchase(c.money, c.price, c.inHand, c.ordered, c.quantity);
    EXPECT_EQ(r.refused, c.expect.refused) << c.name;
    if (c.expect.refused) continue;
    EXPECT_EQ(r.boxText, c.expect.boxText) << c.name;
    EXPECT_EQ(r.sendNow, c.expect.sendNow) << c.name;
    EXPECT_EQ(r.addToOrder, c.expect.addToOrder) << c.name;
  }
}

class SavedBets : public ::testing::Test {
 protected:
  SavedBets() : path(economy_test::ScratchFolder("saved_bets") + "/data/userinfo.ini") {}
  void Write(const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << uikit::ToGbk(text);
  }
  std::string File() { return uikit::FromGbk(uikit::ReadFileBytes(path).value_or("")); }
  std::string path;
};

TEST_F(SavedBets, PerAccount) {
  EXPECT_EQ(LoadSavedChip(path, "alice"), 1);  // no file, no folder
  SaveChip(path, "alice", 8);
  EXPECT_EQ(File(), "[user]\r\nnum=1\r\nusername1=alice\r\nchip1=8\r\n");
  SaveChip(path, "bob", 20);
  SaveChip(path, "alice", 9);  // overwrites alice's entry
  EXPECT_EQ(LoadSavedChip(path, "alice"), 9);
  EXPECT_EQ(LoadSavedChip(path, "bob"), 20);
  EXPECT_EQ(LoadSavedChip(path, "Bob"), 1);  // names compare exactly
  EXPECT_EQ(File(),
            "[user]\r\nnum=2\r\nusername1=alice\r\nchip1=9\r\nusername2=bob\r\nchip2=20\r\n");
  // Nothing is left behind by the writes.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

// Whatever the count says, a save lands where the next load looks, and nobody else's bet moves.
TEST_F(SavedBets, ASaveIsWhatTheNextLoadReturns) {
  const struct {
    const char* name;
    const char* file;
  } cases[] = {
      {"no count", "[user]\nusername1=carol\nchip1=5\n"},
      {"a count of 0", "[user]\nnum=0\nusername1=carol\nchip1=5\nusername2=x\nchip2=3\n"},
      {"a count too low",
       "[user]\nnum=1\nusername1=x\nchip1=3\nusername2=carol\nchip2=5\nusername3=carol\n"
       "chip3=6\n"},
      {"in range, an older entry behind",
       "[user]\nnum=1\nusername1=carol\nchip1=5\nusername2=carol\nchip2=6\nusername3=x\n"
       "chip3=3\n"},
  };
  for (const auto& c : cases) {
    Write(c.file);
    const int16_t x = LoadSavedChip(path, "x");
    for (int16_t bet : {7, 9}) {
      SaveChip(path, "carol", bet);
      EXPECT_EQ(LoadSavedChip(path, "carol"), bet) << c.name << "\n" << File();
    }
    EXPECT_EQ(LoadSavedChip(path, "x"), x) << c.name;
  }
}

TEST_F(SavedBets, HandEditedOrHalfWrittenFiles) {
  struct {
    const char* name;
    const char* file;
    int16_t carol;       // carol's saved bet
    const char* save;    // what saving dave's bet of 5 writes
    int16_t carolAfter;  // carol's bet once the count covers every entry
  } cases[] = {
      {"a gap is skipped, and a new entry fills it",
       "[user]\nnum=3\nusername1=a\nchip1=2\nusername3=carol\nchip3=6\n", 6,
       "num=3\nusername1=a\nchip1=2\nusername3=carol\nchip3=6\nusername2=dave", 6},
      {"a huge count stays bounded", "[user]\nnum=99999999999\nusername2=carol\nchip2=7\n", 7,
       "username1=dave", 7},
      {"a negative count is 0", "[user]\nnum=-4\nusername1=carol\nchip1=7\n", 1, "num=2", 7},
      {"without a count nothing is overwritten", "[user]\nusername1=carol\nchip1=7\n", 1,
       "username2=dave", 7},
      {"a count cut short", "[user]\nnum=1\nusername1=x\nchip1=3\nusername2=carol\nchip2=4\n",
       1, "username3=dave", 4},
      {"a half-written entry is used again", "[user]\nnum=2\nusername1=carol\nchip1=3\n", 3,
       "username2=dave", 3},
      {"a bet of 0 reads 1", "[user]\nnum=1\nusername1=carol\nchip1=0\n", 1, "num=2", 1},
      {"a negative bet reads 1", "[user]\nnum=1\nusername1=carol\nchip1=-9\n", 1, "num=2", 1},
      {"a bet beyond 16 bits is the largest", "[user]\nnum=1\nusername1=carol\nchip1=70000\n",
       32767, "num=2", 32767},
      {"a missing bet reads 1", "[user]\nnum=1\nusername1=carol\n", 1, "num=2", 1},
      {"keys in any case", "[USER]\nNUM=1\nUserName1=carol\nCHIP1=12\n", 12, "username2=dave",
       12},
  };
  for (const auto& c : cases) {
    Write(c.file);
    EXPECT_EQ(LoadSavedChip(path, "carol"), c.carol) << c.name;
    SaveChip(path, "dave", 5);
    const std::string after = File();
    EXPECT_NE(after.find(c.save), std::string::npos) << c.name << "\n" << after;
    EXPECT_EQ(LoadSavedChip(path, "dave"), 5) << c.name;
    EXPECT_EQ(LoadSavedChip(path, "carol"), c.carolAfter) << c.name << ": nobody's bet is lost";
  }
}

// A new account takes the lowest index that no entry uses, whatever indexes are in use above it;
// only a file with every index taken has no room.
TEST_F(SavedBets, ANewAccountTakesTheLowestFreeIndex) {
  std::string full = "[user]\nnum=32767\n";
  for (int i = 1; i <= 32767; ++i) {
    full += "username" + std::to_string(i) + "=a" + std::to_string(i) + "\nchip" +
            std::to_string(i) + "=2\n";
  }
  const struct {
    const char* name;
    std::string file;
    const char* save;  // what saving dave's bet of 5 writes; nullptr: nothing
  } cases[] = {
      {"a name at the last index", "[user]\nnum=1\nusername32767=x\nchip32767=4\n",
       "username1=dave\r\nchip1=5\r\n"},
      {"an empty bet at the last index", "[user]\nchip32767=\n",
       "username1=dave\r\nchip1=5\r\n"},
      {"below entries in use", "[user]\nnum=4\nusername1=a\nchip1=2\nchip2=3\nusername4=b\n",
       "username3=dave\r\nchip3=5\r\n"},
      {"every index taken", full, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.file);
    SaveChip(path, "dave", 5);
    if (!c.save) {
      EXPECT_EQ(File(), c.file);
      EXPECT_EQ(LoadSavedChip(path, "dave"), 1);
      continue;
    }
    EXPECT_NE(File().find(c.save), std::string::npos) << File();
    EXPECT_EQ(LoadSavedChip(path, "dave"), 5);
  }
}

// Spaces around an account name are not kept by the file: the name is saved and looked up in the
// form the file gives back, so saves overwrite one entry, and entries the files already hold
// (written with the spaces) are found.
TEST_F(SavedBets, AnAccountWithSpacesAroundItKeepsOneEntry) {
  for (const std::string account : {" bob", "bob ", "\tbob", " bob "}) {
    SCOPED_TRACE("[" + account + "]");
    std::filesystem::remove(path);
    SaveChip(path, account, 7);
    SaveChip(path, account, 8);
    EXPECT_EQ(LoadSavedChip(path, account), 8);
    EXPECT_EQ(File(), "[user]\r\nnum=1\r\nusername1=bob\r\nchip1=8\r\n");
  }
  Write("[user]\nnum=2\nusername1=x\nchip1=3\nusername2= bob \nchip2=6\n");
  EXPECT_EQ(LoadSavedChip(path, " bob "), 6);
  SaveChip(path, " bob ", 9);
  EXPECT_EQ(File(), "[user]\nnum=2\nusername1=x\nchip1=3\nusername2= bob \nchip2=9\n");
}

// A file past the bound is set aside before it is read, as the hand records are; the bets begin
// again in a fresh file.
TEST_F(SavedBets, AnOversizedFileIsSetAside) {
  std::string file = "[user]\nnum=1\nusername1=carol\nchip1=7\n";
  file += std::string(uikit::kMaxDataFileBytes + 1 - file.size() - 1, ';') + "\n";
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "save" : "load");
    std::filesystem::remove(path + ".old");
    Write(file);
    if (save) {
      SaveChip(path, "dave", 5);
      EXPECT_EQ(File(), "[user]\r\nnum=1\r\nusername1=dave\r\nchip1=5\r\n");
    }
    EXPECT_EQ(LoadSavedChip(path, "carol"), 1);
    EXPECT_EQ(std::filesystem::file_size(path + ".old"), uikit::kMaxDataFileBytes + 1);
  }
  // At the bound the file is kept.
  file.erase(file.size() - 2, 1);
  Write(file);
  EXPECT_EQ(LoadSavedChip(path, "carol"), 7);
}

}  // namespace
}  // namespace economy
