#pragma once
// What each numbered picture shows: the art of one catalogue entry, drawn at its size.
#include "tools/assets/draw.h"
#include "uikit/picture_catalogue.h"

namespace assets {

struct Art {
  Frames frames;
  int delayCs = 0;  // per frame, for the animated GIFs
};

Art DrawPicture(const uikit::PictureEntry& entry);

}  // namespace assets
