// The notices (88), table starts and coin shortages (16) and forced exits (22) on the whole
// client, on fakes and the fake clock.
#include <gtest/gtest.h>

#include "dispatch/records.h"
#include "hand/result_board.h"
#include "session/records.h"
#include "table/controls.h"
#include "tests/app/client_fixture.h"

namespace app::testing {
namespace {

using dispatch::Notice;

class TableNotices : public WholeClient {
 protected:
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  std::vector<std::string> Ticker() {
    std::vector<std::string> lines;
    for (int k = 0; k < 2; ++k) {
      platform::ListBox& box = ui().Sysmsg[k];
      lines.push_back(box.ListCount() > 0 ? box.List(0) : "-");
    }
    return lines;
  }
  void SetTicker(const char* upper, const char* lower) {
    for (int k = 0; k < 2; ++k) {
      ui().Sysmsg[k].Clear();
      const char* line = k == 0 ? upper : lower;
      if (line) ui().Sysmsg[k].AddItem(line);
    }
  }
  session::Record NoticeOf(uint8_t kind, const std::string& text = "") {
    return Tagged(dispatch::WriteNotice({kind, false, text, {}}));
  }
  session::Record Coins(uint8_t seats, uint8_t rooms = 0) {
    return Tagged(dispatch::WriteSeatState({3, seats, rooms, false, 0}));
  }
  // Records sent since the last call, keep-alives left out.
  std::vector<session::Record> SentBesidesKeepAlive() {
    std::vector<session::Record> out;
    for (const session::Record& r : Sent()) {
      if (r[session::kCmdOffset] != session::kCmdKeepAlive) out.push_back(r);
    }
    return out;
  }
  bool IsReady(const session::Record& r) {
    return r[session::kCmdOffset] == 16 && r[15] == 1 && r[6] == kOwnSeat;
  }
};

TEST_F(TableNotices, ANoticeGoesToTheLogAndTheTicker) {
  ASSERT_TRUE(SitDown());
  platform::ListBox& log = client.chat->Talk.Text1();
  const struct {
    const char *upper, *lower;
    std::string text;
    std::vector<std::string> after;
  } cases[] = {
      {nullptr, nullptr, "甲", {"甲", "-"}},
      {"一", nullptr, "乙", {"一", "乙"}},
      {"一", "二", "丙", {"二", "丙"}},
      {"一", nullptr, "", {"一", ""}},  // an empty text is an empty line, and no log line
  };
  for (const auto& c : cases) {
    SetTicker(c.upper, c.lower);
    const int lines = log.ListCount();
    Dispatch(NoticeOf(dispatch::kNoticeText, c.text));
    EXPECT_EQ(Ticker(), c.after) << c.text;
    if (c.text.empty()) {
      EXPECT_EQ(log.ListCount(), lines);
    } else {
      ASSERT_EQ(log.ListCount(), lines + 1) << c.text;
      EXPECT_EQ(log.List(lines), c.text);
    }
  }
}

TEST_F(TableNotices, ADeferredNoticeWaitsForAPlayerLeaving) {
  ASSERT_TRUE(SitDown());
  Dispatch(NoticeOf(dispatch::kNoticeDeferred, "稍后见"));
  Dispatch(NoticeOf(dispatch::kNoticeDeferred, ""));  // leaves the kept one
  EXPECT_EQ(client.dispatch.pendingNotice, "稍后见");
  EXPECT_EQ(client.dispatch.pendingNoticeOn, 1);
  SetTicker(nullptr, nullptr);
  Dispatch(Left("bot3"));
  EXPECT_EQ(Ticker()[1], "稍后见");
  EXPECT_EQ(client.dispatch.pendingNotice, "");
  EXPECT_EQ(client.dispatch.pendingNoticeOn, 0);
  // Another kind changes nothing.
  const dispatch::State before = client.dispatch;
  Dispatch(NoticeOf(5, "x"));
  EXPECT_EQ(client.dispatch.pendingNotice, before.pendingNotice);
  EXPECT_EQ(client.dispatch.g_bTimeLimit, before.g_bTimeLimit);
}

// After a table start a player leaving ends nothing; after a stop notice it ends the hand on the
// client and readies after the countdown.
TEST_F(TableNotices, AStopNoticeArmsThePlayerLeftCountdown) {
  ASSERT_TRUE(SitDown());
  const session::Record tableStart = Tagged(dispatch::WriteSeatState({0, 0, 0, false, 0}));
  Dispatch(tableStart);
  EXPECT_FALSE(client.dispatch.g_bTimeLimit);
  Dispatch(Left("bot3", true));
  EXPECT_FALSE(client.hand.readyCountdownOn);

  Dispatch(tableStart);
  ui().imggong.SetVisible(true);
  Dispatch(NoticeOf(dispatch::kNoticeStop));
  EXPECT_TRUE(client.dispatch.g_bTimeLimit);
  EXPECT_FALSE(ui().imggong.Visible());
  EXPECT_FALSE(client.dispatch.stopCountdown);  // no hand running
  Sent();
  Dispatch(Left("bot2", true));
  EXPECT_TRUE(client.hand.readyCountdownOn);
  EXPECT_EQ(client.hand.readySecs, 10);
  clock.Advance(9000);
  for (const session::Record& r : SentBesidesKeepAlive()) EXPECT_FALSE(IsReady(r));
  clock.Advance(3000);
  const auto sent = SentBesidesKeepAlive();
  EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [&](auto& r) { return IsReady(r); }), 1);
}

