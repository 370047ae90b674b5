#pragma once
// VosSet, the settings window: switches for the music and the sound effects with OK and Cancel,
// and three buttons (dialect, table colour, video) that stay disabled. Loaded on first use,
// then shown and hidden; the table window places, shows and hides it.
#include <array>
#include <memory>

#include "platform/forms.h"
#include "social/settings.h"
#include "uikit/pic_ids.h"

namespace social {

class SettingsWindow {
 public:
  SettingsWindow(State& state, platform::Sound& sound, PropCalls& plugin,
                 const uikit::PicIds& picIds);
  ~SettingsWindow();

  // The window, loaded at its first use.
  platform::Form& Form();
  bool Loaded() const { return window_ != nullptr; }

  // The buttons, for tests: Command1(0) OK, Command1(1) Cancel, Command2(0..4) the rows.
  platform::Image& Command1(int i);
  platform::Image& Command2(int i);
  const Settings& Decisions() const { return settings_; }

 private:
  struct Window;
  void Load();
  void ShowPictures();

  Settings settings_;
  const uikit::PicIds& picIds_;
  std::unique_ptr<Window> window_;
  std::array<int, 4> applied_{-1, -1, -1, -1};  // the picture entries the buttons show
};

}  // namespace social
