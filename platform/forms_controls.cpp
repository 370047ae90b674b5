#include "platform/forms_controls.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "platform/forms_host.h"

namespace platform {

namespace {

Picture Prepared(const Picture& picture) {
  // Premultiplied pixels draw fastest; a null picture stays null.
  if (picture.isNull() || picture.format() == QImage::Format_ARGB32_Premultiplied) return picture;
  return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The widest line of a text in a font, in pixels.
int TextWidthPixels(const FontSpec& font, const std::string& text) {
  const QFontMetrics metrics(ToQFont(font));
  int width = 0;
  for (const QString& line : QString::fromStdString(text).split('\n')) {
    width = std::max(width, metrics.horizontalAdvance(QString(line).remove('\r')));
  }
  return width;
}

// One line's height per line of a text in a font, in pixels.
int TextHeightPixels(const FontSpec& font, const std::string& text) {
  const QFontMetrics metrics(ToQFont(font));
  return (static_cast<int>(QString::fromStdString(text).count('\n')) + 1) * metrics.height();
}

}  // namespace

// ---- PictureBox

PictureBox::PictureBox(Container& parent, ScaleMode mode) : Control(parent, true), Container(mode) {
  Widget()->setFocusPolicy(Qt::ClickFocus);
}

void PictureBox::CopyFrom(const PictureBox& other) {
  CopyControl(other);
  SetScaleMode(other.GetScaleMode());
  surface_.backColor = other.surface_.backColor;
  surface_.picture = other.surface_.picture;
  borderStyle_ = other.borderStyle_;
  font_ = other.font_;
  foreColor_ = other.foreColor_;
  Refresh();
}

void PictureBox::SetBackColor(Color color) {
  surface_.backColor = color;
  Refresh();
}

void PictureBox::SetPicture(const Picture& picture) {
  surface_.picture = Prepared(picture);
  Refresh();
}

void PictureBox::SetBorderStyle(int style) {
  borderStyle_ = style;
  Refresh();
}

void PictureBox::Paint(QPainter& painter) {
  PaintInBands(painter, [&] { surface_.Paint(painter, Widget()->size()); });
  if (borderStyle_) {
    painter.setPen(Qt::black);
    painter.drawRect(Widget()->rect().adjusted(0, 0, -1, -1));
  }
}

void PictureBox::Cls() {
  surface_.Cls();
  currentX_ = currentY_ = 0;
  Refresh();
}

void PictureBox::Print(const std::string& text) {
  surface_.PrintText(text, currentX_, currentY_, font_, foreColor_, ScaleUnitsPerPixel(),
                     Widget()->size());
  currentX_ = 0;
  currentY_ += TextHeight(text);
  Refresh();
}

double PictureBox::TextWidth(const std::string& text) const {
  return TextWidthPixels(font_, text) * ScaleUnitsPerPixel();
}

double PictureBox::TextHeight(const std::string& text) const {
  return TextHeightPixels(font_, text) * ScaleUnitsPerPixel();
}

Color PictureBox::Point(double x, double y) const {
  return surface_.Point(x, y, ScaleUnitsPerPixel());
}

// ---- Image

Image::Image(Container& parent) : Control(parent) {}

void Image::CopyFrom(const Image& other) {
  CopyControl(other);
  picture_ = other.picture_;
  stretch_ = other.stretch_;
  Refresh();
}

void Image::SetPicture(const Picture& picture) {
  picture_ = Prepared(picture);
  if (!stretch_ && !picture_.isNull()) {
    const double upp = GeometryUnitsPerPixel();
    StoreSize(picture_.width() * upp, picture_.height() * upp);
    ApplyGeometry();
  }
  Refresh();
}

void Image::SetStretch(bool stretch) {
  stretch_ = stretch;
  SetPicture(picture_);
}

void Image::Paint(QPainter& painter) {
  if (picture_.isNull()) return;
  if (stretch_) {
    // Scaled once for each picture and size: a smooth scale at every paint costs far more.
    const QSize size = Widget()->size();
    if (scaled_.size() != size || scaledFrom_ != picture_.cacheKey()) {
      scaled_ = picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      scaledFrom_ = picture_.cacheKey();
    }
  }
  const QImage& shown = stretch_ ? scaled_ : picture_;
  PaintInBands(painter, [&] { painter.drawImage(0, 0, shown); });
}

// ---- Label

Label::Label(Container& parent) : Control(parent) {}

void Label::CopyFrom(const Label& other) {
  CopyControl(other);
  caption_ = other.caption_;
  font_ = other.font_;
  foreColor_ = other.foreColor_;
  backColor_ = other.backColor_;
  backStyle_ = other.backStyle_;
  alignment_ = other.alignment_;
  autoSize_ = other.autoSize_;
  wordWrap_ = other.wordWrap_;
  Refresh();
}

void Label::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  FitText();
  Refresh();
}

void Label::SetFont(const FontSpec& font) {
  font_ = font;
  FitText();
  Refresh();
}

void Label::SetFontSize(double size) {
  FontSpec font = font_;
  font.size = size;
  SetFont(font);
}

void Label::SetForeColor(Color color) {
  foreColor_ = color;
  Refresh();
}

void Label::SetBackColor(Color color) {
  backColor_ = color;
  Refresh();
}

void Label::SetBackStyle(int style) {
  backStyle_ = style;
  Refresh();
}

void Label::SetAlignment(int alignment) {
  alignment_ = alignment;
  Refresh();
}

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitText();
}

