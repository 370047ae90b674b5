// The table's keys, its button row and its surface under the mouse, on the whole client.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "hand/move_records.h"
#include "table/controls.h"
#include "tests/hand/hand_fixture.h"
#include "tests/platform/forms_test_util.h"

namespace app::testing {
namespace {

constexpr int kEsc = 27, kF1 = 112, kF2 = 113, kF5 = 116, kAlt = 18, kC = 67;

class TableControls : public WholeClient {
 protected:
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  table::ExitDialogs& dialogs() { return *client.dialogs; }
  bool ExitShown() { return dialogs().exitForm() && dialogs().exitForm()->Visible(); }
  platform::Control& Panel(table::EconomyPanel p) { return client.economyModule->Panel(p); }
  void Key(int keyCode) { ui().Pic1.KeyDown(keyCode, 0); }
  // The records queued for the server and not sent yet, and those sent, keep-alives left out.
  int ReadyRecords() {
    int n = 0;
    clock.Advance(200);
    for (const session::Record& r : Sent()) {
      n += r[session::kCmdOffset] == 16 && r[15] == 1 ? 1 : 0;
    }
    return n;
  }
};

// The settled table of the exit dialog's message; Esc and the exit button toggle it.
TEST_F(TableControls, TheExitDialogsMessageFollowsTheTable) {
  ASSERT_TRUE(SitDown());
  const struct {
    const char* what;
    bool watch, freeLeave, threeSeated, inGame, passedA;
    int picture;
  } cases[] = {
      {"watch mode in a hand", true, false, false, true, false, 1},
      {"free leave in a hand", false, true, false, true, false, 1},
      {"three seated in a hand", false, false, true, true, false, 1},
      {"in a hand", false, false, false, true, false, 0},
      {"between hands before A", false, false, false, false, false, 2},
      {"between hands after A", false, false, false, false, true, 1},
  };
  for (const auto& c : cases) {
    client.session.cmdLine.watchMode = c.watch;
    table::Writable(*client.mainForm).freeLeave = c.freeLeave;
    client.cards.custom[3].name = c.threeSeated ? "" : kAccounts[3];
    client.hand.InGame = c.inGame;
    client.hand.passedA = c.passedA;
    for (bool esc : {true, false}) {
      if (esc) {
        Key(kEsc);
      } else {
        ui().AnNiu[8].Click();
      }
      ASSERT_TRUE(ExitShown()) << c.what;
      EXPECT_EQ(dialogs().ExitPictureShown(), c.picture) << c.what;
      EXPECT_EQ(dialogs().exitForm()->TopMost(), !esc) << c.what;
      if (esc) {
        Key(kEsc);
      } else {
        ui().AnNiu[8].Click();
      }
      EXPECT_FALSE(ExitShown()) << c.what;
      dialogs().exitForm()->SetTopMost(false);
    }
  }
}

TEST_F(TableControls, EscClosesTheBetOrPrizePanelAloneElseOpensTheExitDialog) {
  ASSERT_TRUE(SitDown());
  client.matchPanels->Pic_matchDetail.SetVisible(true);
  economy::GoodsWindow& goods = client.economyModule->Goods();
  for (table::EconomyPanel alone :
       {table::EconomyPanel::kPic_chipinfo, table::EconomyPanel::kPic_prizesort}) {
    Panel(table::EconomyPanel::kPic_buy).SetVisible(true);
    goods.SetVisible(true);
    Panel(alone).SetVisible(true);
    Key(kEsc);
    EXPECT_FALSE(Panel(alone).Visible());
    EXPECT_FALSE(Panel(table::EconomyPanel::kPic_buy).Visible() || goods.Visible());
    EXPECT_FALSE(client.matchPanels->Pic_matchDetail.Visible());
    EXPECT_FALSE(ExitShown());
  }
  // With only the others open, they close and the dialog opens.
  Panel(table::EconomyPanel::kPic_buy).SetVisible(true);
  client.matchPanels->Pic_sortDetail.SetVisible(true);
  Key(kEsc);
  EXPECT_FALSE(Panel(table::EconomyPanel::kPic_buy).Visible());
  EXPECT_FALSE(client.matchPanels->Pic_sortDetail.Visible());
  EXPECT_TRUE(ExitShown());
  EXPECT_TRUE(plugin.calls.empty());  // the plug-in is off
}

TEST_F(TableControls, AltThenCOpensTheChatLog) {
  ASSERT_TRUE(SitDown());
  const struct {
    std::vector<int> keys;
    bool opened;
  } cases[] = {{{kAlt, kC}, true},
               {{kC, kAlt}, true},
               {{kAlt, kF5, kC}, false},
               {{kAlt, kEsc, kC}, true},
               {{kAlt, kAlt, kC, kC}, true}};
  for (const auto& c : cases) {
    table::Writable(*client.mainForm).altKeyState = {0, 0};
    client.chat->Talk.Hide();
    for (int key : c.keys) {
      Key(key);
      if (dialogs().exitForm()) dialogs().exitForm()->Hide();
    }
    EXPECT_EQ(client.chat->Talk.Visible(), c.opened) << c.keys.size();
  }
}

TEST_F(TableControls, F1HidesTheGameAndTheHall) {
  ASSERT_TRUE(SitDown(kPluginLine));
  client.economyModule->ExitGameDll(0);
  Key(kEsc);
  ASSERT_TRUE(ExitShown());
  client.Information->Show(1);
  Key(kF1);
  EXPECT_TRUE(form().Minimized());
  EXPECT_EQ(hall.calls.back(), "minimise");
  EXPECT_TRUE(client.table.autoTurn && client.table.hiddenPlay && client.table.restoreAtHandEnd);
  EXPECT_EQ(client.table.turnSeconds, 1);
  EXPECT_FALSE(ExitShown());
  EXPECT_FALSE(client.Information->Visible());
  EXPECT_TRUE(plugin.CallsOf("SetKeyDown").empty());

  // With the plug-in on: F1 on the table reaches it; F1 to F6 from the chat box and the main
  // window, F2 to F6 from the main window only while the chat box has no focus.
  Dispatch(Player(8, kNames[1], kAccounts[1]));  // started again
  ASSERT_GT(client.economy.PropState, 0);
  Key(kF1);
  ui().Chat.KeyDown(kF2, 0);
  form().KeyDown(kF2, 0);
  client.social.chatHasFocus = true;
  form().KeyDown(kF2, 0);
  form().KeyDown(kF1, 0);
  EXPECT_EQ(plugin.CallsOf("SetKeyDown"),
            (std::vector<std::string>{"SetKeyDown 112", "SetKeyDown 113", "SetKeyDown 113",
                                      "SetKeyDown 112"}));
}

TEST_F(TableControls, StartPressedTwice) {
  ASSERT_TRUE(SitDown());
  client.States().tableSteps.FreeStartButton();
  client.hand.readyCountdownOn = true;
  Sent();
  ui().AnNiu[2].Click();
  EXPECT_TRUE(client.table.AnNiuUsed[2] && client.table.readyPressed);
  EXPECT_FALSE(client.table.showStartButton);
  EXPECT_FALSE(client.hand.readyCountdownOn);
  EXPECT_TRUE(ui().OK[0].Visible());
  EXPECT_TRUE(client.session.cd.readyDone);
  clock.Advance(2100);  // the after-hand skip readies 2 s after the press
  EXPECT_EQ(ReadyRecords(), 1);
  ui().AnNiu[2].Click();
  clock.Advance(2100);
  EXPECT_EQ(ReadyRecords(), 0);
}

TEST_F(TableControls, StartWithTheSocketDownGoesBackToTheHall) {
  ASSERT_TRUE(SitDown());
  client.States().tableSteps.FreeStartButton();
  socket.state = platform::Socket::kClosed;  // lost between hands
  Sent();
  ui().AnNiu[2].Click();
  EXPECT_EQ(hall.calls.back(), "restore");
  EXPECT_TRUE(form().Minimized());
  EXPECT_EQ(client.cards.custom[1].name, "");  // the client reset
  EXPECT_TRUE(client.table.showStartButton);
  EXPECT_FALSE(client.table.readyPressed);
  EXPECT_EQ(ReadyRecords(), 0);
}

TEST_F(TableControls, StartAfterTheConnectionLostDialogResetsThenReadies) {
  ASSERT_TRUE(SitDown());
  client.States().tableSteps.FreeStartButton();
  client.session.restartPending = true;
  client.dialogs->ShowOtherExit("重连失败，请检查您的网络！");
  ui().AnNiu[2].Click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(client.session.restartPending);
  EXPECT_EQ(client.dialogs->otherExitForm(), nullptr);
  EXPECT_FALSE(client.session.TimerBong.Enabled());
  EXPECT_EQ(socket.state, platform::Socket::kClosed);  // the client reset
  EXPECT_TRUE(client.session.cd.readyDone);
  EXPECT_TRUE(client.table.AnNiuUsed[2]);
  // The after-hand skip waits to send the ready record until the main loop, which the reset
  // stopped, runs again.
  EXPECT_TRUE(client.economy.prizeResultOn);
}

TEST_F(TableControls, SettingsScoresHistoryAndRulesToggle) {
  ASSERT_TRUE(SitDown());
  for (int button : {3, 5, 6, 7}) {
    ui().AnNiu[button].Click();
    platform::Form* w = button == 3   ? client.sideWindows.Window(table::SideWindow::kVosSet, false)
                        : button == 5 ? &client.scoreWindows->Score()
                        : button == 6 ? &client.scoreWindows->Hero()
                                      : &client.rule->Form();
    ASSERT_NE(w, nullptr) << button;
    EXPECT_TRUE(w->Visible()) << button;
    ui().AnNiu[button].Click();
    EXPECT_FALSE(w->Visible()) << button;
  }
  // The settings window stands at the table's bottom right, 1700 twips up.
  ui().AnNiu[3].Click();
  platform::Form& vos = *client.sideWindows.Window(table::SideWindow::kVosSet, false);
  EXPECT_DOUBLE_EQ(vos.Left() + vos.Width(), form().Left() + ui().Pic1.Left() + ui().Pic1.Width());
  EXPECT_DOUBLE_EQ(vos.Top() + vos.Height(),
                   form().Top() + ui().Pic1.Top() + ui().Pic1.Height() - 1700);
}

// The button's own moves light it once; the table's move puts the normal picture back, the
// start or the continue one by the hand count.
TEST_F(TableControls, HoverPicturesAndTheTablesReset) {
  ASSERT_TRUE(SitDown());
  const uikit::PicIds& ids = client.picIds;
  auto shows = [&](int button, const std::string& entry) {
    platform::Image scratch(ui().Pic1);
    form().LoadGifRes(uikit::PicNumber(entry), scratch);
    return ui().AnNiu[button].GetPicture() == scratch.GetPicture();
  };
  const struct {
    int16_t handNo;
    bool showStart;
    int normal;
  } cases[] = {{0, true, 4}, {0, false, 6}, {1, true, 6}};
  for (const auto& c : cases) {
    client.hand.handNo = c.handNo;
    table::Writable(*client.mainForm).showStartButton = c.showStart;
    ui().AnNiu[2].MouseMove(0, 0, 1, 1);
    EXPECT_TRUE(shows(2, ids.MainButtonPicId[c.normal + 1]));
    ui().AnNiu[2].MouseDown(1, 0, 1, 1);
    EXPECT_TRUE(shows(2, ids.FlatButtonPicId[c.normal == 4 ? 9 : 2]));
    ui().AnNiu[2].MouseUp(1, 0, 1, 1);
    EXPECT_TRUE(shows(2, ids.MainButtonPicId[c.normal + 1]));
    ui().Pic1.MouseMove(0, 0, 5, 5);
    EXPECT_FALSE(client.table.AnNiuHover[2]);
    EXPECT_TRUE(shows(2, ids.MainButtonPicId[c.normal]));
  }
  // Sort buttons keep their selected picture; the play button its own.
  table::Writable(*client.mainForm).opButtonLit = {true, true, true, true, true, true, true, true};
  ui().Pic1.MouseMove(0, 0, 6, 6);
  EXPECT_EQ(client.table.opButtonLit,
            (std::array<bool, 8>{false, false, false, false, true, true, true, false}));
}

// The table's move puts back the goods and jade-exchange buttons; the bottom bar's those and the
// emoticon and phrase buttons.
TEST_F(TableControls, MovesPutTheBottomButtonsBack) {
  ASSERT_TRUE(SitDown());
  auto light = [&] {
    for (platform::Image* b : {&ui().Bank, &ui().ImgJadeExch, &ui().imgword1, &ui().imgword2}) {
      b->MouseMove(0, 0, 1, 1);
    }
  };
  auto lit = [&] {
    return std::array<bool, 4>{client.economy.bankHover, ui().ImgJadeExch.Tag() == "1",
                               ui().imgword1.Tag() == "1", ui().imgword2.Tag() == "1"};
  };
  light();
  ASSERT_EQ(lit(), (std::array<bool, 4>{true, true, true, true}));
  ui().Pic1.MouseMove(0, 0, 5, 5);
  EXPECT_EQ(lit(), (std::array<bool, 4>{false, false, true, true}));
  light();
  ui().imgLocation.MouseMove(0, 0, 5, 5);
  EXPECT_EQ(lit(), (std::array<bool, 4>{false, false, false, false}));
}

// A left click closes the long list; a right press only the windows of its first step.
TEST_F(TableControls, ClicksOnTheTableCloseWindows) {
  ASSERT_TRUE(SitDown());
  social::Chat& chat = *client.chat;
  economy::ExchangeShop& shop = client.economyModule->Shop();
  auto open = [&] {
    ui().AnNiu[7].Click();  // rules
    ui().AnNiu[3].Click();  // settings
    ui().AnNiu[1].Click();  // chat log
    Key(kEsc);              // exit dialog
    Panel(table::EconomyPanel::kPic_chipinfo).SetVisible(true);
    ui().img_vipshow.SetVisible(true);
    shop.SetVisible(true);
    chat.frmBiaoqing.Form().Show();
  };
  platform::Form& vos = *client.sideWindows.Window(table::SideWindow::kVosSet, true);
  open();
  ui().Pic1.MouseDown(platform::kRightButton, 0, 5, 5);
  EXPECT_FALSE(vos.Visible() || chat.Talk.Visible());
  EXPECT_TRUE(client.rule->Visible() && ExitShown());
  EXPECT_TRUE(Panel(table::EconomyPanel::kPic_chipinfo).Visible());
  EXPECT_TRUE(shop.Visible() && chat.frmBiaoqing.Visible());
  ui().Pic1.MouseDown(platform::kLeftButton, 0, 5, 5);
  ui().Pic1.Click();
  EXPECT_FALSE(client.rule->Visible() || ExitShown() || ui().img_vipshow.Visible());
  EXPECT_FALSE(Panel(table::EconomyPanel::kPic_chipinfo).Visible());
  EXPECT_FALSE(shop.Visible() || chat.frmBiaoqing.Visible());
}

// The title bar: minimising hides the chat log, the phrase window and the settings window, and a
// restore leaves them hidden; a left press on the drag area hides the first two, but not during
// auto-play.
TEST_F(TableControls, TheTitleBarHidesTheChatWindows) {
  ASSERT_TRUE(SitDown());
  social::Chat& chat = *client.chat;
  platform::Form& vos = *client.sideWindows.Window(table::SideWindow::kVosSet, true);
  auto press = [&](platform::Control& at, Qt::MouseButton button) {
    const QPoint point = forms_test::At(at, 5, 5);
    forms_test::Press(form(), point, button);
    forms_test::Release(form(), point, button);
    QCoreApplication::processEvents();
  };
  struct Case {
    const char* what;
    std::function<void()> act;
    bool talk, huifu, vos;  // still shown
  } cases[] = {
      {"a right press on the drag area", [&] { press(ui().LbMove, Qt::RightButton); }, true, true,
       true},
      {"a left press during auto-play",
       [&] {
         table::Writable(*client.mainForm).autoPlayOn = true;
         press(ui().LbMove, Qt::LeftButton);
         table::Writable(*client.mainForm).autoPlayOn = false;
       },
       true, true, true},
      {"a left press on the drag area", [&] { press(ui().LbMove, Qt::LeftButton); }, false, false,
       true},
      {"the minimise button", [&] { press(ui().ImgMin[0], Qt::LeftButton); }, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chat.Talk.Show();
    chat.huifu.Show();
    vos.Show();
    c.act();
    EXPECT_EQ(chat.Talk.Visible(), c.talk);
    EXPECT_EQ(chat.huifu.Visible(), c.huifu);
    EXPECT_EQ(vos.Visible(), c.vos);
  }
  ASSERT_TRUE(form().Minimized());
  form().SetWindowState(0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(chat.Talk.Visible() || chat.huifu.Visible() || vos.Visible());
  EXPECT_FALSE(chat.Talk.Form().Widget()->isVisible() || chat.huifu.Form().Widget()->isVisible() ||
               vos.Widget()->isVisible());
}

// The plug-in's video window of a seat closes at the table's move; the seat is forgotten even
// with the plug-in off.
TEST_F(TableControls, TheTablesMoveClosesAVideoWindow) {
  ASSERT_TRUE(SitDown(kPluginLine));
  for (bool pluginOn : {true, false}) {
    if (!pluginOn) client.economyModule->ExitGameDll(0);
    client.economy.videoSeat = 3;
    client.economy.ownVideoShown = true;
    ui().Pic1.MouseMove(0, 0, 1, 1);
    EXPECT_EQ(client.economy.videoSeat, 0);
    EXPECT_FALSE(client.economy.ownVideoShown);
  }
  EXPECT_EQ(plugin.CallsOf("ShowQxVideo"), std::vector<std::string>{"ShowQxVideo 2 0"});
}

class SurfaceOnAHand : public hand_test::HandTable {
 protected:
  SurfaceOnAHand() {
    Deal("3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ad 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac 3h 4h 5h");
    client.hand.InGame = true;
    Queued();
  }
  void GiveTurn() { client.hand.ownTurn = client.hand.myTurn = true; }
  void RightPress() { ui().Pic1.MouseDown(platform::kRightButton, 0, 5, 5); }
  // The play records queued: "pass", or "play" with the card count.
  std::vector<std::string> Plays() {
    std::vector<std::string> out;
    for (const session::Record& r : Queued()) {
      const std::optional<hand::PlayRecord> p = hand::ReadPlayRecord(r);
      if (!p) continue;
      out.push_back(p->status == hand::kPlayStatusPass ? "pass"
                                                       : "play " + std::to_string(p->ids.size()));
    }
    return out;
  }
};

TEST_F(SurfaceOnAHand, ARightPressInTheOwnTurnPlaysOrPasses) {
  client.hand.lastPlayType = 1;  // a single to beat
  client.hand.lastPlayCount = 1;
  client.hand.lastPlayCards[0] = 3 * 256 + 1;
  GiveTurn();
  RightPress();
  EXPECT_EQ(Plays(), std::vector<std::string>{"pass"});
  GiveTurn();
  Raise("Ad");
  table::Writable(*client.mainForm).restoreAtHandEnd = true;
  RightPress();
  EXPECT_EQ(Plays(), std::vector<std::string>{"play 1"});
  EXPECT_FALSE(client.table.restoreAtHandEnd);
  // Outside the own turn, with auto-play on or offline: nothing is sent.
  RightPress();
  GiveTurn();
  table::Writable(*client.mainForm).autoPlayOn = true;
  RightPress();
  table::Writable(*client.mainForm).autoPlayOn = false;
  client.session.isOnline = false;
  RightPress();
  EXPECT_TRUE(Plays().empty());
}

TEST_F(SurfaceOnAHand, InTheTributePhaseARightPressGivesTheCardAndALeftPressHidesTheWait) {
  int given = 0;
  ui().imggong.Click = [&] { ++given; };
  client.hand.tributePhase = true;
  for (bool pay : {true, false}) {
    client.hand.payTributeTurn = pay;
    client.hand.returnTributeTurn = !pay;
    ui().imgdedai.SetVisible(true);
    ui().Pic1.MouseDown(platform::kLeftButton, 0, 5, 5);
    EXPECT_EQ(ui().imgdedai.Visible(), !pay);
    RightPress();
  }
  EXPECT_EQ(given, 2);
  client.hand.payTributeTurn = client.hand.returnTributeTurn = false;
  RightPress();
  EXPECT_EQ(given, 2);
}

TEST_F(SurfaceOnAHand, AutoPlayOnlyInAHandAndItsOverlayOnlyWithCardsLeft) {
  client.hand.InGame = false;
  ui().AnNiu[4].Click();
  EXPECT_FALSE(client.table.autoPlayOn || client.table.autoTurn);
  client.hand.InGame = true;
  ui().AnNiu[4].Click();
  EXPECT_TRUE(client.table.autoPlayOn && client.table.autoTurn && client.table.hiddenPlay &&
              client.table.restoreAtHandEnd);
  EXPECT_EQ(client.table.turnSeconds, 1);
  EXPECT_TRUE(client.frmTuoGuan->Visible());
  EXPECT_FALSE(ui().cardImage0[own().cards[0].ind].Enabled());
  client.frmTuoGuan->Hide();
  own().sum = 0;
  ui().AnNiu[4].Click();
  EXPECT_FALSE(client.frmTuoGuan->Visible());
}

// A drag left pending is put back in full by the table's move: the row laid out again.
TEST_F(SurfaceOnAHand, TheTablesMovePutsAPendingDragBack) {
  const int element = own().cards[5].ind;
  const double left = ui().cardImage0[element].Left();
  ui().cardImage0[element].SetLeft(left + 200);
  ui().cardImage0[own().cards[6].ind].SetTop(client.table.cardTopDrag - 30);
  table::Writable(*client.mainForm).cardToRestore = static_cast<int16_t>(element);
  table::Writable(*client.mainForm).raisedCount = 2;
  ui().Pic1.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(client.table.cardToRestore, -1);
  EXPECT_EQ(client.table.raisedCount, 0);
  EXPECT_NEAR(ui().cardImage0[element].Left(), left, 1e-3);
  EXPECT_EQ(ui().cardImage0[own().cards[6].ind].Top(), client.table.cardTopDrag);
  // A card lifted by a press goes back down too.
  const int lifted = own().cards[7].ind;
  ui().cardImage0[lifted].SetTop(client.table.cardTopDrag - 5);
  table::Writable(*client.mainForm).pendingCardIdx = static_cast<int16_t>(lifted);
  ui().imgLocation.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(ui().cardImage0[lifted].Top(), client.table.cardTopDrag);
  EXPECT_EQ(client.table.pendingCardIdx, -1);
}

}  // namespace
}  // namespace app::testing
