#pragma once
// Talk, the chat log window: a list of every chat line and notice, over the table. Loaded on
// first use, then shown and hidden. And the chat log with the table's two-line ticker as every
// notice writer sees them.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "social/log_ticker.h"
#include "table/main_form.h"

namespace social {

class ChatLogWindow {
 public:
  // The log keeps the newest lines beyond this many.
  static constexpr int kMaxLines = 500;

  explicit ChatLogWindow(table::MainForm& table);
  ~ChatLogWindow();

  platform::Form& Form();  // loads the window at its first use
  platform::ListBox& Text1();
  platform::Label& Label1();
  bool Loaded() const { return window_ != nullptr; }
  bool Visible() const;
  void Hide();
  // Topmost at its place over the table and shown.
  void Show();
  void Toggle();
  void Clear();
  // Appends lines, drops the oldest beyond kMaxLines and shows the last line at the top.
  void AddLines(const std::vector<std::string>& lines);

 private:
  struct Window;
  void Load();

  table::MainForm& table_;
  std::unique_ptr<Window> window_;
};

// The chat log and the ticker lines Sysmsg(0) and Sysmsg(1) of the table window.
class ChatLog : public LogTickerView {
 public:
  ChatLog(ChatLogWindow& talk, table::MainForm& table) : talk_(talk), table_(table) {}
  Ticker ReadTicker() override;
  void WriteTicker(const Ticker& ticker) override;
  void AppendLog(const std::vector<std::string>& lines) override { talk_.AddLines(lines); }

 private:
  ChatLogWindow& talk_;
  table::MainForm& table_;
};

// The chat's windows over the table: borderless, not in the task bar, their skin behind them.
void SideWindow(platform::Form& form, const char* caption, double widthTw, double heightTw,
                const QImage& skin);
// The transparent strip over a window's top, with the hand pointer, whose click hides it.
void CloseStrip(platform::Label& strip, double width, double height);
// The chat log and the phrase window: 4755 x 2550 twips with their skin, a list in white on
// blue, the small skin held hidden in `small` at the given size.
void ListWindow(platform::Form& form, const char* caption, const QImage& skin,
                platform::PictureBox& small, double smallWidth, double smallHeight,
                const QImage& smallSkin, platform::ListBox& list);
// At the small scale they are 3765 x 2040 twips with the small skin.
void UseSmallSkin(platform::Form& form, const platform::PictureBox& small);

// Where a window over the table stands: its left and top in twips of the screen, at the given
// fractions of the table picture's width and height.
struct ScreenPlace {
  double left = 0, top = 0;
};
ScreenPlace OverTable(table::MainForm& table, double widthFraction, double heightFraction);
// The phrase window and the emoticon picker: over the table at 0.3 of its width and fullTop of
// its height; at the small scale by the table window's own size, at 0.27 and smallTop.
ScreenPlace PopupPlace(table::MainForm& table, double fullTop, double smallTop);
// A chat window shown topmost (without resizing) at its place.
void ShowAt(platform::Form& form, const ScreenPlace& at);

}  // namespace social
