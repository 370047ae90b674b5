// Command 6 on the whole client: whose turn it is, how long the clock runs, when the client
// passes by itself, and what lies under the mouse: the own played cards, a big play's animation.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <optional>
#include <string>

#include "platform/forms_host.h"
#include "table/controls.h"
#include "tests/dispatch/seated_client.h"
#include "tests/platform/forms_test_util.h"
#include "uikit/pic_ids.h"

namespace dispatch_test {
namespace {

class Played : public SeatedClient {
 protected:
  void SetUp() override {
    SeatedClient::SetUp();
    Receive(DealOf(kHand), 3000);
    ASSERT_TRUE(client.hand.InGame);
    SentRecords();
  }
  // The passes the client has sent since the last call.
  std::vector<session::Record> Passes() {
    std::vector<session::Record> out;
    for (const session::Record& r : SentRecords()) {
      if (r[session::kCmdOffset] == session::kCmdPlay && r[15] == 1) out.push_back(r);
    }
    return out;
  }
};

struct TurnCase {
  const char* name;
  std::function<void(Played&)> before;
  std::vector<session::Record> records;
  bool turnOpens;
  int16_t seconds;  // on the clock when the turn opens
  bool passButton;
  int autoPasses;
};

TEST_F(Played, TheTurnArrives) {
  const session::Record openingForSeat3 = PlayedOf(2, 2, 1, 0);
  const TurnCase cases[] = {
      {"the opening record naming the player",
       {},
       {PlayedOf(8, kOwnSeat, 1, kCheck)},
       true,
       25,
       false,
       0},
      {"the opening record with own turns played automatically",
       [](Played& t) { table::Writable(*t.client.mainForm).autoTurn = true; },
       {PlayedOf(8, kOwnSeat, 1, kCheck)},
       true,
       1,
       false,
       0},
      {"the own turn after the trick is over: play and hint only",
       {},
       {openingForSeat3, PlayedOf(2, kOwnSeat, 1, kCheck)},
       true,
       20,
       false,
       0},
      {"an ordinary turn: play, hint and pass",
       {},
       {openingForSeat3, PlayedOf(2, kOwnSeat, 0, kCheck, "9c", 1)},
       true,
       20,
       true,
       0},
      {"three cards to beat with two in hand: the client passes",
       [](Played& t) { t.client.cards.custom[0].sum = 2; },
       {openingForSeat3, PlayedOf(2, kOwnSeat, 0, kCheck, "9c 9d 9s", 3)},
       false,
       0,
       false,
       1},
      {"two to beat with two in hand: the turn opens",
       [](Played& t) { t.client.cards.custom[0].sum = 2; },
       {openingForSeat3, PlayedOf(2, kOwnSeat, 0, kCheck, "9c 9d", 2)},
       true,
       20,
       true,
       0},
      {"three to beat after the trick is over: no pass by itself",
       [](Played& t) { t.client.cards.custom[0].sum = 2; },
       {openingForSeat3, PlayedOf(2, kOwnSeat, 1, kCheck, "9c 9d 9s", 3)},
       true,
       20,
       false,
       0},
      {"the hand is over",
       {},
       {openingForSeat3, PlayedOf(2, kOwnSeat, 10, kCheck, "9c", 1)},
       false,
       0,
       false,
       0},
      {"no turn check byte",
       {},
       {openingForSeat3, PlayedOf(2, kOwnSeat, 0, 0, "9c", 1)},
       false,
       0,
       false,
       0},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new hand for each case; the last case's turn ended with it.
    table::Writable(*client.mainForm).autoTurn = false;
    client.hand.myTurn = false;
    client.hand.handDealt = false;
    Receive(DealOf(kHand), 3000);
    SentRecords();
    if (c.before) c.before(*this);
    for (const session::Record& r : c.records) Receive(r, 100);
    EXPECT_EQ(client.hand.ownTurn, c.turnOpens);
    EXPECT_EQ(client.hand.myTurn, c.turnOpens);
    EXPECT_EQ(table::Ui(*client.mainForm).Operation[0].Visible(), c.turnOpens);
    EXPECT_EQ(table::Ui(*client.mainForm).Operation[1].Visible(), c.turnOpens);
    EXPECT_EQ(table::Ui(*client.mainForm).Operation[2].Visible(), c.passButton);
    EXPECT_EQ(client.hand.ownCountdown, c.turnOpens);
    if (c.turnOpens) {
      EXPECT_EQ(client.hand.turnSecs, c.seconds);
    }
    EXPECT_EQ(client.dispatch.optcheck, c.records.back()[7]);
    // Long enough for a pass to go out; none but the one expected may.
    clock.Advance(1500);
    const auto passes = Passes();
    ASSERT_EQ(static_cast<int>(passes.size()), c.autoPasses);
    for (const session::Record& pass : passes) {
      EXPECT_EQ(pass[15], 1);
      EXPECT_EQ(pass[7], kCheck);
      EXPECT_EQ(pass[6], kOwnSeat);
    }
    table::Writable(*client.mainForm).autoTurn = false;
    client.hand.turnCountdownOn = false;
  }
}

TEST_F(Played, TheAutomaticPassWaitsOneSecond) {
  client.cards.custom[0].sum = 2;
  Receive(PlayedOf(2, 2, 1, 0), 100);
  const uint32_t start = clock.tickMs;
  socket.Deliver(PlayedOf(2, kOwnSeat, 0, kCheck, "9c 9d 9s", 3));
  uint32_t sentAt = 0;
  while (clock.tickMs - start < 3000 && sentAt == 0) {
    clock.Advance(10);
    if (!Passes().empty()) sentAt = clock.tickMs;
  }
  EXPECT_GE(sentAt - start, 1000u);
  EXPECT_LT(sentAt - start, 1300u);
  EXPECT_FALSE(table::Ui(*client.mainForm).Shape2.Visible());
}

// The player's clock ran out on the server first, which played the three of hearts for the
// player; the trick then comes back to the player, who presses Play on a raised ace while the
// turn is being handed over.
TEST_F(Played, APressBeforeTheNextTurnOpensSendsNothing) {
  Receive(Tagged(dispatch::WriteLoginReply({200, 1, ""})), 100);  // a turn time of 200 seconds
  ASSERT_EQ(client.table.turnSeconds, 200);
  Receive(PlayedOf(2, kOwnSeat, 1, kCheck), 100);  // the opening record: the player leads
  ASSERT_TRUE(client.hand.myTurn);
  hand::PlayedRecord forPlayer;
  forPlayer.seatBit = kOwnSeat;
  forPlayer.playNextSeat = 8;
  forPlayer.playCards = {cards::MakeCard(3, cards::kSuitHearts, 0, 12)};  // as dealt: id 12
  forPlayer.playCount = 1;
  forPlayer.playType = 1;
  Receive(Tagged(hand::WritePlayed(forPlayer)), 100);
  table::MainForm& f = *client.mainForm;
  const cards::SeatRecord& own = client.cards.custom[0];
  ASSERT_EQ(own.sum, 26);
  for (int i = 0; i < own.sum; ++i) {
    if (cards::CardId(own.cards[i].Value) != 1) continue;  // the ace of hearts
    platform::Image& ace = table::Ui(f).cardImage0[own.cards[i].ind];
    ace.SetTop(client.table.cardTop - ace.Height() / 5);
  }
  SentRecords();

  bool pressed = false;
  clock.onPump = [&] {
    if (pressed) return;
    pressed = true;
    const QPoint at = forms_test::At(table::Ui(f).Operation[0], 3, 3);
    forms_test::MoveTo(f, at);
    forms_test::Press(f, at);
    forms_test::Release(f, at);
  };
  Receive(PlayedOf(2, kOwnSeat, 1, kCheck + 1), 100);  // seat 3 passes: the player leads again
  clock.onPump = nullptr;
  ASSERT_TRUE(pressed);
  // The new turn opens once, on its own clock of 20 seconds.
  EXPECT_TRUE(client.hand.myTurn);
  EXPECT_EQ(client.hand.turnSecs, 20);
  EXPECT_TRUE(app::testing::ShowsPicture(table::Ui(f).imgNum, uikit::PicNumber(f.PicIds().DigitPicId[20])));
  clock.Advance(200);  // the main loop sends what was queued
  EXPECT_TRUE(SentRecords().empty());
}

// The link dropped during the player's own turn of 200 seconds; the server played for the player
// meanwhile, and that record went with the old connection. Back after the relogin, two seats
// pass, and the player presses Play on a raised ace while the third record hands the turn back:
// the press sends nothing, and once the turn is open one play goes out.
TEST_F(Played, AfterAReloginTheOldTurnSendsNothing) {
  Receive(Tagged(dispatch::WriteLoginReply({200, 1, ""})), 100);
  Receive(PlayedOf(2, 2, 1, 0), 100);  // the opening record: seat 3 leads
  Receive(PlayedOf(2, kOwnSeat, 0, kCheck, "9c", 1), 100);
  ASSERT_TRUE(client.hand.myTurn);
  Receive(Tagged(dispatch::WriteReloginResult(1)), 100);
  Receive(PlayedOf(8, 1, 0, kCheck), 100);  // seat 1 passes
  Receive(PlayedOf(1, 2, 0, kCheck), 100);  // the partner passes
  table::MainForm& f = *client.mainForm;
  const cards::SeatRecord& own = client.cards.custom[0];
  for (int i = 0; i < own.sum; ++i) {
    if (cards::CardId(own.cards[i].Value) != 1) continue;  // the ace of hearts
    platform::Image& ace = table::Ui(f).cardImage0[own.cards[i].ind];
    ace.SetTop(client.table.cardTop - ace.Height() / 5);
  }
  SentRecords();
  const auto press = [&] {
    const QPoint at = forms_test::At(table::Ui(f).Operation[0], 3, 3);
    forms_test::MoveTo(f, at);
    forms_test::Press(f, at);
    forms_test::Release(f, at);
  };

  bool pressed = false;
  clock.onPump = [&] {
    if (pressed) return;
    pressed = true;
    press();
  };
  Receive(PlayedOf(2, kOwnSeat, 0, kCheck + 1), 100);  // seat 3 passes: the player's turn again
  clock.onPump = nullptr;
  ASSERT_TRUE(pressed);
  EXPECT_TRUE(client.hand.myTurn);
  clock.Advance(200);
  EXPECT_TRUE(SentRecords().empty());
  press();
  clock.Advance(200);
  const std::vector<session::Record> sent = SentRecords();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][15], hand::kPlayStatusPlay);
}

