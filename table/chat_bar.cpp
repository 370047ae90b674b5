/*
 * Wraps the chat controls of the main form so that callers deal in text, line numbers and handlers
 * instead of controls. It keeps only a reference to the form, so the text and the lit state live
 * in the controls themselves.
 */
#include "table/chat_bar.h"

#include <limits>

#include "table/controls.h"

namespace table {

std::string ChatBar::Text() const { return Ui(form_).Chat.Text(); }

void ChatBar::SetText(const std::string& text) { Ui(form_).Chat.SetText(text); }

void ChatBar::EditText(const std::string& text) {
  platform::TextBox& box = Ui(form_).Chat;
  box.SetText(text);
  // A position beyond any text puts the caret at the end without measuring the text.
  box.SetSelStart(std::numeric_limits<int>::max());
  box.SetFocus();
}

void ChatBar::Focus() { Ui(form_).Chat.SetFocus(); }

void ChatBar::ClearSysmsg(int line) {
  if (platform::ListBox* box = Ui(form_).Sysmsg.Find(line)) box->Clear();
}

void ChatBar::AddSysmsg(int line, const std::string& text) {
  if (platform::ListBox* box = Ui(form_).Sysmsg.Find(line)) box->AddItem(text);
}

std::optional<std::string> ChatBar::FirstSysmsg(int line) const {
  platform::ListBox* box = Ui(form_).Sysmsg.Find(line);
  if (!box || box->ListCount() == 0) return std::nullopt;
  return box->List(0);
}

// Tag "0" means unlit and "1" lit. Repeated mouse moves therefore load the picture once, until the
// tag is set back to "0".
void ChatBar::LightWordButton(WordButton button, int litPicture) {
  platform::Image& word = Word(button);
  if (!word.Enabled() || word.Tag() != "0") return;
  word.SetTag("1");
  form_.LoadGifRes(litPicture, word);
}

void ChatBar::OnKeyPress(std::function<void(int& key)> handler) {
  Ui(form_).Chat.KeyPress = std::move(handler);
}

void ChatBar::OnFocusChange(std::function<void(bool focused)> handler) {
  platform::TextBox& box = Ui(form_).Chat;
  // Each event gets its own copy of the handler.
  box.GotFocus = [handler] { handler(true); };
  box.LostFocus = [handler] { handler(false); };
}

void ChatBar::OnChatLogClick(std::function<void()> handler) {
  // The lines copy the handler first; moving it into the label earlier would leave them an empty
  // one.
  Ui(form_).Sysmsg.Wire([handler](int, platform::ListBox& line) { line.Click = handler; });
  Ui(form_).Lbchat.Click = std::move(handler);
}

void ChatBar::OnWordButtonClick(WordButton button, std::function<void()> handler) {
  Word(button).Click = std::move(handler);
}

void ChatBar::OnWordButtonHover(WordButton button, std::function<void()> handler) {
  // Runs on every mouse move over the picture, not just on entering it.
  Word(button).MouseMove = [handler = std::move(handler)](int, int, double, double) { handler(); };
}

platform::Image& ChatBar::Word(WordButton button) {
  return button == WordButton::kEmoticons ? Ui(form_).imgword1 : Ui(form_).imgword2;
}

}  // namespace table
