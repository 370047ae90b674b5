/*
 * Shows what each of four seats says in a picture-shaped bubble that fades, either as a small
 * window of its own or as an overlay on the table. NewSpeakBox builds a seat's box and has to come
 * first, since showMe and Show do nothing without one. showMe sets the text and starts the fade,
 * Show makes the bubble visible, and a timer drives FadeTick until the fade ends and the bubble is
 * put away.
 */
#include "social/speech_bubbles.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>

#include "social/chat_art.h"
#include "table/surface.h"

namespace social {
namespace {

constexpr double kTw = platform::kTwipsPerPixel;
constexpr int kFadeTimerMs = 15;  // below a step of the fade's clock (15.625 ms)

// Where the label stands inside the bubble, in twips before the scale.
constexpr double kLabelLeft[4] = {260, 510, 450, 450};
constexpr double kLabelTop[4] = {190, 665, 620, 580};

// The top of the bubbles of the seats beside the table, in twips on the screen.
double SideBubbleTop(table::MainForm& table, double sy) {
  const table::Surface surface(table);
  return surface.ScreenOrigin().top + 0.11 * surface.Height() + 80 * sy;
}

}  // namespace

// Builds the visible area from runs of pixels that differ from the top left pixel, which serves as
// the transparent colour. A row K K A A A K, with K that colour, gives one rectangle at x 2, 3
// wide and 1 high. A null picture gives an empty region, as it has no pixel to read.
QRegion BubbleShape(const QImage& picture) {
  QRegion region;
  if (picture.isNull()) return region;
  const QRgb key = picture.pixel(0, 0);
  for (int y = 0; y < picture.height(); ++y) {
    int x = 0;
    while (x < picture.width()) {
      if (picture.pixel(x, y) == key) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < picture.width() && picture.pixel(x, y) != key) ++x;
      region += QRect(first, y, x - first, 1);
    }
  }
  return region;
}

// Wayland does not let a client place its own top-level windows on the screen, so there the
// bubbles are overlays inside the table.
SpeechBubbles::Mode SpeechBubbles::DefaultMode() {
  return QGuiApplication::platformName().startsWith("wayland") ? Mode::kOverlays : Mode::kWindows;
}

// One seat's bubble. Either window or overlay is set, by the mode, and body() and container() hide
// which. Members are destroyed in reverse order, so the label goes before the window or overlay
// that carries it.
struct SpeechBubbles::Box {
  std::unique_ptr<platform::Form> window;
  std::unique_ptr<platform::PictureBox> overlay;
  QGraphicsOpacityEffect* effect = nullptr;  // the overlay's, owned by its widget
  std::unique_ptr<platform::Label> labPhrase;
  std::unique_ptr<platform::Timer> tmrFadeIn;
  BubbleFade fade;
  std::string tag;
  int opacity = 255;

  platform::Control& body() {
    if (window) return *window;
    return *overlay;
  }
  platform::Container& container() {
    if (window) return *window;
    return *overlay;
  }
};

SpeechBubbles::SpeechBubbles(table::MainForm& table, Mode mode) : table_(table), mode_(mode) {}

SpeechBubbles::~SpeechBubbles() = default;

void SpeechBubbles::Place(Box& box, double leftTw, double topTw) {
  if (box.window) {
    box.window->Move(leftTw, topTw);
    return;
  }
  // An overlay stands where the window would, in pixels of the table picture.
  const table::Point origin = table::Surface(table_).ScreenOrigin();
  box.overlay->Move((leftTw - origin.left) / kTw, (topTw - origin.top) / kTw);
}

// A value out of range changes nothing and returns false. The window takes 0 to 255 and the effect
// 0 to 1, so 51 becomes 0.2 there.
bool SpeechBubbles::SetFormAlpha(Box& box, int opacity) {
  if (opacity < 0 || opacity > 255) return false;
  if (box.window) {
    box.window->SetOpacity(opacity);
  } else {
    box.effect->setOpacity(opacity / 255.0);
  }
  box.opacity = opacity;
  return true;
}

