// The big-prize board on the whole client's table: the list button's requests, replies drawn
// while the board shows, Esc and the button's hover picture.
#include "economy/big_prize_list.h"
#include "tests/app/client_fixture.h"
#include "tournament/decoder.h"

namespace economy_test {
namespace {

session::Record Reply(uint8_t subKind, bool stale, const std::vector<int32_t>& ids) {
  session::Record r{};
  r[session::kCmdOffset] = economy::kCmdBigPrize;
  r[16] = subKind;
  r[17] = stale ? 255 : 0;
  r[18] = static_cast<uint8_t>(ids.size());
  size_t at = 19;
  for (int32_t id : ids) {
    session::WriteLe32(r, at, static_cast<uint32_t>(id));
    r[at + 4] = 'n';
    r[at + 24] = 'p';
    r[at + 55] = economy::kNeverPinned;
    at += 56;
  }
  return r;
}

class BigPrizeBoardTest : public app::testing::WholeClient {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SitDown());
    Sent();
  }
  economy::BetBarControls& bar() { return client.economyModule->bar; }
  platform::PictureBox& board() { return bar().Pic_prizesort; }
  void Decode(const session::Record& r) {
    tournament::MatchMsgDecode(r, *client.tournamentModule, *client.economyModule);
  }
  // The ids the client asked after, in order.
  std::vector<int32_t> Requests() {
    clock.Advance(200);
    std::vector<int32_t> ids;
    for (const session::Record& r : Sent()) {
      if (r[session::kCmdOffset] == economy::kCmdBigPrize)
        ids.push_back(static_cast<int32_t>(session::ReadLe32(r, 16)));
    }
    return ids;
  }
  // Whether row `row` (1..) shows text in its colour around the first column's centre.
  bool RowInk(int row, platform::Color colour) {
    const int top = 20 * row + 79;
    for (int y = top; y < top + 16; ++y) {
      for (int x = 20; x < 100; ++x) {
        if (board().Point(x, y) == colour) return true;
      }
    }
    return false;
  }
};

TEST_F(BigPrizeBoardTest, OpensAsksAndDraws) {
  EXPECT_TRUE(bar().bt_prizesort.Visible());
  EXPECT_FALSE(board().Visible());
  bar().bt_prizesort.Click();
  EXPECT_TRUE(board().Visible());
  EXPECT_EQ(Requests(), std::vector<int32_t>{0});
  EXPECT_FALSE(RowInk(1, 0x00E5FF));

  // Replies redraw the open board: rows 1 to 3 in their colours, the rest white.
  Decode(Reply(4, false, {3, 7, 5, 1}));
  EXPECT_TRUE(RowInk(1, 0x00E5FF));
  EXPECT_TRUE(RowInk(2, 0x00FF03));
  EXPECT_TRUE(RowInk(3, 0xFFFE00));
  EXPECT_TRUE(RowInk(4, 0xFFFFFF));
  EXPECT_FALSE(RowInk(5, 0xFFFFFF));
  EXPECT_EQ(client.economy.prizesorts[0].id, 7);
  Decode(Reply(3, false, {9}));  // another sub-kind: ignored
  EXPECT_EQ(client.economy.prizesorts[0].id, 7);

  // A second click closes it; reopening a fresh list asks nothing, a stale one asks again.
  bar().bt_prizesort.Click();
  EXPECT_FALSE(board().Visible());
  bar().bt_prizesort.Click();
  EXPECT_EQ(Requests(), std::vector<int32_t>{});
  board().KeyDown(27, 0);
  EXPECT_FALSE(board().Visible());
  Decode(Reply(4, true, {}));
  bar().bt_prizesort.Click();
  EXPECT_EQ(Requests(), std::vector<int32_t>{7});
  board().KeyDown(13, 0);
  EXPECT_TRUE(board().Visible());

  // The reset empties the list: the next opening asks for all of it.
  client.economyModule->InitPrizeChip();
  EXPECT_FALSE(board().Visible());
  bar().bt_prizesort.Click();
  EXPECT_EQ(Requests(), std::vector<int32_t>{0});
  EXPECT_FALSE(RowInk(1, 0x00E5FF));
}

TEST_F(BigPrizeBoardTest, HoverPicture) {
  platform::Image& button = bar().bt_prizesort;
  const platform::Picture normal = button.GetPicture();
  button.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(button.Tag(), "1");
  EXPECT_NE(button.GetPicture(), normal);
  client.economyModule->ResetTableHover();  // the table's mouse move
  EXPECT_EQ(button.Tag(), "0");
  EXPECT_EQ(button.GetPicture(), normal);
}

}  // namespace
}  // namespace economy_test
