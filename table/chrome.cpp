// The window's size for the screen, its painted frame and the title bar's buttons and drag area.
#include "table/controls.h"
#include "table/design_art.h"
#include "table/main_form.h"

namespace table {

// Applies a ready-made layout: the frame is painted at each listed size, then the window takes its
// final size and the table its background. The flag can be set at once because DrawSkin gives both
// buttons their normal pictures.
void MainForm::ApplyWindowLayout(const WindowLayout& layout, int colorDepth) {
  state_.chromeNormal = true;
  // Each framed direction paints the frame for the size the window has at that moment.
  for (const Size& paint : layout.skinPaints) {
    // The resize must come first, as DrawSkin reads the window's current width and height.
    Move(0, 0, paint.width, paint.height);
    DrawSkin();
  }
  Move(0, 0, layout.width, layout.height);
  ui_->Pic1.Move(layout.pic1.left, layout.pic1.top, layout.pic1.width, layout.pic1.height);

  scale_ = layout.scale;
  if (scale_.Small()) {
    ui_->Pic1.SetPicture(art::TableBackground(800, 600));
    ui_->Pic1.ZOrder(1);
    for (int k = 0; k < 2; ++k) ui_->Sysmsg[k].SetFontSize(8);
  } else {
    ui_->Pic1.SetPicture(art::TableBackground(1024, 768));
  }
  state_.colorDepth = static_cast<int16_t>(colorDepth);
  // At 16-bit colour this replaces the background chosen just above, again by table size.
  if (colorDepth == 16) {
    ui_->Pic1.SetPicture(scale_.Small() ? art::TableBackground16(800, 600)
                                        : art::TableBackground16(1024, 768));
    ui_->Pic1.ZOrder(1);
  }
}

// Stretches the pieces of the skin picture over the window, then places the title bar controls
// from the button sizes and the inner width.
void MainForm::DrawSkin() {
  const double w = Width(), h = Height();
  for (const SkinPiece& piece : SkinPieces(w, h)) {
    PaintPicture(ui_->Skin.GetPicture(), piece.dest.left, piece.dest.top, piece.dest.width,
                 piece.dest.height, piece.src.left, piece.src.top, piece.src.width,
                 piece.src.height);
  }
  const TitleBarLayout t =
      ComputeTitleBar(ScaleWidth(), {ui_->ImgClose[0].Width(), ui_->ImgClose[0].Height()},
                      {ui_->ImgMin[0].Width(), ui_->ImgMin[0].Height()});
  const QIcon icon = Widget()->windowIcon();
  // Without a window icon, ImgIcon keeps its picture and place.
  if (!icon.isNull()) {
    ui_->ImgIcon.SetPicture(icon.pixmap(32, 32).toImage());
    ui_->ImgIcon.SetStretch(true);
    ui_->ImgIcon.Move(t.icon.left, t.icon.top, t.icon.width, t.icon.height);
  }
  ui_->ImgClose[0].Move(t.close.left, t.close.top);
  ui_->ImgClose[0].SetPicture(ui_->ImgClose[1].GetPicture());
  ui_->ImgClose[0].ZOrder(0);
  ui_->ImgMin[0].Move(t.minimize.left, t.minimize.top);
  ui_->ImgMin[0].SetPicture(ui_->ImgMin[1].GetPicture());
  ui_->ImgMin[0].ZOrder(0);
  ui_->LbMove.Move(t.moveArea.left, t.moveArea.top, t.moveArea.width, t.moveArea.height);
  ui_->lcaption.Move(t.caption.left, t.caption.top);
  ui_->lcaption.SetForeColor(0x00FFFFFF);
}

void MainForm::ShowChromeNormal() {
  state_.chromeNormal = true;
  ui_->ImgClose[0].SetPicture(ui_->ImgClose[1].GetPicture());
  ui_->ImgMin[0].SetPicture(ui_->ImgMin[1].GetPicture());
}

void MainForm::WireChrome() {
  // Element 0 is the button; elements 1..3 hold its normal, hover and pressed pictures.
  for (auto* buttons : {&ui_->ImgClose, &ui_->ImgMin}) {
    platform::Image& button = (*buttons)[0];
    // One flag serves both buttons: after either shows its hover picture, further moves return
    // early until ShowChromeNormal sets the flag again.
    button.MouseMove = [this, buttons](int, int, double, double) {
      if (!state_.chromeNormal) return;
      (*buttons)[0].SetPicture((*buttons)[2].GetPicture());
      state_.chromeNormal = false;
    };
    button.MouseDown = [buttons](int, int, double, double) {
      (*buttons)[0].SetPicture((*buttons)[3].GetPicture());
    };
    // Back to the hover picture rather than the normal one, since the flag still has to be reset
    // by a move elsewhere.
    button.MouseUp = [buttons](int, int, double, double) {
      (*buttons)[0].SetPicture((*buttons)[2].GetPicture());
    };
  }
  ui_->ImgClose[0].Click = [this] { AnNiuClick(8); };
  ui_->ImgMin[0].Click = [this] {
    SetWindowState(1);
    // The callback is optional, so it is tested before the call; minimising passes true, while a
    // title bar drag passes false.
    if (HideChatWindows) HideChatWindows(true);
  };

  ui_->LbMove.MouseMove = [this](int, int, double, double) {
    ui_->LbMove.SetMousePointer(platform::kPointerArrow);
    if (!state_.chromeNormal) ShowChromeNormal();
  };
  ui_->LbMove.MouseDown = [this](int button, int, double, double) {
    // The window cannot be dragged by its title bar while autoPlayOn is set.
    if (state_.autoPlayOn || button != platform::kLeftButton) return;
    if (HideChatWindows) HideChatWindows(false);
    // The next move over the title bar brings the arrow back.
    ui_->LbMove.SetMousePointer(platform::kPointerSizeAll);
    StartWindowDrag();
  };

  // Covers the window's own surface, as the title label handles moves over itself.
  MouseMove = [this](int, int, double, double) {
    if (!state_.chromeNormal) ShowChromeNormal();
  };
}

}  // namespace table