void SpeechBubbles::SetTopMost(Box& box, bool topMost) {
  if (box.window) {
    box.window->SetTopMost(topMost);
  } else if (topMost) {
    box.overlay->ZOrder(0);
  }
}

void SpeechBubbles::NewSpeakBox(int seat) {
  if (seat < 0 || seat > 3 || boxes_[static_cast<size_t>(seat)]) return;
  auto box = std::make_unique<Box>();
  Box& b = *box;
  const QImage picture = art::BubblePicture(seat);
  if (mode_ == Mode::kWindows) {
    b.window =
        std::make_unique<platform::Form>(platform::ScaleMode::Twips, &table_.OwnTimerClock());
    b.window->SetCaption("speakbox");
    b.window->SetBorderless(true);
    b.window->SetShowInTaskbar(false);
    b.window->SetTakesNoFocus(true);
    b.window->SetPicture(picture);
  } else {
    b.overlay = std::make_unique<platform::PictureBox>(table::Surface(table_).Host(),
                                                       platform::ScaleMode::Twips);
    b.overlay->SetVisible(false);
    b.overlay->SetPicture(picture);
    b.effect = new QGraphicsOpacityEffect(b.overlay->Widget());
    b.effect->setOpacity(1.0);
    b.overlay->Widget()->setGraphicsEffect(b.effect);
  }
  b.tag = "speak" + std::to_string(seat);
  platform::Control& body = b.body();
  // The body's units may differ between the two modes; this factor gives it the picture's pixel
  // size in both, so the region fits.
  const double upp = body.GeometryUnitsPerPixel();
  body.SetWidth(picture.width() * upp);
  body.SetHeight(picture.height() * upp);
  // Shaped once, from the picture: the window is only where the bubble is.
  body.SetRegion(BubbleShape(picture));

  const double sx = table_.TableScale().x, sy = table_.TableScale().y;
  b.labPhrase = std::make_unique<platform::Label>(b.container());
  b.labPhrase->SetFont({"宋体", 10.5});
  b.labPhrase->SetBackStyle(0);
  b.labPhrase->SetWordWrap(true);
  // The label's corner follows the table's scale while its size stays fixed: at a scale of 0.8,
  // seat 0 has it at 208, 152.
  b.labPhrase->Move(kLabelLeft[seat] * sx, kLabelTop[seat] * sy, 2100, 750);
  b.labPhrase->SetCaption("  ");
  b.tmrFadeIn = std::make_unique<platform::Timer>(table_.OwnTimerClock());
  b.tmrFadeIn->SetInterval(kFadeTimerMs);
  b.tmrFadeIn->OnTimer = [this, seat] { FadeTick(seat); };

  const double width = picture.width() * kTw;
  const double t = SideBubbleTop(table_, sy);
  const double lefts[4] = {-width, -width - 400 * sy, table_.Left() + 6150 * sx,
                           table_.Left() + 11175 * sx - 400 * sy};
  const double top = seat == 0 ? table_.Top() + 8550 * sy : t;
  // Moving the pointer leaves the Box itself in place, so b stays valid below.
  boxes_[static_cast<size_t>(seat)] = std::move(box);
  Place(b, lefts[seat], top);
  SetTopMost(b, true);
  body.SetVisible(true);
}

