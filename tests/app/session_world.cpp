#include "tests/app/session_world.h"

#include <algorithm>
#include <optional>

#include "session/records.h"
#include "session/transport.h"
#include "table/controls.h"

namespace app::testing {
namespace {

bool LinkOpen(const World& w) {
  return w.link == Link::kUp || w.link == Link::kReloginOut || w.link == Link::kLoginOut;
}

// The props wait's leave comes at its end, long before the attempts' first tick.
bool Retrying(const World& w) {
  return (w.link == Link::kDown || w.link == Link::kProxyRelogin) && !w.leaving;
}

// The login time-out's box, shown for a fresh login that failed: its answer resets the client.
bool LoginBox(const World& w) { return w.box == Box::kLoginTimeOut || w.box == Box::kLoginLost; }

// The hall's status query (771) is answered 1126 once a login or relogin has gone out on the
// link, until the login's reply (a relogin's answer leaves it so), and 1125 in a hand; otherwise
// the client leaves and resets.
bool StatusLeaves(const World& w) {
  return !w.inHand && !w.reloginAnswered && w.link != Link::kLoginOut &&
         w.link != Link::kReloginOut;
}

// The client reset behind the hall, as every leave ends: the reset hides the dialogs and ends the
// armed restart, and a leave takes down the login time-out's box with its answer.
void Leaves(World& w) {
  w.link = Link::kNone;
  w.minimised = true;
  w.inHand = false;
  w.moveOnWay = false;
  w.leaving = false;
  w.loopStopped = false;
  w.otherExit = false;
  w.otherExitActs = false;
  w.exitOpen = false;
  w.exitActs = false;
  w.restartArmed = false;
  w.box = Box::kNone;
  w.props = false;
  w.reloginAnswered = false;
}

// A leave. With the props plug-in running the exit dialog's confirm (`savesProps`) first waits
// for the props' save: the session goes on as at the table, the main loop too, and the table is
// left at the wait's end (another leave inside it runs at once). One that sends its record (the
// exit dialog's confirm, the hall's 1024 or 771) on an open link waits for it to go out before
// the reset, and so does any leave inside the wait of a record sent before it: meanwhile the main
// loop is stopped and the window stays as it was, so the player may confirm the exit again and the
// hall may ask again.
void Leave(World& w, bool sendsRecord, bool savesProps = false) {
  if (savesProps && w.props && !w.loopStopped) {
    w.leaving = true;
    return;
  }
  const bool waits = w.loopStopped || (sendsRecord && LinkOpen(w));
  const bool minimised = w.minimised;
  Leaves(w);
  if (!waits) return;
  w.leaving = true;
  w.loopStopped = true;
  w.minimised = minimised;
}

// ---- The events

bool OtherExitShown(const TableRun& r) {
  platform::Form* dialog = r.client.dialogs->otherExitForm();
  return dialog && dialog->Visible();
}

bool HandOnServer(const TableRun& r) {
  const server::Game::Phase p = r.t.game->phase();
  return p != server::Game::Phase::kNoHand && p != server::Game::Phase::kOver;
}

// The client reset: the table's seats emptied, the own one too.
bool ClientReset(const TableRun& r) { return r.client.cards.custom[0].name.empty(); }

bool LeftTable(const TableRun& r, const World&, const Marks&) {
  return ClientReset(r) || r.Ended();
}

// A connection opened since, its accept held by the proxy.
bool ConnectHeld(const TableRun& r, const Marks& m) {
  return r.t.socket.connectCount > m.connects && r.t.socket.state == platform::Socket::kConnecting;
}

bool BoxShown(const TableRun& r, const Marks& m) { return r.BoxesShown() > m.boxes; }

const server::Places kEarlyPlaces = {1, 2, 3, 4};  // by seat index

Rule RecordRule(const World& w) {
  if (w.loopStopped) return Rule::kWaitStopsRecords;
  return w.link == Link::kUp ? Rule::kNone : Rule::kRecordNeedsLink;
}

// The server may put the player off before it answers the login or relogin.
Rule KickRule(const World& w) {
  const bool asked = w.link == Link::kLoginOut || w.link == Link::kReloginOut;
  return asked && !w.loopStopped ? Rule::kNone : RecordRule(w);
}

// Only a login accepted and a link still watched make the reconnection retry; the leave's wait
// has stopped the watch with the main loop. A fresh login that loses its connection tells the
// player at once, in the login time-out's box.
void LinkEnds(World& w) {
  const bool retries = !w.loopStopped && (w.link == Link::kUp || w.link == Link::kReloginOut);
  if (w.link == Link::kLoginOut && w.box == Box::kNone) w.box = Box::kLoginLost;
  w.link = retries ? Link::kDown : Link::kNone;
}

Rule ReplyRule(const World& w, Link request) {
  if (w.loopStopped) return Rule::kWaitStopsRecords;
  return w.link == request ? Rule::kNone : Rule::kReplyNeedsRequest;
}

// A reply, whole or cut off, to the login or relogin out.
Rule AnyReplyRule(const World& w) {
  return ReplyRule(w, w.link == Link::kReloginOut ? Link::kReloginOut : Link::kLoginOut);
}

Rule PlayerRule(const World& w) {
  if (w.box != Box::kNone) return Rule::kBoxFirst;
  return w.minimised ? Rule::kWindowHidden : Rule::kNone;
}

Rule DialogRule(const World& w) {
  if (w.box != Box::kNone) return Rule::kBoxFirst;
  return w.otherExit ? Rule::kNone : Rule::kDialogNeedsOpen;
}

const Event kEvents[] = {
    {"LinkLost", "the link lost", Pace::kMoment,
     [](const World& w) { return LinkOpen(w) ? Rule::kNone : Rule::kLossNeedsLink; }, LinkEnds,
     // The main loop's connection check notices the loss within a tick.
     [](TableRun& r, const World&) { r.LoseLink(true); }, nullptr, 0, 10, 200},
    // The answer's head is in the receive ring as the link ends: no answer for the client.
    {"ReplyCut", "the login's or relogin's answer cut off by the link's end", Pace::kMoment,
     AnyReplyRule, LinkEnds, [](TableRun& r, const World&) { r.CutReply(); }, nullptr, 0, 10,
     200},
    // The link carries again: the next attempt connects, or the one whose connect is under way
    // stands (its SYN sent again gets through).
    {"Attempt", "a reconnection attempt", Pace::kComesAbout,
     [](const World& w) { return Retrying(w) ? Rule::kNone : Rule::kRetryNeedsLoss; },
     [](World& w) { w.link = w.proxyHolds ? Link::kProxyRelogin : Link::kReloginOut; },
     [](TableRun& r, const World&) { r.ConnectsAgain(); },
     [](const TableRun& r, const World& w, const Marks& m) {
       return w.proxyHolds ? ConnectHeld(r, m) : r.relogins > m.relogins;
     },
     4000},
    {"ReloginAccepted", "the relogin accepted", Pace::kComesAbout,
     [](const World& w) { return ReplyRule(w, Link::kReloginOut); },
     [](World& w) {
       w.link = Link::kUp;
       w.reloginAnswered = true;
     },
     [](TableRun& r, const World&) { r.AnswerRelogin(true); },
     [](const TableRun& r, const World&, const Marks&) { return r.client.session.isOnline; }, 1000},
    {"ReloginRefused", "the relogin refused", Pace::kComesAbout,
     [](const World& w) { return ReplyRule(w, Link::kReloginOut); },
     [](World& w) { w.ended = true; }, [](TableRun& r, const World&) { r.AnswerRelogin(false); },
     [](const TableRun& r, const World&, const Marks&) { return r.Ended(); }, 5000},
    // One failed attempt: the client closes the relogin's connection, and the reconnection tries
    // again; the late answer has no connection to come on.
    {"ReloginTimeOut", "the relogin unanswered in its time (30 s)", Pace::kComesAbout,
     [](const World& w) {
       return w.link == Link::kReloginOut ? Rule::kNone : Rule::kTimeOutNeedsLogin;
     },
     [](World& w) { w.link = Link::kDown; },
     [](TableRun& r, const World&) {
       r.Trace("the relogin's reply is held; the server stays out of reach");
       r.t.socket.connectAtOnce = false;
     },
     // 30 s after the relogin went out, the client closes its connection.
     [](const TableRun& r, const World&, const Marks&) {
       return r.t.socket.state != platform::Socket::kConnected;
     },
     31000, 50},
    // Each connect takes 4 s to stand (a lossy link's SYN sent again): the attempt's connect is
    // left alone until it stands, and its relogin goes out on it.
    {"SlowAttempt", "a reconnection attempt whose connect takes 4 s", Pace::kComesAbout,
     [](const World& w) {
       return w.link == Link::kDown && Retrying(w) ? Rule::kNone : Rule::kRetryNeedsLoss;
     },
     [](World& w) { w.link = Link::kReloginOut; },
     [](TableRun& r, const World&) {
       r.connectMs = 4000;
       r.t.socket.connectAtOnce = false;
     },
     [](const TableRun& r, const World&, const Marks& m) { return r.relogins > m.relogins; },
     9000},
    // The server takes every connection and answers no relogin: each attempt's relogin waits its
    // 30 s, and the client gives up about 100 minutes after the loss.
    {"GiveUpUnanswered", "the reconnection given up, its relogins unanswered", Pace::kComesAbout,
     [](const World& w) {
       const bool reloginOut = w.link == Link::kReloginOut && !w.leaving;
       return Retrying(w) || reloginOut ? Rule::kNone : Rule::kRetryNeedsLoss;
     },
     [](World& w) { EventNamed("GiveUp").effect(w); },
     [](TableRun& r, const World&) {
       r.Trace("the server answers no relogin");
       if (r.proxyHolds) r.ProxyAccepts();
       r.t.socket.connectAtOnce = true;
     },
     [](const TableRun& r, const World&, const Marks&) { return OtherExitShown(r); }, 7000000,
     500},
    {"GiveUp", "the reconnection given up", Pace::kComesAbout,
     [](const World& w) { return Retrying(w) ? Rule::kNone : Rule::kRetryNeedsLoss; },
     [](World& w) {
       w.link = Link::kNone;
       w.otherExit = true;
       w.otherExitActs = true;
       w.inHand = false;
       w.proxyHolds = false;
       w.props = false;  // the plug-in told to exit
       w.reloginAnswered = false;
     },
     [](TableRun& r, const World& w) {
       r.t.socket.connectAtOnce = false;
       // The proxy is down: each attempt through it fails at once rather than in its 10 s.
       if (w.proxy) {
         r.proxyHolds = false;
         r.connectsFail = true;
       }
     },
     // About 100 minutes after the loss.
     [](const TableRun& r, const World&, const Marks&) { return OtherExitShown(r); }, 7000000, 500},
    {"Hall22", "the hall's 22", Pace::kComesAbout, [](const World&) { return Rule::kNone; },
     [](World& w) {
       w.link = w.proxyHolds ? Link::kProxyLogin : Link::kLoginOut;
       w.restartArmed = false;
       w.minimised = false;
       w.leaving = false;  // the hall's last request wins
       w.loopStopped = false;
       w.box = Box::kNone;  // the boxes of the old login and connection go
       // The exit dialogs stay until the login's reply, without their answers.
       w.otherExitActs = false;
       w.exitActs = false;
       w.inHand = false;
       w.moveOnWay = false;
       w.reloginAnswered = false;
     },
     [](TableRun& r, const World&) { r.HallSends(session::kHallConnect); },
     [](const TableRun& r, const World& w, const Marks& m) {
       return w.proxyHolds ? ConnectHeld(r, m) : r.LoginOutSince(m.connects);
     },
     2000},
    {"Hall1024", "the hall's 1024", Pace::kMoment, [](const World&) { return Rule::kNone; },
     [](World& w) { Leave(w, true); },
     [](TableRun& r, const World&) {
       r.Departed();
       r.HallSends(1024);
     },
     LeftTable, 2000},
    {"Hall771", "the hall's 771", Pace::kMoment, [](const World&) { return Rule::kNone; },
     [](World& w) {
       if (StatusLeaves(w)) Leave(w, true);
     },
     [](TableRun& r, const World& w) {
       if (StatusLeaves(w)) r.Departed();
       r.HallSends(session::kHallStatus);
     },
     [](const TableRun& r, const World& w, const Marks& m) {
       return !StatusLeaves(w) || LeftTable(r, w, m);
     },
     2000},
    {"Hall1125", "the hall's 1125", Pace::kMoment, [](const World&) { return Rule::kNone; },
     [](World&) {}, [](TableRun& r, const World&) { r.HallSends(1125); }, nullptr, 0, 10, 200},
    {"Kick", "a kick, its dialog shown", Pace::kComesAbout, KickRule,
     [](World& w) {
       w.link = Link::kNone;
       w.otherExit = true;
       w.otherExitActs = true;
       w.inHand = false;
       w.leaving = false;    // a kick ends a leave under way
       w.box = Box::kNone;  // and the boxes of its login
       w.props = false;     // the plug-in told to exit
       w.reloginAnswered = false;
     },
     [](TableRun& r, const World&) { r.DeliverKick(); },
     [](const TableRun& r, const World&, const Marks&) { return OtherExitShown(r); }, 10000},
    // After a new connection began the dialog only closes.
    {"DialogOk", "that dialog's OK", Pace::kMoment, DialogRule,
     [](World& w) {
       if (!w.otherExitActs) {
         w.otherExit = false;
         return;
       }
       Leave(w, false);
     },
     [](TableRun& r, const World& w) {
       if (!OtherExitShown(r)) return r.Trace("that dialog is not open: nothing to press");
       if (w.otherExitActs) r.Departed();
       r.client.dialogs->okButton()->Click();
     },
     [](const TableRun& r, const World& w, const Marks& m) {
       return !w.otherExitActs || LeftTable(r, w, m);
     },
     2000},
    {"DialogCancel", "that dialog's Cancel", Pace::kMoment, DialogRule,
     [](World& w) {
       w.otherExit = false;
       w.restartArmed = w.otherExitActs;
     },
     [](TableRun& r, const World&) {
       if (!OtherExitShown(r)) return r.Trace("that dialog is not open: nothing to press");
       r.client.dialogs->otherCancelButton()->Click();
     }},
    // The exit dialog left open since before a new connection only closes; otherwise one opens.
    {"ExitConfirm", "the exit dialog's confirm", Pace::kMoment, PlayerRule,
     [](World& w) {
       if (w.exitOpen && !w.exitActs) {
         w.exitOpen = false;
         return;
       }
       Leave(w, true, true);
     },
     [](TableRun& r, const World& w) { r.ConfirmExit(!w.exitOpen || w.exitActs); },
     [](const TableRun& r, const World& w, const Marks& m) {
       return (w.exitOpen && !w.exitActs) || LeftTable(r, w, m);
     },
     2000},
    {"StartReset", "the start button's client reset", Pace::kMoment,
     [](const World& w) {
       if (const Rule why = PlayerRule(w); why != Rule::kNone) return why;
       const bool resets = w.restartArmed || (w.link == Link::kDown && !w.inHand);
       return resets ? Rule::kNone : Rule::kStartResetsOnly;
     },
     [](World& w) { Leave(w, false); },
     [](TableRun& r, const World&) {
       r.Departed();
       r.PressStart();
     },
     LeftTable, 2000},
    {"LoginReply", "the login reply", Pace::kComesAbout,
     [](const World& w) { return ReplyRule(w, Link::kLoginOut); },
     [](World& w) {
       // A fresh table: the dialogs hidden, the armed restart ended, the time-out's box taken
       // down.
       w.link = Link::kUp;
       w.inHand = false;
       w.otherExit = false;
       w.otherExitActs = false;
       w.exitOpen = false;
       w.exitActs = false;
       w.restartArmed = false;
       w.box = Box::kNone;
       w.reloginAnswered = false;
     },
     [](TableRun& r, const World&) { r.AnswerLogin(); },
     [](const TableRun& r, const World&, const Marks&) { return r.client.session.LoggedIn; }, 2000},
    {"NextDeal", "the next deal", Pace::kComesAbout,
     [](const World& w) { return w.moveOnWay ? Rule::kMoveOnItsWay : RecordRule(w); },
     [](World& w) { w.inHand = true; },
     [](TableRun& r, const World&) {
       if (HandOnServer(r)) r.t.game->SendResults(kEarlyPlaces);
       r.t.game->Deal({}, 0, r.t.clock.TickMs());
       // The deal reaches the client before anything else happens.
       const int deals = r.DealsDelivered();
       r.t.Exchange();
       r.t.Flush();
       if (r.DealsDelivered() > deals) return;
       if (r.t.LinkUp()) r.Fault("harness", "the deal did not reach the client");
       r.Trace("the deal is lost: the link is down");
     },
     [](const TableRun& r, const World&, const Marks&) { return r.client.hand.handDealt; }, 3000},
    {"ProxyAccepts", "the proxy accepting (the connect's wait ends)", Pace::kComesAbout,
     [](const World& w) {
       const bool held = w.link == Link::kProxyLogin || w.link == Link::kProxyRelogin;
       return held ? Rule::kNone : Rule::kAcceptNeedsConnect;
     },
     [](World& w) {
       w.proxyHolds = false;
       w.link = w.link == Link::kProxyLogin ? Link::kLoginOut : Link::kReloginOut;
     },
     [](TableRun& r, const World&) { r.ProxyAccepts(); },
     [](const TableRun& r, const World&, const Marks&) { return r.LoginOut() || r.ReloginOut(); },
     1000},
    {"ProxyRefuses", "the proxy taking the hall's connection, then refusing its methods",
     Pace::kComesAbout,
     [](const World& w) {
       return w.link == Link::kProxyLogin ? Rule::kNone : Rule::kRefusalNeedsConnect;
     },
     [](World& w) {
       w.proxyHolds = false;
       w.link = Link::kNone;
       w.box = Box::kProxyFailed;
     },
     [](TableRun& r, const World&) {
       r.t.proxy->methodRefusals = 1;
       r.ProxyAccepts();
     },
     [](const TableRun& r, const World&, const Marks& m) { return BoxShown(r, m); }, 2000},
    {"LoginTimeOut", "the login time-out (30 s without its reply)", Pace::kComesAbout,
     [](const World& w) {
       return w.link == Link::kLoginOut ? Rule::kNone : Rule::kTimeOutNeedsLogin;
     },
     [](World& w) { w.box = Box::kLoginTimeOut; },
     [](TableRun& r, const World&) { r.Trace("the login's reply is held"); },
     // Counted from the login's first tick; a second time-out is as far from the first.
     [](const TableRun& r, const World&, const Marks& m) { return BoxShown(r, m); }, 31000, 50},
    {"BoxAnswered", "the box answered", Pace::kMoment,
     [](const World& w) { return w.box != Box::kNone ? Rule::kNone : Rule::kBoxNeedsOpen; },
     [](World& w) {
       // The time-out's answer posts 22 to the hall, resets the client and restores the hall.
       if (LoginBox(w)) Leave(w, false);
       w.box = Box::kNone;
     },
     [](TableRun& r, const World& w) {
       if (LoginBox(w)) r.Departed();
       r.AnswerBox();
     },
     [](const TableRun& r, const World& w, const Marks& m) {
       return !LoginBox(w) || LeftTable(r, w, m);
     },
     2000},
};

// ---- The moments

// Hearts and spades from 3 up, one big joker, no card of level 2.
constexpr const char* kHand =
    "BJ Ah Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s Ad Kd";
const TableDeal kPlain{kHand, std::nullopt, false};
const TableDeal kOwnLead{kHand, std::nullopt, true};
constexpr const char* kChatLine = "pairs";

bool OwnTurn(const TableRun& r) { return r.client.hand.ownTurn && r.client.hand.myTurn; }
bool ReadyCountdown(const TableRun& r) { return r.client.hand.readyCountdownOn; }

// A press in the own turn on a lead: the lowest own card played.
void PlayLowest(TableRun& r) {
  const cards::SeatRecord& own = r.client.cards.custom[0];
  if (own.sum > 0) r.RaiseOwnCard(own.sum - 1);
  r.Click(table::Ui(*r.client.mainForm).Operation[0]);
}

void Nothing(TableRun&) {}

bool LeaveRecordOut(const TableRun& r, const Marks&) { return r.LeaveSent(); }

// The props plug-in told to save the own props: its wait runs.
bool PropsSaving(const TableRun& r, const Marks& m) {
  return r.t.plugin.CallsOf("UpdataMyProp").size() > m.propSaves;
}

// A relogin went out on a connection opened since, and waits for its answer.
bool ReloginWaits(const TableRun& r, const Marks& m) {
  return r.ReloginOut() && r.LoginOutSince(m.connects);
}

const Moment kMoments[] = {
    {"OwnTurn",
     "the own turn",
     kOwnLead,
     Line::kDirect,
     false,
     OwnTurn,
     1000,
     Nothing,
     {.inHand = true}},
    {"AfterPress",
     "the own turn, the move pressed and on its way",
     kOwnLead,
     Line::kDirect,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) {
       PlayLowest(r);
       r.Await(TableRun::Awaited::kMove);
     },
     {.inHand = true, .moveOnWay = true}},
    {"BetweenHands",
     "between hands (the ready countdown)",
     kPlain,
     Line::kDirect,
     false,
     ReadyCountdown,
     1000,
     Nothing,
     {},
     true},
    {"AfterContinue",
     "after the continue button (its ready due)",
     kPlain,
     Line::kDirect,
     false,
     ReadyCountdown,
     1000,
     [](TableRun& r) {
       r.PressStart();
       r.RunFor(500);
     },
     {},
     true},
    {"ResultHeld",
     "the result display held for the props plug-in",
     kPlain,
     Line::kPlugin,
     true,
     // The plug-in has announced its chest round (46) and not answered yet; a player-left
     // record waits behind the results.
     [](const TableRun& r) { return r.client.session.handEndShowOn; },
     1000,
     [](TableRun& r) {
       r.t.Write(Left(kAccounts[2]));
       r.RunFor(300);
     },
     {.props = true, .inHand = true},
     true},  // the hand ends when its result is shown
    // The exit dialog's confirm with the props plug-in running: the plug-in saves the props,
    // and the main loop runs on while the client waits for it.
    {"PropsWait",
     "the props wait (the exit dialog's confirm, the props plug-in running)",
     kOwnLead,
     Line::kPlugin,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) { r.ConfirmExit(); },
     {.props = true, .leaving = true},
     false,
     PropsSaving},
    // The leave's wait, after its record: the main loop stopped.
    {"LeaveWait",
     "a leave's wait (the hall's 1024)",
     kOwnLead,
     Line::kDirect,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) { r.HallSends(1024); },
     {.loopStopped = true, .leaving = true},
     false,
     LeaveRecordOut},
    {"ExitLeaveWait",
     "a leave's wait (the exit dialog's confirm)",
     kOwnLead,
     Line::kDirect,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) { r.ConfirmExit(); },
     {.loopStopped = true, .leaving = true},
     false,
     LeaveRecordOut},
    {"StatusLeaveWait",
     "a leave's wait (the hall's 771 between hands)",
     kPlain,
     Line::kDirect,
     false,
     ReadyCountdown,
     1000,
     [](TableRun& r) {
       r.Departed();
       r.HallSends(session::kHallStatus);
     },
     {.loopStopped = true, .leaving = true},
     true,
     LeaveRecordOut},
    {"ExitDialog",
     "the exit dialog open",
     kOwnLead,
     Line::kDirect,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) {
       r.PressKey(27);
       r.RunFor(100);
     },
     {.exitOpen = true, .exitActs = true, .inHand = true}},
    {"KickDialog",
     "the kick dialog open",
     kOwnLead,
     Line::kDirect,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) {
       r.DeliverKick();
       if (!r.RunUntil([&] { return OtherExitShown(r); }, 10000))
         r.Fault("harness", "the kick showed no dialog");
     },
     {.link = Link::kNone, .otherExit = true, .otherExitActs = true}},
    {"RetryingInHand",
     "the reconnection retrying, a move and a chat line queued",
     kOwnLead,
     Line::kDirect,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) {
       // Both queued as the link dies, before the main loop could send them.
       r.SendChat(kChatLine);
       r.Await(TableRun::Awaited::kChat, kChatLine);
       PlayLowest(r);
       r.Await(TableRun::Awaited::kMove);
       r.LoseLink(true);
       r.RunFor(3500);  // the first attempt fails
     },
     {.link = Link::kDown, .inHand = true}},
    {"RetryingBetween",
     "the reconnection retrying, the continue's ready and a chat line queued",
     kPlain,
     Line::kDirect,
     false,
     ReadyCountdown,
     1000,
     [](TableRun& r) {
       r.PressStart();
       r.RunFor(300);
       r.SendChat(kChatLine);
       r.Await(TableRun::Awaited::kChat, kChatLine);
       r.Await(TableRun::Awaited::kReady);
       r.LoseLink(true);
       r.RunFor(3500);  // the ready falls due with the link down; the first attempt fails
     },
     {.link = Link::kDown},
     true},
    // The owed ready's second: the continue's ready queued with the link down, the relogin
    // accepted; the ready goes once nothing has answered it for a second.
    {"ReadyOwed",
     "the ready owed after the relogin accepted (the continue's ready queued with the link down)",
     kPlain,
     Line::kDirect,
     false,
     ReadyCountdown,
     1000,
     [](TableRun& r) {
       r.PressStart();
       r.RunFor(300);
       r.Await(TableRun::Awaited::kReady);
       r.LoseLink(true);
       r.RunFor(4500);  // the ready falls due with the link down; the first attempt fails
       r.ConnectsAgain();
       if (r.RunUntil([&r] { return r.ReloginOut(); }, 4000)) r.AnswerRelogin(true);
     },
     {.reloginAnswered = true},
     true,
     [](const TableRun& r, const Marks&) { return r.client.session.readyOwedFromMs.has_value(); }},
    // The relogin's wait: the link lost in a hand, the first attempt's relogin out and unanswered.
    // The props plug-in runs: the exit's confirm has the props saved first.
    {"ReloginWait",
     "a relogin's wait (the link lost in a hand, the attempt's relogin unanswered, the props "
     "plug-in running)",
     kOwnLead,
     Line::kPlugin,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) { r.LoseLink(false); },  // the first attempt connects at its 3 s tick
     {.link = Link::kReloginOut, .props = true, .inHand = true},
     false,
     ReloginWaits},
    // The proxy's connect: the proxy holds the accept of the connection the client opens.
    {"ProxyConnect22",
     "the proxy's connect at the hall's 22",
     kOwnLead,
     Line::kProxy,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) {
       r.proxyHolds = true;
       r.HallSends(session::kHallConnect);
     },
     {.link = Link::kProxyLogin, .proxy = true, .proxyHolds = true},
     false,
     ConnectHeld},
    {"ProxyConnectAttempt",
     "the proxy's connect at a relogin attempt, a chat line queued",
     kOwnLead,
     Line::kProxy,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) {
       r.SendChat(kChatLine);
       r.Await(TableRun::Awaited::kChat, kChatLine);
       r.proxyHolds = true;
       r.LoseLink(true);  // the first attempt comes at its 3 s tick
     },
     {.link = Link::kProxyRelogin, .proxy = true, .proxyHolds = true, .inHand = true},
     false,
     ConnectHeld},
    // The boxes: the login time-out's, and the proxy's failure at a fresh connection.
    {"LoginBox",
     "the login time-out's box open (the hall's 22, its login unanswered 30 s)",
     kOwnLead,
     Line::kDirect,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) { r.HallSends(session::kHallConnect); },
     {.link = Link::kLoginOut, .box = Box::kLoginTimeOut},
     false,
     BoxShown},
    {"ProxyBox",
     "the proxy's failure box open (the hall's 22, the proxy refusing its methods)",
     kOwnLead,
     Line::kProxy,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) {
       r.t.proxy->methodRefusals = 1;
       r.HallSends(session::kHallConnect);
     },
     {.link = Link::kNone, .proxy = true, .box = Box::kProxyFailed},
     false,
     BoxShown},
};

}  // namespace

