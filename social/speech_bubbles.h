#pragma once
// The speech bubbles: one per relative seat, made at the seat's first phrase and reused. Each is
// a borderless window shaped to its bubble picture, topmost and translucent, that fades a phrase
// in, holds it and fades it out, then hides. Where the window system places no top-level window
// itself (Wayland), the bubbles are overlays on the table picture instead, placed and faded
// alike.
#include <QImage>
#include <QRegion>
#include <array>
#include <memory>
#include <string>

#include "platform/forms.h"
#include "social/bubble_fade.h"
#include "table/main_form.h"

namespace social {

// The window's shape: every run of a row whose pixels differ from the picture's top-left
// pixel, joined.
QRegion BubbleShape(const QImage& picture);

class SpeechBubbles {
 public:
  enum class Mode { kWindows, kOverlays };
  // Overlays on Wayland, windows elsewhere.
  static Mode DefaultMode();

  SpeechBubbles(table::MainForm& table, Mode mode = DefaultMode());
  ~SpeechBubbles();

  // Makes the seat's bubble if it has none: shaped, the label "  ", at its first place, topmost
  // and shown (not yet translucent).
  void NewSpeakBox(int seat);
  // Places the bubble of `seat` (a seat outside 0 to 3 leaves it where it is), puts the phrase
  // into its label and starts the fade; the opacity is untouched until the first step.
  void showMe(int box, int seat, const std::string& phrase, int16_t perc, int16_t fadeIn,
              int16_t fadeOut, int16_t showTime);
  void Show(int seat);
  // The table window minimised: every bubble hides, its fade runs on. Otherwise (restored): every
  // fade stops and every bubble goes transparent, hidden and topmost.
  void HideAll(bool minimised);
  // Stops every fade and deletes the bubbles; the next phrase makes them again.
  void Unload();

  // A bubble, for the tests: its window or overlay, its label, its opacity; null when none.
  platform::Control* Body(int seat);
  platform::Label* Label(int seat);
  int Opacity(int seat) const;
  bool Fading(int seat) const;
  std::string Tag(int seat) const;
  Mode mode() const { return mode_; }

 private:
  struct Box;
  void Place(Box& box, double leftTw, double topTw);
  bool SetFormAlpha(Box& box, int opacity);
  void SetTopMost(Box& box, bool topMost);
  void FadeTick(int seat);

  table::MainForm& table_;
  Mode mode_;
  std::array<std::unique_ptr<Box>, 4> boxes_;
};

}  // namespace social
