#pragma once
// Command 8, the partner's hand: the partner's remaining cards face up in one row at the
// partner's place, sorted by value.
#include "dispatch/hand_context.h"
#include "dispatch/hand_records.h"

namespace dispatch {

// Whether the partner's hand can be shown: 1 to 27 cards that are all deck cards and fit the
// partner's card pictures not used by its plays yet.
bool PartnerHandFits(const PartnerHand& hand, int usedPictures);

void PartnerHandShown(const HandContext& c, const session::Record& m);

}  // namespace dispatch
