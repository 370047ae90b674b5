#pragma once
// The VIP badges beside the seats and the VIP panel they open (the level's picture, the buy-VIP
// button with the signed recharge link, the close button), and the two recharge buttons of the
// purchase panel, which open the operator's payment pages. The recharge buttons keep their
// state in their tag: "0" normal, "1" under the mouse, "2" pressed (a further click is ignored
// until the mouse comes over the button again).
#include "dispatch/state.h"
#include "economy/bet_bar.h"
#include "economy/links.h"
#include "table/main_form.h"

namespace economy {

class VipPanel {
 public:
  // Wires the badges and the panel on the table, and the recharge buttons on the purchase panel.
  VipPanel(table::MainForm& form, BetBarControls& bar, const dispatch::State& dispatch,
           const OperatorPages& pages);
  VipPanel(const VipPanel&) = delete;
  VipPanel& operator=(const VipPanel&) = delete;

  // The badge of a relative seat: the panel with that seat's level; nothing for a seat without
  // a VIP level (1 to 6).
  void Open(int seat);
  // The close button, and a click on the table.
  void Close();

 private:
  void BuyVip();
  void RechargeClick(int index);

  table::MainForm& form_;
  BetBarControls& bar_;
  const dispatch::State& dispatch_;
  const OperatorPages& pages_;
};

}  // namespace economy
