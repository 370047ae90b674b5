/*
 * Keeps the music and effects switches in the shared State and works out which picture each of
 * four buttons shows, without touching a window. Toggle applies a change at once and flips its
 * mark in switchChanged_, which Close reads to undo it. A tag of "1" makes Hover skip a button
 * already handled and tells HoverBackground which pictures to put back.
 */
#include "social/settings.h"

#include "social/sound_files.h"

namespace social {

void Settings::Load() {
  tag_.fill("0");
  switchChanged_.fill(false);
  shown_ = {kOkPicture, kCancelPicture, SwitchPicture(s_.musicOn, false),
            SwitchPicture(s_.soundOn, false)};
}

int Settings::SwitchPicture(bool on, bool hover) const {
  if (on) return hover ? kOnHover : kOnPicture;
  return hover ? kOffHover : kOffPicture;
}

// The music starts again from its beginning, looping, at full volume.
void Settings::SetMusic(bool on, bool hover) {
  s_.musicOn = on;
  if (on) {
    sound_.PlaySoundFile(s_.SoundFiles[kMusicEntry], true);
    sound_.SetSoundVolume(3000);
  } else {
    sound_.StopSound();
  }
  shown_[kSettingsMusic] = SwitchPicture(on, hover);
}

void Settings::SetEffects(bool on, bool hover) {
  s_.soundOn = on;
  shown_[kSettingsEffects] = SwitchPicture(on, hover);
  // The plug-in may be called only while active; it gets the value just stored.
  if (plugin_.PropActive()) plugin_.RecState(1, s_.soundOn);
}

void Settings::Toggle(int button) {
  if (button != 1 && button != 2) return;
  // Flipped, not set: after two clicks the switch is back where it began and the mark is false, so
  // Cancel leaves it alone.
  switchChanged_[button] = !switchChanged_[button];
  if (button == 1) {
    tag_[kSettingsMusic] = "1";
    SetMusic(!s_.musicOn, true);
  } else {
    tag_[kSettingsEffects] = "1";
    SetEffects(!s_.soundOn, true);
  }
}

void Settings::Close(bool ok) {
  if (ok) {
    shown_[kSettingsOk] = kOkPicture;
  } else {
    shown_[kSettingsCancel] = kCancelPicture;
    // A set mark means an odd number of clicks, so one more flip restores the old value.
    if (switchChanged_[1]) SetMusic(!s_.musicOn, false);
    if (switchChanged_[2]) SetEffects(!s_.soundOn, false);
  }
  for (int i = 0; i <= 3; ++i) switchChanged_[i] = false;
}

void Settings::Hover(SettingsButton button) {
  if (tag_[button] != "0") return;
  tag_[button] = "1";
  switch (button) {
    case kSettingsOk:
      shown_[button] = kOkHover;
      break;
    case kSettingsCancel:
      shown_[button] = kCancelHover;
      break;
    case kSettingsMusic:
      shown_[button] = SwitchPicture(s_.musicOn, true);
      break;
    case kSettingsEffects:
      shown_[button] = SwitchPicture(s_.soundOn, true);
      break;
  }
}

void Settings::HoverBackground() {
  const std::array<int, 4> normal{kOkPicture, kCancelPicture, SwitchPicture(s_.musicOn, false),
                                  SwitchPicture(s_.soundOn, false)};
  for (int b = 0; b < 4; ++b) {
    if (tag_[b] != "1") continue;
    tag_[b] = "0";
    shown_[b] = normal[b];
  }
}

}  // namespace social
