// The countdowns on the whole client, on the fake clock and a fake socket, run by its main loop:
// the ready countdown of the session and the hand's engine's tribute, turn and hand-viewing
// countdowns, what the table shows each second, and the records they send when they run out.
#include "hand/game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/client.h"
#include "cards/notation.h"
#include "economy/goods.h"
#include "economy/records.h"
#include "hand/move_records.h"
#include "session/records.h"
#include "social/sound_files.h"
#include "table/controls.h"
#include "table/turn_clock.h"
#include "table/watch_cards_notice.h"
#include "tests/support/test_client.h"
#include "uikit/pic_ids.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace session {
namespace {

constexpr const char* kHand =
    "BJ SJ Ah Ad Kc Ks Qh Qd Jc Js Th Td 9c 9s 8h 8d 7c 7s 6h 6d 5c 5s 4h 4d 3c 3s 2d";
constexpr uint8_t kOwnSeat = 4;
constexpr SessionTagBytes kTag = {0xAB, 0xCD};
constexpr uint8_t kOptcheck = 0x5A;
constexpr int kHidden = -1;  // what ClockShows reads while the turn clock is hidden

class CountdownTest : public ::testing::Test, public app::testing::TestClient {
 protected:
  CountdownTest() {
    app::testing::OnTestScreen(client);
    app::ShowTable(client, 1280, 1024);
    client.sounds.InitSoundFiles(client.programFolder);
    socket.state = platform::Socket::kConnected;
    client.session.loginOut = true;  // the link has carried its login
    client.session.isOnline = true;
    client.dispatch.SessionTag = kTag;
    client.dispatch.optcheck = kOptcheck;
    client.cards.custom[0].seat = kOwnSeat;
    client.game->ResetTableForNewHand();  // the table laid out for a hand, as before a deal
    Deal(kHand, 2);
    client.hand.InGame = true;
    client.session.TimerBong.Start();
  }

  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(form()); }
  cards::SeatRecord& own() { return client.cards.custom[0]; }
  session::CountdownState& cd() { return client.session.cd; }
  hand::State& hand() { return client.hand; }

  // The cards in the own row, slot k in picture element k, every picture lowered into the row.
  void Deal(const char* notation, int level) {
    std::vector<cards::CardCode> dealt = cards::Cards(notation, level);
    client.cards.LevelCards[0] = static_cast<int16_t>(level);
    for (size_t k = 0; k < own().cards.size(); ++k) {
      own().cards[k].Value = k < dealt.size() ? dealt[k] : 0;
      own().cards[k].ind = static_cast<int16_t>(k);
    }
    own().sum = static_cast<int16_t>(dealt.size());
    client.handFlow->RelayOwnRow();
    client.handFlow->LowerOwnHand();
  }

  // 50 ms on the clock: one tick of the main loop.
  void Tick() { clock.Advance(50); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }

  // The own turn open, its clock showing the seconds as the turn's opening shows them.
  void StartOwnTurn(int16_t seconds, int16_t lastPlayType) {
    hand().turnSecs = seconds;
    hand().turnCountdownOn = hand().ownCountdown = true;
    hand().myTurn = true;
    hand().lastPlayType = lastPlayType;
    table::TurnClock(form()).ShowAt(0, seconds, true);
  }

  // Ticks until the turn countdown has run out.
  void RunOutTurn() {
    for (int i = 0; i < 20 * 40 && hand().turnCountdownOn; ++i) Tick();
    ASSERT_FALSE(hand().turnCountdownOn);
  }

  // The number on the turn clock, by its digit picture, shown or not; -2 for a picture that is
  // no digit.
  int ClockNumber() {
    if (digits_.empty()) {
      for (const auto& id : form().PicIds().DigitPicId)
        digits_.push_back(Argb(uikit::GetGifResPicture(uikit::PicNumber(id),
                                                       uikit::kPictureResourceType)));
    }
    const auto at = std::find(digits_.begin(), digits_.end(), Argb(ui().imgNum.GetPicture()));
    return at == digits_.end() ? -2 : static_cast<int>(at - digits_.begin());
  }
  // The number the turn clock shows; kHidden while the clock is hidden.
  int ClockShows() {
    return ui().Shape2.Visible() && ui().imgNum.Visible() ? ClockNumber() : kHidden;
  }

