// The settings window's decisions: switches, OK, Cancel, hover pictures, and what reaches the
// sound layer and the props plug-in.
#include "social/settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/support/fake_sound.h"

namespace social {
namespace {

using Calls = std::vector<std::string>;

// The props plug-in: records its rec_state calls.
struct FakeProps : PropCalls {
  // Asked by the settings before they report, so a case can switch the plug-in off midway through
  // its actions.
  bool PropActive() override { return active; }
  void RecState(int16_t kind, bool value) override {
    calls.push_back("rec_state " + std::to_string(kind) + " " + (value ? "on" : "off"));
  }
  bool active = true;
  Calls calls;
};

// Members are constructed in the order of declaration, so settings has to stay below the three
// objects it is built from.
struct Env {
  State state;
  platform::FakeSound sound;
  FakeProps props;
  Settings settings{state, sound, props};
  Env() {
    // The music file's name has to be set before a case switches the music on again, since it is
    // part of the call that kMusic expects.
    state.SoundFiles[1] = "m.wav";
    settings.Load();
  }
};

const std::string kMusic = "PlaySoundFile m.wav loop";

// The two bools are the switches after the actions; sound and props list every call in order, so
// an empty list means that none was made. The pictures stand in the same order as the button
// indexes.
struct Case {
  const char* name;
  std::function<void(Env&)> act;
  bool musicOn, soundOn;
  Calls sound, props;
  std::array<int, 4> shown;  // OK, Cancel, music, effects
};

// Button 1 switches the music and 2 the effects, and both switches start on. A click leaves its
// button with the lit picture of the new state, while a switch undone by Cancel gets the plain
// one. So the last two numbers also tell whether Cancel had anything to do.
const Case kCases[] = {
    {"music off: stops the music, shows off lit",
     [](Env& e) { e.settings.Toggle(1); },
     false,
     true,
     {"StopSound"},
     {},
     {kOkPicture, kCancelPicture, kOffHover, kOnPicture}},
    {"music off then Cancel: the music starts again, the button shows on",
     [](Env& e) {
       e.settings.Toggle(1);
       e.settings.Close(false);
     },
     true,
     true,
     {"StopSound", kMusic, "SetSoundVolume 3000"},
     {},
     {kOkPicture, kCancelPicture, kOnPicture, kOnPicture}},
    {"music toggled twice then Cancel: nothing undone, the restarted music plays on",
     [](Env& e) {
       // Two toggles bring the switch back to where it started, so Cancel finds no difference: the
       // restart in the expected calls comes from the second toggle, and the button stays lit.
       e.settings.Toggle(1);
       e.settings.Toggle(1);
       e.settings.Close(false);
     },
     true,
     true,
     {"StopSound", kMusic, "SetSoundVolume 3000"},
     {},
     {kOkPicture, kCancelPicture, kOnHover, kOnPicture}},
    {"effects off then OK: they stay off",
     [](Env& e) {
       e.settings.Toggle(2);
       // OK makes the current switches the ones a later Cancel returns to. Without that, the
       // second Close would turn the effects on and report once more.
       e.settings.Close(true);
       e.settings.Close(false);  // a later Cancel has nothing left to undo
     },
     true,
     false,
     {},
     {"rec_state 1 off"},
     {kOkPicture, kCancelPicture, kOnPicture, kOffHover}},
    {"effects off then Cancel: they come back on",
     [](Env& e) {
       e.settings.Toggle(2);
       e.settings.Close(false);
     },
     true,
     true,
     {},
     {"rec_state 1 off", "rec_state 1 on"},
     {kOkPicture, kCancelPicture, kOnPicture, kOnPicture}},
    {"each effects toggle and the Cancel that undoes one report once",
     [](Env& e) {
       // Three toggles end at off, which differs from the start, so Cancel adds a single change of
       // its own: four reports in all, not one for each toggle undone.
       e.settings.Toggle(2);
       e.settings.Toggle(2);
       e.settings.Toggle(2);
       e.settings.Close(false);
     },
     true,
     true,
     {},
     {"rec_state 1 off", "rec_state 1 on", "rec_state 1 off", "rec_state 1 on"},
     {kOkPicture, kCancelPicture, kOnPicture, kOnPicture}},
    {"without an active plug-in nothing is reported",
     [](Env& e) {
       // The switches still change and are still undone; only the reports are left out.
       e.props.active = false;
       e.settings.Toggle(2);
       e.settings.Close(false);
     },
     true,
     true,
     {},
     {},
     {kOkPicture, kCancelPicture, kOnPicture, kOnPicture}},
    {"Cancel undoes both switches, music first",
     [](Env& e) {
       e.settings.Toggle(2);
       e.settings.Toggle(1);
       e.settings.Close(false);
     },
     true,
     true,
     {"StopSound", kMusic, "SetSoundVolume 3000"},
     {"rec_state 1 off", "rec_state 1 on"},
     {kOkPicture, kCancelPicture, kOnPicture, kOnPicture}},
    {"other button numbers do nothing",
     [](Env& e) {
       e.settings.Toggle(0);
       e.settings.Toggle(3);
     },
     true,
     true,
     {},
     {},
     {kOkPicture, kCancelPicture, kOnPicture, kOnPicture}},
};

TEST(Settings, SwitchesOkAndCancel) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The switches and recorded calls live in Env, so every case starts from a new one.
    Env e;
    c.act(e);
    EXPECT_EQ(e.state.musicOn, c.musicOn);
    EXPECT_EQ(e.state.soundOn, c.soundOn);
    EXPECT_EQ(e.sound.calls, c.sound);
    EXPECT_EQ(e.props.calls, c.props);
    EXPECT_EQ(e.settings.Shown(), c.shown);
  }
}

