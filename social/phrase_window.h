#pragma once
// huifu, the quick-phrase window: the phrases of chat.ini, one a line; a double click on one
// sends it. Loaded on first use (also by the first phrase received), then shown and hidden.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "table/main_form.h"

namespace social {

class PhraseWindow {
 public:
  // iniPath: chat.ini in the program's folder.
  PhraseWindow(table::MainForm& table, std::string iniPath);
  ~PhraseWindow();

  platform::Form& Form();  // loads the window, and the phrases, at its first use
  platform::ListBox& List1();
  platform::Label& Label1();
  // The phrases, line k holding phrase k + 1.
  const std::vector<std::string>& Phrases();
  bool Visible() const;
  void Hide();
  // Topmost at its place over the table, the list shown, in front and shown.
  void Show();

  // A double click on a phrase: its 1-based number and its text.
  std::function<void(int number, const std::string& phrase)> onSend;

 private:
  struct Window;
  void Load();

  table::MainForm& table_;
  std::string iniPath_;
  std::vector<std::string> phrases_;
  std::unique_ptr<Window> window_;
};

}  // namespace social
