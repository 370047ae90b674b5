#include "table/table_keys.h"

#include "table/alt_then_c.h"
#include "table/controls.h"

namespace table {

void PressKey(MainForm& form, int16_t keyCode) {
  platform::PictureBox& pic = Ui(form).Pic1;
  if (pic.KeyDown) pic.KeyDown(keyCode, 0);
}

namespace {

constexpr int kF1 = 112, kF6 = 117;
constexpr int kEscape = 27;
constexpr int16_t kBankState = 2;

bool IsFunctionKey(int keyCode) { return keyCode >= kF1 && keyCode <= kF6; }

}  // namespace

TableKeys::TableKeys(const TableServices& services, InfoCard& info, ButtonRow& row)
    : s_(services), info_(info), row_(row) {
  Ui(s_.form).Pic1.KeyDown = [this](int keyCode, int) { TableKeyDown(keyCode); };
  Ui(s_.form).Chat.KeyDown = [this](int keyCode, int) { ChatKeyDown(keyCode); };
  s_.form.KeyDown = [this](int keyCode, int) { MainKeyDown(keyCode); };
  s_.form.HideChatWindows = [this](bool settingsToo) {
    HideSideWindow(s_.windows, SideWindow::kTalk);
    HideSideWindow(s_.windows, SideWindow::kHuifu);
    if (settingsToo) HideSideWindow(s_.windows, SideWindow::kVosSet);
  };
}

void TableKeys::ToPlugin(int keyCode) {
  if (s_.n.economy.PropState > 0) s_.props.SetKeyDown(static_cast<int16_t>(keyCode));
}

void TableKeys::BossKey(Handler handler) {
  table::State& t = Writable(s_.form);
  t.autoTurn = true;
  t.turnSeconds = 1;
  t.hiddenPlay = true;
  t.restoreAtHandEnd = true;
  info_.Hide();
  for (SideWindow w :
       {SideWindow::kTalk, SideWindow::kVosSet, SideWindow::kHero, SideWindow::kScore}) {
    HideSideWindow(s_.windows, w);
  }
  if (platform::Form* exit = s_.dialogs.exitForm()) exit->Hide();
  if (handler != Handler::kChat) HideSideWindow(s_.windows, SideWindow::kHuifu);
  if (handler == Handler::kTable) HideSideWindow(s_.windows, SideWindow::kFrmDialect);
  if (handler == Handler::kChat) {
    if (platform::Form* other = s_.dialogs.otherExitForm()) other->Hide();
  }
  if (handler == Handler::kTable) ToPlugin(kF1);
  s_.form.SetWindowState(1);
  s_.life.MinimizeHallWindow();
}

void TableKeys::TableKeyDown(int keyCode) {
  if (keyCode == kF1) BossKey(Handler::kTable);
  if (keyCode == kEscape) return Escape();
  AltThenC(keyCode);
}

void TableKeys::ChatKeyDown(int keyCode) {
  if (IsFunctionKey(keyCode)) ToPlugin(keyCode);
  if (keyCode == kF1) BossKey(Handler::kChat);
}

void TableKeys::MainKeyDown(int keyCode) {
  if (keyCode == kF1 || (IsFunctionKey(keyCode) && !s_.n.social.chatHasFocus)) ToPlugin(keyCode);
  if (keyCode == kF1) BossKey(Handler::kMain);
}

void TableKeys::Escape() {
  if (s_.n.economy.PropState > 0) s_.props.setbankstate(kBankState);
  s_.tournament.HidePanels();
  // The bet panel is hidden with the purchase panel and the goods window, and then ends it.
  const bool betPanelShown = s_.economy.Panel(EconomyPanel::kPic_chipinfo).Visible();
  s_.economy.HidePanelsOnEsc();
  if (betPanelShown) return;
  platform::Control& prizeList = s_.economy.Panel(EconomyPanel::kPic_prizesort);
  if (prizeList.Visible()) {
    prizeList.SetVisible(false);
    return;
  }
  row_.ToggleExitDialog(false);
}

void TableKeys::AltThenC(int keyCode) {
  if (s_.form.AltThenC(keyCode)) s_.windows.ShowChatLog();
}

}  // namespace table
