#pragma once
// Two small borderless windows of the table: the rules window (rule), which shows the rules
// text of "rule.ini" beside the program, and the dialect tip (frmTiShi), which hides as soon as
// the mouse touches it. Each is loaded on first use, then shown and hidden.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms.h"
#include "table/main_form.h"

namespace table {

class RulesWindow {
 public:
  // programFolder: where "rule.ini" is read from, once, when the window loads.
  RulesWindow(MainForm& main, std::string programFolder);
  ~RulesWindow();

  // The button row's rules entry: loads the window, then hides it when shown, else shows it
  // modeless over the main window.
  void Toggle();
  void Hide();
  bool Visible() const;
  // The window, loaded at its first use (centred over the main window, the text read).
  platform::Form& Form();
  platform::Label& Label2();
  platform::Image& Image_Close();

 private:
  struct Window;
  void Load();

  MainForm& main_;
  std::string programFolder_;
  std::unique_ptr<Window> window_;
};

class DialectTip {
 public:
  // lastHoverDialect: the dialect chooser's note of the label that showed the tip.
  explicit DialectTip(int16_t& lastHoverDialect);
  ~DialectTip();

  void Hide();
  bool Visible() const;
  platform::Form& Form();

 private:
  std::unique_ptr<platform::Form> form_;
  int16_t& lastHoverDialect_;
};

}  // namespace table
