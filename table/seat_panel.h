#pragma once
// A seat's panel on the table: portrait, name, gold, level, match score and rank, the ready
// mark, the VIP badge, the speaking mark, the few-cards warning lamp and the emoticon. Seats are
// relative (0 the own seat); a part the seat has no control for shows nothing.
#include <functional>
#include <optional>
#include <string>

#include "platform/forms_control.h"
#include "table/geometry.h"

namespace table {

class MainForm;

// What a seat panel's emptying leaves up (a kick leaves the table's last view of the seat).
struct SeatPanelKept {
  bool captions = false;  // name, gold, level, match score and rank
  bool vipBadge = false;
};

class SeatPanel {
 public:
  SeatPanel(MainForm& form, int seat) : f_(form), seat_(seat) {}

  void ShowPortrait();
  void SetPortrait(int picture);
  void ClearPortrait();

  // The name in the colour given, or in the colour it has.
  void SetName(const std::string& text, std::optional<platform::Color> colour);
  void SetCash(const std::string& text);
  void SetLevel(const std::string& text);
  void LevelToFront();
  void LabelsToFront();  // name, gold, then level
  void SetStanding(int score, int rank);
  // Out of a match: score and rank hidden, gold and level shown.
  void ShowCashAndLevel();
  // Nothing of a player shows but what `keep` names: the portrait and every caption emptied, the
  // ready mark, the speaking mark and the VIP badge hidden, the emoticon emptied.
  void Empty(SeatPanelKept keep = {});

  void SetReadyPicture(int picture);
  void ShowReadyMark();  // shown, in front
  void HideReadyMark();

  void ShowVipBadge(int picture);  // shown with the picture, in front
  void SetVipFrame(int picture);   // the badge's next frame, in front
  void HideVipBadge();
  bool VipBadgeShown() const;

  void ShowSpeakingMark();  // shown, in front
  void SpeakingMarkToFront();
  void MoveSpeakingMark(double left, double top);
  void HideSpeakingMark();

  // The few-cards lamp of seats 1 to 3.
  void ResetWarning(const Rect& place);  // placed, emptied, hidden
  // Restarted with the animation of a picture, looping, in front.
  void StartWarning(int picture);
  void HideWarning();
  void StopWarning();  // hidden and emptied

  void PlaceEmoticon(const Rect& place);  // placed, in front
  void ShowEmoticon(int picture);         // playing, shown, in front
  void ClearEmoticon();

 private:
  MainForm& f_;
  int seat_;
};

// A click on a seat's portrait or VIP badge, with the seat; panels loaded later too.
void OnPortraitClick(MainForm& form, std::function<void(int seat)> click);
void OnVipBadgeClick(MainForm& form, std::function<void(int seat)> click);

}  // namespace table
