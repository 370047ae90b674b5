// The prize notices decided, and the big-prize list: its reply records, insertion with the
// pinned slots, requests, rows, times and goods texts.
#include <gtest/gtest.h>

#include "economy/big_prize_list.h"
#include "economy/prize_notice.h"
#include "economy/records.h"
#include "tests/session/record_bytes.h"
#include "uikit/gbk.h"

namespace economy {
namespace {

using Kind = PrizeNoticeAction::Kind;

PrizeNoticeAction Decide(int16_t kind, const std::string& text, uint8_t r = 0, uint8_t g = 0,
                         uint8_t b = 0) {
  return DecidePrizeNotice(PrizeNotice{kind, r, g, b, text});
}

PrizeNoticeAction Want(Kind kind, const std::string& text = "", double amount = 0,
                       uint32_t colour = 0) {
  PrizeNoticeAction a;
  a.kind = kind;
  a.text = text;
  a.amount = amount;
  a.colour = colour;
  return a;
}

// The kind picks the display: 1 the pool, 5 a system line with the game's name filled in, 6 the
// marquee, 7 the hand's prize, 8 the wealth text, and the others here a plain system line. The
// marquee drops its text up to the second XX, so XXabXX大家好 leaves 大家好, and keeps a text with a
// single XX whole. Red is the low byte of the colour: 1, 2, 3 gives 0x030201.
TEST(PrizeNotices, EachKindAsksForItsDisplay) {
  struct {
    const char* name;
    PrizeNoticeAction got;
    PrizeNoticeAction want;
  } cases[] = {
      {"pool", Decide(1, "120000"), Want(Kind::kPrizePool, "", 120000)},
      {"pool that is no number", Decide(1, "12万"), Want(Kind::kIgnore)},
      {"placeholder at the end", Decide(5, "欢迎来到XX游戏XX"),
       Want(Kind::kSysLine, "欢迎来到摞对")},
      {"placeholder twice", Decide(5, "XX游戏XX与XX游戏XX"), Want(Kind::kSysLine, "摞对与摞对")},
      {"placeholder in lower case", Decide(5, "xx游戏xx"), Want(Kind::kSysLine, "xx游戏xx")},
      {"marquee in red", Decide(6, "XXabXX大家好", 255, 0, 0),
       Want(Kind::kMarquee, "大家好", 0, 0x0000FF)},
      {"marquee in its own colour", Decide(6, "大家好", 0, 0, 0), Want(Kind::kMarquee, "大家好")},
      {"one marker stays", Decide(6, "XX大家好", 1, 2, 3),
       Want(Kind::kMarquee, "XX大家好", 0, 0x030201)},
      {"wealth", Decide(8, "财富×2"), Want(Kind::kWealth, "财富×2")},
      {"another kind", Decide(3, "系统维护"), Want(Kind::kSysLine, "系统维护")},
      {"a kind above 32767", Decide(-32768, "其他"), Want(Kind::kSysLine, "其他")},
      {"empty line", Decide(0, ""), Want(Kind::kSysLine, "")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

// The text splits at semicolons; the second field is the prize, the fourth the jade, and the
// first, third and extra ones are not used. A prize under 1000 reads as 0, so 999 is lost and 1000
// stays. The flag says whether there is jade to show: 00 keeps its text but is not shown, 11
// digits are accepted and 12 are not.
TEST(PrizeNotices, TheHandsJadeAndPrize) {
  struct {
    const char* text;
    std::optional<HandPrize> want;
  } cases[] = {
      {"a;2500;b;30", HandPrize{2500, "30", true}},
      {"a;999;b;0", HandPrize{0, "0", false}},
      {"a;1000;b;0", HandPrize{1000, "0", false}},
      {";123456789012;;7;extra", HandPrize{123456789012, "7", true}},
      {"a;2500;b;00", HandPrize{2500, "00", false}},
      {"a;2500;b;99999999999", HandPrize{2500, "99999999999", true}},
      // What the jade display cannot show counts as no jade; the prize still stands.
      {"a;2500;b;123456789012", HandPrize{2500, "0", false}},
      {"a;2500;b;3.5", HandPrize{2500, "0", false}},
      {"a;2500;b;-4", HandPrize{2500, "0", false}},
      // Malformed notices are dropped whole.
      {"a;2500;b", std::nullopt},
      {"a;lots;b;30", std::nullopt},
      {"a;2500;b;lots", std::nullopt},
      {"a;;b;30", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadHandPrize(c.text), c.want) << c.text;
    const PrizeNoticeAction a = Decide(7, c.text);
    EXPECT_EQ(a.kind, c.want ? Kind::kHandPrize : Kind::kIgnore) << c.text;
  }
}

TEST(PrizeNotices, ATextFillingTheRecordIsTakenWhole) {
  for (int16_t kind : {3, 7}) {
    session::Record r{};
    r[session::kCmdOffset] = kCmdPrizeInfo;
    r[16] = static_cast<uint8_t>(kind);
    // With no zero byte after the text, reading has to end at the record's edge. Kind 3 gets the
    // 238 bytes from offset 18 on; kind 7 gets one fewer.
    for (size_t i = 18; i < session::kRecordSize; ++i) r[i] = 'a';
    EXPECT_EQ(ReadPrizeNotice(r)->text.size(), kind == 7 ? 237u : 238u) << kind;
  }
}

// A big-prize record: id, name, time, prize text bytes, cigarettes, gold, goods, flag.
struct PrizeRecord {
  int32_t id;
  std::string prizeGbk = "p";
  uint8_t flag = 1;
  std::vector<std::pair<uint16_t, uint32_t>> goods;
  uint8_t declaredGoods = 0;  // the goods count byte when not the goods' size
};

// Builds a reply with the records packed from byte 19. A record without goods takes 56 bytes and
// one with two goods 68, since goods take 6 bytes each and push the flag back. The count is passed
// separately so that a test can claim more records than are written.
session::Record Reply(const std::vector<PrizeRecord>& records, uint8_t count, bool stale = false) {
  session::Record r{};
  r[session::kCmdOffset] = kCmdBigPrize;
  r[16] = 4;
  r[17] = stale ? 255 : 0;
  r[18] = count;
  size_t at = 19;
  for (const PrizeRecord& p : records) {
    session::WriteLe32(r, at, static_cast<uint32_t>(p.id));
    r[at + 4] = 'n';
    session::WriteLe32(r, at + 20, 0);
    // The text field is 24 bytes with no length check here; anything longer would be overwritten
    // by the values written at 48 and 50.
    std::copy(p.prizeGbk.begin(), p.prizeGbk.end(), r.begin() + static_cast<long>(at + 24));
    r[at + 48] = 7;
    r[at + 50] = 9;
    r[at + 54] = p.declaredGoods ? p.declaredGoods : static_cast<uint8_t>(p.goods.size());
    for (size_t k = 0; k < p.goods.size(); ++k) {
      // Only the id's low byte is written, so test goods need ids below 256.
      r[at + 55 + 6 * k] = static_cast<uint8_t>(p.goods[k].first);
      session::WriteLe32(r, at + 57 + 6 * k, p.goods[k].second);
    }
    // Advances by the goods really written, not by the declared count.
    at += 55 + 6 * p.goods.size();
    r[at] = p.flag;
    at += 1;
  }
  return r;
}

TEST(BigPrizeReply, PrizeTextsAndCounts) {
  // A prize text keeps at most 22 bytes and never half a character. After 20 letters a double-byte
  // character fills bytes 20 and 21 and fits; after 21 it would need byte 22, so it goes whole and
  // the dots follow the 21 letters.
  const std::string cut(20, 'a');
  struct {
    const char* name;
    std::string prize;
    std::string want;
  } texts[] = {
      {"22 bytes then 0", std::string(22, 'x'), std::string(22, 'x')},
      {"24 bytes", std::string(24, 'x'), std::string(22, 'x') + "..."},
      {"double-byte at byte 20 fits", cut + uikit::ToGbk("奖"), cut + "奖"},
      {"double-byte at byte 21 is cut", cut + "a" + uikit::ToGbk("奖"), cut + "a..."},
  };
  for (const auto& t : texts) {
    const auto reply = ReadBigPrizeReply(Reply({{1, t.prize, 1, {}, 0}}, 1));
    ASSERT_EQ(reply->records.size(), 1u) << t.name;
    EXPECT_EQ(reply->records[0].prizeText, t.want) << t.name;
  }
  // A record claiming 255 goods does not fit: reading stops there, the one before stands.
  PrizeRecord huge{2, "p", 1, {}, 0};
  // 255 goods would need 1530 bytes for the goods alone. The reply's count of 255 is no better
  // guide, so what fits in the record has to end the reading.
  huge.declaredGoods = 255;
  const auto reply = ReadBigPrizeReply(Reply({{1, "p", 1, {{3, 2}, {5, 1}}, 0}, huge}, 255, true));
  ASSERT_EQ(reply->records.size(), 1u);
  EXPECT_TRUE(reply->stale);
  EXPECT_EQ(reply->records[0].goodsIds, (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(reply->records[0].goodsNums, (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(reply->records[0].val16, 7);
  EXPECT_EQ(reply->records[0].val32, 9);
}

BigPrizeInfo Prize(int32_t id, uint8_t flag = kNeverPinned) {
  BigPrizeInfo p;
  p.id = id;
  p.flag = flag;
  return p;
}

// Empty entries have id 0. Only trailing ones are stripped, so a gap left inside the list would
// still show up in the comparison.
std::vector<int32_t> Newest(const State& st) {
  std::vector<int32_t> ids;
  for (const BigPrizeInfo& p : st.prizesorts) ids.push_back(p.id);
  while (!ids.empty() && ids.back() == 0) ids.pop_back();
  return ids;
}

std::vector<int32_t> Pinned(const State& st) {
  std::vector<int32_t> ids;
  for (int i = 0; i < st.pinnedCount; ++i) ids.push_back(st.pinnedPrizes[i].id);
  return ids;
}

// The list keeps the nine highest ids in descending order, whatever order they arrive in. A record
// that finds no room there can be pinned, one slot to a category given by its flag. In the last
// case categories 2, 3 and 4 take the three slots, and 13 of category 5 is dropped although it is
// newer than 11 and 12.
TEST(BigPrizeList, InsertionAndPinnedSlots) {
  struct {
    const char* name;
    std::vector<BigPrizeInfo> records;
    std::vector<int32_t> newest;
    std::vector<int32_t> pinned;
  } cases[] = {
      {"first record in row 1", {Prize(5)}, {5}, {}},
      {"any order", {Prize(5), Prize(2), Prize(8), Prize(1)}, {8, 5, 2, 1}, {}},
      {"an id held changes nothing", {Prize(5), Prize(3), Prize(5)}, {5, 3}, {}},
      {"no id, or one read as negative", {Prize(0, 1), Prize(-7, 1), Prize(4)}, {4}, {}},
      {"a tenth newer one pushes the oldest out",
       {Prize(1), Prize(2), Prize(3), Prize(4), Prize(5), Prize(6), Prize(7), Prize(8), Prize(9),
        Prize(10)},
       {10, 9, 8, 7, 6, 5, 4, 3, 2},
       {}},
      {"the pushed-out one is pinned by its category",
       {Prize(1, 1), Prize(2, 2), Prize(3), Prize(4), Prize(5), Prize(6), Prize(7), Prize(8),
        Prize(9), Prize(10)},
       {10, 9, 8, 7, 6, 5, 4, 3, 2},
       {1}},
      {"an older one than all nine is pinned",
       {Prize(12), Prize(13), Prize(14), Prize(15), Prize(16), Prize(17), Prize(18), Prize(19),
        Prize(20), Prize(11, 2)},
       {20, 19, 18, 17, 16, 15, 14, 13, 12},
       {11}},
      {"an older one never pinned is dropped",
       {Prize(12), Prize(13), Prize(14), Prize(15), Prize(16), Prize(17), Prize(18), Prize(19),
        Prize(20), Prize(11)},
       {20, 19, 18, 17, 16, 15, 14, 13, 12},
       {}},
      // With one pinned, row 9 has left the visible rows and is offered too.
      {"the row leaving the visible part is offered",
       {Prize(12, 3), Prize(13), Prize(14), Prize(15), Prize(16), Prize(17), Prize(18), Prize(19),
        Prize(20), Prize(11, 2)},
       {20, 19, 18, 17, 16, 15, 14, 13, 12},
       {11, 12}},
      // Its category's slot: a newer record replaces it, an older one is dropped and never
      // takes a second slot.
      {"a newer one of a pinned category replaces it",
       {Prize(20), Prize(21), Prize(22), Prize(23), Prize(24), Prize(25), Prize(26), Prize(27),
        Prize(28), Prize(11, 2), Prize(19, 2)},
       {28, 27, 26, 25, 24, 23, 22, 21, 20},
       {19}},
      {"an older one of a pinned category is dropped",
       {Prize(20), Prize(21), Prize(22), Prize(23), Prize(24), Prize(25), Prize(26), Prize(27),
        Prize(28), Prize(15, 2), Prize(11, 2)},
       {28, 27, 26, 25, 24, 23, 22, 21, 20},
       {15}},
      {"a new category takes the first free slot",
       {Prize(20), Prize(21), Prize(22), Prize(23), Prize(24), Prize(25), Prize(26), Prize(27),
        Prize(28), Prize(15, 2), Prize(11, 3), Prize(12, 4), Prize(13, 5)},
       {28, 27, 26, 25, 24, 23, 22, 21, 20},
       {15, 11, 12}},
  };
  for (const auto& c : cases) {
    State st;
    for (const BigPrizeInfo& r : c.records) InsertBigPrize(st, r);
    EXPECT_EQ(Newest(st), c.newest) << c.name;
    EXPECT_EQ(Pinned(st), c.pinned) << c.name;
  }
}

// An answer of 0 is a real request, made while the list is empty; nullopt means nothing is sent. A
// stale list asks with the id it holds, and asking clears the mark, so the same call repeated
// returns nullopt.
TEST(BigPrizeList, RequestsOnOpening) {
  State st;
  EXPECT_EQ(PrizeListRequest(st), 0) << "first opening";
  EXPECT_EQ(PrizeListRequest(st), 0) << "still empty";
  InsertBigPrize(st, Prize(40));
  EXPECT_EQ(PrizeListRequest(st), std::nullopt) << "held and fresh";
  st.prizeNeedUpdate = true;
  EXPECT_EQ(PrizeListRequest(st), 40) << "stale";
  EXPECT_EQ(PrizeListRequest(st), std::nullopt) << "the opening cleared the mark";
  ClearBigPrizeList(st);
  EXPECT_EQ(PrizeListRequest(st), 0) << "after the reset";
  EXPECT_EQ(Newest(st), std::vector<int32_t>{});
}

TEST(BigPrizeList, RowsTimesAndGoods) {
  State st;
  for (int32_t id : {3, 5}) {
    GoodsInfo goods;
    goods.id = id;
    goods.na = id == 3 ? "香烟" : "翡翠";
    goods.un = id == 3 ? "支" : "个";
    st.AllGoods.push_back(goods);
  }
  // Nine records fill the list, which is what lets 11 be pinned; the eight rows above it then run
  // from 28 down to 21.
  for (int32_t id = 20; id <= 28; ++id) InsertBigPrize(st, Prize(id));
  InsertBigPrize(st, Prize(11, 2));  // pinned: 8 newest rows, then it
  BigPrizeInfo& top = st.prizesorts[0];
  top.name = "甲";
  top.prizeText = "百万大奖";
  top.val32 = 1000000;
  top.val16 = 99;
  // Id 77 is not in the catalogue, so it is left out together with its number, and 5 still pairs
  // with 100.
  top.goodsIds = {3, 77, 5};
  top.goodsNums = {2, 1, 100};
  // The first three rows take the first three colours and the later ones share the fourth.
  const std::array<uint32_t, 4> colours = {1, 2, 3, 4};
  const std::vector<BigPrizeRow> rows = BigPrizeRows(st, colours);
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(
      rows[0],
      (BigPrizeRow{1, {"01-01 08:00", "甲", "百万大奖", "1000000", "香烟2支 翡翠100个 ", "99"}}));
  EXPECT_EQ(rows[2].colour, 3u);
  EXPECT_EQ(rows[3].colour, 4u);
  EXPECT_EQ(rows[7].texts[3], "0");
  EXPECT_EQ(st.prizesorts[7].id, 21);
  EXPECT_EQ(rows[8].colour, 4u);  // the pinned row
  EXPECT_EQ(rows[8].texts[0], "01-01 08:00");

  // Rows stop at the first empty entry, even with a pinned record below.
  State few;
  InsertBigPrize(few, Prize(3));
  // Set by hand, because inserting would put the record in the list while it has room.
  few.pinnedPrizes[0] = Prize(1, 1);
  few.pinnedCount = 1;
  EXPECT_EQ(BigPrizeRows(few, colours).size(), 1u);

  // Times are shown eight hours ahead of UTC and without a year, so 22:13 becomes 06:13 on the
  // next day. A time of -1 counts back from 08:00 to 07:59 and is not treated as missing.
  const std::pair<int32_t, const char*> times[] = {
      {0, "01-01 08:00"},
      {-1, "01-01 07:59"},
      {1700000000, "11-15 06:13"},  // 2023-11-14 22:13:20 UTC
      {INT32_MAX, "01-19 11:14"},
  };
  for (const auto& [time, text] : times) EXPECT_EQ(PrizeTimeText(time), text) << time;
}

}  // namespace
}  // namespace economy
