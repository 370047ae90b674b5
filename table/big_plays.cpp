#include "table/big_plays.h"

#include "table/controls.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace table {

void BombAnimation::Load(int gif, int stretch, const Rect& box) {
  uikit::UcAniGif& bomb = Ui(form_).bombPlayer;
  bomb.SetVisible(false);
  bomb.SetStretch(stretch);
  bomb.Move(box.left, box.top, box.width, box.height);
  bomb.ZOrder(0);
  bomb.LoadAnimatedGIF_Array(uikit::GetGifResBytes(gif, uikit::kPictureResourceType));
  bomb.SetLoops(1);
}

void BombAnimation::Show() { Ui(form_).bombPlayer.SetVisible(true); }

void BombAnimation::Hide() { Ui(form_).bombPlayer.SetVisible(false); }

void BombAnimation::Clear() { Ui(form_).bombPlayer.ClearAnimatedGIF(); }

void BombAnimation::Place(const Rect& box) {
  Ui(form_).bombPlayer.Move(box.left, box.top, box.width, box.height);
}

void BombAnimation::ToFront() { Ui(form_).bombPlayer.ZOrder(0); }

void FlushButtonDisplay::Show() { Ui(form_).imgTongHuaShun.SetVisible(true); }

void FlushButtonDisplay::Hide() { Ui(form_).imgTongHuaShun.SetVisible(false); }

}  // namespace table
