#include "table/seat_panel.h"

#include "table/controls.h"
#include "table/design_art.h"
#include "table/main_form.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace table {
namespace {

void Front(platform::Control* c) {
  if (c) c->ZOrder(0);
}

void Hide(platform::Control* c) {
  if (c) c->SetVisible(false);
}

void Caption(platform::Label* label, const std::string& text) {
  if (label) label->SetCaption(text);
}

bool Shown(const platform::Control* c) { return c && c->Visible(); }

}  // namespace

void SeatPanel::ShowPortrait() {
  if (platform::Image* portrait = Ui(f_).Tou.Find(seat_)) portrait->SetVisible(true);
}

void SeatPanel::SetPortrait(int picture) {
  if (platform::Image* portrait = Ui(f_).Tou.Find(seat_)) f_.LoadGifRes(picture, *portrait);
}

void SeatPanel::ClearPortrait() {
  if (platform::Image* portrait = Ui(f_).Tou.Find(seat_)) portrait->SetPicture(QImage());
}

void SeatPanel::SetName(const std::string& text, std::optional<platform::Color> colour) {
  platform::Label* name = Ui(f_).Nid.Find(seat_);
  if (!name) return;
  name->SetCaption(text);
  if (colour) name->SetForeColor(*colour);
}

void SeatPanel::SetCash(const std::string& text) { Caption(Ui(f_).Cash.Find(seat_), text); }

void SeatPanel::SetLevel(const std::string& text) { Caption(Ui(f_).Level.Find(seat_), text); }

void SeatPanel::LevelToFront() { Front(Ui(f_).Level.Find(seat_)); }

void SeatPanel::LabelsToFront() {
  Front(Ui(f_).Nid.Find(seat_));
  Front(Ui(f_).Cash.Find(seat_));
  Front(Ui(f_).Level.Find(seat_));
}

void SeatPanel::SetStanding(int score, int rank) {
  Caption(Ui(f_).lbl_score.Find(seat_), std::to_string(score));
  Caption(Ui(f_).lbl_sort.Find(seat_), std::to_string(rank));
}

void SeatPanel::ShowCashAndLevel() {
  Hide(Ui(f_).lbl_score.Find(seat_));
  Hide(Ui(f_).lbl_sort.Find(seat_));
  for (auto* labels : {&Ui(f_).Cash, &Ui(f_).Level}) {
    if (platform::Label* label = labels->Find(seat_)) label->SetVisible(true);
  }
}

void SeatPanel::Empty(SeatPanelKept keep) {
  ClearPortrait();
  if (!keep.captions) {
    for (auto* labels :
         {&Ui(f_).Nid, &Ui(f_).Cash, &Ui(f_).Level, &Ui(f_).lbl_score, &Ui(f_).lbl_sort})
      Caption(labels->Find(seat_), "");
  }
  HideReadyMark();
  HideSpeakingMark();
  if (!keep.vipBadge) HideVipBadge();
  ClearEmoticon();
}

void SeatPanel::SetReadyPicture(int picture) {
  if (platform::Image* mark = Ui(f_).OK.Find(seat_)) f_.LoadGifRes(picture, *mark);
}

void SeatPanel::ShowReadyMark() {
  platform::Image* mark = Ui(f_).OK.Find(seat_);
  if (!mark) return;
  mark->SetVisible(true);
  mark->ZOrder(0);
}

void SeatPanel::HideReadyMark() { Hide(Ui(f_).OK.Find(seat_)); }

void SeatPanel::ShowVipBadge(int picture) {
  platform::Image* badge = Ui(f_).img_vip.Find(seat_);
  if (!badge) return;
  badge->SetVisible(true);
  f_.LoadGifRes(picture, *badge);
  badge->ZOrder(0);
}

void SeatPanel::SetVipFrame(int picture) {
  platform::Image* badge = Ui(f_).img_vip.Find(seat_);
  if (!badge) return;
  f_.LoadGifRes(picture, *badge);
  badge->ZOrder(0);
}

void SeatPanel::HideVipBadge() { Hide(Ui(f_).img_vip.Find(seat_)); }

bool SeatPanel::VipBadgeShown() const { return Shown(Ui(f_).img_vip.Find(seat_)); }

void SeatPanel::ShowSpeakingMark() {
  platform::Image* mark = Ui(f_).Speak.Find(seat_);
  if (!mark) return;
  // Drawn at its first show: start-up shows no mark.
  if (mark->GetPicture().isNull()) mark->SetPicture(art::SeatMarker());
  mark->SetVisible(true);
  mark->ZOrder(0);
}

void SeatPanel::SpeakingMarkToFront() { Front(Ui(f_).Speak.Find(seat_)); }

void SeatPanel::MoveSpeakingMark(double left, double top) {
  if (platform::Image* mark = Ui(f_).Speak.Find(seat_)) mark->Move(left, top);
}

void SeatPanel::HideSpeakingMark() { Hide(Ui(f_).Speak.Find(seat_)); }

void SeatPanel::ResetWarning(const Rect& place) {
  uikit::UcAniGif* lamp = Ui(f_).Waring.Find(seat_ - 1);
  if (!lamp) return;
  lamp->Move(place.left, place.top, place.width, place.height);
  lamp->ClearAnimatedGIF();
  lamp->SetVisible(false);
}

void SeatPanel::StartWarning(int picture) {
  uikit::UcAniGif* lamp = Ui(f_).Waring.Find(seat_ - 1);
  if (!lamp) return;
  lamp->SetVisible(false);
  lamp->ClearAnimatedGIF();
  lamp->SetVisible(true);
  lamp->ZOrder(0);
  lamp->LoadAnimatedGIF_Array(uikit::GetGifResBytes(picture, uikit::kPictureResourceType));
  lamp->SetLoops(0);
}

void SeatPanel::HideWarning() { Hide(Ui(f_).Waring.Find(seat_ - 1)); }

void SeatPanel::StopWarning() {
  uikit::UcAniGif* lamp = Ui(f_).Waring.Find(seat_ - 1);
  if (!lamp) return;
  lamp->SetVisible(false);
  lamp->ClearAnimatedGIF();
}

void SeatPanel::PlaceEmoticon(const Rect& place) {
  uikit::UcAniGif* emoticon = Ui(f_).ucAni_BBQS.Find(seat_);
  if (!emoticon) return;
  emoticon->Move(place.left, place.top, place.width, place.height);
  emoticon->ZOrder(0);
}

void SeatPanel::ShowEmoticon(int picture) {
  uikit::UcAniGif* emoticon = Ui(f_).ucAni_BBQS.Find(seat_);
  if (!emoticon) return;
  emoticon->LoadAnimatedGIF_Array(uikit::GetGifResBytes(picture, uikit::kPictureResourceType));
  emoticon->SetVisible(true);
  emoticon->ZOrder(0);
}

void SeatPanel::ClearEmoticon() {
  if (uikit::UcAniGif* emoticon = Ui(f_).ucAni_BBQS.Find(seat_)) emoticon->ClearAnimatedGIF();
}

void OnPortraitClick(MainForm& form, std::function<void(int seat)> click) {
  Ui(form).Tou.Wire([click = std::move(click)](int seat, platform::Image& portrait) {
    portrait.Click = [click, seat] { click(seat); };
  });
}

void OnVipBadgeClick(MainForm& form, std::function<void(int seat)> click) {
  Ui(form).img_vip.Wire([click = std::move(click)](int seat, platform::Image& badge) {
    badge.Click = [click, seat] { click(seat); };
  });
}

}  // namespace table