TEST_F(TableNotices, AStopNoticeDuringAHandEndsTheTurnCountdown) {
  ASSERT_TRUE(SitDown());
  client.hand.InGame = true;
  client.hand.turnCountdownOn = true;
  client.hand.turnSecs = 15;
  clock.Advance(1000);
  ASSERT_TRUE(client.hand.turnCountdownOn);
  Dispatch(NoticeOf(dispatch::kNoticeStop));
  EXPECT_TRUE(client.dispatch.stopCountdown);
  clock.Advance(1100);
  EXPECT_FALSE(client.hand.turnCountdownOn);
}

// The own seat escaped and pays 1000 to seat 1: gold, the session totals and the board of hand 1,
// shown and saved; the hand's own state is left alone. An avatar index past the pictures loads
// nothing.
TEST_F(TableNotices, AnEscapeSettlementIsShownAndSavedAsAHand) {
  ASSERT_TRUE(SitDown());
  client.hand.InGame = true;
  hand::ScoreWindows& w = *client.scoreWindows;
  client.dispatch.seatAvatar[3].PicIndex = "25";
  w.Score().Tou[3].SetPicture({});
  w.Score().State[0].AddItem("上一手");
  Notice n{dispatch::kNoticeEscape, true, "", {}};
  n.entries[0] = {1000, true, kOwnSeat};
  n.entries[1] = {1000, false, kSeats[1]};
  n.entries[2] = {0, false, kSeats[2]};
  n.entries[3] = {0, false, kSeats[3]};
  Dispatch(Tagged(dispatch::WriteNotice(n)));
  EXPECT_EQ(client.dispatch.Detail[0].gold, 0);
  EXPECT_EQ(ui().Cash[0].Caption(), "0金币");
  EXPECT_EQ(client.dispatch.Detail[1].gold, 2000);
  EXPECT_EQ(ui().Cash[1].Caption(), "2000金币");
  EXPECT_EQ(client.hand.sessionScore, (std::array<double, 4>{-1000, 1000, 0, 0}));
  EXPECT_EQ(client.hand.handNo, 1);
  EXPECT_TRUE(client.hand.InGame);

  const std::vector<std::string> upper = {"", "游戏中逃跑扣分", "      -1000金币"};
  EXPECT_EQ(ListRows(w.Score().State[0]), upper);
  EXPECT_EQ(ListRows(w.Score().State[4]), std::vector<std::string>{"最终分：-1000金币"});
  EXPECT_EQ(ListRows(w.Score().State[1]),
            (std::vector<std::string>{"", "玩家逃跑获赔", "      1000金币"}));
  EXPECT_EQ(w.Score().State[1].ForeColor(), hand::kDarkRed);
  EXPECT_EQ(ListRows(w.Hero().Grade[0]), std::vector<std::string>{"-1000"});
  EXPECT_EQ(w.Hero().sunScore[1].Caption(), "1000");
  EXPECT_EQ(ListRows(w.Hero().Num), std::vector<std::string>{"1        "});
  EXPECT_EQ(w.Score().ID[1].Caption(), kNames[1]);
  EXPECT_FALSE(w.Score().Tou[1].GetPicture().isNull());
  EXPECT_TRUE(w.Score().Tou[3].GetPicture().isNull());
  EXPECT_TRUE(w.Score().Visible());
  // Saved as hand 1: the board comes back from the hand records file.
  w.Score().State[4].Clear();
  w.LoadHandRecord(1);
  EXPECT_EQ(ListRows(w.Score().State[4]), std::vector<std::string>{"最终分：-1000金币"});
}

