#include "uikit/ani_gif.h"

#include <QPainter>
#include <QWidget>
#include <cstdlib>

namespace uikit {

UcAniGif::UcAniGif(platform::Container& parent)
    : Control(parent), timer_(parent.TimerClock(), "GIF frames"), pixelSize_(0, 0) {
  timer_.SetEnabled(false);
  // Hidden, an animation that never ends shows and tells nothing: its frames wait until it
  // shows again, without waking the program.
  timer_.SetIdleWhile([this] { return !Visible() && play_.loops == 0 && !gif_.DecodingPending(); });
}

void UcAniGif::CopyFrom(const UcAniGif& other) {
  CopyControl(other);
  stretch_ = other.stretch_;
  minFrameDelay_ = other.minFrameDelay_;
  delayAnimation_ = other.delayAnimation_;
}

bool UcAniGif::LoadAnimatedGIF_Array(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return false;
  if (LoadGifFromBuffer(bytes) == 0) return false;
  if (stretch_ == kStretchFit || stretch_ == kStretchShrink || stretch_ == kStretchAutoSize) {
    Resize();
  }
  return true;
}

void UcAniGif::ClearAnimatedGIF() {
  // No bytes are parsed, so the frame count of the last parse stays: an emptied control does
  // not report its blank frame as the last one.
  ClearGif();
  Refresh();
}

void UcAniGif::SetStretch(int32_t stretch) {
  if (stretch < kStretchNone || stretch > kStretchAutoSize || stretch == stretch_) return;
  const int32_t wasAction = play_.action;
  stretch_ = stretch;
  Pause();
  Resize();
  if (wasAction == 1) {
    Play();
  } else {
    Refresh();
  }
}

void UcAniGif::SetLoops(int32_t loops) {
  if (loops != play_.loops) play_.loops = std::abs(loops);
}

void UcAniGif::SetVisible(bool visible) {
  Control::SetVisible(visible);
  if (visible) {
    if (frameStale_) ShowFrame();
    Play();
  } else {
    Pause();
  }
}

void UcAniGif::ShownChanged(bool shown) {
  if (!Visible()) return;  // its own hiding has paused it already
  if (!shown) {
    Pause();
  } else if (play_.action == 2) {
    Play();
  }
}

// Visible itself, but its window or a container is hidden. A window that was never shown nor
// hidden counts as shown, so that the control plays on a form of its own.
bool UcAniGif::OffScreen() const {
  const QWidget* w = Widget();
  return Visible() && w && !w->isVisible() &&
         w->window()->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

int UcAniGif::LoadGifFromBuffer(std::span<const uint8_t> bytes) {
  ClearGif();
  const int n = uikit::LoadGifFromBuffer(std::vector<uint8_t>(bytes.begin(), bytes.end()), gif_);
  lastParsedCount_ = n;
  if (n == 0) {
    ClearGif();
    return 0;
  }
  play_.loops = gif_.file.loops;
  play_.currentFrame = 1;
  FitDrawScale();
  ShowFrame();
  if (delayAnimation_ != 0 && n > 1) {
    SetAnimationTimer(2);
  } else {
    FinishLoad();
  }
  return n;
}

// Stops and forgets the animation: its frames, the play state and the drawing scale.
void UcAniGif::ClearGif() {
  SetAnimationTimer(0);
  gif_ = {};
  play_ = {};
  drawScaleX_ = drawScaleY_ = 0;
  shown_ = {};
}

DisplayFit UcAniGif::FitDrawScale() {
  const DisplayFit fit = ComputeScale(stretch_, pixelSize_.width(), pixelSize_.height(),
                                      gif_.file.screenWidth, gif_.file.screenHeight);
  drawScaleX_ = fit.drawScaleX;
  drawScaleY_ = fit.drawScaleY;
  return fit;
}

// Decodes what is left, releases the file's bytes and starts playing.
void UcAniGif::FinishLoad() {
  DecodeRemainingFrames(gif_);
  SetAnimationTimer(1);
  Refresh();
}

void UcAniGif::ApplyGeometry() {
  Control::ApplyGeometry();
  const QSize size = PixelRect().size();
  if (size == pixelSize_) return;
  pixelSize_ = size;
  Resize();
}

void UcAniGif::Resize() {
  if (play_.currentFrame == 0 || resizing_) return;
  const DisplayFit fit = FitDrawScale();
  const double upp = GeometryUnitsPerPixel();
  resizing_ = true;
  Move(Left(), Top(), fit.width * upp, fit.height * upp);
  resizing_ = false;
  Refresh();
}

// Puts the current frame into shown_: composed over the earlier frames where the animation
// builds on them, else the frame alone. Done once per frame step, so the composite sees every
// frame exactly once whatever the window system repaints.
void UcAniGif::ShowFrame() {
  frameStale_ = false;
  const int k = play_.currentFrame;
  if (k == 0) {
    shown_ = {};
    return;
  }
  auto toImage = [](const std::vector<uint32_t>& argb, int width, int height) {
    if (width <= 0 || height <= 0) return QImage();
    return QImage(reinterpret_cast<const uchar*>(argb.data()), width, height, width * 4,
                  QImage::Format_ARGB32_Premultiplied)
        .copy();
  };
  if (gif_.hasComposite) {
    ComposeFrame(gif_, k);
    shown_ = toImage(gif_.composite, gif_.file.screenWidth, gif_.file.screenHeight);
    DisposeFrame(gif_, k);
  } else {
    std::vector<uint32_t> argb;
    FrameArgb(gif_, k, argb);
    shown_ = toImage(argb, gif_.Frame(k).width, gif_.Frame(k).height);
  }
}

void UcAniGif::Paint(QPainter& painter) {
  const int k = play_.currentFrame;
  if (k != 0 && !shown_.isNull()) {
    const double sx = drawScaleX_;
    const double sy = drawScaleY_;
    QRect target;
    if (gif_.hasComposite) {
      target = QRect(0, 0, RoundEven(sx * gif_.file.screenWidth),
                     RoundEven(sy * gif_.file.screenHeight));
    } else {
      const GifFrameInfo& f = gif_.Frame(k);
      target = QRect(RoundEven(sx * f.left), RoundEven(sy * f.top), RoundEven(sx * f.width),
                     RoundEven(sy * f.height));
    }
    if (target.width() > 0 && target.height() > 0) {
      // Smooth filtering only where the picture is scaled.
      painter.setRenderHint(QPainter::SmoothPixmapTransform, sx != 1 || sy != 1);
      painter.drawImage(target, shown_);
    }
  }
  if (play_.currentFrame == lastParsedCount_ && reportOver) reportOver(play_.currentFrame);
}

bool UcAniGif::SetAnimationTimer(int mode) {
  if (mode == 0) {
    timer_.SetEnabled(false);
    play_.action = 0;
    return false;
  }
  if (play_.action == 1) return false;
  play_.action = 0;
  if (play_.currentFrame == 0 || (mode == 1 && gif_.FrameCount() == 1)) return false;
  if (OffScreen()) {
    play_.action = 2;  // plays once its window shows again
    return false;
  }
  // Playing while the deferred decoding is still pending (paused before its tick) decodes the
  // rest first, so that no frame plays undecoded.
  if (mode == 1 && gif_.DecodingPending()) DecodeRemainingFrames(gif_);
  int interval = 20;
  if (mode == 1) {
    timer_.OnTimer = [this] { AnimationTimerProc(); };
    interval = FrameTimeMs(gif_.Frame(play_.currentFrame).delayMs, minFrameDelay_);
  } else {
    timer_.OnTimer = [this] { LazyDecodeCallback(); };
  }
  timer_.SetInterval(interval);
  timer_.SetEnabled(true);
  play_.action = 1;
  return true;
}

void UcAniGif::AnimationTimerProc() {
  timer_.SetEnabled(false);
  const bool keepPlaying = AdvanceFrame(play_, gif_.FrameCount());
  // A hidden control that plays on draws nothing: frames that stand alone wait to be drawn
  // until it shows; a composite must see every frame.
  if (Visible() || gif_.hasComposite) {
    ShowFrame();
    Refresh();
  } else {
    frameStale_ = true;
  }
  if (keepPlaying) {
    timer_.SetInterval(FrameTimeMs(gif_.Frame(play_.currentFrame).delayMs, minFrameDelay_));
    timer_.SetEnabled(true);
  } else if (LoopsEnded) {
    LoopsEnded();
  }
}

void UcAniGif::LazyDecodeCallback() {
  SetAnimationTimer(0);
  FinishLoad();
}

void UcAniGif::Play() {
  if (play_.currentFrame != 0) SetAnimationTimer(1);
}

void UcAniGif::Pause() {
  if (play_.currentFrame == 0 || play_.action == 0) return;
  SetAnimationTimer(0);
  play_.action = 2;
}

}  // namespace uikit
