/*
 * Brings the client up, hands its ticks and link events to the parts that own them, and brings it
 * down again. The constructor wires those parts around one shared state; Load then prepares the
 * table, reads the hall's command line, opens the connection and begins to listen to the hall. A
 * start that cannot go on shows a box, and closing that box ends the program. Endings pass through
 * EndProgram, which sets the flag ended; since it may return to its caller, steps that can end the
 * program are followed by a check of that flag.
 */
#include "flow/startup.h"

#include <QtGlobal>

#include "flow/flow.h"
#include "session/records.h"
#include "table/big_plays.h"
#include "table/chat_bar.h"
#include "table/own_hand.h"
#include "tournament/match_data.h"
#include "tournament/table_layout.h"

namespace flow {

// Members are built in the order the class declares them, not in the order listed here. transport
// takes hallWindow, and leaving takes transport and display, so a reordering there would hand a
// part one that is not yet built.
Flow::Flow(FlowServices s)
    : s_(s),
      st(s.st),
      hallWindow(st, s.hallLink, *this),
      transport(st, s.socket, s.clock, s_, hallWindow, *this),
      display(st, ForDisplay(), s.clock),
      leaving(st, transport, hallWindow, *this,
              {s_.cards, s_.table, s_.tableSteps, s_.hand, s_.dispatch, s_.social, s_.economy, s_.form,
               s_.overlay, s_.panels, s_.cardSelection, s_.game, s_.chat, s_.economyModule,
               s_.matchPanels, s_.seats, display}),
      reconnection(st, transport, s_.dispatch, s_.form, s_.economyModule, *this),
      hallMessages(s.hallLink, st, transport, leaving, s_.hand, s_.tableSteps, s_.form, *this),
      exits(st, s_.hand, s_.form, leaving) {
  reconnection.showOtherExit = [this](const std::string& text) { showOtherExit(text); };
}

DisplayOwners Flow::ForDisplay() {
  return {s_, s_.form, s_.game, s_.chat, s_.economyModule, s_.tournamentModule};
}

bool Flow::Fail() {
  RestoreHallAndEnd();
  return false;
}

// Restoring the hall's window can itself end the program, hence the check before ending it here.
void Flow::RestoreHallAndEnd() {
  hallWindow.RestoreHallWindow();
  if (!ended) EndProgram();
}

// Returns false at once while the box is still open, so a caller can return the result directly;
// the end comes when the player closes the box.
bool Flow::Refuse(const std::string& text) {
  // Said on standard error too, for whoever started the program from a terminal.
  qWarning("%s：%s", kWarningTitle, text.c_str());
  // Set before the box shows, so that an end by another path while it waits also reports the
  // refusal.
  exitCode_ = kExitRefused;
  s_.shell.MessageBox(text, kWarningTitle, [this] { Fail(); });
  return false;
}

// The answer holds a reference to box, which therefore has to outlive the shell's box. The open
// mark is cleared before answer runs, so an answer may show the same box again.
void Flow::ShowBox(OwnedBox& box, const std::string& text, const std::string& title,
                   std::function<void()> answer) {
  box.open = true;
  box.id = s_.shell.MessageBox(text, title, [&box, answer = std::move(answer)] {
    box.open = false;
    if (answer) answer();
  });
}

void Flow::CloseBox(OwnedBox& box) {
  if (!box.open) return;
  // A box taken down by the shell does not run its answer, so the mark is cleared here.
  box.open = false;
  s_.shell.CloseBox(box.id);
}

// True once the hall is being listened to; false when the program has ended or will end with the
// refusal's box.
bool Flow::Load(std::string_view commandLine) {
  FlowServices& o = s_;
  session::ResetNetQueues(st);
  if (!s_.shell.TakeInstanceLock()) return Refuse(kAlreadyRunningText);
  o.snapping.AddWindow(o.form);

  o.tableSteps.ClientStarted();
  st.EndLeaveHold();
  o.panels.HidePages();
  o.form.ShowChromeNormal();
  o.form.SizeForScreen();

  st.sendPending = st.dataArrived = false;
  st.DropLogin();
  st.EndLinkWatch();
  o.social.ClientStarted();
  o.game.StartUp();

  o.sounds.InitSoundFiles(o.programFolder);
  if (o.social.soundSystemOn) {
    // The form is asked anew at each call, so the sounds follow its present state.
    o.sounds.InitSound([&form = o.form] { return form.Minimized(); });
    o.sounds.StartMusic();
  }
  st.cd.NotReady();
  o.dispatch.SeatsEmptied();
  uikit::InitPicIds(o.picIds, static_cast<float>(o.form.TableScale().x));
  o.form.ArrangeSeatPanels();
  o.economy.ForgetDeferredPurchase();
  tournament::State& match = o.tournament;
  tournament::initMatchData(match);  // a plain table until the match type is read
  o.economyModule.InitPrizeChip();
  o.panels.ResetShuffleScreen();

  session::CommandLineResult parsed = session::ParseCommandLine(commandLine);
  if (parsed.error == session::CommandLineError::kEmpty) return Refuse(session::kStartFromHallText);
  if (!parsed.ok()) {
    // The caption is read before any field can fail, so a failing line still gives the hall
    // back its window once the player has read what is wrong.
    st.hallCaption = parsed.line.hallCaption;
    return Refuse(session::CommandLineErrorText(parsed.error));
  }
  st.cmdLine = std::move(parsed.line);
  const session::CommandLine& c = st.cmdLine;
  o.cards.custom[0].name = c.hallUserName;  // the hall's account name is the own
  o.form.SetLocationCaption(c.location);

  o.economyModule.InitGoodsPic();
  if (!o.economyModule.GetAllGoods()) return Refuse(kCheckHallConfigText);
  match.G_MatchType = tournament::GetMatchTypeById(match, match.G_MatchID);
  tournament::ShowMainFormByMatchType(o.form, o.economyModule.bar.Pic_prize);
  table::ChatBar(o.form).ClearSysmsg(1);
  table::ChatBar(o.form).AddSysmsg(1, kConnectingText);

  st.TimerBong.Stop();
  if (c.captionSwitch) o.form.SetCaption(c.gameCaption);
  st.hallCaption = c.hallCaption;  // the default caption when the switch is off

  // Built before the link opens, so an account or key that does not fit is refused without a
  // connection.
  std::optional<session::Record> login = session::BuildLoginMsg(c.hallUserName, c.hallSessionKey);
  if (!login) return Refuse(kBadAccountText);
  st.LoginMsg = *login;

  transport.OpenConnection();
  if (ended) return false;
  hallWindow.RestoreHallWindow();
  if (ended) return false;
  o.form.Show();
  OnResize(false);
  if (ended) return false;
  o.form.ArrangeCardArea();
  o.cards.ForgetSeatWealth();
  o.economyModule.InitJadeTask();
  o.cards.custom[0].seat = 0;  // no own seat until the player info names it
  st.slowLeave = false;
  // From here on the hall's messages are answered.
  s_.hallLink.Listen(st.hallCaption,
                     [this](const platform::HallFrame& f) { hallMessages.MainWndProc(f); });
  return true;
}

void Flow::OnResize(bool minimized) {
  FlowServices& o = s_;
  if (minimized) {
    o.chat.HideSpeechBubbles(true);
    if (o.hand.InGame || o.hand.handNo > 0) table::BombAnimation(o.form).Hide();
    o.sounds.StopSound();
    return;
  }
  o.form.BringToFront();
  hallWindow.MinimizeHallWindow();
  if (ended) return;
  // Automatic play and the boss key's return end.
  o.overlay.Hide();
  o.tableSteps.WindowRestored();
  const cards::SeatRecord& own = o.cards.custom[0];
  // A slot's ind names its picture and need not equal the slot's number: once the cards in slots 3
  // and 4 are played, the card from slot 5 moves to slot 3 and keeps its ind. Enabling by slot
  // number would reach the wrong pictures.
  for (int k = 0; k < own.sum && k < cards::kSlotCount; ++k) {
    if (own.cards[k].ind >= 0 && own.cards[k].ind < cards::kElementCount) {
      table::OwnHand(o.form).Enable(own.cards[k].ind, true);
    }
  }
  if (o.economy.PropState > 0) o.economyModule.plugin.FixBuffPos();
  st.cd.OwnActionTaken();  // the player is back at the window
  o.chat.HideSpeechBubbles(false);
  o.economyModule.HideExchangeShop();
}

void Flow::Unload() {
  if (ended) return;  // the end runs once
  FlowServices& o = s_;
  // Listening stops first, so that no hall message reaches parts being taken down.
  s_.hallLink.StopListening();
  if (o.social.musicOn) o.sounds.StopMusic();
  if (o.social.soundSystemOn) o.sounds.StopSound();
  if (o.economy.PropState > 0) o.economyModule.ExitGameDll(1);
  o.economyModule.plugin.ReleasePlugin();
  o.form.Hide();
  if (!ended) EndProgram();
}

// The countdowns are asked first: the engine's (the tribute's, the turn's, the ready countdown,
// the hand-viewing one and the clock brought to the front), each due at its next second.
platform::Work Flow::NextTickWork() {
  const platform::Work next{s_.game.MsUntilCountdownStep(), "hand countdowns"};
  return platform::Sooner(next, NextDisplayWork(ForDisplay(), s_.clock, st));
}

void Flow::LoginTimedOut() { FailConnection(); }

void Flow::LoginLost(bool told) {
  // The event is applied before the new box opens, so its row acts only on what was pending until
  // then. With told set, no box follows.
  Meet(session::SessionEvent::kLoginLost);
  if (!told) FailConnection();
}

// A time-out and a lost login both come here, and one open box serves for both. Unlike a refusal,
// its answer resets the client and brings the hall back, and it does nothing if the program ended
// meanwhile.
void Flow::FailConnection() {
  if (failureBox_.open) return;
  ShowBox(failureBox_, kConnectFailedText, kWarningTitle, [this] {
    if (ended) return;
    hallWindow.PostHallMessage(session::kHallConnect);
    leaving.ResetGameClient();
    hallWindow.RestoreHallWindow();
  });
}

void Flow::PerTickWork() { display.PerTickWork(); }

void Flow::KeepSessionTag(const session::Record& message) {
  s_.dispatcher.KeepSessionTag(message);
}

void Flow::JieMa_Ctrl(session::Record& message) { s_.dispatcher.Route(message); }

void Flow::ChatBlink() { display.ChatBlink(); }

void Flow::Countdowns() { s_.game.CountdownsTick(); }

void Flow::PropPollSteps() { display.PropPollSteps(); }

void Flow::DisplaySteps() { display.EmoticonAndVip(); }

void Flow::PropRecState(bool connected) {
  FlowServices& o = s_;
  if (o.economy.PropState > 0) o.economyModule.RecState(connected);
}

void Flow::LoadReconnect() {
  // The lost link's row settles the pending work before the reconnection starts on it.
  Meet(session::SessionEvent::kLinkLost);
  reconnection.Load();
}

void Flow::MinimizeMainWindow() { s_.form.SetWindowState(1); }

void Flow::EndProgram() {
  // Set before the timers stop and the shell is called, so that whatever runs from here on sees
  // the end.
  ended = true;
  st.TimerBong.Stop();
  st.TimerKeepAlive.Stop();
  s_.shell.EndProgram(exitCode_);
}

void Flow::ShowProxyFailure(const std::string& text) { ShowBox(proxyBox_, text, ""); }

// The table stops where it is: nothing more is taken or sent while the box waits.
void Flow::EndProgramAfter(const std::string& text) {
  st.TimerBong.Stop();
  st.TimerKeepAlive.Stop();
  // No OwnedBox keeps this box, so CloseBox cannot take it down; the program may still end by
  // another path first, which the answer checks.
  s_.shell.MessageBox(text, "", [this] {
    if (!ended) EndProgram();
  });
}

void Flow::SetSysmsg0(const std::string& text) {
  // Clearing first makes the text replace the line's earlier one.
  table::ChatBar(s_.form).ClearSysmsg(0);
  table::ChatBar(s_.form).AddSysmsg(0, text);
}

}  // namespace flow
