// The settings window: its buttons, their pictures, and hiding it without OK or Cancel.
#include "social/settings_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/platform/forms_test_util.h"
#include "tests/support/fake_sound.h"
#include "uikit/pictures.h"

namespace social {
namespace {

struct FakeProps : PropCalls {
  bool PropActive() override { return true; }
  void RecState(int16_t kind, bool value) override {
    calls.push_back(std::to_string(kind) + (value ? " on" : " off"));
  }
  std::vector<std::string> calls;
};

class SettingsWindowTest : public ::testing::Test {
 protected:
  SettingsWindowTest() {
    uikit::InitPicIds(ids, 1.0f);
    state.SoundFiles[1] = "m.wav";
  }
  // Whether a button shows the picture of entry k of the dialog button table (same pixels,
  // whatever storage format the control keeps).
  static bool Same(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
  }
  bool Shows(platform::Image& button, int entry) {
    return Same(button.GetPicture(),
                uikit::GetGifResPicture(uikit::PicNumber(ids.DialogButtonPicId[entry]), "GIF"));
  }
  platform::Form& Open() {
    platform::Form& f = window.Form();
    f.Show();
    QCoreApplication::processEvents();
    return f;
  }
  void ClickOn(platform::Image& button) {
    platform::Form& f = window.Form();
    forms_test::Press(f, forms_test::At(button, 10, 10));
    forms_test::Release(f, forms_test::At(button, 10, 10));
    QCoreApplication::processEvents();
  }

  uikit::PicIds ids;
  State state;
  platform::FakeSound sound;
  FakeProps props;
  SettingsWindow window{state, sound, props, ids};
};

TEST_F(SettingsWindowTest, LoadsWithItsButtonsAndPictures) {
  state.soundOn = false;
  platform::Form& f = window.Form();
  EXPECT_EQ(f.Caption(), "音效设置");
  EXPECT_TRUE(f.Borderless());
  EXPECT_FALSE(f.ShowInTaskbar());
  EXPECT_EQ(f.Width(), 222 * 15);
  EXPECT_EQ(f.Height(), 330 * 15);
  EXPECT_EQ(window.Command1(1).Left(), 125);
  EXPECT_EQ(window.Command2(2).Top(), 140.5);
  EXPECT_TRUE(Shows(window.Command1(0), kOkPicture));
  EXPECT_TRUE(Shows(window.Command1(1), kCancelPicture));
  EXPECT_TRUE(Shows(window.Command2(1), kOnPicture));
  EXPECT_TRUE(Shows(window.Command2(2), kOffPicture));
  EXPECT_TRUE(Shows(window.Command2(3), 10));
  EXPECT_TRUE(Shows(window.Command2(4), kOffPicture));
  EXPECT_TRUE(Same(window.Command2(0).GetPicture(), uikit::GetGifResPicture(174, "GIF")));
  for (int i : {0, 3, 4}) EXPECT_FALSE(window.Command2(i).Enabled()) << i;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(window.Command2(i).Visible()) << i;
}

TEST_F(SettingsWindowTest, MusicClickThenCancel) {
  Open();
  ClickOn(window.Command2(1));
  EXPECT_FALSE(state.musicOn);
  EXPECT_TRUE(Shows(window.Command2(1), kOffHover));
  EXPECT_EQ(window.Command2(1).Tag(), "1");

  ClickOn(window.Command1(1));
  EXPECT_FALSE(window.Form().Visible());
  EXPECT_TRUE(state.musicOn);
  EXPECT_TRUE(Shows(window.Command2(1), kOnPicture));
  EXPECT_EQ(sound.calls, (std::vector<std::string>{"StopSound", "PlaySoundFile m.wav loop",
                                                   "SetSoundVolume 3000"}));
}

TEST_F(SettingsWindowTest, ToggleHideReopenCancel) {
  platform::Form& f = Open();
  ClickOn(window.Command2(2));
  EXPECT_FALSE(state.soundOn);
  f.Hide();  // the settings button or a click on the table: neither OK nor Cancel
  Open();
  EXPECT_TRUE(Shows(window.Command2(2), kOffHover));
  ClickOn(window.Command1(1));
  EXPECT_TRUE(state.soundOn);
  EXPECT_EQ(props.calls, (std::vector<std::string>{"1 off", "1 on"}));
}

TEST_F(SettingsWindowTest, HoverLightsAndTheBackgroundPutsBack) {
  platform::Form& f = Open();
  forms_test::MoveTo(f, forms_test::At(window.Command1(0), 10, 10));
  QCoreApplication::processEvents();
  EXPECT_TRUE(Shows(window.Command1(0), kOkHover));
  EXPECT_EQ(window.Command1(0).Tag(), "1");
  forms_test::MoveTo(f, QPoint(5, 5));
  QCoreApplication::processEvents();
  EXPECT_TRUE(Shows(window.Command1(0), kOkPicture));
  EXPECT_EQ(window.Command1(0).Tag(), "0");
}

TEST_F(SettingsWindowTest, DisabledButtonsIgnoreClicksAndHover) {
  platform::Form& f = Open();
  const platform::Picture before[3] = {window.Command2(0).GetPicture(),
                                       window.Command2(3).GetPicture(),
                                       window.Command2(4).GetPicture()};
  int clicks = 0;
  for (int i : {0, 3, 4}) window.Command2(i).Click = [&] { ++clicks; };
  for (int i : {0, 3, 4}) {
    forms_test::MoveTo(f, forms_test::At(window.Command2(i), 10, 10));
    ClickOn(window.Command2(i));
  }
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(window.Command2(0).GetPicture(), before[0]);
  EXPECT_EQ(window.Command2(3).GetPicture(), before[1]);
  EXPECT_EQ(window.Command2(4).GetPicture(), before[2]);
  EXPECT_TRUE(state.musicOn && state.soundOn);
  EXPECT_TRUE(sound.calls.empty());
  EXPECT_TRUE(f.Visible());
}

}  // namespace
}  // namespace social