// The own lead on the table ignores the mouse: a left click on it with the exit dialog open
// (Esc) reaches the table, which closes the dialog.
TEST_F(Played, TheOwnPlayedCardLetsAClickThroughToTheTable) {
  table::MainForm& f = *client.mainForm;
  const cards::SeatRecord& own = client.cards.custom[0];
  Receive(PlayedOf(8, kOwnSeat, 1, kCheck), 100);  // the opening record: the player leads
  int16_t ace = -1;
  for (int i = 0; i < own.sum; ++i) {
    if (cards::CardId(own.cards[i].Value) == 1) ace = own.cards[i].ind;  // the ace of hearts
  }
  ASSERT_GE(ace, 0);
  Receive(PlayedOf(kOwnSeat, 8, 0, kCheck, "Ah", 1), 500);
  platform::Image& played = table::Ui(f).cardImage0[ace];
  ASSERT_TRUE(played.Visible());
  EXPECT_FALSE(played.Enabled());

  table::Ui(f).Pic1.KeyDown(27, 0);  // Esc
  platform::Form* exit = client.dialogs->exitForm();
  ASSERT_TRUE(exit && exit->Visible());
  const QPoint at = forms_test::At(played, 10, 10);
  forms_test::Press(f, at);
  forms_test::Release(f, at);
  QCoreApplication::processEvents();
  EXPECT_FALSE(exit->Visible());
}

