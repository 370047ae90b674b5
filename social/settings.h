#pragma once
// The settings window's decisions: the music and effects switches, OK and Cancel, and the
// pictures of its four usable buttons. A change takes effect at once; Cancel undoes every switch
// changed since the last OK or Cancel.
#include <array>
#include <string>

#include "platform/sound.h"
#include "social/prop_calls.h"
#include "social/state.h"

namespace social {

// The usable buttons: Command1(0) OK, Command1(1) Cancel, Command2(1) music, Command2(2) effects.
enum SettingsButton { kSettingsOk, kSettingsCancel, kSettingsMusic, kSettingsEffects };

// Entries of the dialog button pictures (DialogButtonPicId).
inline constexpr int kOkPicture = 0, kOkHover = 1, kCancelPicture = 2, kCancelHover = 3;
inline constexpr int kOnPicture = 4, kOnHover = 5, kOffPicture = 6, kOffHover = 7;

class Settings {
 public:
  Settings(State& state, platform::Sound& sound, PropCalls& plugin)
      : s_(state), sound_(sound), plugin_(plugin) {}

  // The window's load: every Tag "0", nothing changed, the switches' pictures after the
  // switches as they are now.
  void Load();
  // A click on switch button 1 (music) or 2 (effects).
  void Toggle(int button);
  // A click on OK (true) or Cancel (false), after the window has hidden itself.
  void Close(bool ok);
  // The mouse over a usable button, or over the window's background.
  void Hover(SettingsButton button);
  void HoverBackground();

  // The picture entry each usable button shows, by SettingsButton.
  const std::array<int, 4>& Shown() const { return shown_; }
  // "1" while a button shows its hover picture.
  const std::array<std::string, 4>& Tags() const { return tag_; }
  // switchChanged(0..4): the switch was changed since the last OK or Cancel.
  const std::array<bool, 5>& switchChanged() const { return switchChanged_; }

 private:
  int SwitchPicture(bool on, bool hover) const;
  void SetMusic(bool on, bool hover);
  void SetEffects(bool on, bool hover);

  State& s_;
  platform::Sound& sound_;
  PropCalls& plugin_;
  std::array<int, 4> shown_{kOkPicture, kCancelPicture, kOnPicture, kOnPicture};
  std::array<std::string, 4> tag_{"0", "0", "0", "0"};
  std::array<bool, 5> switchChanged_{};
};

}  // namespace social