const char* RuleText(Rule r) {
  switch (r) {
    case Rule::kNone:
      return "";
    case Rule::kEnded:
      return "the program has ended (a relogin refused ends it): nothing follows";
    case Rule::kWaitStopsRecords:
      return "no record is handled in the leave's wait after its record: the main loop is "
             "stopped there (the props wait runs it, a 22 starts it again)";
    case Rule::kRecordNeedsLink:
      return "a server record (a kick, a deal) comes only over an open link whose login was "
             "accepted (a kick also before the login's or relogin's reply)";
    case Rule::kReplyNeedsRequest:
      return "a login or relogin reply, whole or cut off by the link's end, answers one that "
             "went out on the open link";
    case Rule::kLossNeedsLink:
      return "the link is lost only while one is open";
    case Rule::kRetryNeedsLoss:
      return "the reconnection attempts or gives up only while it retries: the link lost after "
             "the login was accepted, before a 22, a leave (a leave under way comes first), a relogin or "
             "the give-up";
    case Rule::kDialogNeedsOpen:
      return "the dialog that ends the game here is answered only while it is open";
    case Rule::kStartResetsOnly:
      return "the start button resets the client only with the restart armed (that dialog's "
             "Cancel) or with the link down outside a hand";
    case Rule::kWindowHidden:
      return "the player cannot use the table window the client has put behind the hall";
    case Rule::kMoveOnItsWay:
      return "the server deals only once it has heard the client's move on its way (a deal "
             "overtaking it is the hand's table of interruptions' case)";
    case Rule::kBoxFirst:
      return "a box open takes the player's clicks: the box is answered before any other";
    case Rule::kBoxNeedsOpen:
      return "a box is answered only while it is open";
    case Rule::kAcceptNeedsConnect:
      return "the proxy accepts only a connection the client opens through it and it holds";
    case Rule::kTimeOutNeedsLogin:
      return "a login or relogin times out only 30 s after it went out on an open link, "
             "unanswered";
    case Rule::kRefusalNeedsConnect:
      return "the proxy refuses the handshake only of the hall's connection it holds";
  }
  return "";
}

