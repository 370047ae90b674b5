// Sign-up replies, withdrawals, the player's own sign-ups and the sign-up button.
#include "tournament/signup.h"

#include <gtest/gtest.h>

#include "tests/tournament/match_fixture.h"
#include "tournament/session_list.h"
#include "tournament/time_text.h"

namespace tournament {
namespace {

using testing::At;

class SignUpTest : public testing::MatchFixture {
 protected:
  // Match 101 at 20:00 with a next session at 21:00 of ten minutes.
  void OpenWithNext() {
    Open({{101, At(20, 0, 0)}, {102, At(20, 30, 0)}});
    MatchInstance& m = Match(1);
    m.NextTime = "21:00:00";
    m.NextTimeNum = At(21, 0, 0);
    m.nextDuration = 600;
    m.nextDurationText = "10分";
    splitMatchInfo(st);
  }
  SignUpReply Reply(int32_t start, uint8_t result = 1) {
    return {101, start, result, 17, 3, "报名成功"};
  }
};

TEST_F(SignUpTest, ARepliesStartDecidesWhichSessionIsSignedUp) {
  const struct {
    const char* name;
    int32_t start;
    uint8_t result;
    bool changed;
    const char* StratTime;
    int32_t duration;
    const char* NextTime;
  } cases[] = {
      {"current", At(20, 0, 0), 1, true, "20:00:00", 3600, "21:00:00"},
      {"next, promoted with its length", At(21, 0, 0), 1, true, "21:00:00", 600, ""},
      {"later", At(22, 0, 0), 1, true, "22:00:00", 3600, "21:00:00"},
      {"same time tomorrow is later", At(20, 0, 0, 1), 1, true, "20:00:00", 3600, "21:00:00"},
      {"earlier", At(19, 0, 0), 1, false, "20:00:00", 3600, "21:00:00"},
      {"refused", At(20, 0, 0), 0, false, "20:00:00", 3600, "21:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWithNext();
    Match(1).CPstate = 2;
    notices.log.clear();
    clock.tickMs = 5000;
    t.OnSignUpReply(Reply(c.start, c.result));
    const MatchInstance& m = Match(1);
    EXPECT_EQ(m.StratTime, c.StratTime);
    EXPECT_EQ(m.StratTimeNum, c.changed ? c.start : At(20, 0, 0));
    EXPECT_EQ(m.duration, c.duration);
    EXPECT_EQ(m.NextTime, c.NextTime);
    EXPECT_EQ(m.Signed, c.changed ? 1 : 0);
    EXPECT_EQ(m.count, c.changed ? 17 : 0);
    EXPECT_EQ(m.tick, c.changed ? std::optional<uint32_t>(5000) : std::nullopt);
    EXPECT_EQ(m.prizeTable[0].prizeText, c.changed ? "1000金币+150个翡翠" : "1000金币+100个翡翠");
    // The display list follows in every case.
    EXPECT_EQ(Shown(1).StratTime, c.StratTime);
    EXPECT_EQ(Shown(1).Signed, m.Signed);
    EXPECT_EQ(notices.log,
              std::vector<std::string>{"报名(" + TimeNumToStr(c.start, -1) + ")：报名成功"});
  }
}

// The sign-up button stays pressed until the reply; every reply frees it by showing the
// entry again, also when the session of that match moved to another start.
TEST_F(SignUpTest, EveryReplyShowsTheEntryAgain) {
  const struct {
    const char* name;
    int32_t start;
    uint8_t result;
  } cases[] = {{"accepted", At(20, 0, 0), 1},
               {"refused", At(20, 0, 0), 2},
               {"for the next session", At(21, 0, 0), 1},
               {"for a later session", At(22, 0, 0), 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWithNext();
    ShowPanel(1);
    t.SignUpClick();
    EXPECT_TRUE(view.signPressed);
    EXPECT_EQ(Sent(), (std::vector<std::pair<int, int32_t>>{{72, 101}}));
    t.OnSignUpReply(Reply(c.start, c.result));
    EXPECT_FALSE(view.signPressed);
    EXPECT_EQ(view.detail, 1);
    EXPECT_EQ(st.panel.shown, (ShownEntry{101, Match(1).StratTimeNum}));
  }
}

TEST_F(SignUpTest, TheButtonSignsUpOnlyForAListedEntry) {
  OpenWithNext();
  t.SignUpClick();  // nothing shown
  ShowPanel(1);
  Match(1).StratTime.clear();
  splitMatchInfo(st);  // the entry is gone from the list
  t.SignUpClick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(view.signPressed);
}

TEST_F(SignUpTest, RepliesBeforeTheListIsReadySwitchOff) {
  for (int cmd : {72, 73}) {
    OpenWithNext();
    st.MatchUIReady = false;
    view.calls.clear();
    if (cmd == 72) {
      t.OnSignUpReply(Reply(At(20, 0, 0)));
    } else {
      t.OnSignUpWithdrawn({101, At(20, 0, 0), 1, "x"});
    }
    EXPECT_TRUE(view.Called("HideMatchButtons")) << cmd;
    EXPECT_FALSE(st.MatchOpen) << cmd;
    EXPECT_EQ(Match(1).Signed, 0) << cmd;
    EXPECT_TRUE(notices.log.empty()) << cmd;
  }
}

// A withdrawal clears the sign-up of the session at its start, the current or the next one.
TEST_F(SignUpTest, AWithdrawalClearsTheSessionAtItsStart) {
  OpenWithNext();
  Match(1).Signed = 1;
  Match(1).nextSigned = 1;
  t.OnSignUpWithdrawn({101, At(21, 0, 0), 1, "已退出"});
  EXPECT_EQ(Match(1).Signed, 1);
  EXPECT_EQ(Match(1).nextSigned, 0);
  t.OnSignUpWithdrawn({101, At(19, 0, 0), 1, ""});
  EXPECT_EQ(Match(1).Signed, 1);
  t.OnSignUpWithdrawn({101, At(20, 0, 0), 0, "未退出"});
  EXPECT_EQ(Match(1).Signed, 1);
  clock.tickMs = 777;
  t.OnSignUpWithdrawn({101, At(20, 0, 0), 1, "已退出"});
  EXPECT_EQ(Match(1).Signed, 0);
  EXPECT_EQ(Match(1).tick, 777u);
  EXPECT_EQ(Shown(1).Signed, 0);
  EXPECT_EQ(notices.log, (std::vector<std::string>{"已退出", "未退出", "已退出"}));
}

// Own sign-ups in either order leave the earlier start current and the later one next, each
// with its sign-up; only the current one's state and tick are set.
TEST_F(SignUpTest, OwnSignUpsInEitherOrder) {
  const std::vector<OwnSignUp> inOrder = {{101, At(20, 0, 0), 0}, {101, At(21, 0, 0), 0}};
  const std::vector<OwnSignUp> reversed = {inOrder[1], inOrder[0]};
  for (const auto& rows : {inOrder, reversed}) {
    // The list knows the later session only; the earlier one pushes it into the next slot.
    Open({{101, At(21, 0, 0), 1800}}, rows);
    const MatchInstance& m = Match(1);
    EXPECT_EQ(m.StratTime, "20:00:00");
    EXPECT_EQ(m.NextTime, "21:00:00");
    EXPECT_EQ(m.nextDuration, 1800);
    EXPECT_EQ(m.Signed, 1);
    EXPECT_EQ(m.nextSigned, 1);
    EXPECT_EQ(m.CPstate, 0);
  }
  // A later row alone: the current session stays unsigned, without a tick.
  Open({{101, At(20, 0, 0)}}, {{101, At(21, 0, 0), 2}});
  EXPECT_EQ(Match(1).Signed, 0);
  EXPECT_EQ(Match(1).CPstate, 0);
  EXPECT_FALSE(Match(1).tick);
  EXPECT_FALSE(view.sortButtonShown);
  // An earlier row pushes an unsigned current session, unsigned, into the next slot.
  Open({{101, At(21, 0, 0)}}, {{101, At(20, 0, 0), 0}});
  EXPECT_EQ(Match(1).nextSigned, 0);
}

TEST_F(SignUpTest, ARunningSessionShowsTheRankingButton) {
  Open({{101, At(20, 0, 0)}, {102, At(20, 30, 0)}},
       {{999, At(20, 0, 0), 2}, {102, At(20, 30, 0), 2}});
  EXPECT_EQ(Match(2).CPstate, 1);
  EXPECT_EQ(Match(2).Signed, 1);
  EXPECT_TRUE(view.sortButtonShown);
  EXPECT_EQ(st.panel.sortMatchId, 102);
}

TEST_F(SignUpTest, OwnSignUpsWithoutRowsStillShowTheList) {
  Open({{101, At(20, 0, 0)}});
  EXPECT_TRUE(view.matchButtonShown);
  EXPECT_EQ(view.listPage->pageText, "1/1");

  // No session to list: the tournament closes.
  LoadConfig();
  List({{101, std::nullopt}});
  view.calls.clear();
  OwnSignUps({});
  EXPECT_FALSE(st.MatchOpen);
  EXPECT_FALSE(st.MatchUIReady);
  EXPECT_TRUE(view.Called("HideMatchButtons"));
}

TEST_F(SignUpTest, OwnSignUpsNeedAnAnnouncedConfiguration) {
  OwnSignUps({});  // closed: ignored
  EXPECT_FALSE(st.MatchListReceived);
  EXPECT_TRUE(view.calls.empty());
  LoadConfig();
  st.MatchDownloadUrl.clear();
  OwnSignUps({});
  EXPECT_FALSE(st.MatchListReceived);
  EXPECT_TRUE(view.Called("HideMatchButtons"));
}

}  // namespace
}  // namespace tournament
