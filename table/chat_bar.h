#pragma once
// The chat bar under the table: the input box, the two system lines with the chat label that
// opens the chat log, and the word pictures (emoticons, phrases).
#include <functional>
#include <optional>
#include <string>

#include "table/main_form.h"

namespace table {

enum class WordButton { kEmoticons, kPhrases };

class ChatBar {
 public:
  explicit ChatBar(MainForm& form) : form_(form) {}

  std::string Text() const;
  void SetText(const std::string& text);
  void Clear() { SetText(""); }
  // The text in the box, the caret after it and the focus in the box.
  void EditText(const std::string& text);
  void Focus();

  // A system line (0 upper, 1 lower); a line that does not exist is left alone.
  void ClearSysmsg(int line);
  void AddSysmsg(int line, const std::string& text);
  // The first entry of a system line, none when it is empty.
  std::optional<std::string> FirstSysmsg(int line) const;

  // The lit picture while the mouse is over an enabled unlit word picture; the table's mouse
  // move puts the normal one back.
  void LightWordButton(WordButton button, int litPicture);

  void OnKeyPress(std::function<void(int& key)> handler);
  // True when the box gets the focus, false when it loses it.
  void OnFocusChange(std::function<void(bool focused)> handler);
  // A click on a system line or on the chat label.
  void OnChatLogClick(std::function<void()> handler);
  void OnWordButtonClick(WordButton button, std::function<void()> handler);
  void OnWordButtonHover(WordButton button, std::function<void()> handler);

 private:
  platform::Image& Word(WordButton button);

  MainForm& form_;
};

}  // namespace table
