/*
 * Colours, fills and places the three level labels on their board picture. The labels live on the
 * form, so a caption set by one Show lasts until a later Show replaces it. Reset places the labels
 * from the board's current position, so it has to run after the board has been moved or scaled.
 */
#include "table/level_board.h"

#include "table/controls.h"
#include "table/design_art.h"
#include "table/main_form.h"

namespace table {
namespace {

constexpr platform::Color kGreen = 0x0000FF00;
constexpr platform::Color kRed = 0x000000FF;
// lbljipai elements.
constexpr int kOurs = 0, kTheirs = 1, kThisHand = 2;

}  // namespace

void LevelBoard::Show(const std::array<std::optional<std::string>, 3>& captions,
                      bool oursThisHand) {
  Ui(f_).lbljipai[kOurs].SetForeColor(kGreen);
  Ui(f_).lbljipai[kTheirs].SetForeColor(kRed);
  Ui(f_).lbljipai[kThisHand].SetForeColor(oursThisHand ? kGreen : kRed);
  // Drawn at its first show: start-up shows no board.
  if (Ui(f_).imgBeishu.GetPicture().isNull()) Ui(f_).imgBeishu.SetPicture(art::LevelBoard());
  Ui(f_).imgBeishu.SetVisible(true);
  // Captions arrive as this hand, ours, theirs, but the labels are stored as ours, theirs, this
  // hand: captions[0] goes to label 2.
  const int order[3] = {kThisHand, kOurs, kTheirs};
  for (int i = 0; i < 3; ++i) {
    platform::Label& label = Ui(f_).lbljipai[order[i]];
    // Brought to the front so the board picture does not cover the text.
    label.ZOrder(0);
    label.SetVisible(true);
    if (captions[i]) label.SetCaption(*captions[i]);
  }
}

void LevelBoard::Reset() {
  const Scale sc = f_.TableScale();
  Ui(f_).imgBeishu.SetVisible(false);
  for (int i = 0; i < 3; ++i) {
    Ui(f_).lbljipai[i].SetVisible(false);
    Ui(f_).lbljipai[i].SetLeft(Ui(f_).imgBeishu.Left() + 51 * sc.x);
  }
  // Offsets from the board's top, in label order; at the small scale of 0.78125 the first becomes
  // 9.375.
  const double rowTops[3] = {12, 51, 90};
  for (int i = 0; i < 3; ++i) Ui(f_).lbljipai[i].SetTop(Ui(f_).imgBeishu.Top() + rowTops[i] * sc.y);
}

void LevelBoard::HideHandLevel() {
  if (platform::Label* level = Ui(f_).lbljipai.Find(kThisHand)) level->SetVisible(false);
}

void LevelBoard::Hide() {
  for (int i = 0; i < 3; ++i) {
    if (platform::Label* level = Ui(f_).lbljipai.Find(i)) level->SetVisible(false);
  }
  Ui(f_).imgBeishu.SetVisible(false);
}

}  // namespace table
