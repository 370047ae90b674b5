#pragma once
// Image buttons that keep their mouse-over state in their tag: "0" shows the normal picture,
// "1" the mouse-over picture. The button's own mouse move lights it once; the mouse move of
// what lies around it puts it back.
#include "platform/forms.h"

namespace economy {

// Button pictures: normal and under the mouse.
struct ButtonPictures {
  int normal = 0;
  int over = 0;
};

// Loads a numbered picture; a failed load leaves the picture as it was.
void LoadPicture(int number, platform::PictureHolder& target);
// Sets the button's mouse move: its mouse-over picture, once.
void LightOnHover(platform::Image& button, ButtonPictures pictures);
// Back to the normal picture when not already there.
void PutBackUnlit(platform::Image& button, ButtonPictures pictures);

}  // namespace economy