  // The own cards shown raised out of the row, by picture element.
  std::vector<int> RaisedElements() {
    std::vector<int> out;
    for (int e = 0; e < cards::kElementCount; ++e) {
      const platform::Image* card = ui().cardImage0.Find(e);
      if (card && card->Visible() && card->Top() < client.table.cardTop - 5) out.push_back(e);
    }
    return out;
  }

  // The records sent, then those still queued for the send step; nothing is taken.
  std::vector<Record> Outgoing() {
    std::vector<Record> out;
    for (size_t i = 0; i + kRecordSize <= socket.sent.size(); i += kRecordSize) {
      Record r;
      std::copy_n(socket.sent.begin() + static_cast<long>(i), kRecordSize, r.begin());
      out.push_back(r);
    }
    ByteRing queued = client.session.SendRing;
    for (Record r; queued.Waiting() >= kRecordSize;) {
      queued.TakeRecord(r);
      out.push_back(r);
    }
    return out;
  }
  std::vector<Record> Sent() {
    std::vector<Record> out = Outgoing();
    out.resize(socket.sent.size() / kRecordSize);
    return out;
  }
  std::vector<Record> OutgoingOf(uint8_t cmd) {
    std::vector<Record> out;
    for (const Record& r : Outgoing()) {
      if (r[kCmdOffset] == cmd) out.push_back(r);
    }
    return out;
  }
  // Forgets what was sent and what waits to be sent.
  void ClearOutgoing() {
    socket.sent.clear();
    client.session.SendRing.readPos = client.session.SendRing.writePos = 0;
  }
  // The play actions the turn's expiry ran: each play it sent.
  std::vector<std::string> PlayActions() {
    std::vector<std::string> out;
    for (const Record& r : OutgoingOf(kCmdPlay)) {
      if (r[15] == hand::kPlayStatusPlay) out.push_back("play");
    }
    return out;
  }

  // The countdown tick's sound, as often as it was played.
  int CountdownTicksHeard() {
    const std::string tick =
        "PlaySoundFile " + client.social.SoundFiles[social::kTickEntry] + " once";
    return static_cast<int>(std::count(sound.calls.begin(), sound.calls.end(), tick));
  }

  // Pixels compare alike whatever format a picture keeps.
  static QImage Argb(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_ARGB32);
  }

  // The boss key's mark: the table hidden behind the hall, automatic play on.
  bool BossKeyPressed() { return form().Minimized() && client.table.hiddenPlay; }

 private:
  std::vector<QImage> digits_;  // the clock's digit pictures, 0 first
};

Record Expected(uint8_t cmd, uint8_t byte7, uint8_t byte15) {
  Record r{};
  r[kCmdOffset] = cmd;
  r[kSeatOffset] = kOwnSeat;
  r[kOptcheckOffset] = byte7;
  r[15] = byte15;
  r[kTagOffset] = kTag[0];
  r[kTagOffset + 1] = kTag[1];
  return r;
}

// The card of the notation with this card id.
std::string CardNamed(const char* notation, int level, int id) {
  for (cards::CardCode c : cards::Cards(notation, level)) {
    if (cards::CardId(c) == id) return cards::CardName(c);
  }
  return "none";
}

TEST_F(CountdownTest, TurnCountsDownOnceASecondTicksTheLastSixAndPasses) {
  StartOwnTurn(20, /*lastPlayType=*/3);
  std::vector<int> stepTicks;
  std::vector<int> shown;
  for (int tick = 0; tick < 20 * 22 && hand().turnCountdownOn; ++tick) {
    const int before = ClockShows();
    Tick();
    if (ClockShows() != before) {
      stepTicks.push_back(tick);
      shown.push_back(ClockShows());
    }
  }
  // 20 steps showing 19..0, one a second, then the expiry a second later.
  ASSERT_EQ(stepTicks.size(), 21u);
  for (size_t i = 1; i < stepTicks.size(); ++i) EXPECT_EQ(stepTicks[i] - stepTicks[i - 1], 20);
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(shown[i], 19 - static_cast<int>(i));
  EXPECT_EQ(shown[20], kHidden);
  EXPECT_EQ(CountdownTicksHeard(), 6);  // at 5, 4, 3, 2, 1 and 0

  Ticks(2);  // the send step takes the queued pass
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], Expected(kCmdPlay, kOptcheck, 1));
  EXPECT_EQ(hand().turnSecs, 20);  // turnSeconds, ready for the next turn
  EXPECT_FALSE(hand().myTurn);
  EXPECT_EQ(cd().timeOutAuto_Num, 1);
  EXPECT_FALSE(client.table.dragLock);
}

