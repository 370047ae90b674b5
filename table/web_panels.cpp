#include "table/web_panels.h"

#include <array>

#include "table/controls.h"
#include "table/table_animation.h"

namespace table {
namespace {

constexpr int kShuffleCaptionMs = 300;
// The seat-shuffle screen's caption, a dot more each step.
constexpr std::array<const char*, 4> kShuffleCaptions = {
    "正在随机换座中..", "正在随机换座中...", "正在随机换座中....", "正在随机换座中....."};

}  // namespace

WebPanels::WebPanels(MainForm& form, State& state) : f_(form), t_(state) {
  Ui(f_).WebBrowser1.DocumentComplete = [this](const std::string&) { AdComplete(); };
  Ui(f_).WebBrowser1.NavigateError = [this](const std::string&, int) {
    Ui(f_).WebBrowser1.SetVisible(false);
    t_.adNavError = true;
  };
  Ui(f_).WebBrowser2.DocumentComplete = [this](const std::string&) { ShuffleComplete(); };
  Ui(f_).WebBrowser2.NavigateError = [this](const std::string&, int) {
    Ui(f_).WebBrowser2.SetVisible(false);
    t_.shufflePageError = true;
  };
  Ui(f_).TimerShuffle.OnTimer = [this] { ShuffleTick(); };
  Ui(f_).Timer_ani.OnTimer = [this] { TableAnimation(f_).Step(); };
}

void WebPanels::ShowAdPage(const std::string& url) {
  platform::WebBrowser& panel = Ui(f_).WebBrowser1;
  panel.Navigate(url);
  panel.Move(platform::ScreenWidthTwips() / platform::kTwipsPerPixel,
             platform::ScreenHeightTwips() / platform::kTwipsPerPixel);
  panel.SetVisible(true);
}

// After a failed navigation the panel stays hidden for the rest of the run.
void WebPanels::AdComplete() {
  if (t_.adNavError) return;
  platform::WebBrowser& panel = Ui(f_).WebBrowser1;
  panel.Move(Ui(f_).Bird.Left(), Ui(f_).Bird.Top());
  panel.SetVisible(true);
  panel.ZOrder(0);
}

void WebPanels::PlaceShuffleScreen() {
  const double s = f_.TableScale().y;
  platform::Image& bar = Ui(f_).ImgShuffle;
  bar.Move(Ui(f_).Imgwealth.Left() + Ui(f_).Imgwealth.Width() + 16 * s, 380 * s);
  Ui(f_).LblShuffle.Move(bar.Left(), bar.Top() + 6 * s);
  Ui(f_).WebBrowser2.Move(bar.Left(), bar.Top() + bar.Height(), bar.Width(), 2 * bar.Height());
}

void WebPanels::RaiseShuffleScreen() {
  Ui(f_).ImgShuffle.SetVisible(true);
  Ui(f_).ImgShuffle.ZOrder(0);
  Ui(f_).LblShuffle.SetVisible(true);
  Ui(f_).LblShuffle.ZOrder(0);
  Ui(f_).TimerShuffle.SetInterval(kShuffleCaptionMs);
  Ui(f_).TimerShuffle.SetEnabled(true);
  t_.shuffleStep = 0;
  Ui(f_).LblShuffle.SetCaption(kShuffleCaptions[0]);
  t_.shufflePending = false;
  t_.shuffleShown = true;
  // The page shows once it has loaded (ShuffleComplete).
  Ui(f_).WebBrowser2.Navigate(t_.shufflePageUrl);
}

void WebPanels::ResetShuffleScreen() {
  TakeDownShuffleScreen();
  t_.shuffleStep = 0;
}

void WebPanels::TakeDownShuffleScreen() {
  Ui(f_).TimerShuffle.SetEnabled(false);
  Ui(f_).ImgShuffle.SetVisible(false);
  Ui(f_).LblShuffle.SetVisible(false);
  Ui(f_).WebBrowser2.SetVisible(false);
  t_.shufflePending = false;
  t_.shuffleShown = false;
}

void WebPanels::HidePages() {
  TableControls& ui = Ui(f_);
  ui.WebBrowser1.SetVisible(false);
  ui.WebBrowser2.SetVisible(false);
}

// A page that completes after the screen went down stays hidden.
void WebPanels::ShuffleComplete() {
  platform::WebBrowser& panel = Ui(f_).WebBrowser2;
  if (t_.shufflePageError || !t_.shuffleShown) {
    panel.SetVisible(false);
    return;
  }
  panel.ZOrder(0);
  panel.SetVisible(true);
}

void WebPanels::ShuffleTick() {
  if (t_.shuffleStep < 0 || t_.shuffleStep >= static_cast<int>(kShuffleCaptions.size())) {
    t_.shuffleStep = 0;
  }
  Ui(f_).LblShuffle.SetCaption(kShuffleCaptions[t_.shuffleStep]);
  if (++t_.shuffleStep > 3) t_.shuffleStep = 0;
}

}  // namespace table
