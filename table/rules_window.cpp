/*
 * Builds two small windows on first use and then keeps them, so later shows reuse the same
 * controls. In RulesWindow, Form is the gate: it runs Load once, and Toggle and the control
 * accessors go through it, while Hide and Visible leave an unloaded window unloaded. Load places
 * the window, reads the text and wires the mouse, with the close button's Tag recording which
 * picture it wears. DialectTip follows the same pattern and writes to a hover note owned by its
 * creator.
 */
#include "table/rules_window.h"

#include "table/design_art.h"
#include "uikit/file_bytes.h"
#include "uikit/gbk.h"
#include "uikit/program_folder.h"

namespace table {
namespace {

constexpr int kClosePicture = 918, kCloseLitPicture = 919;

}  // namespace

struct RulesWindow::Window {
  platform::Form form{platform::ScaleMode::Twips};
  platform::Label Label2{form};
  platform::Image Image_Close{form};
};

RulesWindow::RulesWindow(MainForm& main, std::string programFolder)
    : main_(main), programFolder_(std::move(programFolder)) {}

RulesWindow::~RulesWindow() = default;

platform::Form& RulesWindow::Form() {
  if (!window_) Load();
  return window_->form;
}

// The comma operator runs Form first for its loading effect; on first use window_ is still null
// until then.
platform::Label& RulesWindow::Label2() { return Form(), window_->Label2; }
platform::Image& RulesWindow::Image_Close() { return Form(), window_->Image_Close; }

bool RulesWindow::Visible() const { return window_ && window_->form.Visible(); }

void RulesWindow::Hide() {
  if (window_) window_->form.Hide();
}

void RulesWindow::Toggle() {
  platform::Form& w = Form();
  if (w.Visible()) {
    w.Hide();
  } else {
    w.Show(0, &main_);
  }
}

void RulesWindow::Load() {
  window_ = std::make_unique<Window>();
  Window& w = *window_;
  platform::Form& f = w.form;
  f.SetCaption("规则");
  f.SetBorderless(true);
  f.SetShowInTaskbar(false);
  f.Move(0, 0, 5175, 8055);
  f.SetPicture(art::RulesBack());
  w.Label2.SetBackStyle(0);
  w.Label2.SetFont({"宋体", 9});
  w.Label2.SetWordWrap(true);
  w.Label2.Move(240, 840, 4650, 7020);
  w.Label2.SetCaption("");
  w.Image_Close.SetStretch(true);
  w.Image_Close.Move(4660, 170, 315, 315);
  w.Image_Close.SetMousePointer(platform::kPointerCustom);
  main_.LoadGifRes(kClosePicture, w.Image_Close);

  f.SetWindowState(0);
  // Centred on where the main window stands at load time; Toggle does not centre again. With a
  // main window 15175 wide at left 300, the left edge is (15175 - 5175) / 2 + 300 = 5300.
  f.Move((main_.Width() - f.Width()) / 2 + main_.Left(),
         (main_.Height() - f.Height()) / 2 + main_.Top());
  // The rules, one GBK text taken whole; a missing or unreadable file leaves the area empty.
  if (const std::optional<std::string> bytes =
          uikit::ReadFileBytes(uikit::ProgramPath(programFolder_, "rule.ini"))) {
    w.Label2.SetCaption(uikit::FromGbk(*bytes));
  }
  // Tag 0 means the normal picture and 1 the lit one. It has to start at 0, in step with the
  // picture loaded above, or the first hover would not light the button.
  w.Image_Close.SetTag("0");

  // The tag test lets the picture load once per hover instead of at every mouse move.
  w.Image_Close.MouseMove = [this](int, int, double, double) {
    platform::Image& close = window_->Image_Close;
    if (close.Tag() != "0") return;
    close.SetTag("1");
    main_.LoadGifRes(kCloseLitPicture, close);
  };
  // A move over the form itself is the sign that the pointer has left the button.
  f.MouseMove = [this](int, int, double, double) {
    platform::Image& close = window_->Image_Close;
    if (close.Tag() != "1") return;
    close.SetTag("0");
    main_.LoadGifRes(kClosePicture, close);
  };
  w.Image_Close.Click = [this] { window_->form.Hide(); };
  f.MouseDown = [this](int button, int, double, double) {
    if (button == platform::kLeftButton) window_->form.StartWindowDrag();
  };
}

// Only the reference is kept, so the note has to outlive this object.
DialectTip::DialectTip(int16_t& lastHoverDialect) : lastHoverDialect_(lastHoverDialect) {}

DialectTip::~DialectTip() = default;

platform::Form& DialectTip::Form() {
  if (form_) return *form_;
  form_ = std::make_unique<platform::Form>();
  platform::Form& f = *form_;
  f.SetCaption("frmTiShi");
  f.SetBorderless(true);
  f.SetShowInTaskbar(false);
  f.Move(0, 0, 1725, 390);
  f.SetPicture(art::DialectTip());
  f.MouseMove = [this](int, int, double, double) {
    form_->Hide();
    // Hide leaves the note as it is; the mouse touching the tip also sets it to -1.
    lastHoverDialect_ = -1;
  };
  return f;
}

bool DialectTip::Visible() const { return form_ && form_->Visible(); }

void DialectTip::Hide() {
  if (form_) form_->Hide();
}

}  // namespace table
