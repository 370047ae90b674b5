#include "table/card_pictures.h"

#include <algorithm>
#include <cmath>

#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace table {

bool IsBrokenCardIndex(int16_t pictureIndex) {
  const int column = pictureIndex % 16, row = pictureIndex / 16;  // both truncate toward zero
  const bool emptyColumn =
      column < 3 && (row == 0 || row == 2 || row == 3 || row == 4 || row == 6 || row == 7);
  // An index outside the table's 64 entries names no card either.
  return emptyColumn || pictureIndex < 0 || pictureIndex > 63;
}

void SetCardPicture(const CardImageArrays& cardImages, const uikit::PicIds& ids,
                    CardPictureHost& host, int16_t seat, int16_t element, int16_t pictureIndex) {
  if (IsBrokenCardIndex(pictureIndex)) {
    host.MinimizeMainWindow();
    host.RestoreHallWindow();
    return;
  }
  if (seat < 0 || seat > 3 || !cardImages[seat]) return;
  platform::Image* image = cardImages[seat]->Find(element);
  if (!image) return;
  uikit::LoadGifRes(uikit::PicNumber(ids.CardPicId[pictureIndex]), uikit::kPictureResourceType,
                    *image);
}

bool IsHandImage(const cards::SeatRecord& own, int16_t element) {
  const int used = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  return std::any_of(own.cards.begin(), own.cards.begin() + used,
                     [element](const cards::CardSlot& slot) { return slot.ind == element; });
}

void LowerOwnCards(platform::ControlArray<platform::Image>& cardImage0,
                   const cards::SeatRecord& own, int16_t cardTop) {
  const int used = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  for (int i = 0; i < used; ++i) {
    if (platform::Image* card = cardImage0.Find(own.cards[i].ind)) card->SetTop(cardTop);
  }
}

cards::RaisedCards RaisedOwnCards(platform::ControlArray<platform::Image>& cardImage0,
                                  const cards::SeatRecord& own, int16_t cardTop) {
  const int used = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  cards::RaisedCards raised;
  for (int i = 0; i < used; ++i) {
    const int16_t element = own.cards[i].ind;
    const platform::Image* card = cardImage0.Find(element);
    if (card && IsRaised(*card, cardTop)) raised.set(static_cast<size_t>(element));
  }
  return raised;
}

bool LoadResImage(int16_t resourceNumber, std::string_view typeName, platform::Image& image,
                  std::optional<double> left) {
  uikit::LoadGifRes(resourceNumber, typeName, image);
  if (!left) return true;
  // The left edge goes through a 16-bit integer, rounded half to even; one that does not fit
  // is the step that fails, and the image stays where it was.
  double rounded = std::nearbyint(*left);
  if (!(rounded >= -32768 && rounded <= 32767)) return false;
  image.SetLeft(rounded);
  return true;
}

}  // namespace table
