/*
 * Shows the emoticons in pages of eight and reports a click through onPick as the control's index,
 * not as an emoticon number. The window is built at the first call of Form or of a control
 * accessor, while Visible and Hide never build it. ShowPage fills the controls from PickerPageView
 * and records the page and the normal button pictures. The hover handlers share these pictures and
 * keep their own state in the buttons' tags.
 */
#include "social/emoticon_picker.h"

#include "social/chat_art.h"
#include "social/chat_log_window.h"
#include "social/outgoing_chat.h"
#include "uikit/pictures.h"

namespace social {
namespace {

constexpr int kPrevHover = 1094, kNextHover = 1098;
constexpr double kLefts[4] = {280, 1480, 2700, 3900};

bool LoadPicture(int number, platform::PictureHolder& target) {
  return uikit::LoadGifRes(number, "GIF", target) != 0;
}

}  // namespace

// The form comes first because the controls are constructed on it, and members are destroyed in
// reverse order, so the controls go before their form.
struct EmoticonPicker::Window {
  explicit Window(platform::Clock& clock) : form(platform::ScaleMode::Twips, &clock) {}
  platform::Form form;
  platform::ControlArray<uikit::UcAniGif> ucAni_DBQ{form, kPickerControls};
  platform::Image Cmd_Dpp{form};
  platform::Image Cmd_Dnp{form};
  platform::Label Lbl_Dcp{form};
};

EmoticonPicker::EmoticonPicker(platform::Clock& clock) : clock_(clock) {}
// Defined here, where Window is complete, as the unique_ptr needs it to delete the window.
EmoticonPicker::~EmoticonPicker() = default;

platform::Form& EmoticonPicker::Form() {
  if (!window_) Load();
  return window_->form;
}

// The comma runs Form() first for its loading effect, so window_ is set when the right side reads
// it.
uikit::UcAniGif& EmoticonPicker::ucAni_DBQ(int i) { return Form(), window_->ucAni_DBQ[i]; }
platform::Image& EmoticonPicker::Cmd_Dpp() { return Form(), window_->Cmd_Dpp; }
platform::Image& EmoticonPicker::Cmd_Dnp() { return Form(), window_->Cmd_Dnp; }
platform::Label& EmoticonPicker::Lbl_Dcp() { return Form(), window_->Lbl_Dcp; }

bool EmoticonPicker::Visible() const { return window_ && window_->form.Visible(); }

void EmoticonPicker::Hide() {
  if (window_) window_->form.Hide();
}

void EmoticonPicker::Load() {
  window_ = std::make_unique<Window>(clock_);
  Window& w = *window_;
  platform::Form& f = w.form;
  SideWindow(f, "FormBQ", 5235, 3225, art::PickerBackground());
  w.ucAni_DBQ.ForEach([](int i, uikit::UcAniGif& c) {
    // Four columns in two rows: control 5 takes column 1 of the second row, at left 1480 and top
    // 1900.
    c.Move(kLefts[i % 4], i < 4 ? 665 : 1900, 1055, 1080);
    c.SetStretch(uikit::kStretchFill);
  });
  for (platform::Image* b : {&w.Cmd_Dpp, &w.Cmd_Dnp}) {
    b->SetStretch(true);
    b->SetMousePointer(platform::kPointerCustom);
    // Tag "0" means the normal picture is shown, "1" the lit one.
    b->SetTag("0");
  }
  w.Cmd_Dpp.Move(3600, 240, 495, 255);
  w.Cmd_Dnp.Move(4440, 240, 495, 255);
  w.Lbl_Dcp.Move(4200, 300, 175, 255);
  w.Lbl_Dcp.SetAlignment(2);
  w.Lbl_Dcp.SetBackStyle(0);
  w.Lbl_Dcp.SetFont({"宋体", 9, true});
  ShowPage(1);

  w.Cmd_Dpp.Click = [this] { PreviousPage(); };
  w.Cmd_Dnp.Click = [this] { NextPage(); };
  w.ucAni_DBQ.ForEach([this](int i, uikit::UcAniGif& c) {
    c.Click = [this, i] {
      // onPick is looked up at the click, so it may be set after the window has loaded; while it
      // is empty, clicks do nothing.
      if (onPick) onPick(i);
    };
  });
  // Hover: the lit picture over an enabled button; the background puts the normal ones back.
  auto hover = [](platform::Image& button, int lit) {
    return [&button, lit](int, int, double, double) {
      // The tag check loads the lit picture once on entry instead of at every mouse movement.
      if (!button.Enabled() || button.Tag() != "0") return;
      button.SetTag("1");
      LoadPicture(lit, button);
    };
  };
  w.Cmd_Dpp.MouseMove = hover(w.Cmd_Dpp, kPrevHover);
  w.Cmd_Dnp.MouseMove = hover(w.Cmd_Dnp, kNextHover);
  f.MouseMove = [this](int, int, double, double) {
    Window& w = *window_;
    // The picture members are read when the event comes, so a button gets back the picture that
    // suits the page now shown.
    const std::pair<platform::Image*, int> buttons[] = {{&w.Cmd_Dnp, nextPicture_},
                                                        {&w.Cmd_Dpp, prevPicture_}};
    for (const auto& [button, normal] : buttons) {
      if (!button->Enabled() || button->Tag() != "1") continue;
      button->SetTag("0");
      LoadPicture(normal, *button);
    }
  };
}

void EmoticonPicker::NextPage() {
  if (page_ < kPickerPages) ShowPage(page_ + 1);
}

void EmoticonPicker::PreviousPage() {
  if (page_ > 1) ShowPage(page_ - 1);
}

// Clears the eight controls, then loads the page and sets the buttons; the hover flags stay.
void EmoticonPicker::ShowPage(int page) {
  Window& w = *window_;
  w.ucAni_DBQ.ForEach([](int, uikit::UcAniGif& c) { c.ClearAnimatedGIF(); });
  const PickerPage view = PickerPageView(page);
  for (int i = 0; i < kPickerControls; ++i) {
    const int picture = view.pictures[static_cast<size_t>(i)];
    // Picture 0 leaves the control cleared: page 3 holds only numbers 17 and 18, so its other six
    // controls stay empty.
    if (picture != 0) w.ucAni_DBQ[i].LoadAnimatedGIF_Array(uikit::GetGifResBytes(picture, "GIF"));
  }
  page_ = page;
  w.Lbl_Dcp.SetCaption(std::to_string(page));
  prevPicture_ = view.prevPicture;
  nextPicture_ = view.nextPicture;
  w.Cmd_Dpp.SetEnabled(view.prevEnabled);
  LoadPicture(view.prevPicture, w.Cmd_Dpp);
  w.Cmd_Dnp.SetEnabled(view.nextEnabled);
  LoadPicture(view.nextPicture, w.Cmd_Dnp);
}

}  // namespace social
