#pragma once
// The numbered pictures compiled into the program, by number and resource type name ("GIF",
// any case): their bytes, a decoded picture, or loaded straight into a control. Everything is
// read from the program's own resources and decoded in memory; nothing touches the disk.
//
// The decoder recognises GIF (first frame), JPEG and BMP by their content, as the loader the
// controls expect; the PNG sprite sheets are read as bytes by the sprite-sheet animator.
// A failure (unknown number or type, bytes that do not decode) changes nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms_control.h"

namespace uikit {

// The stored bytes of a numbered resource; empty when there is none.
std::vector<uint8_t> GetGifResBytes(int number, std::string_view typeName);

// The picture of a numbered resource; a null picture (none) on failure. Assigning it clears a
// control's picture.
platform::Picture GetGifResPicture(int number, std::string_view typeName);

// Shows the picture on a control that holds one (an image, a picture box, a form); 1 on
// success, 0 on failure with the target's picture left as it was.
int16_t LoadGifRes(int number, std::string_view typeName, platform::PictureHolder& target);

// The picture in a file (GIF, JPEG or BMP, recognised by its content), as the system's picture
// loader reads one; a null picture when the file is missing or does not decode.
platform::Picture LoadPictureFile(const std::string& path);

// The picture in bytes held in memory (a download's body), recognised as LoadPictureFile does.
platform::Picture DecodePicture(std::string_view bytes);

// The same loader under its second name, for the callers that use it.
int16_t LoadGifRes2(int number, std::string_view typeName, platform::PictureHolder& target);

}  // namespace uikit
