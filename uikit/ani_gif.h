#pragma once
// UcAniGif: the animated-GIF control. It is given the bytes of a GIF file, shows its frames at
// their own delays (at least MinFrameDelay), fits the picture into itself by Stretch, counts
// loops, and raises LoopsEnded when a loop limit is reached (the control then shows nothing)
// and reportOver after painting the last frame. Hiding it, or the window or container it sits
// in, pauses the animation; showing it plays on from the frame it stopped at. A control loaded
// while hidden plays, but its frame timer lets its ticks go by while the animation never ends
// and the control stays hidden. Mouse events are those of every control, with x, y in the
// container's units.
//
// It is a graphical control, as images and labels are, and stacks among them: buttons brought to
// the front stand above an animation, and an animation sent to the back goes behind them.
//
// Frames are decoded by our own reader: the first at load, by default the others one timer
// tick (20 ms) later. The frame timer runs on the form's clock; tests of the control alone may
// drive it with Tick().
#include <cstdint>
#include <functional>
#include <span>

#include "platform/forms_control.h"
#include "platform/forms_timer.h"
#include "uikit/gif_animation.h"
#include "uikit/gif_playback.h"

namespace uikit {

class UcAniGif : public platform::Control {
 public:
  explicit UcAniGif(platform::Container& parent);
  // What a new element of a control array takes over: geometry and the settings.
  void CopyFrom(const UcAniGif& other);

  // Loads the bytes of a GIF file; true when they hold at least one frame. Bytes that are not
  // a GIF leave the control empty; an empty buffer changes nothing.
  bool LoadAnimatedGIF_Array(std::span<const uint8_t> bytes);
  // Assigning nothing to AnimatedGIF: stops and empties the control.
  void ClearAnimatedGIF();

  int32_t Stretch() const { return stretch_; }
  // 0 to 4 (see uikit::Stretch); other values are ignored.
  void SetStretch(int32_t stretch);
  // Loop limit, 0 forever. Loading replaces it by the GIF's own count; negatives are stored
  // as their absolute value.
  int32_t Loops() const { return play_.loops; }
  void SetLoops(int32_t loops);
  // The shortest a frame shows, in ms.
  void SetMinFrameDelay(int32_t ms) { minFrameDelay_ = ms; }
  // 1: frames after the first are decoded one tick after loading; 0: all at load.
  void SetDelayAnimation(int32_t delay) { delayAnimation_ = delay; }

  // Hide pauses, Show plays.
  void SetVisible(bool visible) override;
  double MouseUnitsPerPixel() const override { return GeometryUnitsPerPixel(); }

  // 0 stopped, 1 playing (or decoding pending), 2 paused.
  int32_t Action() const { return play_.action; }
  int32_t CurrentFrame() const { return play_.currentFrame; }
  int FrameCount() const { return gif_.FrameCount(); }
  float DrawScaleX() const { return drawScaleX_; }
  float DrawScaleY() const { return drawScaleY_; }
  const GifAnimation& Animation() const { return gif_; }
  platform::Timer& FrameTimer() { return timer_; }

  std::function<void()> LoopsEnded;
  std::function<void(int32_t curFrame)> reportOver;

 protected:
  void Paint(QPainter& painter) override;
  void ApplyGeometry() override;
  void ShownChanged(bool shown) override;

 private:
  int LoadGifFromBuffer(std::span<const uint8_t> bytes);
  void ClearGif();
  // Sets the drawing scale for the control's size and Stretch; returns the whole fit.
  DisplayFit FitDrawScale();
  void FinishLoad();
  void Resize();
  void ShowFrame();
  // Mode 0 stops the timer, 1 plays, 2 arms the deferred decoding; true when armed.
  bool SetAnimationTimer(int mode);
  void AnimationTimerProc();
  void LazyDecodeCallback();
  void Play();
  void Pause();
  bool OffScreen() const;

  GifAnimation gif_;
  GifPlayState play_;
  int lastParsedCount_ = 0;
  int32_t stretch_ = kStretchFit;
  int32_t minFrameDelay_ = 50;
  int32_t delayAnimation_ = 1;
  float drawScaleX_ = 0;
  float drawScaleY_ = 0;
  bool frameStale_ = false;  // shown_ lags the current frame (stepped while hidden)
  QImage shown_;  // the current frame as drawn, at the logical screen's or the frame's size
  platform::Timer timer_;
  bool resizing_ = false;
  QSize pixelSize_;
};

}  // namespace uikit
