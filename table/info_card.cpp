/*
 * Shows a player's details in a small borderless window placed beside the seat, and sets the
 * wealth tooltip. Mouse moves wired in the constructor lead to Show, which checks the seat, works
 * out the place, fills the nine labels and shows the window. Form builds that window on demand,
 * and Inf goes through it, so labels can be asked for at any time.
 */
#include "table/info_card.h"

#include <cmath>

#include "table/controls.h"
#include "table/design_art.h"
#include "uikit/number_text.h"

namespace table {
namespace {

constexpr double kWidthTw = 3570, kHeightTw = 5115;
constexpr double kValueLeftTw = 1920, kValueWidthTw = 1020, kValueHeightTw = 225;
// One top per label, in the order Show fills them: name, sex, location, points, title, logins,
// drops, wins, losses.
constexpr double kValueTopsTw[9] = {480, 960, 1440, 1935, 2445, 2955, 3450, 3960, 4440};

}  // namespace

std::optional<std::string> MemberTitle(double memberLevel) {
  static const char* const kTitles[7] = {"非会员",   "初级会员", "高级会员", "白银会员",
                                         "黄金会员", "铂金会员", "钻石会员"};
  for (int k = 0; k < 7; ++k) {
    // Compares a double with whole numbers, so 2 gives the third title while 2.5, -1 or 7 match
    // nothing.
    if (memberLevel == k) return kTitles[k];
  }
  return std::nullopt;
}

CardPlace InfoCardPlace(int seat, double mainLeft, double mainTop, double mainWidth,
                        double mainHeight, double pic1Left, double pic1Top, bool smallScreen) {
  // The own seat's card hangs lower than the others, which share one height at 0.11 of the window.
  if (seat == 0) {
    return {mainLeft + pic1Left, mainTop + pic1Top + (smallScreen ? 0.3 : 0.397) * mainHeight};
  }
  // The nearest whole number, then a third of it with the remainder dropped.
  const auto third = static_cast<int64_t>(std::nearbyint((seat - 1) * mainWidth)) / 3;
  // With a mainWidth of 10000, seat 1 adds 0, seat 2 adds 10000 / 3 = 3333 and seat 3 adds 20000 /
  // 3 = 6666.
  return {mainLeft + pic1Left + static_cast<double>(third), mainTop + pic1Top + 0.11 * mainHeight};
}

struct InfoCard::Window {
  platform::Form form{platform::ScaleMode::Twips};
  platform::ControlArray<platform::Label> Inf{form, 9};
};

InfoCard::InfoCard(MainForm& form, const dispatch::State& dispatch) : f_(form), d_(dispatch) {
  for (auto* labels : {&Ui(f_).Nid, &Ui(f_).Cash, &Ui(f_).Level}) {
    labels->Wire([this](int seat, platform::Label& label) {
      label.MouseMove = [this, seat](int, int, double, double) { Show(seat); };
    });
  }
  Ui(f_).Tou.Wire([this](int seat, platform::Image& portrait) {
    portrait.MouseMove = [this, seat](int, int, double, double) { Show(seat); };
  });
  Ui(f_).Imgwealth.MouseMove = [this](int, int, double, double) { WealthTip(); };
  Ui(f_).lbwealth.MouseMove = [this](int, int, double, double) { WealthTip(); };
}

// Defined here because unique_ptr needs the complete Window type to delete it.
InfoCard::~InfoCard() = default;

platform::Form& InfoCard::Form() {
  if (window_) return window_->form;
  window_ = std::make_unique<Window>();
  platform::Form& w = window_->form;
  w.SetCaption("Information");
  w.SetBorderless(true);
  w.SetShowInTaskbar(false);
  w.SetTakesNoFocus(true);  // a card shown on hover leaves the keys to the table and chat box
  w.Move(0, 0, kWidthTw, kHeightTw);
  w.SetPicture(art::InfoCardBack());
  for (int k = 0; k < 9; ++k) {
    platform::Label& label = window_->Inf[k];
    label.Move(kValueLeftTw, kValueTopsTw[k], kValueWidthTw, kValueHeightTw);
    label.SetCaption("");
    label.SetAutoSize(true);
    label.SetFontSize(12);
    label.SetBackStyle(0);
  }
  return w;
}

// Form runs first because window_ is null until then; k must be 0 to 8.
platform::Label& InfoCard::Inf(int k) {
  Form();
  return window_->Inf[k];
}

// Does not build the window, so asking before first use is cheap and gives false.
bool InfoCard::Visible() const { return window_ && window_->form.Visible(); }

void InfoCard::Hide() {
  if (window_) window_->form.Hide();
}

void InfoCard::Show(int seat) {
  if (seat < 0 || seat >= static_cast<int>(d_.Detail.size())) return;
  const dispatch::PlayerDetail& d = d_.Detail[seat];
  // Tested before Form is called, so hovering over an empty seat does not build the window.
  if (Visible() || d.username.empty()) return;
  platform::Form& card = Form();
  const CardPlace at =
      InfoCardPlace(seat, f_.Left(), f_.Top(), f_.Width(), f_.Height(), Ui(f_).Pic1.Left(),
                    Ui(f_).Pic1.Top(), f_.TableScale().Small());
  card.Move(at.left, at.top);
  Inf(0).SetCaption(d.username);
  Inf(1).SetCaption(d.sex != 0 ? "男" : "女");
  Inf(2).SetCaption(d.location);
  Inf(3).SetCaption(uikit::NumberText(d.points));
  if (const std::optional<std::string> title = MemberTitle(d.memberLevel)) {
    Inf(4).SetCaption(*title);
  }
  Inf(5).SetCaption(std::to_string(d.loginCount));
  Inf(6).SetCaption(std::to_string(d.dropCount));
  Inf(7).SetCaption(std::to_string(d.wins));
  Inf(8).SetCaption(std::to_string(d.losses));
  card.Show();
}

void InfoCard::WealthTip() {
  // At 0 both tooltips keep whatever text they had.
  if (d_.isWealthMutiple == 0) return;
  const std::string tip = "财富加倍 ×" + Ui(f_).lbwealth.Caption();
  Ui(f_).Imgwealth.SetToolTipText(tip);
  // Badge and number each get the tip, since the mouse may rest on either.
  Ui(f_).lbwealth.SetToolTipText(tip);
}

}  // namespace table