void Label::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  FitText();
}

double Label::TextWidth(const std::string& text) const {
  return TextWidthPixels(font_, text) * GeometryUnitsPerPixel();
}

double Label::TextHeight(const std::string& text) const {
  return TextHeightPixels(font_, text) * GeometryUnitsPerPixel();
}

void Label::FitText() {
  if (!autoSize_) return;
  if (wordWrap_) {
    // Grows downwards within its width.
    const QFontMetrics metrics(ToQFont(font_));
    const QRect box = metrics.boundingRect(QRect(0, 0, std::max(1, PixelRect().width()), 100000),
                                           Qt::TextWordWrap, QString::fromStdString(caption_));
    StoreSize(Width(), std::max(box.height(), metrics.height()) * GeometryUnitsPerPixel());
  } else {
    StoreSize(TextWidth(caption_), TextHeight(caption_));
  }
  ApplyGeometry();
}

void Label::Paint(QPainter& painter) {
  const QRect rect = Widget()->rect();
  if (backStyle_ == 1) painter.fillRect(rect, ToQColor(backColor_));
  if (caption_.empty()) return;
  painter.setFont(ToQFont(font_));
  painter.setPen(ToQColor(foreColor_));
  // A label that sizes itself to one line keeps to one line, whatever the rounding of its
  // measured width.
  int flags = Qt::AlignTop;
  if (wordWrap_ || !autoSize_) flags |= Qt::TextWordWrap;
  flags |= alignment_ == 1 ? Qt::AlignRight : alignment_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  QString text = QString::fromStdString(caption_);
  text.remove('\r');
  painter.drawText(rect, flags, text);
}

// ---- Shape

Shape::Shape(Container& parent) : Control(parent) {
  Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::CopyFrom(const Shape& other) {
  CopyControl(other);
  backStyle_ = other.backStyle_;
  backColor_ = other.backColor_;
  fillStyle_ = other.fillStyle_;
  fillColor_ = other.fillColor_;
  borderStyle_ = other.borderStyle_;
  drawMode_ = other.drawMode_;
  Refresh();
}

void Shape::SetBackStyle(int style) {
  backStyle_ = style;
  Refresh();
}
void Shape::SetBackColor(Color color) {
  backColor_ = color;
  Refresh();
}
void Shape::SetFillStyle(int style) {
  fillStyle_ = style;
  Refresh();
}
void Shape::SetFillColor(Color color) {
  fillColor_ = color;
  Refresh();
}
void Shape::SetBorderStyle(int style) {
  borderStyle_ = style;
  Refresh();
}
void Shape::SetDrawMode(int mode) {
  drawMode_ = mode;
  Refresh();
}

void Shape::Paint(QPainter& painter) {
  QRectF box = Widget()->rect();
  // The border's one-pixel line is centred on the edge of the filled area.
  const double inset = borderStyle_ ? 0.5 : 0;
  box.adjust(inset, inset, -inset, -inset);
  QPainterPath path;
  path.addRect(box);
  // Draw mode 9 ANDs the shape's colours with what lies beneath.
  if (drawMode_ == 9) painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  static const Qt::BrushStyle kFills[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                          Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                          Qt::CrossPattern, Qt::DiagCrossPattern};
  const QColor border = Qt::black;
  // The border is filled as its outline, the same pixels as the pen's: a stroke is blended in one
  // piece whatever the clip.
  const QPainterPath outline =
      borderStyle_ ? QPainterPathStroker(QPen(border, 1)).createStroke(path) : QPainterPath();
  PaintInBands(painter, [&] {
    if (backStyle_ == 1) painter.fillPath(path, ToQColor(backColor_));
    if (fillStyle_ >= 0 && fillStyle_ < 8 && fillStyle_ != 1) {
      painter.fillPath(path, QBrush(ToQColor(fillColor_), kFills[fillStyle_]));
    }
    if (borderStyle_) painter.fillPath(outline, border);
  });
}

}  // namespace platform
