#pragma once
// The numbered pictures carried inside the program: which numbers exist, in which file format,
// at which size and with how many frames. The generator draws exactly these; the loaders accept
// exactly these numbers.
#include <cstdint>
#include <span>
#include <string_view>

namespace uikit {

enum class PictureFormat { kGif, kJpeg, kPng };

struct PictureEntry {
  int16_t number;
  PictureFormat format;
  int width;
  int height;
  int frames;  // above 1 for the animated GIFs
};

// Every numbered picture, in rising order of number.
std::span<const PictureEntry> PictureCatalogue();

// The entry of a number, or nullptr when the number names no picture.
const PictureEntry* FindPicture(int number);

// The one resource type of the numbered pictures.
inline constexpr const char* kPictureResourceType = "GIF";

// True when typeName names that resource type (compared without regard to case).
bool IsPictureResourceType(std::string_view typeName);

}  // namespace uikit
