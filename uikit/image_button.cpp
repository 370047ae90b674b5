/*
 * Draws a picture button into an off-screen image, which Paint merely copies. A filter on the
 * widget turns mouse moves and presses into state changes and the selection callback; a new state,
 * caption or pixel size goes through refresh, which rebuilds the image from the fields.
 * SetMouseOriPic also draws into it directly, and both ways take the control's region from the
 * picture.
 */
#include "uikit/image_button.h"

#include <QBitmap>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace uikit {

// Runs the control's own event first (MouseMove, MouseDown), then the button's follow-up:
// the mouse-over picture after a move, the selection after a press.
class InodePic::AfterMouse : public QObject {
 public:
  explicit AfterMouse(InodePic& owner) : owner_(owner) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress) return false;
    const bool consumed = owner_.HandleEvent(watched, event);
    // Asked after the handler has run, so a handler that disables the control also stops the
    // follow-up.
    if (!owner_.Enabled()) return consumed;
    if (type == QEvent::MouseMove) {
      owner_.MouseIn();
    } else {
      owner_.SelectItem();
    }
    // True keeps Qt from delivering the event to the widget as well, since HandleEvent has already
    // run for it.
    return true;
  }

 private:
  InodePic& owner_;
};

InodePic::InodePic(platform::Container& parent) : Control(parent, true) {
  afterMouse_ = std::make_unique<AfterMouse>(*this);
  Widget()->installEventFilter(afterMouse_.get());
  ClearSurface();
}

void InodePic::init() {
  // The base version, because the override would redraw from the fields not yet reset.
  Control::SetEnabled(true);
  ClearSurface();
  iCaption_.clear();
  iFont_ = "宋体";
  iFontSize_ = 10;
  iColor_ = 0;
  istyle_ = 1;
  mouseOriPic_ = {};
  mouseInPic_ = {};
}

void InodePic::refresh() {
  ClearSurface();
  const platform::Picture* picture = nullptr;
  if (Enabled()) {
    if (iState_ == 0) picture = &mouseOriPic_;
    if (iState_ == 1) picture = &mouseInPic_;
  }
  QPainter painter(&surface_);
  if (picture && !picture->isNull()) {
    MakeShape(*picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(surface_.rect(), *picture);
  }
  if (!iFont_.empty() && !iCaption_.empty() && iFontSize_ >= 1) {
    platform::FontSpec fontSpec;
    fontSpec.name = iFont_;
    fontSpec.size = iFontSize_;
    const QFont font = platform::ToQFont(fontSpec);
    const QFontMetricsF metrics(font);
    const QString caption = QString::fromStdString(iCaption_);
    const double x = istyle_ == 1 ? (surface_.width() - metrics.horizontalAdvance(caption)) / 2 : 0;
    const double y = (surface_.height() - metrics.height()) / 2;
    painter.setFont(font);
    painter.setPen(platform::ToQColor(iColor_));
    // drawText takes the baseline, hence the ascent: surface height 30, text height 20 and ascent
    // 16 give y 5 and a baseline at 21.
    painter.drawText(QPointF(x, y + metrics.ascent()), caption);
  }
  painter.end();
  Refresh();
}

void InodePic::MouseOut() {
  if (!Enabled() || iState_ != 1 || mouseOriPic_.isNull()) return;
  iState_ = 0;
  refresh();
}

// Any value is taken, but MouseIn acts only from 0 and MouseOut only from 1, so with another value
// the mouse no longer changes the state.
void InodePic::SetIState(uint8_t state) {
  iState_ = state;
  refresh();
}

void InodePic::SetEnabled(bool enabled) {
  Control::SetEnabled(enabled);
  refresh();
}

void InodePic::SetICaption(std::string caption) {
  iCaption_ = std::move(caption);
  refresh();
}

void InodePic::SetIFontSize(int16_t size) { iFontSize_ = size; }

void InodePic::SetIColor(platform::Color color) { iColor_ = color; }

void InodePic::SetMouseOriPic(const platform::Picture& picture) {
  mouseOriPic_ = picture;
  // An empty picture is stored without touching surface or shape here; the old look stays until
  // the next refresh.
  if (picture.isNull()) return;
  const double upp = GeometryUnitsPerPixel();
  Move(Left(), Top(), picture.width() * upp, picture.height() * upp);
  MakeShape(picture);
  QPainter painter(&surface_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(surface_.rect(), picture);
  painter.end();
  Refresh();
}

void InodePic::MouseIn() {
  // Moves keep coming while the mouse is over the button; the state test lets only the first one
  // redraw.
  if (iState_ != 0 || mouseInPic_.isNull()) return;
  iState_ = 1;
  refresh();
}

void InodePic::SelectItem() {
  // No selected picture is ever given, so the state stays; the event is raised all the same.
  if (ItemSelected) ItemSelected();
}

void InodePic::ClearSurface() {
  // At least 1 x 1, as a QImage without area is null and cannot be painted on.
  surface_ =
      QImage(PixelRect().size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  surface_.fill(Qt::white);
}

// The shape: the picture's own pixels from the top-left corner, less the white and the fully
// transparent ones.
void InodePic::MakeShape(const platform::Picture& picture) {
  // Not premultiplied, so half-transparent white reads 0x80FFFFFF and is caught below;
  // premultiplied it would read 0x80808080 and stay in the shape.
  QImage shape = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < shape.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(shape.scanLine(y));
    for (int x = 0; x < shape.width(); ++x) {
      if ((row[x] & 0xFFFFFFu) == 0xFFFFFFu) row[x] = 0;
    }
  }
  SetRegion(QRegion(QBitmap::fromImage(shape.createAlphaMask())));
}

void InodePic::Paint(QPainter& painter) { painter.drawImage(0, 0, surface_); }

void InodePic::ApplyGeometry() {
  Control::ApplyGeometry();
  const QSize size = PixelRect().size();
  // A move without a change of pixel size keeps the surface, which still fits.
  if (size == pixelSize_) return;
  pixelSize_ = size;
  refresh();
}

}  // namespace uikit
