#include "economy/props_bag.h"

#include "economy/goods.h"

namespace economy {

void SetPropsBag(State& st, const PropsBag& bag) {
  st.propsBag.clear();
  for (const PropsEntry& e : bag.entries) {
    st.propsBag.push_back({e.itemId, e.quantity, FindGoodsIndex(st, e.itemId)});
  }
  splitGoodsInfo(st);
}

void ChangePropsItem(State& st, const PropsEntry& item) {
  auto it = st.propsBag.begin();
  while (it != st.propsBag.end() && it->itemId != item.itemId) ++it;
  if (it != st.propsBag.end()) {
    if (item.quantity == 0) {
      st.propsBag.erase(it);
    } else {
      it->quantity = item.quantity;
    }
  } else if (item.quantity > 0) {
    st.propsBag.push_back({item.itemId, item.quantity, FindGoodsIndex(st, item.itemId)});
  }
  splitGoodsInfo(st);
}

void splitGoodsInfo(State& st) {
  st.propsStacks.clear();
  for (const PropsEntry& e : st.propsBag) {
    if (e.goodsIndex <= 0 || e.quantity <= 0) continue;
    for (int32_t left = e.quantity; left > 0; left -= kStackSize) {
      PropsEntry stack = e;
      stack.quantity = left > kStackSize ? kStackSize : left;
      st.propsStacks.push_back(stack);
    }
  }
}

bool CigarettesCallForBet(int32_t before, int32_t now, int16_t saved, double bet) {
  return (bet > now && now < before) || (bet != saved && now > before);
}

}  // namespace economy
