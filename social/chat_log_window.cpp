/*
 * Builds the chat log window, gives the side windows their common look and placement, and carries
 * the ticker's two lines to and from the chat bar. The log window is made on first need: Form and
 * the accessors built on it load it, while Hide, Clear and Visible leave an unloaded one alone.
 * Its layout is chosen from the table's scale at load, but its place is worked out again at each
 * Show.
 */
#include "social/chat_log_window.h"

#include "social/chat_art.h"
#include "table/chat_bar.h"
#include "table/surface.h"

namespace social {
namespace {

constexpr platform::Color kListColor = 0x004A7295, kWhite = 0x00FFFFFF;

}  // namespace

// Sizes come in twips, 15 to a pixel: 4755 by 2550 fits the 317 by 170 skin.
void SideWindow(platform::Form& form, const char* caption, double widthTw, double heightTw,
                const QImage& skin) {
  form.SetCaption(caption);
  form.SetBorderless(true);
  form.SetShowInTaskbar(false);
  form.Move(0, 0, widthTw, heightTw);
  form.SetPicture(skin);
}

// The strip has no caption of its own because the skin already draws the title and the close mark;
// it is there to take the click.
void CloseStrip(platform::Label& strip, double width, double height) {
  strip.SetBackStyle(0);
  strip.SetCaption("");
  strip.SetMousePointer(platform::kPointerCustom);
  strip.Move(0, 0, width, height);
}

void ListWindow(platform::Form& form, const char* caption, const QImage& skin,
                platform::PictureBox& small, double smallWidth, double smallHeight,
                const QImage& smallSkin, platform::ListBox& list) {
  SideWindow(form, caption, 4755, 2550, skin);
  // The hidden box only stores the small skin, which UseSmallSkin puts on the form when the table
  // is scaled down.
  small.SetVisible(false);
  small.Move(0, 0, smallWidth, smallHeight);
  small.SetPicture(smallSkin);
  list.SetBackColor(kListColor);
  list.SetForeColor(kWhite);
}

void UseSmallSkin(platform::Form& form, const platform::PictureBox& small) {
  form.SetWidth(3765);
  form.SetHeight(2040);
  form.SetPicture(small.GetPicture());
}

ScreenPlace OverTable(table::MainForm& table, double widthFraction, double heightFraction) {
  const table::Surface surface(table);
  const table::Point origin = surface.ScreenOrigin();
  return {origin.left + widthFraction * surface.Width(),
          origin.top + heightFraction * surface.Height()};
}

// At scale 1 or more the fractions are of the table's surface, below that of the whole form. The
// emoticon picker passes 0.573 and 0.473, so over a scaled-down form 600 high it opens 283.8 below
// the surface's top.
ScreenPlace PopupPlace(table::MainForm& table, double fullTop, double smallTop) {
  if (table.TableScale().x >= 1) return OverTable(table, 0.3, fullTop);
  const table::Point origin = table::Surface(table).ScreenOrigin();
  return {origin.left + 0.27 * table.Width(), origin.top + smallTop * table.Height()};
}

void ShowAt(platform::Form& form, const ScreenPlace& at) {
  form.SetTopMost(true);
  // Moved before it is shown, so it does not appear at its old place first.
  form.Move(at.left, at.top);
  form.Show();
}

// The form is declared first because the controls are constructed on it; it is therefore also
// destroyed after them.
struct ChatLogWindow::Window {
  platform::Form form{platform::ScaleMode::Pixels};
  platform::PictureBox Pic1{form};
  platform::ListBox Text1{form};
  platform::Label Label1{form};
};

ChatLogWindow::ChatLogWindow(table::MainForm& table) : table_(table) {}

ChatLogWindow::~ChatLogWindow() = default;

platform::Form& ChatLogWindow::Form() {
  if (!window_) Load();
  return window_->form;
}

// The comma runs Form() first, so window_ exists by the time it is dereferenced.
platform::ListBox& ChatLogWindow::Text1() { return Form(), window_->Text1; }
platform::Label& ChatLogWindow::Label1() { return Form(), window_->Label1; }

void ChatLogWindow::Load() {
  window_ = std::make_unique<Window>();
  Window& w = *window_;
  platform::Form& f = w.form;
  ListWindow(f, "聊天", art::ChatLogSkin(false), w.Pic1, 245, 114, art::ChatLogSkin(true), w.Text1);
  CloseStrip(w.Label1, 317, 20);

  if (table_.TableScale().x >= 1) {
    w.Text1.Move(13, 22, 291, 145);
  } else {
    // The small list is 242 by 114 and ends at 247, 131, inside the 251 by 136 skin.
    w.Text1.Move(5, 17, w.Pic1.Width() - 3, w.Pic1.Height());
    UseSmallSkin(f, w.Pic1);
  }
  const ScreenPlace at = OverTable(table_, 0.3, 0.631);
  f.Move(at.left, at.top);

  w.Label1.Click = [this] { Hide(); };
  w.Text1.KeyDown = [this](int key, int) {
    if (table_.AltThenC(key)) Hide();
  };
}

bool ChatLogWindow::Visible() const { return window_ && window_->form.Visible(); }

void ChatLogWindow::Hide() {
  if (window_) window_->form.Hide();
}

void ChatLogWindow::Show() { ShowAt(Form(), OverTable(table_, 0.3, 0.631)); }

void ChatLogWindow::Toggle() {
  if (Visible()) {
    Hide();
  } else {
    Show();
  }
}

void ChatLogWindow::Clear() {
  if (window_) window_->Text1.Clear();
}

// Loads the window if need be without showing it, so lines that arrive before the first opening
// are kept. Beyond kMaxLines the oldest go, and the list then scrolls to the newest.
void ChatLogWindow::AddLines(const std::vector<std::string>& lines) {
  platform::ListBox& log = Text1();
  for (const std::string& line : lines) log.AddItem(line);
  while (log.ListCount() > kMaxLines) log.RemoveItem(0);
  if (log.ListCount() > 0) log.SetTopIndex(log.ListCount() - 1);
}

Ticker ChatLog::ReadTicker() {
  Ticker t;
  const table::ChatBar bar(table_);
  t.upper = bar.FirstSysmsg(0);
  t.lower = bar.FirstSysmsg(1);
  return t;
}

void ChatLog::WriteTicker(const Ticker& ticker) {
  const std::optional<std::string>* lines[2] = {&ticker.upper, &ticker.lower};
  table::ChatBar bar(table_);
  for (int k = 0; k < 2; ++k) {
    // Clearing comes first, so an absent line ends up blank and an old one does not stay beside
    // the new.
    bar.ClearSysmsg(k);
    if (*lines[k]) bar.AddSysmsg(k, **lines[k]);
  }
}

}  // namespace social
