#include "session/startup.h"

namespace session {
namespace {

const std::array<std::string, 4> kShuffleCaptions = {"正在随机换座中..", "正在随机换座中...",
                                                     "正在随机换座中....", "正在随机换座中....."};

}  // namespace

Flow::Flow(FlowServices s)
    : hallWindow(hall, s.hallLink, *this),
      transport(st, s.socket, s.clock, s.peers, hallWindow, *this),
      countdowns(cd, st, transport, s.peers, s.cards, s.n),
      leaving(st, transport, s.cards, cd, ds, s.n),
      reconnection(rc, st, transport, s.peers, s.n),
      display(ds, st, s.peers, s.n),
      hallMessages(hall, s.hallLink, st, transport, leaving, s.n),
      exits(transport, leaving, hallWindow, *this, s.n),
      s_(s) {
  reconnection.showOtherExit = [this](const std::string& text) {
    if (showOtherExit) showOtherExit(text);
  };
}

bool Flow::Fail() {
  hallWindow.RestoreHallWindow();
  if (!ended) EndProgram();
  return false;
}

bool Flow::Refuse(const char* text) {
  s_.shell.MessageBox(text, kWarningTitle);
  return Fail();
}

bool Flow::Load(std::string_view commandLine) {
  Neighbours& n = s_.n;
  ResetNetQueues(st);
  if (!s_.shell.TakeInstanceLock()) return Refuse(kAlreadyRunningText);
  n.table.RegisterForSnapping();

  n.table.autoTurn() = false;
  n.table.hiddenPlay() = false;
  st.HoldLeaveMsg = false;
  n.table.shufflePageOk() = false;
  n.table.HideBrowserPanels();
  n.table.ResetTitleButtons();
  n.table.SizeForScreen();

  n.table.adNavError() = n.table.shufflePageError() = false;
  n.table.showStartButton() = true;
  st.sendPending = st.dataArrived = st.loginPending = false;
  st.DisconnectMonitor = st.Disconnect_Flag = false;
  n.social.blinkOn() = false;
  cd.turnCountdownOn = cd.readyCountdownOn = false;
  st.linkCheckTicks = 0;
  n.social.chatAllowed() = true;
  n.hand.myTurn() = false;
  n.table.restoreAtHandEnd() = false;
  n.social.musicOn() = n.social.soundOn() = n.social.soundSystemOn() = true;
  n.social.tableBlue() = false;

  n.social.InitSoundFiles();
  if (n.social.soundSystemOn()) {
    n.social.InitSound();
    n.social.StartMusic();
  }
  n.table.readyDone() = false;
  n.social.blinkCount() = 0;
  n.dispatch.SeatedCount() = 0;
  n.dispatch.HandStarted() = 0;
  n.table.InitPicIds();
  n.table.ArrangeSeatPanels();
  n.economy.ClearDeferredPurchase();
  n.tournament.initMatchData();
  n.economy.InitPrizeChip();
  n.tournament.SetMatchType(0);
  st.LoggedIn = false;
  n.dispatch.ClearHandSeatNames();
  n.table.TakeDownShuffleScreen();
  n.table.SetShuffleCaptions(kShuffleCaptions);
  n.dispatch.handNo() = 0;

  CommandLineResult parsed = ParseCommandLine(commandLine);
  if (parsed.error == CommandLineError::kEmpty) return Refuse(kStartFromHallText);
  if (!parsed.ok()) {
    // The caption is read before any field can fail, so a failing line still gives the hall
    // back its window.
    hall.hallCaption = parsed.line.hallCaption;
    // Better a clear word than a connection to the wrong place, where there is one.
    const std::string text = CommandLineErrorText(parsed.error);
    if (!text.empty()) s_.shell.MessageBox(text, kWarningTitle);
    return Fail();
  }
  st.cmdLine = std::move(parsed.line);
  const CommandLine& c = st.cmdLine;
  s_.cards.custom[0].name = c.hallUserName;
  if (c.watchMode) n.dispatch.SetWatchValue(c.watchValue);
  n.table.SetLocationCaption(c.location);

  n.economy.InitGoodsPic();
  if (!n.economy.GetAllGoods()) return Refuse(kCheckHallConfigText);
  n.tournament.SetMatchType(n.tournament.GetMatchTypeById(0));
  n.tournament.ShowMainFormByMatchType();
  n.table.ClearSysmsg(1);
  n.table.AddSysmsg(1, kConnectingText);

  st.TimerBong.Stop();
  st.ProxyDone = true;
  if (c.captionSwitch) n.table.SetMainCaption(c.gameCaption);
  hall.hallCaption = c.hallCaption;  // the default caption when the switch is off

  std::optional<Record> login = BuildLoginMsg(c.hallUserName, c.hallSessionKey);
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
  n.table.ShowMainWindow();
  OnResize(false);
  if (ended) return false;
  n.table.ArrangeCardArea();
  n.economy.InitJadeTask();
  s_.cards.custom[0].seat = 0;
  n.dispatch.slowLeave() = false;
  if (c.watchMode) n.dispatch.handNo() = 0;
  // From here on the hall's messages are answered.
  s_.hallLink.Listen(hall.hallCaption,
                     [this](const platform::HallFrame& f) { hallMessages.MainWndProc(f); });
  return true;
}

void Flow::OnResize(bool minimized) {
  Neighbours& n = s_.n;
  if (minimized) {
    n.table.HideSpeechBubblesAndBomb(n.hand.InGame() || n.dispatch.handNo() > 0);
    n.social.StopSound();
    return;
  }
  n.table.BringMainWindowToFront();
  hallWindow.MinimizeHallWindow();
  if (ended) return;
  n.table.autoTurn() = false;
  n.table.turnSeconds() = 20;
  n.table.hiddenPlay() = false;
  n.table.restoreAtHandEnd() = false;
  n.table.HideAutoPlayOverlay();
  n.table.autoPlayOn() = false;
  const cards::SeatRecord& own = s_.cards.custom[0];
  for (int k = 0; k < own.sum && k < cards::kSlotCount; ++k) {
    if (own.cards[k].ind >= 0 && own.cards[k].ind < cards::kElementCount) {
      n.table.EnableOwnCard(own.cards[k].ind);
    }
  }
  if (n.economy.PropState() > 0) n.economy.FixBuffPos();
  cd.timeOutAuto_Num = 0;
  n.social.HideSpeechBubbles();
  n.economy.HideExchangeShop();
}

void Flow::Unload() {
  Neighbours& n = s_.n;
  s_.hallLink.StopListening();
  if (n.social.musicOn()) n.social.StopMusic();
  if (n.social.soundSystemOn()) n.social.StopSound();
  if (n.economy.PropState() > 0) n.economy.ExitGameDll(1);
  n.economy.ReleasePlugin();
  n.table.UnloadWindows();
  if (!ended) EndProgram();
}

void Flow::TickEnded() {
  if (st.TimerBong.Enabled() && LoginTimedOut(loginWatch, st, s_.clock.TickMs())) {
    FailConnection();
  }
}

void Flow::FailConnection() {
  s_.shell.MessageBox(kConnectFailedText, kWarningTitle);
  hallWindow.PostHallMessage(kHallConnect);
  leaving.ResetGameClient();
  hallWindow.RestoreHallWindow();
}

void Flow::PerTickWork() { display.PerTickWork(); }

void Flow::JieMa_Ctrl(Record& message) {
  const uint8_t cmd = message[kCmdOffset];
  if (cmd == kCmdLogin || cmd == kCmdRelogin + 1) loginWatch.answered = true;
  s_.n.dispatch.JieMa_Ctrl(message);
}

void Flow::ChatBlink() { display.ChatBlink(); }

void Flow::Countdowns() { countdowns.Run(); }

void Flow::PropPollSteps() { display.PropPollSteps(); }

void Flow::DisplaySteps() { display.EmoticonAndVip(); }

void Flow::PropRecState(bool connected) {
  if (s_.n.economy.PropState() > 0) s_.n.economy.RecState(connected);
}

void Flow::LoadReconnect() { reconnection.Load(); }

void Flow::MinimizeMainWindow() { s_.n.table.MinimizeMainWindow(); }

void Flow::EndProgram() {
  ended = true;
  st.TimerBong.Stop();
  st.TimerKeepAlive.Stop();
  s_.shell.EndProgram();
}

void Flow::ShowMessage(const std::string& text) { s_.shell.MessageBox(text, ""); }

void Flow::SetSysmsg0(const std::string& text) {
  s_.n.table.ClearSysmsg(0);
  s_.n.table.AddSysmsg(0, text);
}

}  // namespace session
