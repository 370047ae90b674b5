/*
 * Builds the quick-phrase window on first use and then shows and hides that same form. List1,
 * Label1, Phrases and Show all go through Form(), so Load has run before they touch window_. Load
 * fills the list from one read of the phrases, and a double click hands the chosen row to onSend.
 */
#include "social/phrase_window.h"

#include "social/chat_art.h"
#include "social/chat_log_window.h"
#include "social/phrases.h"

namespace social {

struct PhraseWindow::Window {
  platform::Form form{platform::ScaleMode::Twips};
  platform::PictureBox Pic1{form, platform::ScaleMode::Twips};
  platform::ListBox List1{form};
  platform::Label Label1{form};
};

PhraseWindow::PhraseWindow(table::MainForm& table, std::string iniPath)
    : table_(table), iniPath_(std::move(iniPath)) {}

PhraseWindow::~PhraseWindow() = default;

platform::Form& PhraseWindow::Form() {
  if (!window_) Load();
  return window_->form;
}

// The comma runs Form() first, so window_ is set before it is dereferenced.
platform::ListBox& PhraseWindow::List1() { return Form(), window_->List1; }
platform::Label& PhraseWindow::Label1() { return Form(), window_->Label1; }

const std::vector<std::string>& PhraseWindow::Phrases() {
  Form();
  return phrases_;
}

void PhraseWindow::Load() {
  window_ = std::make_unique<Window>();
  Window& w = *window_;
  platform::Form& f = w.form;
  ListWindow(f, "快捷短语", art::PhraseSkin(false), w.Pic1, 3690, 1980, art::PhraseSkin(true),
             w.List1);
  w.List1.SetFont({"宋体", 14.25});
  CloseStrip(w.Label1, 4755, 300);

  if (table_.TableScale().x >= 1) {
    w.List1.Move(165, 307.5, 4395, 2250);
  } else {
    w.List1.Move(210, 277.5, w.Pic1.Width() - 450, w.Pic1.Height() - 300);
    w.List1.SetFontSize(12);
    UseSmallSkin(f, w.Pic1);
  }
  // Row k of the list and phrases_[k] hold the same phrase, so both are filled together.
  phrases_ = LoadPhrases(iniPath_);
  for (const std::string& phrase : phrases_) w.List1.AddItem(phrase);

  w.Label1.Click = [this] { Hide(); };
  // A phrase too long for the list can be read whole in the tooltip.
  w.List1.Click = [this] { window_->List1.SetToolTipText(window_->List1.Text()); };
  w.List1.DblClick = [this] {
    // A negative index means no row is selected. Row 0 goes out as phrase number 1.
    const int index = window_->List1.ListIndex();
    if (index < 0 || !onSend) return;
    onSend(index + 1, window_->List1.List(index));
  };
}

// Asking or hiding must not load the window, hence the test of window_ in place of Form().
bool PhraseWindow::Visible() const { return window_ && window_->form.Visible(); }

void PhraseWindow::Hide() {
  if (window_) window_->form.Hide();
}

void PhraseWindow::Show() {
  platform::Form& f = Form();
  window_->List1.SetVisible(true);
  f.ZOrder(0);
  ShowAt(f, PopupPlace(table_, 0.631, 0.531));
}

}  // namespace social