TEST_F(CountdownTest, StoppedCountdownEndsAtItsNextStepWhateverItsSeconds) {
  struct Case {
    const char* name;
    bool tribute;
  } cases[] = {{"turn", false}, {"tribute", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cd() = CountdownState{};
    ClearOutgoing();
    client.dispatch.stopCountdown = true;
    if (c.tribute) {
      hand().tributeCountdownOn = hand().tributePhase = hand().payTributeTurn = true;
      hand().tributeSecs = 10;
      table::TurnClock(form()).ShowAt(table::TurnClock::kNoSeat, 10, false);
    } else {
      StartOwnTurn(10, 3);
    }
    Tick();
    // No second was counted: the clock's number is still 10, and the clock is down.
    EXPECT_EQ(ClockNumber(), 10);
    EXPECT_EQ(ClockShows(), kHidden);
    EXPECT_FALSE(hand().turnCountdownOn || hand().tributeCountdownOn);
    // The tribute button was pressed for the player: the card it gave waits to be sent.
    EXPECT_EQ(OutgoingOf(kCmdTribute).size(), c.tribute ? 1u : 0u);
    Ticks(2);
    // The tribute's record is the tribute button's; the pass is sent from here.
    ASSERT_EQ(Sent().size(), 1u);
    if (c.tribute) {
      EXPECT_EQ(Sent()[0][kCmdOffset], kCmdTribute);
    } else {
      EXPECT_EQ(Sent()[0][kCmdOffset], kCmdPlay);
      EXPECT_EQ(Sent()[0][15], 1);
    }
  }
}

TEST_F(CountdownTest, LeadThatRunsOutPlaysTheRightMostCard) {
  const int rightMost = cards::CardId(own().cards[26].Value);
  StartOwnTurn(1, /*lastPlayType=*/0);
  RunOutTurn();
  // Picture element 26, the right-most card, was raised and played alone.
  EXPECT_EQ(RaisedElements(), std::vector<int>{26});
  const std::vector<Record> plays = OutgoingOf(kCmdPlay);
  ASSERT_EQ(plays.size(), 1u);
  const std::optional<hand::PlayRecord> play = hand::ReadPlayRecord(plays[0]);
  ASSERT_TRUE(play);
  EXPECT_EQ(play->ids, std::vector<uint8_t>{static_cast<uint8_t>(rightMost)});
  EXPECT_EQ(PlayActions(), std::vector<std::string>{"play"});
}

TEST_F(CountdownTest, TwoUnansweredTurnsInARowSwitchAutomaticPlayOn) {
  struct Case {
    const char* name;
    bool autoPlayOn;
    bool answeredBetween;
    int bossKeys;
  } cases[] = {
      {"two in a row", false, false, 1},
      {"answered between", false, true, 0},
      {"automatic play already on", true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cd() = CountdownState{};
    cd().timeOut2F1_Num = 2;
    table::State& state = table::Writable(*client.mainForm);
    state.autoPlayOn = c.autoPlayOn;
    state.restoreAtHandEnd = false;
    // The table shown, no automatic play from an earlier case.
    state.autoTurn = state.hiddenPlay = false;
    form().SetWindowState(0);
    for (int turn = 0; turn < 2; ++turn) {
      SCOPED_TRACE(turn);
      if (c.answeredBetween) cd().timeOutAuto_Num = 0;  // the player's own play resets it
      StartOwnTurn(1, 3);
      RunOutTurn();
      // The first expiry never presses the boss key; the second does when unanswered.
      EXPECT_EQ(BossKeyPressed(), turn == 1 && c.bossKeys == 1);
    }
  }
}

TEST_F(CountdownTest, TributeGivesTheHighestNonWildCardOrReturnsSlot26) {
  struct Case {
    const char* name;
    const char* hand;
    int level;
    bool pay;
    const char* given;
  } cases[] = {
      {"pay: big joker first", kHand, 2, true, "BJ"},
      {"pay: two wild cards on top",
       "W W Ah Ad Kc Ks Qh Qd Jc Js Th Td 9c 9s 8h 8d 7c 7s 6h 6d 4h 4d 3c 3s 2d 2c 5c", 5, true,
       "5c"},
      {"return: slot 26, not the last",
       "BJ SJ Ah Ad Kc Ks Qh Qd Jc Js Th Td 9c 9s 8h 8d 7c 7s 6h 6d 5c 5s 4h 4d 3c 2s Ac Kd", 9,
       false, "3c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(c.hand, c.level);
    ClearOutgoing();
    hand().tributePhase = true;
    hand().payTributeTurn = c.pay;
    hand().returnTributeTurn = !c.pay;
    hand().tributeCountdownOn = true;
    hand().tributeSecs = 0;
    hand().tributeClockStamp = 0;
    table::TurnClock(form()).ShowAt(table::TurnClock::kNoSeat, 0, false);
    Tick();
    // One card raised and given by the tribute button, the one named.
    const std::vector<Record> given = OutgoingOf(kCmdTribute);
    ASSERT_EQ(given.size(), 1u);
    const std::optional<hand::TributeCard> card = hand::ReadTributeCard(given[0]);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->kind, c.pay ? hand::kTributePay : hand::kTributeReturn);
    EXPECT_EQ(CardNamed(c.hand, c.level, card->cardId), c.given);
    EXPECT_TRUE(RaisedElements().empty());  // the raised card left the row, no other was raised
    EXPECT_EQ(ClockShows(), kHidden);
    EXPECT_FALSE(hand().tributeCountdownOn || hand().tributePhase || hand().payTributeTurn ||
                 hand().returnTributeTurn || client.table.dragLock);
  }
}

TEST_F(CountdownTest, TributeAfterACancelledHandOnlyClearsItsState) {
  hand().InGame = false;
  hand().tributePhase = hand().payTributeTurn = hand().tributeCountdownOn = true;
  hand().tributeSecs = 5;  // cut to 0 because no hand runs
  Ticks(3);
  EXPECT_TRUE(RaisedElements().empty());
  EXPECT_EQ(own().sum, 27);  // nothing given
  EXPECT_FALSE(hand().tributeCountdownOn || hand().tributePhase || hand().payTributeTurn);
  EXPECT_FALSE(client.table.dragLock);  // no lock left behind
  EXPECT_TRUE(Outgoing().empty());
  EXPECT_TRUE(client.session.TimerBong.Enabled());
}

TEST_F(CountdownTest, StepsOnceASecondAcrossMidnight) {
  clock.dayMs = platform::kMsPerDay - 200;  // 86,399.8
  StartOwnTurn(10, 3);
  hand().turnClockStamp = 86399.8;
  Ticks(3);  // the clock reads 86,399.95, not yet due
  EXPECT_EQ(ClockShows(), 10);
  std::vector<int> stepTicks;
  for (int tick = 0; tick < 20 * 3; ++tick) {
    const int before = ClockShows();
    Tick();
    if (ClockShows() != before) stepTicks.push_back(tick);
  }
  // Due as soon as the clock has wrapped (0.0 < stamp), then every second.
  ASSERT_EQ(stepTicks.size(), 3u);
  EXPECT_EQ(stepTicks[0], 0);
  EXPECT_EQ(stepTicks[1] - stepTicks[0], 20);
  EXPECT_EQ(stepTicks[2] - stepTicks[1], 20);
  EXPECT_EQ(ClockShows(), 7);
}

TEST_F(CountdownTest, DueRule) {
  struct Case {
    double stamp, now;
    bool due;
  } cases[] = {{100, 100.99, false}, {100, 101, true}, {86399.8, 0.3, true}, {0, 0.5, false}};
  for (const auto& c : cases) EXPECT_EQ(CountdownDue(c.stamp, c.now), c.due) << c.stamp;
}

TEST_F(CountdownTest, ReadyRunsOutAndReadiesTheNextHand) {
  struct Case {
    const char* name;
    bool readyDone;
    bool skipBet;
    bool shuffle;
    bool newHand;  // the table reset for a new hand and the seats' hands cleared
    bool chip;     // the bet applied, forced: its record sent
  } cases[] = {
      {"first ready", false, false, false, true, true},
      {"table already reset", true, false, false, false, true},
      {"bet skipped once", true, true, true, false, false},
  };
  // Cigarettes to bet with: an applied bet sends its record.
  client.economy.propsBag = {{.itemId = economy::kCigaretteId, .quantity = 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(kHand, 2);
    ClearOutgoing();
    client.handFlow->ShowTributeButton(true);  // a mark of the last hand, down at a reset
    client.webPanels->TakeDownShuffleScreen();
    cd().readyDone = c.readyDone;
    client.economy.skipBetOnce = c.skipBet;
    table::State& state = table::Writable(*client.mainForm);
    state.shufflePending = state.shufflePageOk = c.shuffle;
    hand().readyCountdownOn = true;
    hand().readySecs = 1;
    table::TurnClock(form()).ShowAt(table::TurnClock::kNoSeat, 1, false);
    std::vector<int> shown;  // what the clock shows each time it changes
    for (int i = 0; i < 20 * 4 && hand().readyCountdownOn; ++i) {
      const int before = ClockShows();
      Tick();
      if (ClockShows() != before) shown.push_back(ClockShows());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, kHidden}));
    Ticks(2);
    const std::vector<Record> chips = OutgoingOf(economy::kCmdChip);
    EXPECT_EQ(chips.size(), c.chip ? 1u : 0u);
    const std::vector<Record> ready = OutgoingOf(kCmdReadyOrLeave);
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0], Expected(kCmdReadyOrLeave, 0, 1));
    EXPECT_EQ(Outgoing().size(), chips.size() + ready.size());
    EXPECT_EQ(Sent().size(), Outgoing().size());
    EXPECT_EQ(!ui().imggong.Visible(), c.newHand);
    EXPECT_EQ(own().sum, c.newHand ? 0 : 27);
    EXPECT_TRUE(cd().readyDone);
    EXPECT_FALSE(client.economy.skipBetOnce);
    EXPECT_EQ(ui().ImgShuffle.Visible(), c.shuffle);
    EXPECT_FALSE(client.table.shufflePending);
  }
}