TEST_F(Played, AnotherSeatsTurnPointsTheClockAtIt) {
  Receive(PlayedOf(kOwnSeat, 1, 0, 0, "9c", 1), 100);
  EXPECT_EQ(client.hand.turnSecs, 20);
  EXPECT_FALSE(client.hand.ownCountdown);
  EXPECT_TRUE(table::Ui(*client.mainForm).imgDirection.Visible());
  EXPECT_DOUBLE_EQ(table::Ui(*client.mainForm).imgDirection.Left(), 492);  // the partner
  EXPECT_DOUBLE_EQ(table::Ui(*client.mainForm).imgDirection.Top(), 296);
  EXPECT_FALSE(table::Ui(*client.mainForm).Operation[0].Visible());
}

TEST_F(Played, APassIsVoicedAndClearsTheSeatsCards) {
  Receive(PlayedOf(2, 8, 1, 0), 100);  // the opening record
  Receive(PlayedOf(8, 1, 0, 0, "9c", 1), 100);
  ASSERT_EQ(client.hand.tableCards[1][hand::kTableCountEntry], 1);
  sound.calls.clear();
  Receive(PlayedOf(8, 1, 0, 0), 100);  // seat 1 passes
  EXPECT_EQ(client.hand.tableCards[1][hand::kTableCountEntry], 0);
  EXPECT_EQ(client.hand.prevTableCards[1][hand::kTableCountEntry], 1);
  EXPECT_FALSE(table::Ui(*client.mainForm).cardImage1[client.hand.prevTableCards[1][0]].Visible());
  ASSERT_EQ(sound.calls.size(), 1u);
  EXPECT_TRUE(sound.calls[0].starts_with("PlaySoundFile /prog/../common/pelovan/v2710130"));
}

