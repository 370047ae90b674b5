/*
 * Turns mouse events on the own hand's card pictures into raising, lowering, playing and
 * re-ordering cards. MouseDown records the button and may arm a drag, MouseMove gives press
 * feedback or carries the drag, and MouseUp drops the group or toggles the pressed card. Progress
 * is split between the table state t_ and the private fields here, so a reset has to cover both.
 * Cards are named by picture element or by place in the hand, and HandPosition turns the first
 * into the second.
 */
#include "table/card_selection.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "cards/seat_hands.h"
#include "table/card_pictures.h"
#include "table/controls.h"

namespace table {
namespace {

// Mouse coordinates arrive in twips while card positions are in pixels, hence the divisions and
// multiplications by this factor.
constexpr double kTwips = platform::kTwipsPerPixel;
constexpr double kDragThreshold = 0.3;  // of the card overlap, sideways, before the group lifts
constexpr int kPressLift = 5;           // pixels a held lowered card rises
constexpr int kLiftEdge = 3;            // pixels either side of a lifted card's left edge
constexpr int kLiftBottom = 6;          // pixels at the bottom of a card that lift nothing

}  // namespace

// The handlers keep this object's address, so it must outlive the events of the card elements.
CardSelection::CardSelection(MainForm& form, CardHandlerServices services, TributeCheck& tribute)
    : f_(form), s_(services), tribute_(tribute), t_(Writable(form)) {
  Ui(f_).cardImage0.Wire([this](int i, platform::Image& card) {
    card.MouseDown = [this, i](int button, int, double x, double y) { MouseDown(i, button, x, y); };
    card.MouseMove = [this, i](int button, int, double x, double y) { MouseMove(i, button, x, y); };
    card.MouseUp = [this, i](int button, int, double, double) { MouseUp(i, button); };
    card.DblClick = [this, i] { DblClick(i); };
    card.PressLost = [this] { PressLost(); };
  });
}

// Searches only the slots in use, with sum clamped so that a bad count cannot run past the array.
// With elements 5, 2 and 9 in the hand, index 9 gives position 2.
int CardSelection::HandPosition(int index) const {
  const cards::SeatRecord& own = s_.states.cards.custom[0];
  const int used = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  for (int i = 0; i < used; ++i) {
    if (own.cards[i].ind == index) return i;
  }
  return -1;
}

// The button is recorded before the InGame test, so that even a press outside a hand is matched
// and cleared by its release in MouseUp.
void CardSelection::MouseDown(int index, int button, double x, double y) {
  if (t_.pressedButton != -1) return;  // one button at a time
  t_.pressedButton = static_cast<int16_t>(button);
  clickState_ = 0;
  if (!s_.states.hand.InGame) return;
  if (t_.cardToRestore >= 0) PutBackCards();

  if (button == platform::kRightButton) {
    if (!s_.session.isOnline) return;
    // While RightPress runs the lock is up, and with it set MouseDown arms no drag and MouseUp
    // toggles no card.
    t_.dragLock = true;
    s_.hand.RightPress(f_.RaisedOwnCards());
    t_.dragLock = false;
    return;
  }
  if (button != platform::kLeftButton) return;

  t_.cardToRestore = -1;
  clickState_ = 1;
  platform::Image* pressed = Card(index);
  if (!pressed || !IsRaised(*pressed, t_.cardTop) ||
      !IsHandImage(Own(), static_cast<int16_t>(index)) || Own().sum < 4 ||
      s_.states.hand.dragDisabled || t_.dragLock)
    return;  // the release toggles the card
  ArmDrag(*pressed, x, y);
}

// Resets what the last drag left, then splits the hand into the raised group and the lowered rest.
// The insertion search in DragTo relies on the element numbers of the lowered ends recorded here.
void CardSelection::ArmDrag(platform::Image& pressed, double x, double y) {
  ghostShown_ = false;
  t_.moveNum = 0;
  moveCards_ = {};
  FinallyIndex_ = -1;
  movedFlags_ = {};
  grabX_ = RoundInt(x / kTwips);
  grabY_ = y / kTwips;
  t_.dragging = true;
  firstLoweredIdx_ = lastLoweredIdx_ = firstRaisedIdx_ = -1;

  const cards::SeatRecord& own = Own();
  const int sum = std::clamp<int>(own.sum, 0, kDragSlots);
  std::array<bool, kDragSlots> raised{};
  for (int i = 0; i < sum; ++i) {
    const platform::Image* card = Card(own.cards[i].ind);
    raised[i] = card && IsRaised(*card, t_.cardTop);
  }
  const DragGroup group = CollectGroup(std::span<const bool>(raised.data(), sum));
  movedFlags_ = group.moved;
  t_.moveNum = static_cast<int16_t>(group.moveNum);
  // Packs the moved cards in hand order: flags 0, 1, 0, 1 put cards 1 and 3 of the hand into
  // moveCards_[0] and [1].
  for (int i = 0, k = 0; i < sum; ++i) {
    if (group.moved[i]) moveCards_[k++] = own.cards[i];
  }
  auto element = [&](int position) {
    return static_cast<int16_t>(position < 0 ? -1 : own.cards[position].ind);
  };
  firstRaisedIdx_ = element(group.firstRaised);
  firstLoweredIdx_ = element(group.firstLowered);
  lastLoweredIdx_ = element(group.lastLowered);
  if (t_.moveNum == 0 || t_.moveNum == sum) {  // nothing or everything raised: nothing to move
    t_.dragging = false;
    firstRaisedIdx_ = -1;
    return;
  }

  // DragTo will shift the pressed card along with the picture; PutBackCards needs this left edge
  // to undo that.
  t_.savedCardLeft = static_cast<float>(pressed.Left());
  PaintGhost(pressed);
  // The picture starts exactly over the group.
  if (const platform::Image* first = Card(firstRaisedIdx_))
    Ui(f_).FrmMovePai.Move(first->Left(), first->Top());
  // Width 0 keeps the marker without extent until FindInsertion supplies a real place and width.
  Ui(f_).Shape1.Move(grabX_ + pressed.Left(), t_.cardTop, 0, pressed.Height());
  Ui(f_).Shape1.ZOrder(0);
}

// Draws the group as one image, spaced as in the row. Three cards 70 wide with an overlap step of
// 20 give a width of 2 * 20 + 70 = 110.
void CardSelection::PaintGhost(const platform::Image& pressed) {
  const double overlap = t_.cardOverlap;
  const double width = (t_.moveNum - 1) * overlap + pressed.Width();
  const double height = pressed.Height();
  // At least one pixel each way, because a QImage without extent is null and cannot be painted on.
  QImage ghost(std::max(1, static_cast<int>(std::lround(width))),
               std::max(1, static_cast<int>(std::lround(height))),
               QImage::Format_ARGB32_Premultiplied);
  ghost.fill(Qt::transparent);
  QPainter painter(&ghost);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  platform::PaintInBands(painter, ghost.rect(), [&] {
    for (int k = 0; k < t_.moveNum; ++k) {
      const platform::Image* card = Card(moveCards_[k].ind);
      if (!card || card->GetPicture().isNull() || card->Width() <= 0) continue;
      const QImage& face = card->GetPicture();
      // Each card but the last shows the strip the next one leaves uncovered, as in the row.
      const bool last = k == t_.moveNum - 1;
      const double shown = last ? card->Width() : overlap;
      // The strip is scaled from card pixels to picture pixels: 20 of a card 70 wide, with a face
      // 140 wide, takes 40 from the face.
      const QRectF source(0, 0, shown * face.width() / card->Width(), face.height());
      painter.drawImage(QRectF(k * overlap, 0, shown, card->Height()), face, source);
    }
  });
  // Painting has to end before the image is moved into the control, as the painter still refers to
  // it.
  painter.end();
  Ui(f_).FrmMovePai.Move(Ui(f_).FrmMovePai.Left(), Ui(f_).FrmMovePai.Top(), width, height);
  Ui(f_).FrmMovePai.SetPicture(std::move(ghost));
}

void CardSelection::MouseMove(int index, int button, double x, double y) {
  if (button != t_.pressedButton) return;
  // A card lifted by the press lift goes back once the turn is the own seat's.
  if (t_.swipeActive) PutBackPressLift();
  platform::Image* card = Card(index);
  if (!card) return;
  // Press feedback applies only to a card at its resting height with nothing raised; a refusal by
  // PressLift ends the event here.
  if (card->Top() == t_.cardTopDrag && !t_.swipeActive && t_.raisedCount == 0 &&
      !PressLift(index, *card, x, y))
    return;
  if (!t_.dragging || t_.moveNum <= 0) return;
  // Set before the distance test, so a drag counts as pending, and can be put back, from the first
  // move on.
  t_.cardToRestore = static_cast<int16_t>(index);
  // With an overlap of 20 the pointer must be at least 6 pixels from the grab point. The test also
  // runs later in the drag: DragTo moves the pressed card too, so the offset starts near zero
  // again and the picture advances in steps.
  if (t_.cardOverlap * kDragThreshold > std::abs(x / kTwips - grabX_)) return;
  if (!ghostShown_) {
    ghostShown_ = true;
    for (int k = 0; k < t_.moveNum; ++k) {
      if (platform::Image* moved = Card(moveCards_[k].ind)) moved->SetVisible(false);
    }
    Ui(f_).FrmMovePai.SetVisible(true);
    Ui(f_).FrmMovePai.ZOrder(0);
    Ui(f_).Shape1.SetVisible(true);
  }
  DragTo(*card, x, y);
}

// Lifts at most one card, remembered in pendingCardIdx. The refusals before the lift keep cards
// from flickering up and down under a pointer that hardly moves.
bool CardSelection::PressLift(int index, platform::Image& card, double x, double y) {
  const cards::SeatRecord& own = Own();
  int lifted = -1;
  if (t_.pendingCardIdx >= 0) {
    lifted = HandPosition(t_.pendingCardIdx);
    if (lifted < 0) {
      t_.pendingCardIdx = -1;  // played meanwhile: forget it
    } else if (lifted > 0 && own.cards[lifted - 1].ind == index) {
      const platform::Image* here = Card(own.cards[lifted].ind);
      const platform::Image* before = Card(own.cards[lifted - 1].ind);
      const double gap = here && before ? here->Left() - before->Left() : 0;
      // Near the lifted card's left edge the pointer could flip between it and its left neighbour.
      // With a gap of 20, positions between 17 and 23 pixels on the neighbour change nothing.
      if ((gap - kLiftEdge) * kTwips < x && x < (gap + kLiftEdge) * kTwips) return false;
    }
  }
  const platform::Image* measured = Card(own.cards[std::max(lifted, 0)].ind);
  // A card rising 5 pixels would leave a pointer in its bottom strip behind, so that strip does
  // not lift.
  if (measured && y > (measured->Height() - kLiftBottom) * kTwips) return false;
  // A card just lowered by Toggle stays down until another card has been lifted.
  if (index == t_.lastClickedCard) return false;
  t_.lastClickedCard = -1;
  if (card.MousePointer() != platform::kPointerCustom)
    card.SetMousePointer(platform::kPointerCustom);
  PutBackPressLift();
  // IsRaised asks for more than 5 pixels above cardTop, so where cardTopDrag equals cardTop a lift
  // of exactly 5 still counts as lowered.
  card.SetTop(t_.cardTopDrag - kPressLift);
  t_.pendingCardIdx = static_cast<int16_t>(index);
  return true;
}

// Moves picture and pressed card by the same clamped step, then finds where the group would go.
// Grabbed at 30 with the pointer now at 42, a picture at 200 goes to 212 if the bounds allow it.
void CardSelection::DragTo(platform::Image& pressed, double x, double y) {
  DragPicture& ghost = Ui(f_).FrmMovePai;
  if (!ghost.Visible()) return;
  const platform::Image* firstLowered = Card(firstLoweredIdx_);
  const platform::Image* lastLowered = Card(lastLoweredIdx_);
  if (!firstLowered || !lastLowered) return;
  const Place cur{ghost.Left(), ghost.Top()};
  const DragBounds bounds{firstLowered->Left(), lastLowered->Left(), lastLowered->Top(),
                          lastLowered->Height()};
  const Place to = ClampGhost({cur.left + x / kTwips - grabX_, y / kTwips + cur.top - grabY_},
                              bounds, t_.cardOverlap);
  // The pressed card goes with the picture, so that the pointer stays where it grabbed.
  pressed.Move(pressed.Left() + to.left - cur.left, pressed.Top() + to.top - cur.top);
  ghost.Move(to.left, to.top);

  const cards::SeatRecord& own = Own();
  const int sum = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  std::array<RowCard, cards::kSlotCount> row{};
  for (int i = 0; i < sum; ++i) {
    const platform::Image* card = Card(own.cards[i].ind);
    // The moved cards were hidden when the picture appeared, so the flag tells them apart from the
    // cards still standing in the row.
    row[i] = {card ? card->Left() : 0, !card || !card->Visible()};
  }
  const std::optional<Insertion> at =
      FindInsertion(std::span<const RowCard>(row.data(), sum), to.left, t_.moveNum,
                    HandPosition(lastLoweredIdx_), lastLowered->Width(), t_.cardOverlap);
  if (!at) {
    EndDragWithoutCards();
    return;
  }
  FinallyIndex_ = at->finallyIndex;
  Ui(f_).Shape1.Move(at->markerLeft, Ui(f_).Shape1.Top(), at->markerWidth, Ui(f_).Shape1.Height());
}

// With dragging off and FinallyIndex_ at -1, the release that follows cannot take the drop path in
// MouseUp.
void CardSelection::EndDragWithoutCards() {
  HideGhostAndMarker();
  t_.dragging = false;
  FinallyIndex_ = -1;
  f_.SortOwnHand(cards::kByValue);
}

void CardSelection::MouseUp(int index, int button) {
  if (!s_.states.hand.InGame) {
    // The hand ended under a held button: the press is over and a drag is put back, so that
    // neither the next press is swallowed nor the picture stays up.
    if (button == t_.pressedButton) t_.pressedButton = -1;
    if (t_.cardToRestore >= 0) PutBackCards();
    t_.dragging = false;
    t_.cardToRestore = -1;
    return;
  }
  if (button != t_.pressedButton) return;  // e.g. the second release of a double click
  t_.pressedButton = -1;
  if (button != platform::kLeftButton) {
    t_.dragging = false;
    t_.cardToRestore = -1;
    return;
  }
  // The double click has already chosen the raised cards; toggling here would undo its choice for
  // the pressed one.
  if (clickState_ == 2) {
    t_.cardToRestore = -1;
    clickState_ = 0;
    return;
  }
  const bool inHand = IsHandImage(Own(), static_cast<int16_t>(index));
  // FinallyIndex_ is set only by DragTo. A drag that was armed but never moved far enough
  // therefore falls through to Toggle, and the pressed card is lowered as by a plain click.
  if (t_.dragging && FinallyIndex_ >= 0) {
    if (t_.moveNum > 0 && Ui(f_).FrmMovePai.Visible() && Ui(f_).Shape1.Visible() && inHand) Drop();
  } else if (inHand && !t_.dragLock) {
    Toggle(index);
  }
  FinallyIndex_ = -1;
  t_.dragging = false;
  HideGhostAndMarker();
  const cards::RaisedCards raised = f_.RaisedOwnCards();
  s_.hand.RaisedCardsChanged(raised);
  if (Ui(f_).imggong.Visible()) tribute_.isCanGPai(raised);
  t_.cardToRestore = -1;
}

// The cards go back first, because ClearDrag resets only the bookkeeping and leaves card positions
// as they are.
void CardSelection::PressLost() {
  PutBackPressLift();
  if (t_.cardToRestore >= 0) PutBackCardsInFull();
  ClearDrag();
}

// Keeps raisedCount in step with the row, since MouseMove gives press feedback only at 0.
void CardSelection::Toggle(int index) {
  platform::Image* card = Card(index);
  if (!card) return;
  const bool soundOn = s_.states.social.soundOn;
  if (!IsRaised(*card, t_.cardTop)) {
    RaiseCard(*card, t_.cardTop);
    ++t_.raisedCount;
    if (soundOn) s_.sounds.RaiseClick();
  } else {
    card->SetTop(t_.cardTop);
    t_.lastClickedCard = static_cast<int16_t>(index);
    --t_.raisedCount;
    if (soundOn) s_.sounds.LowerClick();
  }
}

// Rewrites the hand's own slot order, not just the pictures; LayOutRow must come after it because
// it derives each left edge from the slot.
void CardSelection::Drop() {
  for (int k = 0; k < t_.moveNum; ++k) {
    if (platform::Image* card = Card(moveCards_[k].ind)) card->SetTop(t_.cardTop);
  }
  if (platform::Image* pressed = Card(t_.cardToRestore)) pressed->SetTop(t_.cardTop);
  cards::SeatRecord& own = Own();
  const int sum = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  const std::vector<cards::CardSlot> order = DropOrder(
      std::span<const cards::CardSlot>(own.cards.data(), sum), movedFlags_, FinallyIndex_);
  std::copy(order.begin(), order.end(), own.cards.begin());
  LayOutRow();
  t_.raisedCount = 0;
}

void CardSelection::LayOutRow() {
  const cards::SeatRecord& own = Own();
  const int sum = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  for (int d = 0; d < sum; ++d) {
    if (platform::Image* card = Card(own.cards[d].ind))
      card->SetLeft(cards::OwnRowLeft(own.handX, sum, d, card->Width(), f_.TableScale().x));
  }
  // A second pass in hand order, so that each card comes to lie over the one before it.
  for (int d = 0; d < sum; ++d) {
    if (platform::Image* card = Card(own.cards[d].ind)) {
      card->SetVisible(true);
      card->ZOrder(0);
    }
  }
}

// Adds to the cards already raised and lowers none. State 2 is set even when nothing gets raised,
// so the release does not toggle.
void CardSelection::DblClick(int index) {
  if (clickState_ != 1) return;
  clickState_ = 2;
  const cards::SeatRecord& own = Own();
  if (own.sum <= 1 || !s_.states.hand.InGame) return;
  const int at = HandPosition(index);
  if (at < 0) return;
  const int rank = cards::CardRank(own.cards[at].Value),
            suit = cards::CardSuit(own.cards[at].Value);
  if (rank == 0) return;
  const int sum = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  const bool oneRank =
      std::all_of(own.cards.begin(), own.cards.begin() + sum,
                  [rank](const cards::CardSlot& c) { return cards::CardRank(c.Value) == rank; });
  // Sorted by suit the double click picks the rank in that suit only.
  const bool bySuit = s_.states.cards.sortMode == cards::kBySuit && !oneRank;
  for (int i = 0; i < sum; ++i) {
    const cards::CardCode v = own.cards[i].Value;
    if (cards::CardRank(v) != rank || (bySuit && cards::CardSuit(v) != suit)) continue;
    if (platform::Image* card = Card(own.cards[i].ind)) RaiseCard(*card, t_.cardTop);
  }
  const cards::RaisedCards raised = f_.RaisedOwnCards();
  // Counted afresh, because some of the rank may have been up before the double click.
  t_.raisedCount = static_cast<int16_t>(raised.count());
  s_.hand.RaisedCardsChanged(raised);
}

void CardSelection::HideGhostAndMarker() {
  Ui(f_).Shape1.Move(Ui(f_).Shape1.Left(), Ui(f_).Shape1.Top(), 0, 0);
  Ui(f_).Shape1.SetVisible(false);
  Ui(f_).FrmMovePai.SetVisible(false);
}

void CardSelection::PutBackCards() {
  t_.moveNum = 0;
  t_.dragging = false;
  Ui(f_).FrmMovePai.SetVisible(false);
  Ui(f_).Shape1.SetVisible(false);
  // Only the pressed card's left edge was changed during the drag, so the others need just their
  // height and visibility back.
  if (platform::Image* pressed = Card(t_.cardToRestore)) pressed->SetLeft(t_.savedCardLeft);
  const cards::SeatRecord& own = Own();
  const int sum = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  for (int i = 0; i < sum; ++i) {
    if (platform::Image* card = Card(own.cards[i].ind)) {
      card->SetTop(t_.cardTop);
      card->SetVisible(true);
    }
  }
  t_.raisedCount = 0;
}

void CardSelection::PutBackCardsInFull() {
  PutBackCards();
  LayOutRow();
  t_.cardToRestore = -1;
}

void CardSelection::PutBackPressLift() {
  if (t_.pendingCardIdx < 0) return;
  platform::Image* lifted = Card(t_.pendingCardIdx);
  // A card that no longer stands at the exact lift height has been moved by something else and is
  // left there.
  if (!lifted || lifted->Top() != t_.cardTopDrag - kPressLift) return;
  lifted->SetTop(t_.cardTopDrag);
  t_.pendingCardIdx = -1;
}

void CardSelection::ClearDrag() {
  t_.moveNum = 0;
  t_.dragging = false;
  t_.pressedButton = -1;
  clickState_ = 0;
  ghostShown_ = false;
  FinallyIndex_ = -1;
  HideGhostAndMarker();
}

// Null when the element does not exist, which is why callers test the result.
platform::Image* CardSelection::Card(int index) { return Ui(f_).cardImage0.Find(index); }

}  // namespace table
