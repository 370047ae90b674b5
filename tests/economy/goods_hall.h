#pragma once
// A hall folder of the test's own: a GBK catalogue for site 1 whose pictures come from `res`,
// with the pictures given here in res/ (any other is missing there). The picture bytes are
// the local hall folder's GIFs. And pictures as the controls hold them, for comparing.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/economy/hall_folder.h"
#include "uikit/file_bytes.h"
#include "uikit/gbk.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace economy_test {

// A GIF of the local hall folder's res/, by its name without extension.
inline std::string HallGif(const std::string& name) {
  return uikit::ReadFileBytes(HallFolder() + "/res/" + name + ".gif").value_or("");
}

// A picture in the form a control keeps it (premultiplied alpha); null stays null.
inline platform::Picture AsShown(const platform::Picture& picture) {
  return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
inline platform::Picture Numbered(int number) {
  return AsShown(uikit::GetGifResPicture(number, uikit::kPictureResourceType));
}
inline platform::Picture Decoded(const std::string& bytes) {
  return AsShown(uikit::DecodePicture(bytes));
}

// One <iN .../> goods item for site 1.
inline std::string GoodsItem(int n, int id, const std::string& name, const std::string& sid,
                             int exchange = 0) {
  const std::string k = std::to_string(n);
  return "<i" + k + " id=\"" + std::to_string(id) + "\" na=\"" + name + "\" des=\"" + name +
         "的说明\" un=\"个\" sid1=\"" + sid + "\" qlt=\"1\" exchange=\"" +
         std::to_string(exchange) + "\" price1=\"100\"/>";
}

// Writes the folder (emptied first) and returns its path.
inline std::string WriteGoodsHall(const std::string& name, const std::string& items, int count,
                                  const std::string& res,
                                  const std::map<std::string, std::string>& pictures) {
  const std::filesystem::path hall = ScratchFolder(name);
  std::filesystem::create_directories(hall / "site1");
  std::filesystem::create_directories(hall / "res");
  const std::string xml = R"(<?xml version="1.0" encoding="GBK"?><iteminfo><download res=")" + res +
                          R"("/><item n=")" + std::to_string(count) + "\">" + items +
                          "</item></iteminfo>";
  std::ofstream(hall / "site1" / "iteminfo.xml", std::ios::binary) << uikit::ToGbk(xml);
  for (const auto& [file, bytes] : pictures) {
    std::ofstream(hall / "res" / (file + ".gif"), std::ios::binary) << bytes;
  }
  return hall.string();
}

}  // namespace economy_test
