#pragma once
// Card faces on the table's card picture elements (cardImage0..3, one array per relative seat),
// the own-hand test of an element, and loading a numbered picture into an image with a move.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cards/state.h"
#include "platform/forms_control_array.h"
#include "platform/forms_controls.h"
#include "uikit/pic_ids.h"

namespace table {

using CardImageArrays = std::array<platform::ControlArray<platform::Image>*, 4>;

// What a broken card index sets off: the table window minimises itself and the hall link
// restores the hall window (which ends the program when the hall is gone).
class CardPictureHost {
 public:
  virtual ~CardPictureHost() = default;
  virtual void MinimizeMainWindow() = 0;
  virtual void RestoreHallWindow() = 0;
};

// True for a card picture index that names no card: the empty entries of the card table
// (0-2, 32-34, 48-50) and their like outside it, and every index outside 0..63.
bool IsBrokenCardIndex(int16_t pictureIndex);

// Shows card picture pictureIndex on element `element` of seat 0..3's card pictures. A broken
// index draws nothing and sends the player back to the hall; another seat or a missing element
// draws nothing; a picture that does not load leaves the element as it was.
void SetCardPicture(const CardImageArrays& cardImages, const uikit::PicIds& ids,
                    CardPictureHost& host, int16_t seat, int16_t element, int16_t pictureIndex);

// True when one of the own hand's cards in use is shown by element `element`.
bool IsHandImage(const cards::SeatRecord& own, int16_t element);

// The own row: a card is raised when its Top stands above cardTop - 5; raising lifts it by a
// fifth of its height, lowering puts it at cardTop.
inline bool IsRaised(const platform::Image& card, int16_t cardTop) {
  return card.Top() < cardTop - 5;
}
inline void RaiseCard(platform::Image& card, int16_t cardTop) {
  card.SetTop(cardTop - card.Height() / 5);
}
// Every own card in use put down at cardTop.
void LowerOwnCards(platform::ControlArray<platform::Image>& cardImage0,
                   const cards::SeatRecord& own, int16_t cardTop);
// The own cards in use that are raised.
cards::RaisedCards RaisedOwnCards(platform::ControlArray<platform::Image>& cardImage0,
                                  const cards::SeatRecord& own, int16_t cardTop);

// Loads a numbered picture into an image (a failed load is not a failure) and, when left is
// given, moves the image's left edge there, rounded to a whole number. False only when the left
// edge does not fit a 16-bit integer (the image is then not moved).
bool LoadResImage(int16_t resourceNumber, std::string_view typeName, platform::Image& image,
                  std::optional<double> left = std::nullopt);

}  // namespace table
