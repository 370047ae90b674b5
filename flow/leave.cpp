#include "flow/leave.h"

#include "flow/hall_decision.h"
#include "session/records.h"
#include "table/chat_bar.h"
#include "table/match_bar.h"
#include "table/table_animation.h"
#include "table/wealth_display.h"

namespace flow {
namespace {

constexpr uint32_t kKeepAliveMs = 5000;

}  // namespace

Leaving::Leaving(session::State& st, session::Transport& transport, session::HallWindow& hall,
                 table::SessionLife& life, LeaveOwners o)
    : st_(st), transport_(transport), hall_(hall), life_(life), o_(o) {
  waitTimer_.Bind(transport_.clock(), [this] {
    waitTimer_.Stop();
    RunSteps();
  });
}

Leaving::~Leaving() { waitTimer_.Unbind(); }

bool Leaving::Connected() { return transport_.LinkCarries(); }

LeaveFacts Leaving::Facts() {
  return {Connected(), o_.economy.PropState > 0, o_.table.aniPlaying, hallAnswersOwed_ > 0};
}

void Leaving::Leave(LeaveCause cause) {
  StopSteps();  // the last request is the one honoured; what the one under way owes stays owed
  st_.EndReadyWait();  // a table being left owes no ready, whatever a relogin's answer says
  if (OwesHallAnswer(cause)) ++hallAnswersOwed_;
  steps_ = LeaveSteps(cause);
  RunSteps();
}

void Leaving::EndUnderWay() {
  if (meetingOwn_) return;  // the leave's own meeting does not end it
  StopSteps();
  propsSaveOwed_ = false;  // no leave record follows
  TellHallLeft();
}

void Leaving::StopSteps() {
  ++leaves_;
  steps_ = {};
  next_ = 0;
  waitTimer_.Stop();
}

void Leaving::Wait(uint32_t ms) {
  waitTimer_.SetInterval(ms);
  waitTimer_.Start();
}

uint32_t Leaving::RecordWaitLeft() {
  // A new connection since carried no leave record; once the wait is over, nothing is left.
  if (!st_.leaveOut) return 0;
  return platform::MsUntil(recordWaitEndsMs_, transport_.clock().TickMs());
}

void Leaving::RunSteps() {
  if (life_.Ended()) return StopSteps();
  const uint64_t self = leaves_;
  while (leaves_ == self && next_ < steps_.size()) {
    const LeaveStep step = steps_[next_];
    if (WaitsForRecord(step.act)) {
      if (const uint32_t ms = RecordWaitLeft(); ms > 0) return Wait(ms);
    }
    ++next_;
    if (!LeaveStepRuns(step.when, Facts())) continue;
    if (!Run(step.act)) return StopSteps();  // the program has ended
    if (leaves_ != self) return;             // an event met on the way ended this leave
    if (const uint32_t ms = WaitAfter(step.act); ms > 0) return Wait(ms);
  }
  if (leaves_ == self) StopSteps();
}

bool Leaving::Run(LeaveAct act) {
  switch (act) {
    case LeaveAct::kSaveProps:
      o_.economyModule.plugin.UpdataMyProp();
      propsSaveOwed_ = true;
      break;
    case LeaveAct::kTableLeft:
      if (propsSaveOwed_) SendSavedProps();
      meetingOwn_ = true;
      life_.Meet(session::SessionEvent::kLeave);
      meetingOwn_ = false;
      break;
    case LeaveAct::kLeaveTable:
      LeaveTable();
      break;
    case LeaveAct::kForgetPassedA:
      o_.hand.ForgetPassedA();
      break;
    case LeaveAct::kForgetReady:
      st_.cd.NotReady();
      break;
    case LeaveAct::kResetClient:
      Reset();  // met with the leave
      break;
    case LeaveAct::kClearHands:
      o_.game.ClearTableLeft();  // the rest of the hand ended where the table was left
      break;
    case LeaveAct::kIgnoreNextDeal:
      st_.leavingTable = true;
      break;
    case LeaveAct::kBackToHall:
      return BackToHall();
    case LeaveAct::kStopTableAnimation:
      table::TableAnimation(o_.form).Stop();
      break;
    case LeaveAct::kTellHallLeft:
      TellHallLeft();
      break;
  }
  return !life_.Ended();
}

void Leaving::SendSavedProps() {
  propsSaveOwed_ = false;
  o_.display.TakePropRequests();
  transport_.SendQueued();
}

void Leaving::TellHallLeft() {
  for (; hallAnswersOwed_ > 0; --hallAnswersOwed_) hall_.PostHallMessage(kHallLeave);
}

bool Leaving::BackToHall() {
  if (!hall_.HallWindowPresent()) {
    life_.EndProgram();
    return false;
  }
  o_.form.SetWindowState(1);  // minimised
  hall_.RestoreHallWindow();
  return true;
}

// The hand and the session's pending work (the login to send, the link's watch) were ended where
// the leave or the reset was met.
void Leaving::StopLoop() {
  st_.sendPending = false;
  st_.dataArrived = false;
  st_.TimerBong.Stop();
  st_.TimerKeepAlive.Stop();
}

// After a kick no record goes.
void Leaving::LeaveTable() {
  const session::Record leave = session::LeaveRecord(o_.cards.custom[0].seat);
  o_.cards.SeatEmptied(1);
  o_.cards.SeatEmptied(2);
  o_.hand.ForgetPassedA();
  o_.form.HideHandMarks();
  o_.dispatch.ForgetFinishTexts();
  StopLoop();
  // Straight to the socket: whatever waits in the send ring stays there. The socket stays open
  // until the record has had its wait.
  if (Connected()) {
    transport_.SendLeave(leave);
    recordWaitEndsMs_ = transport_.clock().TickMs() + RecordWaitMs(st_.slowLeave);
  }
  o_.panels.ResetShuffleScreen();
}

void Leaving::Reset() {
  transport_.socket().Close();  // the leave record on it has had its wait
  EmptyTable();
  o_.form.SetWindowState(1);  // minimised: the hall is in front
}

void Leaving::EmptyTable() {
  st_.TableEmptied();
  economy::State& economy = o_.economy;
  o_.tableSteps.LockStartButton();
  o_.tableSteps.CancelRestoreAtHandEnd();
  StopLoop();
  st_.TimerKeepAlive.SetInterval(kKeepAliveMs);
  // The plug-in goes with the table, before the seats: it is told of no player leaving.
  if (economy.PropState > 0) o_.economyModule.ExitGameDll(0);
  o_.overlay.Hide();
  table::ChatBar(o_.form).ClearSysmsg(0);
  table::ChatBar(o_.form).ClearSysmsg(1);
  o_.cardSelection.ClearDrag();

  for (int i = 0; i < cards::kSeatCount; ++i) {
    o_.seats.Empty(i);
    o_.cards.custom[static_cast<size_t>(i)].seat = 0;
  }
  o_.social.TableEmptied();  // the emoticons went with their seats
  o_.chat.ClearChatLog();
  o_.dispatch.SeatsEmptied();
  o_.tableSteps.ShowStartButton();
  o_.chat.UnloadSpeechBubbles();
  economy.ForgetDeferredPurchase();
  o_.matchPanels.HideTournamentControls();
  o_.economyModule.InitPrizeChip();
  table::MatchBar(o_.form).HideClock();
  o_.economyModule.InitJadeTask();
  table::ChatBar(o_.form).Clear();
  o_.dispatch.ForgetWealthCaption();
  table::WealthDisplay wealth(o_.form, o_.dispatch);
  wealth.ShowCaption();
  wealth.SetShown(false);
  o_.cards.ForgetSeatWealth();
}

}  // namespace flow
