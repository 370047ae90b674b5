// Writes the local hall folder: <out>/site<N>/iteminfo.xml in GBK from a UTF-8 catalogue, and a
// picture <out>/res/<sid1>.gif for every goods item, drawn here.
// Usage: hall_folder <output folder> <catalogue (UTF-8)> <site number>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <pugixml.hpp>

#include "tools/assets/draw.h"
#include "tools/assets/gif_writer.h"
#include "uikit/file_bytes.h"
#include "uikit/gbk.h"

namespace {

constexpr int kSide = 64;

// A goods picture: a round tile in a colour of the goods id with the name's first character.
QImage GoodsPicture(int id, const QString& name) {
  QImage image = assets::Blank(kSide, kSide);
  QPainter p(&image);
  assets::Smooth(p);
  // Multiplying by 67 spreads neighbouring ids round the colour circle: id 5 gives hue 335, id 6
  // gives 402 - 360 = 42. An item without an id counts as 0.
  const QColor top = QColor::fromHsv((id * 67) % 360, 120, 240);
  const QColor bottom = QColor::fromHsv((id * 67) % 360, 200, 150);
  assets::DrawPanel(p, QRectF(2, 2, kSide - 4, kSide - 4), top, bottom, QColor(60, 40, 20), 12);
  // An empty name leaves the tile without a character.
  assets::DrawFitted(p, QRectF(6, 6, kSide - 12, kSide - 12), name.left(1), Qt::white, 40,
                     QColor(0, 0, 0, 160));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // Must be set before QGuiApplication is built, which loads the platform plugin. Offscreen lets
  // the tool run without a display, and a value already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: hall_folder <output folder> <catalogue> <site number>\n");
    return 2;
  }
  const std::optional<std::string> source = uikit::ReadFileBytes(argv[2]);
  pugi::xml_document doc;
  // source is tested first, since it may hold nothing. The parser works on its own copy, so the
  // text written below is the catalogue as read, only converted to GBK.
  if (!source || !doc.load_buffer(source->data(), source->size())) {
    std::fprintf(stderr, "hall_folder: cannot read %s\n", argv[2]);
    return 1;
  }
  QDir out(QString::fromLocal8Bit(argv[1]));
  const QString site = QString("site%1").arg(argv[3]);
  if (!out.mkpath(site) || !out.mkpath("res")) {
    std::fprintf(stderr, "hall_folder: cannot create %s\n", argv[1]);
    return 1;
  }
  const std::string xml = out.filePath(site + "/iteminfo.xml").toStdString();
  if (!uikit::WriteFileAtomic(xml, uikit::ToGbk(*source))) {
    std::fprintf(stderr, "hall_folder: cannot write %s\n", xml.c_str());
    return 1;
  }
  // Walks the children of the first item element under the root; if there is none, pugixml yields
  // an empty node and the loop does not run.
  for (pugi::xml_node item : doc.document_element().child("item").children()) {
    const QString sid = QString::fromUtf8(item.attribute("sid1").value());
    // Also passes over comments and other nodes that have no attributes.
    if (sid.isEmpty()) continue;
    const QImage picture = GoodsPicture(item.attribute("id").as_int(),
                                        QString::fromUtf8(item.attribute("na").value()));
    // A single frame needs no delay.
    const QByteArray gif = assets::EncodeGif({picture}, 0);
    const std::string path = out.filePath("res/" + sid + ".gif").toStdString();
    if (!uikit::WriteFileAtomic(path, std::string_view(gif.constData(), size_t(gif.size())))) {
      std::fprintf(stderr, "hall_folder: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
