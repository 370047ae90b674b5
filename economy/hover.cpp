/*
 * Swaps button pictures as the mouse moves, with the button's tag as the only record of which one
 * is loaded.
 */
#include "economy/hover.h"

#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace economy {

void LoadPicture(int number, platform::PictureHolder& target) {
  uikit::LoadGifRes(number, uikit::kPictureResourceType, target);
}

void LightOnHover(platform::Image& button, ButtonPictures pictures) {
  button.MouseMove = [&button, pictures](int, int, double, double) {
    // Mouse moves keep coming while the pointer travels over the button; only the first loads the
    // picture.
    if (button.Tag() == "1") return;
    button.SetTag("1");
    LoadPicture(pictures.over, button);
  };
}

void PutBackUnlit(platform::Image& button, ButtonPictures pictures) {
  if (button.Tag() == "0") return;
  button.SetTag("0");
  LoadPicture(pictures.normal, button);
}

}  // namespace economy