// Load only brings the pictures into line with the switches: with the music turned off in the
// state, it shows the off picture but makes no call to the sound layer.
TEST(Settings, LoadShowsTheSwitchesAsTheyAre) {
  Env e;
  e.state.musicOn = false;
  e.settings.Load();
  EXPECT_EQ(e.settings.Shown(), (std::array{kOkPicture, kCancelPicture, kOffPicture, kOnPicture}));
  EXPECT_EQ(e.settings.Tags(), (std::array<std::string, 4>{"0", "0", "0", "0"}));
  EXPECT_TRUE(e.sound.calls.empty());
}

// A tag of 1 marks a lit button. Moving from OK to the effects button leaves OK lit, since
// hovering one button does not reset the others; only the background puts them all back. The lit
// picture follows the switch, hence the off variant for the effects.
TEST(Settings, HoverLightsAButtonOnceAndTheBackgroundPutsItBack) {
  Env e;
  e.state.soundOn = false;
  e.settings.Load();
  e.settings.Hover(kSettingsOk);
  e.settings.Hover(kSettingsEffects);
  EXPECT_EQ(e.settings.Shown(), (std::array{kOkHover, kCancelPicture, kOnPicture, kOffHover}));
  EXPECT_EQ(e.settings.Tags(), (std::array<std::string, 4>{"1", "0", "0", "1"}));

  e.settings.HoverBackground();
  EXPECT_EQ(e.settings.Shown(), (std::array{kOkPicture, kCancelPicture, kOnPicture, kOffPicture}));
  EXPECT_EQ(e.settings.Tags(), (std::array<std::string, 4>{"0", "0", "0", "0"}));
}

// The click itself sets the tag, and OK does not clear it. The background then restores the plain
// picture for the switch as it now stands, off, not the one shown before the click.
TEST(Settings, AToggledSwitchKeepsItsTagUntilTheBackgroundIsHovered) {
  Env e;
  e.settings.Toggle(1);
  e.settings.Close(true);
  // Lit by the click: hovering it again changes nothing.
  e.settings.Hover(kSettingsMusic);
  EXPECT_EQ(e.settings.Shown()[kSettingsMusic], kOffHover);
  e.settings.HoverBackground();
  EXPECT_EQ(e.settings.Shown()[kSettingsMusic], kOffPicture);
  EXPECT_EQ(e.settings.Tags()[kSettingsMusic], "0");
}

}  // namespace
}  // namespace social