TEST_F(Played, BadgesFollowTheSeatsGoingOut) {
  client.dispatch.finishText[3] = "头游1次";
  hand::PlayedRecord out;
  out.seatBit = 8;
  out.playNextSeat = 1;
  out.playStatus = hand::kStatusSeatOut;
  out.playFinishKind = 1;
  out.playFinishCount = 2;
  out.playCards = cards::Cards("9c");
  out.playCount = 1;
  out.playType = 1;
  client.cards.custom[1].sum = 1;
  Receive(Tagged(hand::WritePlayed(out)), 100);
  EXPECT_EQ(client.dispatch.finishText[1], "头游2次");
  EXPECT_EQ(client.dispatch.finishText[3], "");
  EXPECT_FALSE(table::Ui(*client.mainForm).lblNumpai[0].Visible());
  hand::PlayedRecord over;
  over.seatBit = 1;
  over.playNextSeat = 2;
  over.playStatus = hand::kStatusHandOver;
  over.playLastSeat = 2;
  over.playLastCount = 3;
  Receive(Tagged(hand::WritePlayed(over)), 100);
  EXPECT_EQ(client.dispatch.finishText[3], "末游3次");
  EXPECT_FALSE(client.hand.ownTurn);
}

// A big play of any seat, and the own turn after it, on a table laid out for the screen of the
// parameter: the play, then the passes of the seats after it, the last handing the turn to the
// player. The animation of the play stays on the table until the next deal.
class BigPlayOnTheTable : public SeatedClient, public ::testing::WithParamInterface<QSize> {
 protected:
  void SetUp() override {
    client.mainForm->screenSize = [screen = GetParam()] { return screen; };
    SeatedClient::SetUp();
  }

  // Every kind of big play in one hand, each a run of its cards.
  static constexpr std::string_view kBigHand =
      "5s 5d 5c 6s 6d 6c 9h 9s 9d 9c 3h 4h 5h 6h 7h Kh Kh Ks Ks Kd Kd Ah As Ad Qh Qs Qd";
  static constexpr uint8_t kSeatBits[] = {kOwnSeat, 8, kPartner, kSeat3};

  // The play of `count` cards of the hand from `first` at the relative seat. The own play wins
  // the trick and the player leads; after another seat's play the player follows.
  void PlayAt(int seat, int type, int first, int count) {
    Receive(DealOf(kBigHand), 3000);
    Receive(PlayedOf(kSeatBits[(seat + 3) % 4], kSeatBits[seat], 1, seat == 0 ? kCheck : 0), 100);
    const std::vector<cards::CardCode> dealt = cards::Cards(kBigHand);
    hand::PlayedRecord play;
    play.seatBit = kSeatBits[seat];
    play.playNextSeat = kSeatBits[(seat + 1) % 4];
    play.optcheck = seat == 3 ? kCheck : 0;
    play.playCards.assign(dealt.begin() + first, dealt.begin() + first + count);
    play.playCount = static_cast<uint8_t>(count);
    play.playType = static_cast<uint8_t>(type);
    Receive(Tagged(hand::WritePlayed(play)), 300);
    for (int s = seat + 1; s < 4; ++s) {
      const bool last = s == 3;
      Receive(PlayedOf(kSeatBits[s], kSeatBits[(s + 1) % 4], last && seat == 0 ? 1 : 0,
                       last ? kCheck : 0),
              100);
    }
  }