TEST_F(TableNotices, AnotherSeatOutOfCoins) {
  ASSERT_TRUE(SitDown());
  client.hand.InGame = true;
  Dispatch(Coins(8));  // relative seat 1
  EXPECT_EQ(Ticker()[0], "玩家东金币不够，退出游戏！");
  EXPECT_FALSE(client.hand.InGame || client.session.cd.readyDone);
  EXPECT_TRUE(client.table.freeLeave);
  EXPECT_EQ(socket.state, platform::Socket::kConnected);
  EXPECT_TRUE(client.session.TimerBong.Enabled());
  EXPECT_EQ(client.cards.custom[1].name, kAccounts[1]);
}

TEST_F(TableNotices, TheOwnSeatOutOfCoinsEndsTheSessionAtTheTable) {
  ASSERT_TRUE(SitDown());
  Sent();
  client.hand.InGame = true;
  // The own seat and seat 1 out, the own first; a record behind it is never dispatched.
  session::Record behind = Player(kSeats[1], "新来的", "bot9");
  const session::Record coins = Coins(kOwnSeat | 8, kOwnSeat);
  std::vector<uint8_t> bytes(coins.begin(), coins.end());
  bytes.insert(bytes.end(), behind.begin(), behind.end());
  socket.Deliver(bytes);
  clock.Advance(1000);
  platform::Form* dialog = client.dialogs->otherExitForm();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->Visible());
  EXPECT_EQ(client.dialogs->otherLabel()->Caption(), "您的金币不够，请更换房间或充值后继续游戏！");
  // The later line keeps the name the record found, though the seat is cleared by now.
  EXPECT_EQ(Ticker()[0], "玩家东金币不够，退出游戏！");
  for (int j = 1; j < 4; ++j) EXPECT_EQ(client.cards.custom[j].name, "") << j;
  EXPECT_EQ(client.dispatch.Detail[1].username, "");
  EXPECT_EQ(socket.state, platform::Socket::kClosed);
  EXPECT_FALSE(client.session.TimerBong.Enabled());
  EXPECT_FALSE(client.session.TimerKeepAlive.Enabled());
  EXPECT_TRUE(client.economy.scorePanelPending);
  EXPECT_FALSE(client.hand.InGame);             // the session's end ended the hand
  EXPECT_TRUE(SentBesidesKeepAlive().empty());  // no leave record
  EXPECT_EQ(client.dispatch.SeatedCount, 0);
  EXPECT_EQ(shell.ends, 0);
}

TEST_F(TableNotices, InWatchModeAnyCoinShortageEndsTheProgram) {
  ASSERT_TRUE(SitDown());
  client.session.cmdLine.watchMode = true;
  Dispatch(Coins(1));
  ASSERT_FALSE(shell.boxes.empty());
  EXPECT_EQ(shell.boxes.back(), ": 有用户退出，旁观结束！");
  EXPECT_EQ(shell.ends, 1);
}

TEST_F(TableNotices, AForcedExitShowsTheServersText) {
  ASSERT_TRUE(SitDown());
  Sent();
  client.economy.PropState = 1;
  const uint64_t slept = clock.sleptMs;
  Dispatch(Tagged(dispatch::WriteKick("您已被管理员请出房间")));
  EXPECT_EQ(clock.sleptMs - slept, 4000u);  // the history, then the session's end
  ASSERT_NE(client.dialogs->otherExitForm(), nullptr);
  EXPECT_TRUE(client.dialogs->otherExitForm()->Visible());
  EXPECT_TRUE(client.dialogs->otherExitForm()->TopMost());
  EXPECT_EQ(client.dialogs->otherLabel()->Caption(), "您已被管理员请出房间");
  EXPECT_EQ(client.economy.PropState, 0);  // the plug-in was stopped
  EXPECT_EQ(socket.state, platform::Socket::kClosed);
  EXPECT_FALSE(client.session.TimerBong.Enabled());
  EXPECT_EQ(client.session.RecvRing.Waiting(), 0u);
  EXPECT_TRUE(SentBesidesKeepAlive().empty());
  EXPECT_FALSE(client.session.DisconnectMonitor);
}

// Minimised, the text still reaches the dialog, which the session's end shows; one wait only.
TEST_F(TableNotices, AForcedExitWhileMinimised) {
  ASSERT_TRUE(SitDown());
  client.economy.PropState = 0;
  table::Writable(*client.mainForm).resultMode = 1;
  form().SetWindowState(1);
  const uint64_t slept = clock.sleptMs;
  Dispatch(Tagged(dispatch::WriteKick("再见")));
  EXPECT_EQ(clock.sleptMs - slept, 2000u);
  EXPECT_EQ(client.dialogs->otherLabel()->Caption(), "再见");
  EXPECT_TRUE(client.dialogs->otherExitForm()->Visible());
  EXPECT_TRUE(client.table.propExitPending);
  EXPECT_EQ(client.economy.PropState, 0);
}

}  // namespace
}  // namespace app::testing
