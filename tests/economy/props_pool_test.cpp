// The props bag, the prize pool's display and roll, the gold rules, and the economy's records.
#include <gtest/gtest.h>

#include "economy/gold.h"
#include "economy/goods.h"
#include "economy/prize_pool.h"
#include "economy/props_bag.h"
#include "economy/records.h"
#include "tests/session/record_bytes.h"

namespace economy {
namespace {

using session::testing::Dump;
using session::testing::Golden;

State WithCatalogue() {
  State st;
  for (int32_t id : {3, 4, 7, 8}) {
    GoodsInfo goods;
    goods.id = id;
    st.AllGoods.push_back(goods);
  }
  return st;
}

std::vector<int32_t> Ids(const std::vector<PropsEntry>& entries) {
  std::vector<int32_t> ids;
  for (const PropsEntry& e : entries) ids.push_back(e.itemId);
  return ids;
}

session::Record Bag(int n, std::vector<std::pair<uint16_t, uint32_t>> entries) {
  session::Record r{};
  r[session::kCmdOffset] = 85;
  r[16] = static_cast<uint8_t>(n);
  for (size_t k = 0; k < entries.size(); ++k) {
    const size_t at = 17 + 6 * k;
    r[at] = static_cast<uint8_t>(entries[k].first);
    r[at + 1] = static_cast<uint8_t>(entries[k].first >> 8);
    session::WriteLe32(r, at + 2, entries[k].second);
  }
  return r;
}

TEST(PropsBag, WholeBagRecords) {
  State st = WithCatalogue();
  // 42 entries fill the record; a count of 255 still reads those 42 only.
  std::vector<std::pair<uint16_t, uint32_t>> full;
  for (uint16_t id = 1; id <= 42; ++id) full.push_back({id, id});
  for (int n : {42, 255}) {
    SetPropsBag(st, *ReadPropsBag(Bag(n, full)));
    EXPECT_EQ(st.propsBag.size(), 42u) << n;
    EXPECT_EQ(st.propsBag[41], (PropsEntry{42, 42, 0})) << n;
    EXPECT_EQ(st.propsBag[2], (PropsEntry{3, 3, 1})) << n;  // tied to its catalogue entry
    EXPECT_EQ(Ids(st.propsStacks), (std::vector<int32_t>{3, 4, 7, 8})) << n;
  }
  SetPropsBag(st, *ReadPropsBag(Bag(0, full)));
  EXPECT_TRUE(st.propsBag.empty());
  EXPECT_TRUE(st.propsStacks.empty());

  // A quantity with the top bit set holds nothing: the entry stays, without a stack.
  SetPropsBag(st, *ReadPropsBag(Bag(2, {{3, 0x80000005u}, {7, 2}})));
  EXPECT_EQ(st.propsBag[0].quantity, 0);
  EXPECT_EQ(Ids(st.propsStacks), std::vector<int32_t>{7});
}

TEST(PropsBag, OneItemRecords) {
  State st = WithCatalogue();
  SetPropsBag(st, {4, {{3, 5, 0}, {4, 1, 0}, {7, 2, 0}, {8, 9, 0}}});
  ChangePropsItem(st, {4, 0, 0});  // the middle entry goes, the rest keep their order
  EXPECT_EQ(Ids(st.propsBag), (std::vector<int32_t>{3, 7, 8}));
  ChangePropsItem(st, {9, 0, 0});  // not there and 0: nothing changes
  EXPECT_EQ(Ids(st.propsBag), (std::vector<int32_t>{3, 7, 8}));
  ChangePropsItem(st, {4, 6, 0});  // appended, tied to the catalogue
  EXPECT_EQ(st.propsBag.back(), (PropsEntry{4, 6, 2}));
  ChangePropsItem(st, {3, 40, 0});
  EXPECT_EQ(st.propsBag[0].quantity, 40);
  EXPECT_EQ(GetMyGoodsCount(st, 3), 40);
  ChangePropsItem(st, {99, 3, 0});  // not in the catalogue: kept, no stack
  EXPECT_EQ(st.propsBag.back(), (PropsEntry{99, 3, 0}));
  EXPECT_EQ(Ids(st.propsStacks), (std::vector<int32_t>{3, 7, 8, 4}));

  // A quantity with the top bit set removes the item.
  session::Record r = Golden({{16, "0700"}, {18, "ffffffff"}});
  ChangePropsItem(st, *ReadPropsItem(r));
  EXPECT_EQ(Ids(st.propsBag), (std::vector<int32_t>{3, 8, 4, 99}));
}

TEST(PropsBag, Stacks) {
  struct {
    int32_t quantity;
    std::vector<int32_t> stacks;
  } cases[] = {
      {9999999, {9999999}},
      {19999998, {9999999, 9999999}},
      {25000000, {9999999, 9999999, 5000002}},
      {1, {1}},
      {0, {}},
  };
  for (const auto& c : cases) {
    State st = WithCatalogue();
    SetPropsBag(st, {1, {{8, c.quantity, 0}}});
    std::vector<int32_t> got;
    for (const PropsEntry& e : st.propsStacks) got.push_back(e.quantity);
    EXPECT_EQ(got, c.stacks) << c.quantity;
  }
}

TEST(PropsBag, CigaretteChangesThatCallForTheSavedBet) {
  struct {
    int32_t before, now;
    int16_t saved;
    double bet;
    bool apply;
  } cases[] = {
      {10, 4, 5, 5, true},    // fewer than the bet
      {10, 6, 5, 5, false},   // fewer, still enough
      {4, 10, 5, 4, true},    // more, while the bet is not the saved one
      {4, 10, 5, 5, false},
      {10, 10, 5, 20, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CigarettesCallForBet(c.before, c.now, c.saved, c.bet), c.apply)
        << c.before << "->" << c.now;
  }
}

// The labels after applying the changes, "" for a hidden one.
std::string Shown(std::array<std::string, kPoolLabels>& labels,
                  const std::vector<PoolLabelChange>& changes) {
  for (const PoolLabelChange& c : changes) labels[c.index] = c.visible ? c.caption : "";
  std::string out;
  for (const std::string& l : labels) out += l.empty() ? "." : l;
  return out;
}

TEST(PrizePool, PlainDisplay) {
  State st;
  std::array<std::string, kPoolLabels> labels;
  EXPECT_EQ(Shown(labels, SetPrizePool(st, 1234567, 0)), ".....1234567");
  EXPECT_FALSE(st.ReMyPrizeWeiState);
  EXPECT_EQ(Shown(labels, SetPrizePool(st, 1234567, 0)), ".....1234567");  // the same amount
  State fresh;
  EXPECT_EQ(Shown(labels, SetPrizePool(fresh, 0, 0)), "...........0");
  EXPECT_EQ(Shown(labels, SetPrizePool(fresh, 42, 0)), "..........42");  // 0 shown: no roll
  State longer;
  EXPECT_EQ(Shown(labels, SetPrizePool(longer, 98765432109876.0, 0)), "765432109876");
}

TEST(PrizePool, RollsOnTheClock) {
  State st;
  std::array<std::string, kPoolLabels> labels;
  Shown(labels, SetPrizePool(st, 1234567, 0));
  uint32_t now = 0xFFFFFF00u;  // the clock wraps during the roll
  EXPECT_EQ(Shown(labels, SetPrizePool(st, 1234999, now)), ".....1234567");
  ASSERT_TRUE(st.ReMyPrizeWeiState);
  // The first step runs at once: position 0 counts in labels 5 to 11.
  EXPECT_EQ(Shown(labels, ShowPrizePool(st, now)), ".....0000000");
  // Labels 0 to 9 are blanked on every call while position 0 rolls; 10 and 11 keep the digit.
  EXPECT_EQ(Shown(labels, ShowPrizePool(st, now + 200)), "..........00");
  EXPECT_EQ(Shown(labels, ShowPrizePool(st, now + 201)), ".....1111111");
  for (int step = 2; step < 10; ++step) {
    now += step <= 5 ? 201 : 101;
    Shown(labels, ShowPrizePool(st, now + 201));
  }
  EXPECT_EQ(st.t_RePoolWei, 10);
  EXPECT_EQ(Shown(labels, ShowPrizePool(st, now)), "..........99");  // settles at once
  EXPECT_EQ(st.RePoolWei, 1);
  // Then position 1 counts in labels 5 to 10, and so on until label 5 settles on 1.
  for (int calls = 0; calls < 10000 && st.ReMyPrizeWeiState; ++calls) {
    now += 150;
    Shown(labels, ShowPrizePool(st, now));
  }
  EXPECT_FALSE(st.ReMyPrizeWeiState);
  EXPECT_EQ(Shown(labels, {}), ".....1234999");
}

TEST(Gold, Changes) {
  EXPECT_EQ(GoldAfter(300, -500), 0);  // a loss below 0
  EXPECT_EQ(GoldAfter(1000, 2000), 3000);
  EXPECT_EQ(GoldCaption(3000), "3000金币");
  EXPECT_EQ(GoldMessage("您输了%d金币", -500), "您输了500金币");
  EXPECT_EQ(GoldMessage("得%D，共%d", 2000), "得2000，共2000");
  EXPECT_EQ(GoldMessage("没有金额", 7), "没有金额");

  std::array<dispatch::PlayerDetail, 4> detail;
  const char* uids[] = {"me", "east", "north", ""};
  for (int seat = 0; seat < 4; ++seat) detail[seat].uid = uids[seat];
  EXPECT_EQ(FindOtherSeat(detail, "north"), 2);
  EXPECT_EQ(FindOtherSeat(detail, "me"), 0);  // the own name is not another seat
  EXPECT_EQ(FindOtherSeat(detail, "west"), 0);
  EXPECT_EQ(FindOtherSeat(detail, ""), 0);  // never an empty seat
}

TEST(EconomyRecords, Requests) {
  EXPECT_EQ(Dump(WriteChipCmd(kChipBet, 3, 8)),
            Dump(Golden({{3, "5d"}, {16, "03"}, {17, "03000000"}, {21, "08000000"}})));
  EXPECT_EQ(Dump(WriteChipCmd(kChipBuy, 3, 1000)),
            Dump(Golden({{3, "5d"}, {16, "02"}, {17, "03000000"}, {21, "e8030000"}})));
  EXPECT_EQ(Dump(WritePrizePoolQuery()), Dump(Golden({{3, "5f"}})));
}

}  // namespace
}  // namespace economy