Marks MarksOf(const TableRun& r) {
  return {r.t.socket.connectCount, r.BoxesShown(), r.t.plugin.CallsOf("UpdataMyProp").size(),
          r.relogins};
}

const std::string& CommandLineOf(Line line) {
  switch (line) {
    case Line::kDirect:
      break;
    case Line::kPlugin:
      return kPluginLine;
    case Line::kProxy:
      return kProxyLine;
  }
  return kLine;
}

std::span<const Event> Events() { return kEvents; }

std::span<const Moment> Moments() { return kMoments; }

const Event& EventNamed(std::string_view id) {
  return *std::ranges::find(kEvents, id, [](const Event& e) { return std::string_view(e.id); });
}

Rule Forbids(const Event& e, const World& w) { return w.ended ? Rule::kEnded : e.rule(w); }

void Settle(World& w) {
  if (w.leaving) Leaves(w);
}

void Finish(World& w) {
  if (w.box != Box::kNone) EventNamed("BoxAnswered").effect(w);
  Settle(w);
}

TableRun::Expect ExpectOf(const World& w) {
  if (w.ended) return TableRun::Expect::kEnded;
  return w.link == Link::kNone ? TableRun::Expect::kLeft : TableRun::Expect::kSeated;
}

}  // namespace app::testing
