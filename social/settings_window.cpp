/*
 * Builds a fixed-size window with two buttons at the bottom and five in a column, and ties its
 * mouse events to a Settings object. Each handler runs one step of Settings and then ShowPictures,
 * which copies the resulting tags and pictures to the buttons, so the widgets decide nothing
 * themselves. Form() loads the window once, and the button accessors go through it.
 */
#include "social/settings_window.h"

#include <QPainter>

#include "uikit/pictures.h"

namespace social {
namespace {

constexpr int kWidth = 222, kHeight = 330;
constexpr double kButtonLeft = 136, kButtonWidth = 65, kButtonHeight = 30;
// Labels and buttons both take their tops from here, so a row moves as one.
constexpr double kRowTops[5] = {57, 98.5, 140.5, 182.5, 225.5};
constexpr int kDialectPicture = 174;   // 普通话
constexpr int kTableColourEntry = 10;  // 绿底

// The background: the title and the row labels beside the five buttons.
QImage Background() {
  QImage img(kWidth, kHeight, QImage::Format_ARGB32);
  QPainter p(&img);
  p.fillRect(img.rect(), QColor(36, 78, 52));
  p.setPen(QPen(QColor(214, 186, 104), 3));
  p.drawRect(img.rect().adjusted(1, 1, -2, -2));
  p.setPen(QColor(255, 236, 160));
  p.setFont(platform::ToQFont({"宋体", 14, true}));
  p.drawText(QRect(0, 10, kWidth, 34), Qt::AlignCenter, "游戏设置");
  p.setPen(QColor(240, 240, 220));
  p.setFont(platform::ToQFont({"宋体", 11}));
  const char* labels[5] = {"特色方言", "背景音乐", "系统声音", "牌桌颜色", "视频功能"};
  for (int i = 0; i < 5; ++i) {
    p.drawText(QRectF(22, kRowTops[i], 104, kButtonHeight), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromUtf8(labels[i]));
  }
  return img;
}

}  // namespace

struct SettingsWindow::Window {
  platform::Form form{platform::ScaleMode::Pixels};
  platform::ControlArray<platform::Image> Command1{form, 2};
  platform::ControlArray<platform::Image> Command2{form, 1};
};

SettingsWindow::SettingsWindow(State& state, platform::Sound& sound, PropCalls& plugin,
                               const uikit::PicIds& picIds)
    : settings_(state, sound, plugin), picIds_(picIds) {}

SettingsWindow::~SettingsWindow() = default;

platform::Form& SettingsWindow::Form() {
  if (!window_) Load();
  return window_->form;
}

platform::Image& SettingsWindow::Command1(int i) { return Form(), window_->Command1[i]; }
platform::Image& SettingsWindow::Command2(int i) { return Form(), window_->Command2[i]; }

void SettingsWindow::Load() {
  window_ = std::make_unique<Window>();
  Window& w = *window_;
  platform::Form& f = w.form;
  f.SetCaption("音效设置");
  f.SetBorderless(true);
  f.SetShowInTaskbar(false);
  // The form is sized in twips, while the controls on it are placed in pixels.
  f.Move(0, 0, kWidth * platform::kTwipsPerPixel, kHeight * platform::kTwipsPerPixel);
  f.SetPicture(Background());

  w.Command1[0].Move(34, 280, kButtonWidth, kButtonHeight);
  // The gap is 0.4 of a button: 34 + 1.4 * 65 puts this one at 125, 26 pixels beyond the first
  // one's right edge at 99.
  w.Command1[1].Move(34 + 1.4 * kButtonWidth, 280, kButtonWidth, kButtonHeight);
  w.Command2[0].Move(kButtonLeft, kRowTops[0], kButtonWidth, kButtonHeight);
  for (int i = 1; i <= 4; ++i) {
    w.Command2.Load(i);
    w.Command2[i].Move(kButtonLeft, kRowTops[i], kButtonWidth, kButtonHeight);
    w.Command2[i].SetVisible(true);
  }
  w.Command1.ForEach([](int, platform::Image& b) { b.SetStretch(true); });
  w.Command2.ForEach([](int, platform::Image& b) {
    b.SetStretch(true);
    b.SetTag("0");
  });

  // Must come before ShowPictures, which reads the pictures and tags that this call sets from the
  // current switches.
  settings_.Load();
  uikit::LoadGifRes(kDialectPicture, "GIF", w.Command2[0]);
  uikit::LoadGifRes(uikit::PicNumber(picIds_.DialogButtonPicId[kTableColourEntry]), "GIF",
                    w.Command2[3]);
  uikit::LoadGifRes(uikit::PicNumber(picIds_.DialogButtonPicId[kOffPicture]), "GIF", w.Command2[4]);
  // These three rows get no handler and keep the pictures loaded above, as ShowPictures leaves
  // them out.
  for (int i : {0, 3, 4}) w.Command2[i].SetEnabled(false);
  ShowPictures();

  // Wraps a step so that the pictures are refreshed after it. The step is captured by value
  // because the handler outlives this call.
  auto after = [this](auto&& step) {
    return [this, step] {
      step();
      ShowPictures();
    };
  };
  w.Command2[1].Click = after([this] { settings_.Toggle(1); });
  w.Command2[2].Click = after([this] { settings_.Toggle(2); });
  w.Command1[0].Click = after([this] {
    // Hidden before Close runs, which is the order Settings expects.
    window_->form.Hide();
    settings_.Close(true);
  });
  w.Command1[1].Click = after([this] {
    window_->form.Hide();
    settings_.Close(false);
  });
  auto hover = [this, after](SettingsButton b) {
    auto step = after([this, b] { settings_.Hover(b); });
    return [step](int, int, double, double) { step(); };
  };
  w.Command1[0].MouseMove = hover(kSettingsOk);
  w.Command1[1].MouseMove = hover(kSettingsCancel);
  w.Command2[1].MouseMove = hover(kSettingsMusic);
  w.Command2[2].MouseMove = hover(kSettingsEffects);
  auto background = after([this] { settings_.HoverBackground(); });
  f.MouseMove = [background](int, int, double, double) { background(); };
}

// Each usable button shows the picture its decision names; the Tags follow the decisions.
void SettingsWindow::ShowPictures() {
  Window& w = *window_;
  platform::Image* buttons[4] = {&w.Command1[0], &w.Command1[1], &w.Command2[1], &w.Command2[2]};
  for (int b = 0; b < 4; ++b) {
    buttons[b]->SetTag(settings_.Tags()[b]);
    const int entry = settings_.Shown()[b];
    // Mouse moves come often, so a picture is loaded again only when its entry changes. applied_
    // starts at -1, which no entry equals, so the first call loads all four.
    if (entry == applied_[b]) continue;
    applied_[b] = entry;
    uikit::LoadGifRes(uikit::PicNumber(picIds_.DialogButtonPicId[entry]), "GIF", *buttons[b]);
  }
}

}  // namespace social
