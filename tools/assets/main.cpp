// Draws every numbered picture of the catalogue into a folder, one file per number in its
// format, plus pictures.qrc that compiles them into the program under ":/GIF/<number>".
// Usage: assets <output folder>. Deterministic: the same build writes the same bytes.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "tools/assets/catalogue_art.h"
#include "tools/assets/gif_writer.h"
#include "uikit/picture_catalogue.h"

namespace {

const char* Extension(uikit::PictureFormat f) {
  switch (f) {
    case uikit::PictureFormat::kJpeg:
      return "jpg";
    case uikit::PictureFormat::kPng:
      return "png";
    case uikit::PictureFormat::kGif:
      // GIF leaves the switch for the shared return, so the function also returns a value for an
      // unlisted format.
      break;
  }
  return "gif";
}

QByteArray Encode(const uikit::PictureEntry& e, const assets::Art& art) {
  if (e.format == uikit::PictureFormat::kGif) return assets::EncodeGif(art.frames, art.delayCs);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (e.format == uikit::PictureFormat::kJpeg) {
    // JPEG has no alpha channel, so the picture is converted to an opaque format first.
    art.frames[0].convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", 88);
  } else {
    art.frames[0].save(&buffer, "PNG");
  }
  return bytes;
}

// Writes only when the content differs, so that an unchanged picture keeps its time stamp.
bool WriteIfChanged(const QString& path, const QByteArray& bytes) {
  QFile old(path);
  // A missing or unreadable file fails to open and falls through to writing.
  if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) return true;
  old.close();
  QFile f(path);
  // The length comparison also turns a partial write into a failure.
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  // Has to happen before QGuiApplication picks its platform plugin.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: assets <output folder>\n");
    return 2;
  }
  QDir out(QString::fromLocal8Bit(argv[1]));
  // Creates the output folder itself, with any missing parents.
  if (!out.mkpath(".")) {
    std::fprintf(stderr, "assets: cannot create %s\n", argv[1]);
    return 1;
  }
  QByteArray qrc = "<RCC>\n  <qresource prefix=\"/GIF\">\n";
  for (const uikit::PictureEntry& e : uikit::PictureCatalogue()) {
    assets::Art art = assets::DrawPicture(e);
    // Size and frame count are checked against the catalogue before this picture is written. A
    // mismatch stops the run, while pictures finished earlier stay in the folder.
    for (const QImage& frame : art.frames) {
      if (frame.width() != e.width || frame.height() != e.height) {
        std::fprintf(stderr, "assets: picture %d drawn at %dx%d, not %dx%d\n", e.number,
                     frame.width(), frame.height(), e.width, e.height);
        return 1;
      }
    }
    if (int(art.frames.size()) != e.frames) {
      std::fprintf(stderr, "assets: picture %d has %zu frames, not %d\n", e.number,
                   art.frames.size(), e.frames);
      return 1;
    }
    QString name = QString("%1.%2").arg(e.number).arg(Extension(e.format));
    if (!WriteIfChanged(out.filePath(name), Encode(e, art))) {
      std::fprintf(stderr, "assets: cannot write %s\n", qPrintable(out.filePath(name)));
      return 1;
    }
    // The alias is the bare number, so the program finds a picture without knowing its format:
    // number 12 as PNG is stored as 12.png but opened as :/GIF/12.
    qrc += QString("    <file alias=\"%1\">%2</file>\n").arg(e.number).arg(name).toUtf8();
  }
  qrc += "  </qresource>\n</RCC>\n";
  // Written last, once all the pictures it lists are in place; a run that failed earlier leaves
  // the previous list untouched.
  if (!WriteIfChanged(out.filePath("pictures.qrc"), qrc)) return 1;
  return 0;
}