// The box is picked by which, its place by seat; a seat outside 0 to 3 leaves the bubble where it
// is. The bubble is not made visible here, as that is left to Show.
void SpeechBubbles::showMe(int which, int seat, const std::string& phrase, int16_t perc,
                           int16_t fadeIn, int16_t fadeOut, int16_t showTime) {
  if (which < 0 || which > 3 || !boxes_[static_cast<size_t>(which)]) return;
  Box& b = *boxes_[static_cast<size_t>(which)];
  if (seat >= 0 && seat <= 3) {
    const double sx = table_.TableScale().x, sy = table_.TableScale().y;
    const double t = SideBubbleTop(table_, sy);
    const double lefts[4] = {table_.Left() + 1500 * sx, table_.Left() + 1050 * sx - 400 * sx,
                             table_.Left() + 6150 * sx, table_.Left() + 11175 * sx - 400 * sx};
    Place(b, lefts[seat], seat == 0 ? table_.Top() + 8550 * sy : t);
  }
  b.labPhrase->SetCaption(phrase);
  // The start time comes from the clock that FadeTick reads, so the steps due are counted from
  // this call.
  b.fade.Start(perc, fadeIn, fadeOut, showTime, table_.OwnTimerClock().TickMs());
  b.tmrFadeIn->SetEnabled(true);
}

void SpeechBubbles::Show(int seat) {
  if (seat < 0 || seat > 3 || !boxes_[static_cast<size_t>(seat)]) return;
  Box& b = *boxes_[static_cast<size_t>(seat)];
  b.body().SetVisible(true);
  if (b.overlay) b.overlay->ZOrder(0);
}

// The steps the fade's clock has reached since the last tick. At the end the bubble empties,
// moves off to the left and hides, so that nothing is left to catch a click.
void SpeechBubbles::FadeTick(int seat) {
  Box& b = *boxes_[static_cast<size_t>(seat)];
  // A late tick runs all the steps it missed. The last step's opacity is applied before the end is
  // handled, and the return drops any steps left over.
  for (uint32_t n = b.fade.StepsDue(table_.OwnTimerClock().TickMs()); n > 0; --n) {
    const BubbleFade::Step step = b.fade.Next();
    if (step.opacity) SetFormAlpha(b, *step.opacity);
    if (!step.ended) continue;
    b.tmrFadeIn->SetEnabled(false);
    b.labPhrase->SetCaption("");
    platform::Control& body = b.body();
    body.SetLeft(-2 * body.Width());
    body.SetVisible(false);
    return;
  }
}

void SpeechBubbles::HideAll(bool minimised) {
  for (auto& box : boxes_) {
    if (!box) continue;
    // When minimised, the fade and its timer run on and the opacity is kept, so Show can bring the
    // bubble back in mid-fade. Otherwise the fade is ended and the bubble made transparent.
    if (!minimised) {
      box->fade.Stop();
      box->tmrFadeIn->SetEnabled(false);
      SetFormAlpha(*box, 0);
    }
    box->body().SetVisible(false);
    if (!minimised) SetTopMost(*box, true);
  }
}

void SpeechBubbles::Unload() {
  // FadeTick does not test for an empty slot; it relies on the timer going together with its box.
  for (auto& box : boxes_) box.reset();
}

platform::Control* SpeechBubbles::Body(int seat) {
  if (seat < 0 || seat > 3 || !boxes_[static_cast<size_t>(seat)]) return nullptr;
  return &boxes_[static_cast<size_t>(seat)]->body();
}

platform::Label* SpeechBubbles::Label(int seat) {
  if (seat < 0 || seat > 3 || !boxes_[static_cast<size_t>(seat)]) return nullptr;
  return boxes_[static_cast<size_t>(seat)]->labPhrase.get();
}

int SpeechBubbles::Opacity(int seat) const {
  // No box gives -1, which cannot be mistaken for an opacity of 0 to 255.
  return seat >= 0 && seat <= 3 && boxes_[static_cast<size_t>(seat)]
             ? boxes_[static_cast<size_t>(seat)]->opacity
             : -1;
}

bool SpeechBubbles::Fading(int seat) const {
  return seat >= 0 && seat <= 3 && boxes_[static_cast<size_t>(seat)] &&
         boxes_[static_cast<size_t>(seat)]->fade.Running();
}

std::string SpeechBubbles::Tag(int seat) const {
  return seat >= 0 && seat <= 3 && boxes_[static_cast<size_t>(seat)]
             ? boxes_[static_cast<size_t>(seat)]->tag
             : "";
}

}  // namespace social
