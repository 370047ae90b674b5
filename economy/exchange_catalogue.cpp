/*
 * Holds the prize table and cuts it into pages. The table is built once, on the first call, and
 * each entry's picture number follows from its position. A caller takes a page's slice, indexes
 * the table with it and joins an entry's detail lines into a caption.
 */
#include "economy/exchange_catalogue.h"

#include <algorithm>

namespace economy {

const std::array<ExchangeItem, kExchangeItems>& ExchangeCatalogue() {
  static const std::array<ExchangeItem, kExchangeItems> catalogue = [] {
    const std::vector<std::string> lines[kExchangeItems] = {
        {"手机话费-10元", "翡翠20000个"},    {"手机话费-10元", "翡翠200个", "1张手机充值卡10元"},
        {"电压力锅", "翡翠578000个"},        {"微波炉", "翡翠918000个"},
        {"平板电脑-16G", "翡翠7376000个"},   {"42寸液晶电视", "翡翠6000000个"},
        {"智能手机", "翡翠2000000个"},       {"游戏点卡10元", "翡翠20000个"},
        {"手机话费-20元", "翡翠40000个"},    {"手机话费-30元", "翡翠60000个"},
        {"手机话费-50元", "翡翠100000个"},   {"游戏点卡15元", "翡翠30000个"},
        {"小胡鸭30元", "翡翠60000个"},       {"小胡鸭138元礼盒", "翡翠276000个"},
        {"小胡鸭238元礼盒", "翡翠476000个"}, {"不锈钢保温杯", "翡翠276000个"},
        {"1.5L电水壶", "翡翠178000个"},      {"电话机", "翡翠94000个"},
        {"大容量闪存盘", "翡翠118000个"},    {"高速优盘", "翡翠138000个"},
    };
    constexpr int16_t kFirstPicture = 1072;
    std::array<ExchangeItem, kExchangeItems> items;
    for (int i = 0; i < kExchangeItems; ++i) {
      // Pictures run on from 1072 in table order, up to 1091 for entry 19, so moving a row changes
      // its picture.
      items[static_cast<size_t>(i)] = {lines[i], static_cast<int16_t>(kFirstPicture + i)};
    }
    return items;
  }();
  return catalogue;
}

ExchangeSlice ExchangePageEntries(int16_t page) {
  if (page < 1) return {};
  const int first = (page - 1) * kExchangeSlots;
  // Page 3 starts at 16 and gets 20 - 16 = 4 entries; page 4 would start at 24, and its -4 clamps
  // to 0.
  return {first, std::clamp(kExchangeItems - first, 0, kExchangeSlots)};
}

std::string ExchangeDetailText(const ExchangeItem& item) {
  std::string text;
  for (size_t k = 1; k < item.lines.size() && k <= 2; ++k) text += item.lines[k] + "\n";
  return text;
}

}  // namespace economy
