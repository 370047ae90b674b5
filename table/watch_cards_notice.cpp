#include "table/watch_cards_notice.h"

#include <string>

#include "table/controls.h"

namespace table {

void WatchCardsNotice::Show(int seconds) {
  TableControls& ui = Ui(form_);
  const Scale sc = form_.TableScale();
  ui.imgWatchCards.Move(389 * sc.x, 459 * sc.y);
  ui.imgWatchCards.SetVisible(true);
  ui.imgWatchCards.ZOrder(0);
  ui.lbWatchCards.SetCaption(std::to_string(seconds));
  ui.lbWatchCards.Move(448 * sc.x, 467 * sc.y);
  ui.lbWatchCards.SetVisible(true);
  ui.lbWatchCards.ZOrder(0);
  ui.shapeWatchCards.Move(240 * sc.x, 530 * sc.y, 590 * sc.x, 125 * sc.y);
  ui.shapeWatchCards.SetVisible(true);
  ui.shapeWatchCards.ZOrder(0);
}

void WatchCardsNotice::SetSeconds(int seconds) {
  Ui(form_).lbWatchCards.SetCaption(std::to_string(seconds));
}

void WatchCardsNotice::Hide() {
  TableControls& ui = Ui(form_);
  ui.imgWatchCards.SetVisible(false);
  ui.lbWatchCards.SetVisible(false);
  ui.shapeWatchCards.SetVisible(false);
}

}  // namespace table
