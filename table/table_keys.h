#pragma once
// The table's keyboard shortcuts: F1 the boss key (the game hides and plays on by itself), F1
// to F6 to the props plug-in, Esc (the open panel, else the exit dialog) and Alt then C (the
// chat log). Three handlers carry them: the table picture's, the chat box's and the main
// window's own, each with its own list of windows that F1 hides.
#include "table/button_row.h"
#include "table/info_card.h"
#include "table/table_services.h"

namespace table {

constexpr int16_t kBossKey = 112;  // F1

// A key pressed on the table picture, as if typed there.
void PressKey(MainForm& form, int16_t keyCode);

class TableKeys {
 public:
  // Wires the KeyDown events of Pic1, Chat and the main window, and what the title bar's
  // minimise and drag hide.
  TableKeys(const TableServices& services, InfoCard& info, ButtonRow& row);

  void TableKeyDown(int keyCode);
  void ChatKeyDown(int keyCode);
  void MainKeyDown(int keyCode);

 private:
  enum class Handler { kTable, kChat, kMain };
  void BossKey(Handler handler);
  void Escape();
  void AltThenC(int keyCode);
  // F1 to F6 to the plug-in while it is active.
  void ToPlugin(int keyCode);

  TableServices s_;
  InfoCard& info_;
  ButtonRow& row_;
};

}  // namespace table
