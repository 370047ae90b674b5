// The deal, command 1: taken when it names the own seat and no hand is dealt yet; it releases
// what the result screen held back, resets the table, takes the cards with the deal animation,
// shows the levels, opens the hand's buttons and starts the seven seconds to look at the hand.
#include "dispatch/hand_records.h"
#include "dispatch/hand_rules.h"
#include "dispatch/keep_alive.h"
#include "dispatch/routes.h"
#include "session/send_queue.h"
#include "uikit/pic_ids.h"

namespace dispatch {
namespace {

constexpr platform::Color kGreen = 0x0000FF00;
constexpr platform::Color kRed = 0x000000FF;
constexpr int16_t kWatchCardsSeconds = 7;

// A plug-in record held back during the result screen goes out once.
void ReleaseHeld(Context& c, session::Record& held, bool stillHeld) {
  if (held[session::kCmdOffset] == 0 || stillHeld) return;
  session::Record copy = held;
  session::SendMsg(c.session, c.n, copy);
  held[session::kCmdOffset] = 0;
}

void ShowLevels(Context& c) {
  table::MainForm& f = c.form;
  const cards::State& cards = c.n.cards;
  f.lbljipai[0].SetForeColor(kGreen);
  f.lbljipai[1].SetForeColor(kRed);
  const bool ours = OwnTeamsLevel(c.n.dispatch.LevelOwnerSeat, cards.custom[0].seat);
  f.lbljipai[2].SetForeColor(ours ? kGreen : kRed);
  f.imgBeishu.SetVisible(true);
  const int order[3] = {2, 0, 1};  // this hand, our side, the opponents
  for (int i = 0; i < 3; ++i) {
    platform::Label& label = f.lbljipai[order[i]];
    label.ZOrder(0);
    label.SetVisible(true);
    if (auto caption = LevelCaption(cards.LevelCards[i])) label.SetCaption(*caption);
  }
}

void ShowWatchCards(Context& c) {
  table::MainForm& f = c.form;
  const table::Scale sc = f.TableScale();
  f.imgWatchCards.Move(389 * sc.x, 459 * sc.y);
  f.imgWatchCards.SetVisible(true);
  f.imgWatchCards.ZOrder(0);
  f.lbWatchCards.SetCaption(std::to_string(kWatchCardsSeconds));
  f.lbWatchCards.Move(448 * sc.x, 467 * sc.y);
  f.lbWatchCards.SetVisible(true);
  f.lbWatchCards.ZOrder(0);
  f.shapeWatchCards.Move(240 * sc.x, 530 * sc.y, 590 * sc.x, 125 * sc.y);
  f.shapeWatchCards.SetVisible(true);
  f.shapeWatchCards.ZOrder(0);
}

}  // namespace

void ShowCardCounts(Context& c, bool cardBacks) {
  table::MainForm& f = c.form;
  for (int i = 0; i < 3; ++i) {
    f.ImgNumpai[i].SetVisible(cardBacks);
    f.lblNumpai[i].SetVisible(true);
    f.lblNumpai[i].ZOrder(0);
    f.lblNumpai[i].SetCaption(std::to_string(c.n.cards.custom[i + 1].sum));
  }
}

void OnDeal(Context& c, const Record& m) {
  const std::optional<DealRecord> deal = ReadDeal(m);
  if (!deal) return;
  table::MainForm& f = c.form;
  session::State& st = c.session;
  hand::State& hand = c.n.hand;
  table::State& table = c.n.table;
  dispatch::State& d = c.n.dispatch;
  cards::State& cards = c.n.cards;
  ApplyKeepAlive(KeepAliveAfter(m, cards.custom[0].seat, hand.handDealt), st.TimerKeepAlive);

  f.bombPlayer.SetVisible(false);
  f.bombPlayer.ClearAnimatedGIF();
  f.Bank.SetVisible(true);
  f.Bank.ZOrder(0);
  d.SeatedCount = 4;
  hand.fewCardsWarned = true;
  table.dragLock = false;
  d.stopCountdown = false;
  c.n.turn.DealArrived();  // cigarette purchases wait for the result
  c.calls.economy.OnDeal();
  if (c.n.social.soundOn) c.sounds.StartSound();
  table.freeLeave = false;
  if (!AcceptDeal(deal->seatBit, cards.custom[0].seat, hand.handDealt)) return;

  // Result records still held for the plug-in's round belong to the hand before: dropped.
  c.n.economy.savedResults.Clear();
  ReleaseHeld(c, st.HeldPropMsg1, st.holdPropMsg1);
  ReleaseHeld(c, st.HeldPropMsg2, st.holdPropMsg2);
  st.HoldLeaveMsg = st.holdPropMsg1 = st.holdPropMsg2 = false;
  // Nothing of an earlier hand's tribute can be received in this one.
  d.tributeSeats = {};
  table.tributeCardIdx = -1;
  table.shufflePageOk = false;
  if (c.n.economy.PropState != 0) c.n.economyCalls.ResetPropShow();
  c.n.turn.End(session::TurnEnd::kSeatPlayed);
  const bool full = deal->dealCount == cards::kHandSize;
  if (full) c.hand.ResetTableForNewHand();
  // After the reset, which clears it: a second deal of this hand is ignored. HandStarted is
  // read by record handlers only, none of which runs before this.
  c.n.turn.DealAccepted();
  const int windowState = f.WindowState();
  if (windowState != 0 && !table.hiddenPlay) {
    f.SetWindowState(0);
    c.flow.hallWindow.MinimizeHallWindow();
    if (c.flow.ended) return;
    f.SetFocus();
  }
  d.GameSerial = deal->GameSerial;
  d.g_bTimeLimit = true;
  c.dialogs.CloseExit();
  f.LoadGifRes(uikit::PicNumber(f.PicIds().MainButtonPicId[6]), f.AnNiu[2]);
  st.cd.readyCountdownOn = false;
  c.n.turn.StopClock();
  table.AnNiuUsed[2] = true;
  for (int i = 0; i < 4; ++i) f.OK[i].SetVisible(false);
  cards.LevelCards = {deal->dealLevel, deal->dealOurLevel, deal->dealTheirLevel};
  d.LevelOwnerSeat = deal->dealLevelOwner;
  if (full) {
    d.noPercentLine = deal->dealNoPercent == 1 ? 1 : 0;
    d.winnerNote = deal->dealWinnerNote;
    const uint32_t epoch = hand.tableEpoch;
    c.hand.ReceiveDealtCards(deal->dealCount, deal->dealCards);
    if (hand.tableEpoch != epoch) return;  // a reset ran during the deal animation
  }
  ShowLevels(c);
  if (st.leavingTable) {
    c.n.turn.HandOff(session::HandEnd::kLeaving);
    return;
  }
  c.n.turn.HandOn();
  table.prevTrickReady = true;
  table.showStartButton = false;
  for (int i = 3; i <= 7; ++i) {
    f.Operation[i].SetVisible(true);
    f.Operation[i].SetEnabled(true);
  }
  f.imgTongHuaShun.SetVisible(true);
  d.wealthMultipleText = d.isWealthMutiple != 0 ? f.lbwealth.Caption() : "1";
  for (int i = 0; i < 4; ++i) d.handStartGold[i] = d.Detail[i].gold;
  ShowCardCounts(c, true);
  table.dragDisabled = true;
  st.cd.countdownSecs = kWatchCardsSeconds;
  st.cd.watchCardsOn = true;
  st.cd.watchClockStamp = c.flow.transport.clock().SecondsOfDay();
  ShowWatchCards(c);
}

}  // namespace dispatch
