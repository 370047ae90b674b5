/*
 * Steps through the straight flushes of the own hand, raising one per press, and swaps the
 * button's picture on hover. The place in the cycle is t_.flushHintIndex, while the hints
 * themselves sit in the shared cards state. Each press lowers the cards, rebuilds the list when
 * the index is 0, raises a row and reports the result to the hand.
 */
#include "table/flush_button.h"

#include "cards/hints.h"
#include "table/action_buttons.h"
#include "table/card_pictures.h"
#include "table/controls.h"

namespace table {
namespace {

constexpr int kNormalPicture = 10, kHoverPicture = 11;  // SortButtonPicId entries

}  // namespace

StraightFlushButton::StraightFlushButton(MainForm& form, CardHandlerServices services)
    : f_(form), s_(services), t_(Writable(form)) {
  Ui(f_).imgTongHuaShun.Click = [this] { Click(); };
  Ui(f_).imgTongHuaShun.MouseMove = [this](int, int, double, double) { Hover(); };
}

void StraightFlushButton::Click() {
  if (t_.autoPlayOn) return;
  cards::State& cards = s_.states.cards;
  LowerOwnCards(Ui(f_).cardImage0, cards.custom[0], t_.cardTop);
  t_.raisedCount = 0;
  t_.hintBuilt = false;  // the hint button builds its own list again
  if (t_.flushHintIndex == 0) {
    cards::ClearHints(cards);
    cards::PromptStraightFlush(cards);
  }
  if (cards.hintCount > 0) {
    // Rows count from 1, the index from 0; an index past the end of the list raises nothing.
    if (t_.flushHintIndex < cards.hintCount)
      RaiseHintRow(f_, cards, t_.flushHintIndex + 1, t_.cardTop);
    // With three hints the index goes 0, 1, 2, 0, and that 0 makes the next press rebuild the
    // list.
    t_.flushHintIndex = static_cast<int16_t>((t_.flushHintIndex + 1) % cards.hintCount);
  }
  // The play button keeps its picture.
  const cards::RaisedCards raised = f_.RaisedOwnCards();
  t_.raisedCount = static_cast<int16_t>(raised.count());
  s_.hand.RaisedCardsSet(raised);
}

void StraightFlushButton::Hover() {
  platform::Image& button = Ui(f_).imgTongHuaShun;
  // Tag 0 stands for the normal picture, so repeated mouse moves load the hover picture once.
  if (button.Tag() != "0") return;
  button.SetTag("1");
  f_.LoadGifRes(uikit::PicNumber(f_.PicIds().SortButtonPicId[kHoverPicture]), button);
}

void StraightFlushButton::PutBackHover() {
  platform::Image& button = Ui(f_).imgTongHuaShun;
  if (button.Tag() != "1") return;
  button.SetTag("0");
  f_.LoadGifRes(uikit::PicNumber(f_.PicIds().SortButtonPicId[kNormalPicture]), button);
}

}  // namespace table