TEST_F(CountdownTest, WatchCardsCountFromSixThenHide) {
  hand().watchCardsOn = true;
  hand().watchCardsSecs = 6;
  table::WatchCardsNotice(form()).Show(6);
  // What the notice shows each time it changes: its seconds, or "hidden".
  auto notice = [&] {
    return ui().lbWatchCards.Visible() ? "watch " + ui().lbWatchCards.Caption()
                                       : std::string("hidden");
  };
  std::vector<std::string> shown;
  for (int i = 0; i < 20 * 10 && hand().watchCardsOn; ++i) {
    const std::string before = notice();
    Tick();
    if (notice() != before) shown.push_back(notice());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"watch 5", "watch 4", "watch 3", "watch 2",
                                             "watch 1", "watch 0", "hidden"}));
  EXPECT_FALSE(ui().imgWatchCards.Visible() || ui().shapeWatchCards.Visible());
}

TEST_F(CountdownTest, NothingStepsOfflineAndAnExpiryWaitsForTheSocket) {
  client.session.isOnline = false;
  StartOwnTurn(1, 3);
  Ticks(20 * 3);
  EXPECT_EQ(ClockShows(), 1);  // neither stepped nor taken down
  EXPECT_TRUE(hand().turnCountdownOn && hand().myTurn);

  client.session.isOnline = true;
  socket.state = platform::Socket::kClosed;
  Ticks(20 * 3);
  EXPECT_TRUE(hand().turnCountdownOn);  // ran out, tried again each second
  EXPECT_TRUE(socket.sent.empty());
  socket.state = platform::Socket::kConnected;
  RunOutTurn();
  Ticks(2);
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace
}  // namespace session
