#include "flow/startup.h"

#include "session/records.h"

namespace flow {
namespace {

const std::array<std::string, 4> kShuffleCaptions = {"正在随机换座中..", "正在随机换座中...",
                                                     "正在随机换座中....", "正在随机换座中....."};

}  // namespace

Flow::Flow(FlowServices s)
    : s_(s),
      st(s.st),
      hallWindow(st, s.hallLink, *this),
      transport(st, s.socket, s.clock, s_.n, hallWindow, *this),
      countdowns(st, transport, *s.o),
      leaving(st, transport, s.n),
      reconnection(st, transport, s.n),
      display(st, s.n),
      hallMessages(s.hallLink, st, transport, leaving, s.n),
      exits(st, transport, leaving, hallWindow, *this, s.n) {
  reconnection.showOtherExit = [this](const std::string& text) {
    if (showOtherExit) showOtherExit(text);
  };
}

bool Flow::Fail() {
  RestoreHallAndEnd();
  return false;
}

void Flow::RestoreHallAndEnd() {
  hallWindow.RestoreHallWindow();
  if (!ended) EndProgram();
}

bool Flow::Refuse(const char* text) {
  s_.shell.MessageBox(text, kWarningTitle);
  return Fail();
}

bool Flow::Load(std::string_view commandLine) {
  session::Neighbours& n = s_.n;
  session::ResetNetQueues(st);
  if (!s_.shell.TakeInstanceLock()) return Refuse(kAlreadyRunningText);
  n.tableCalls.RegisterForSnapping();

  // No automatic play, no page failed or loaded yet, the start button shown.
  n.table.autoTurn = false;
  n.table.hiddenPlay = false;
  n.table.shufflePageOk = false;
  n.table.adNavError = n.table.shufflePageError = false;
  n.table.showStartButton = true;
  n.table.restoreAtHandEnd = false;
  st.EndLeaveHold();
  n.tableCalls.HideBrowserPanels();
  n.tableCalls.ResetTitleButtons();
  n.tableCalls.SizeForScreen();

  st.sendPending = st.dataArrived = st.loginPending = false;
  st.DisconnectMonitor = st.Disconnect_Flag = false;
  // Sound on, chat allowed, no blink, the plain table.
  n.social.blinkOn = false;
  n.social.chatAllowed = true;
  n.social.musicOn = n.social.soundOn = n.social.soundSystemOn = true;
  n.social.tableBlue = false;
  n.social.blinkCount = 0;
  st.cd.readyCountdownOn = false;
  st.linkCheckTicks = 0;
  n.handCalls.StartUp();

  n.socialCalls.InitSoundFiles();
  if (n.social.soundSystemOn) {
    n.socialCalls.InitSound();
    n.socialCalls.StartMusic();
  }
  st.cd.readyDone = false;
  n.dispatch.SeatsEmptied();
  n.tableCalls.InitPicIds();
  n.tableCalls.ArrangeSeatPanels();
  // No hand counted, level A not passed.
  n.hand.passedA = false;
  n.hand.handNo = 0;
  n.economy.ForgetDeferredPurchase();
  n.tournamentCalls.initMatchData();
  n.economyCalls.InitPrizeChip();
  n.tournament.G_MatchType = 0;  // a plain table until the match type is read
  st.LoggedIn = false;
  n.tableCalls.TakeDownShuffleScreen();
  n.tableCalls.SetShuffleCaptions(kShuffleCaptions);

  session::CommandLineResult parsed = session::ParseCommandLine(commandLine);
  if (parsed.error == session::CommandLineError::kEmpty) return Refuse(session::kStartFromHallText);
  if (!parsed.ok()) {
    // The caption is read before any field can fail, so a failing line still gives the hall
    // back its window.
    st.hallCaption = parsed.line.hallCaption;
    // Better a clear word than a connection to the wrong place, where there is one.
    const std::string text = session::CommandLineErrorText(parsed.error);
    if (!text.empty()) s_.shell.MessageBox(text, kWarningTitle);
    return Fail();
  }
  st.cmdLine = std::move(parsed.line);
  const session::CommandLine& c = st.cmdLine;
  n.cards.custom[0].name = c.hallUserName;  // the hall's account name is the own
  if (c.watchMode) n.dispatch.Detail[0].watchValue = c.watchValue;
  n.tableCalls.SetLocationCaption(c.location);

  n.economyCalls.InitGoodsPic();
  if (!n.economyCalls.GetAllGoods()) return Refuse(kCheckHallConfigText);
  n.tournament.G_MatchType = n.tournamentCalls.GetMatchTypeById(n.tournament.G_MatchID);
  n.tournamentCalls.ShowMainFormByMatchType();
  n.tableCalls.ClearSysmsg(1);
  n.tableCalls.AddSysmsg(1, kConnectingText);

  st.TimerBong.Stop();
  st.ProxyDone = true;
  if (c.captionSwitch) n.tableCalls.SetMainCaption(c.gameCaption);
  st.hallCaption = c.hallCaption;  // the default caption when the switch is off

  std::optional<session::Record> login = session::BuildLoginMsg(c.hallUserName, c.hallSessionKey);
  if (!login) return Fail();
  st.LoginMsg = *login;

  switch (c.ProxyType) {
    case 0:
      transport.ConnectDirect();
      st.TimerBong.Start();
      break;
    case 5:
      transport.ConnectToSock5Server();
      break;
    default:
      break;  // no connection, no main loop
  }
  if (ended) return false;
  hallWindow.RestoreHallWindow();
  if (ended) return false;
  n.tableCalls.ShowMainWindow();
  OnResize(false);
  if (ended) return false;
  n.tableCalls.ArrangeCardArea();
  n.economyCalls.InitJadeTask();
  n.cards.custom[0].seat = 0;  // no own seat until the player info names it
  st.slowLeave = false;
  if (c.watchMode) n.hand.handNo = 0;
  // From here on the hall's messages are answered.
  s_.hallLink.Listen(st.hallCaption,
                     [this](const platform::HallFrame& f) { hallMessages.MainWndProc(f); });
  return true;
}

void Flow::OnResize(bool minimized) {
  session::Neighbours& n = s_.n;
  if (minimized) {
    n.socialCalls.HideSpeechBubbles(true);
    if (n.hand.InGame || n.hand.handNo > 0) n.tableCalls.HideBomb();
    n.socialCalls.StopSound();
    return;
  }
  n.tableCalls.BringMainWindowToFront();
  hallWindow.MinimizeHallWindow();
  if (ended) return;
  // Automatic play and the boss key's return end.
  n.table.autoTurn = false;
  n.table.turnSeconds = 20;
  n.table.hiddenPlay = false;
  n.table.restoreAtHandEnd = false;
  SwitchAutoPlayOff(n.tableCalls, n.table);
  const cards::SeatRecord& own = s_.n.cards.custom[0];
  for (int k = 0; k < own.sum && k < cards::kSlotCount; ++k) {
    if (own.cards[k].ind >= 0 && own.cards[k].ind < cards::kElementCount) {
      n.tableCalls.EnableOwnCard(own.cards[k].ind);
    }
  }
  if (n.economy.PropState > 0) n.economyCalls.FixBuffPos();
  st.cd.timeOutAuto_Num = 0;
  n.socialCalls.HideSpeechBubbles(false);
  n.economyCalls.HideExchangeShop();
}

void Flow::Unload() {
  if (ended) return;  // the end runs once
  session::Neighbours& n = s_.n;
  s_.hallLink.StopListening();
  if (n.social.musicOn) n.socialCalls.StopMusic();
  if (n.social.soundSystemOn) n.socialCalls.StopSound();
  if (n.economy.PropState > 0) n.economyCalls.ExitGameDll(1);
  n.economyCalls.ReleasePlugin();
  n.tableCalls.UnloadWindows();
  if (!ended) EndProgram();
}

void Flow::TickEnded() {
  if (st.TimerBong.Enabled() && LoginTimedOut(st.loginWatch, st, s_.clock.TickMs())) {
    FailConnection();
  }
}

// The countdowns are asked first: the ready countdown, and the engine's (the tribute's, the
// turn's, the hand-viewing one and the clock brought to the front).
uint32_t Flow::MsUntilTickWork() {
  if (st.cd.readyCountdownOn || s_.n.handCalls.CountdownsRun() ||
      LoginWatchRuns(st.loginWatch, st)) {
    return 0;
  }
  return MsUntilDisplayWork(s_.n);
}

void Flow::FailConnection() {
  s_.shell.MessageBox(kConnectFailedText, kWarningTitle);
  hallWindow.PostHallMessage(session::kHallConnect);
  leaving.ResetGameClient();
  hallWindow.RestoreHallWindow();
}

void Flow::PerTickWork() { display.PerTickWork(); }

void Flow::KeepSessionTag(const session::Record& message) {
  s_.n.dispatchCalls.KeepSessionTag(message);
}

void Flow::JieMa_Ctrl(session::Record& message) {
  const uint8_t cmd = message[session::kCmdOffset];
  if (cmd == session::kCmdLogin || cmd == session::kCmdRelogin + 1) st.loginWatch.answered = true;
  s_.n.dispatchCalls.Route(message);
}

void Flow::ChatBlink() { display.ChatBlink(); }

// A flow built on doubles has no owners, and so no countdowns.
void Flow::Countdowns() {
  if (s_.o) countdowns.Run();
}

void Flow::PropPollSteps() { display.PropPollSteps(); }

void Flow::DisplaySteps() { display.EmoticonAndVip(); }

void Flow::PropRecState(bool connected) {
  if (s_.n.economy.PropState > 0) s_.n.economyCalls.RecState(connected);
}

void Flow::LoadReconnect() { reconnection.Load(); }

void Flow::MinimizeMainWindow() { s_.n.tableCalls.MinimizeMainWindow(); }

void Flow::EndProgram() {
  ended = true;
  st.TimerBong.Stop();
  st.TimerKeepAlive.Stop();
  s_.shell.EndProgram();
}

void Flow::ShowMessage(const std::string& text) { s_.shell.MessageBox(text, ""); }

void Flow::SetSysmsg0(const std::string& text) {
  s_.n.tableCalls.ClearSysmsg(0);
  s_.n.tableCalls.AddSysmsg(0, text);
}

}  // namespace flow
