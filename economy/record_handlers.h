#pragma once
// The economy's records as the tournament and economy decoder hands them on.
#include "economy/records.h"

namespace economy {

class RecordHandlers {
 public:
  virtual ~RecordHandlers() = default;
  virtual void OnPropsBag(const PropsBag&) = 0;            // 85
  virtual void OnPropsItem(const PropsEntry&) = 0;         // 86
  virtual void OnGoldSelf(const GoldSelf&) = 0;            // 91
  virtual void OnGoldOther(const GoldOther&) = 0;          // 92
  virtual void OnMarqueeText(const MarqueeText&) = 0;      // 93
  virtual void OnBigPrizeReply(const BigPrizeReply&) = 0;  // 94
  virtual void OnPrizeNotice(const PrizeNotice&) = 0;      // 95
};

}  // namespace economy
