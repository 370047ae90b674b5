#include "table/action_buttons.h"

#include <algorithm>
#include <vector>

#include "cards/hints.h"
#include "cards/seat_hands.h"
#include "table/action_row.h"
#include "table/card_pictures.h"
#include "table/controls.h"
#include "table/own_hand.h"

namespace table {
namespace {

constexpr int kPlay = 0, kHint = 1, kPass = 2, kPreviousTrick = 3, kRestoreOrder = 7;
constexpr int kFirstSort = 4, kLastSort = 6;
constexpr int kPlayButtons = 3;  // play, hint and pass
constexpr int kWildFrames = 4;

// The sort order of buttons 4, 5 and 6.
int SortOrderOf(int index) {
  switch (index) {
    case 4:
      return cards::kBySuit;
    case 5:
      return cards::kByValue;
    default:
      return cards::kByGroupSize;
  }
}

bool IsSortButton(int index) { return index >= kFirstSort && index <= kLastSort; }

}  // namespace

void RaiseHintRow(MainForm& form, const cards::State& cards, int row, int16_t cardTop) {
  const cards::RaisedCards raised = cards::HintRowElements(cards, row);
  for (size_t e = 0; e < raised.size(); ++e) {
    if (!raised.test(e)) continue;
    if (platform::Image* card = Ui(form).cardImage0.Find(static_cast<int>(e)))
      RaiseCard(*card, cardTop);
  }
}

ActionButtons::ActionButtons(MainForm& form, CardHandlerServices services)
    : f_(form), s_(services), t_(Writable(form)) {
  Ui(f_).Operation.Wire([this](int i, platform::Image& button) {
    button.Click = [this, i] { Click(i); };
    button.MouseMove = [this, i](int, int, double, double) { Hover(i); };
  });
  Ui(f_).Timerformer.OnTimer = [this] { EndPreviousTrick(); };
}

void ActionButtons::LoadPlayPicture(int entry, platform::Image& button) {
  f_.LoadGifRes(uikit::PicNumber(f_.PicIds().PlayButtonPicId[entry]), button);
}

void ActionButtons::LoadSortPicture(int entry, platform::Image& button) {
  f_.LoadGifRes(uikit::PicNumber(f_.PicIds().SortButtonPicId[entry]), button);
}

void ActionButtons::Click(int index) {
  if (index < 0 || index > kRestoreOrder || !Ui(f_).Operation.Contains(index)) return;
  if (!s_.session.isOnline) return;
  if (!s_.hand.ActionButtonPressed(index < kPlayButtons)) return;
  switch (index) {
    case kPlay:
      s_.hand.Play(f_.RaisedOwnCards());
      break;
    case kHint:
      s_.hand.Hint();
      break;
    case kPass:
      s_.hand.Pass();
      break;
    case kPreviousTrick:
      ShowPreviousTrick();
      break;
    case kRestoreOrder:
      RestoreOrder();
      break;
    default:
      Sort(index);
      break;
  }
}

void ActionButtons::ShowPreviousTrick() {
  if (!t_.prevTrickReady) return;
  t_.prevTrickReady = false;
  hand::State& hand = s_.states.hand;
  for (int i = 0; i < kWildFrames; ++i) {
    if (platform::Image* frame = Ui(f_).imgQxkuang.Find(i)) frame->SetVisible(false);
  }
  for (int s = 0; s < 4; ++s) {
    platform::ControlArray<platform::Image>& pictures = *f_.SeatCards(s);
    // Only what shows now comes back at the end.
    std::vector<int16_t> hidden;
    hand::ForEachTableCard(hand.tableCards, s, [&](int16_t e) {
      platform::Image& picture = pictures[e];
      if (!picture.Visible()) return;
      picture.SetVisible(false);
      hidden.push_back(e);
    });
    hand::ForEachTableCard(hand.prevTableCards, s, [&](int16_t e) {
      pictures[e].SetVisible(true);
      pictures[e].ZOrder(0);
    });
    hand.PreviousTrickShown(s, hidden);
  }
  ButtonsToFront();
  Ui(f_).Timerformer.SetEnabled(true);
}

void ActionButtons::EndPreviousTrick() {
  Ui(f_).Timerformer.SetEnabled(false);
  hand::State& hand = s_.states.hand;
  for (int s = 0; s < 4; ++s) {
    platform::ControlArray<platform::Image>& pictures = *f_.SeatCards(s);
    hand::ForEachTableCard(hand.shownTrickCards, s,
                           [&](int16_t e) { pictures[e].SetVisible(false); });
    // While the player is to play, the own cards of the running trick stay hidden; after the
    // hand's result nothing comes back.
    const bool reshow = hand.InGame && (s != 0 || !Ui(f_).Operation[kPlay].Visible());
    if (reshow) {
      hand::ForEachTableCard(hand.reshowCards, s, [&](int16_t e) {
        bool current = false;
        hand::ForEachTableCard(hand.tableCards, s, [&](int16_t c) { current |= c == e; });
        if (!current) return;
        pictures[e].SetVisible(true);
        pictures[e].ZOrder(0);
      });
    }
    hand.PreviousTrickEnded(s);
  }
  ButtonsToFront();
  t_.prevTrickReady = true;
}

void ActionButtons::ButtonsToFront() {
  for (int i = 0; i < kPlayButtons; ++i) {
    if (Ui(f_).Operation[i].Visible()) Ui(f_).Operation[i].ZOrder(0);
  }
}

void ActionButtons::MarkSortButton(int index) {
  t_.opButtonLit[index] = true;
  LoadSortPicture((index - 3) * 2 + 1, Ui(f_).Operation[index]);
  for (int j = kFirstSort; j <= kLastSort; ++j) {
    if (j == index || !t_.opButtonLit[j]) continue;
    t_.opButtonLit[j] = false;
    LoadSortPicture((j - 3) * 2, Ui(f_).Operation[j]);
  }
}

void ActionButtons::Sort(int index) {
  MarkSortButton(index);
  const hand::State& hand = s_.states.hand;
  cards::State& cards = s_.states.cards;
  if (!hand.handReceived || cards.custom[0].sum < 2) return;
  if (s_.hand.IsOpen()) LoadPlayPicture(0, Ui(f_).Operation[kPlay]);
  LowerOwnCards(Ui(f_).cardImage0, cards.custom[0], t_.cardTop);
  t_.raisedCount = 0;
  s_.hand.RaisedCardsSet({});
  cards.SortChosen(static_cast<int16_t>(SortOrderOf(index)));
  f_.SortOwnHand(cards.sortMode);
}

void ActionButtons::RestoreOrder() {
  const hand::State& hand = s_.states.hand;
  cards::State& cards = s_.states.cards;
  if (!hand.handReceived) return;
  LowerOwnCards(Ui(f_).cardImage0, cards.custom[0], t_.cardTop);
  t_.raisedCount = 0;
  s_.hand.RaisedCardsSet({});
  if (s_.hand.IsOpen()) LoadPlayPicture(0, Ui(f_).Operation[kPlay]);
  cards.SortChosen(cards::kByValue);
  f_.SortOwnHand(cards::kByValue);
  for (int j = kFirstSort; j <= kLastSort; ++j) {
    if (!t_.opButtonLit[j]) continue;
    t_.opButtonLit[j] = false;
    LoadSortPicture((j - 3) * 2, Ui(f_).Operation[j]);
  }
}

void ActionButtons::PutBackHover() {
  for (int i : {kPlay, kHint, kPass, kPreviousTrick, kRestoreOrder}) {
    if (!t_.opButtonLit[i]) continue;
    t_.opButtonLit[i] = false;
    if (i == kHint || i == kPass) LoadPlayPicture(i * 3, Ui(f_).Operation[i]);
    if (i == kPreviousTrick || i == kRestoreOrder) LoadSortPicture(i * 2 - 6, Ui(f_).Operation[i]);
  }
}

void ActionButtons::Hover(int index) {
  if (index < 0 || index > kRestoreOrder || IsSortButton(index) || t_.opButtonLit[index]) return;
  t_.opButtonLit[index] = true;
  if (index == kPreviousTrick || index == kRestoreOrder) {
    LoadSortPicture(index * 2 - 5, Ui(f_).Operation[index]);
  } else if (index != kPlay) {
    LoadPlayPicture(index * 3 + 1, Ui(f_).Operation[index]);
  }
}

}  // namespace table
