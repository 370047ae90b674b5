#pragma once
// The big-prize board on the table: the list button bt_prizesort opens and closes it (asking
// the server when the list is new or stale), a reply redraws it while it shows, Esc hides it.
// Its six columns are printed on the picture box, centred on their columns.
#include <array>
#include <functional>

#include "economy/bet_bar.h"
#include "economy/records.h"
#include "economy/state.h"

namespace economy {

class BigPrizeBoard {
 public:
  // send94: the request with the newest id held. rankColors: the row colours.
  BigPrizeBoard(State& st, BetBarControls& bar, const std::array<uint32_t, 4>& rankColors,
                std::function<void(int32_t)> send94);

  void ReadBigPrizeList(const BigPrizeReply& reply);  // 94
  void ListButtonClick();
  void DrawBigPrizeList();

 private:
  State& st_;
  BetBarControls& bar_;
  const std::array<uint32_t, 4>& rankColors_;
  std::function<void(int32_t)> send94_;
};

}  // namespace economy
