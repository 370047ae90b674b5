/*
 * Turns picture bytes, from the compiled-in resources or from a file, into Picture objects.
 * GetGifResBytes admits only catalogued numbers of the right resource type, and both sources meet
 * in Decode, which picks the format from the leading bytes. A failure travels on as empty bytes or
 * an unloaded picture, until LoadGifRes reports it as 0.
 */
#include "uikit/pictures.h"

#include <QByteArray>
#include <QResource>
#include <QString>

#include "uikit/file_bytes.h"
#include "uikit/picture_catalogue.h"

// Registers the compiled-in pictures; rcc's own static initialiser may be dropped by the linker
// from a static library, so it is called on first use. Registration is idempotent.
static void RegisterPictures() { Q_INIT_RESOURCE(pictures); }

namespace uikit {
namespace {

// Judges by signature, not by the catalogue's format; other data, PNG included, gives nullptr, and
// Decode then returns its picture unloaded.
const char* FormatOf(const QByteArray& bytes) {
  if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return "GIF";
  if (bytes.startsWith("\xFF\xD8\xFF")) return "JPEG";
  if (bytes.startsWith("BM")) return "BMP";
  return nullptr;
}

platform::Picture Decode(const QByteArray& bytes) {
  const char* format = FormatOf(bytes);
  platform::Picture picture;
  if (format) picture.loadFromData(bytes, format);
  return picture;
}

}  // namespace

std::vector<uint8_t> GetGifResBytes(int number, std::string_view typeName) {
  // The static initialiser runs the registration once, before the first resource lookup below.
  static const bool registered = (RegisterPictures(), true);
  (void)registered;
  if (!IsPictureResourceType(typeName) || !FindPicture(number)) return {};
  QResource resource(QString(":/GIF/%1").arg(number));
  if (!resource.isValid()) return {};
  QByteArray bytes = resource.uncompressedData();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

platform::Picture GetGifResPicture(int number, std::string_view typeName) {
  std::vector<uint8_t> raw = GetGifResBytes(number, typeName);
  // fromRawData does not copy, so raw must stay alive until Decode returns.
  return Decode(
      QByteArray::fromRawData(reinterpret_cast<const char*>(raw.data()), qsizetype(raw.size())));
}

platform::Picture LoadPictureFile(const std::string& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return {};
  return DecodePicture(*bytes);
}

platform::Picture DecodePicture(std::string_view bytes) {
  return Decode(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

int16_t LoadGifRes(int number, std::string_view typeName, platform::PictureHolder& target) {
  platform::Picture picture = GetGifResPicture(number, typeName);
  // On failure the target keeps the picture it had.
  if (picture.isNull()) return 0;
  target.SetPicture(picture);
  return 1;
}

int16_t LoadGifRes2(int number, std::string_view typeName, platform::PictureHolder& target) {
  return LoadGifRes(number, typeName, target);
}

}  // namespace uikit