  QWidget* Surface() { return table::Ui(*client.mainForm).Pic1.ClientWidget(); }
  // The control of the table (its widget) that a click at this point of the table lands on, by
  // the window's own hit test; null for the bare table.
  QWidget* HitAt(QPoint onTable) {
    QWidget* window = Surface()->window();
    QWidget* hit = window->childAt(Surface()->mapTo(window, onTable));
    while (hit && hit->parentWidget() != Surface()) hit = hit->parentWidget();
    return hit;
  }
  // The control of the table behind the widget, when it is one the player can press now.
  static const platform::Control* Pressable(const QWidget* widget) {
    auto* host = dynamic_cast<const platform::HostWidget*>(widget);
    const platform::Control* c = host ? host->owner : nullptr;
    if (!c || !widget->isVisible() || !widget->isEnabled()) return nullptr;
    return c->Click || c->MouseDown || c->DblClick ? c : nullptr;
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, BigPlayOnTheTable,
                         ::testing::Values(QSize(1280, 1024), QSize(800, 600)),
                         [](const ::testing::TestParamInfo<QSize>& screen) {
                           return std::to_string(screen.param.width()) + "x" +
                                  std::to_string(screen.param.height());
                         });

// The buttons of the turn stand above a big play's animation, and the pointer over the
// animation sends it behind whatever the player may press.
TEST_P(BigPlayOnTheTable, TheAnimationNeverCoversWhatThePlayerPresses) {
  const struct {
    const char* name;
    int type, first, count;
  } kinds[] = {{"two consecutive triples", 5, 0, 6},
               {"a bomb of four", 8, 6, 4},
               {"a straight flush", 10, 10, 5},
               {"a bomb of six", 11, 15, 6}};
  table::TableControls& ui = table::Ui(*client.mainForm);
  QWidget* animation = ui.bombPlayer.Widget();
  for (int seat = 0; seat < 4; ++seat) {
    for (const auto& kind : kinds) {
      SCOPED_TRACE(std::string(kind.name) + " of seat " + std::to_string(seat));
      PlayAt(seat, kind.type, kind.first, kind.count);
      ASSERT_TRUE(client.hand.ownTurn);
      ASSERT_TRUE(ui.bombPlayer.Visible());
      for (int i = 0; i < 3; ++i) {
        platform::Image& button = ui.Operation[i];
        if (!button.Visible()) continue;
        QWidget* hit = HitAt(button.Widget()->geometry().center());
        EXPECT_EQ(hit, button.Widget()) << "button " << i << " lies under "
                                        << (hit == animation ? "the animation" : "another control");
      }

      const QRect area = animation->geometry();
      auto forEachPoint = [&](const std::function<void(QPoint)>& at) {
        for (int y = area.top(); y <= area.bottom(); y += 4)
          for (int x = area.left(); x <= area.right(); x += 4) at({x, y});
      };
      // The pointer comes onto the animation where it shows.
      std::optional<QPoint> over;
      forEachPoint([&](QPoint p) {
        if (!over && HitAt(p) == animation) over = p;
      });
      if (over) forms_test::MoveTo(*client.mainForm, Surface()->mapTo(Surface()->window(), *over));
      // Wherever a control the player can press lies under the animation, a click reaches it.
      int covered = 0;
      forEachPoint([&](QPoint p) {
        animation->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        QWidget* under = HitAt(p);
        animation->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        if (Pressable(under) && HitAt(p) != under) ++covered;
      });
      EXPECT_EQ(covered, 0) << "points of pressable controls still under the animation";
    }
  }
}

}  // namespace
}  // namespace dispatch_test
