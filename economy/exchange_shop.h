#pragma once
// exchangeFrm: the jade exchange shop. The client's fixed catalogue of twenty prizes, eight a
// page, with the exchange button (the operator's exchange page) and the buy-VIP button (the
// signed recharge link). A borderless tool window of 7800 x 7260 twips, kept on top, dragged
// with any mouse button on its background. Made on the first press of the jade-exchange button,
// then only shown and hidden; it keeps its page.
#include <cstdint>

#include "economy/exchange_catalogue.h"
#include "economy/hover.h"
#include "economy/links.h"
#include "platform/forms.h"

namespace economy {

class ExchangeShop : public platform::Form {
 public:
  // owner: the main window, which the shop is centred on and owned by.
  ExchangeShop(platform::Clock& clock, const OperatorPages& pages, platform::Form& owner);

  // The jade-exchange button: hides the shop when it is shown, else shows it centred on the
  // main window.
  void Toggle();
  // Shows the entries of page p; the label shows exchangePage.
  void ShowExchangePage(int16_t p);

  int16_t exchangePage = 1;
  const int16_t exchangePageCount = ExchangePageCount();

  platform::ControlArray<platform::Image> imglist;       // slot frames; 0 the hidden template
  platform::ControlArray<platform::Image> exchangelist;  // prize pictures
  platform::ControlArray<platform::Label> title1;        // titles
  platform::ControlArray<platform::Label> title2;        // detail lines
  platform::Image scroll;                                // the page bar
  platform::Image pageUp, pageDown;                      // the bar's arrows
  platform::Image exchange;
  platform::Image img_buyvip;
  platform::Image Image_Close;
  platform::Label page;

 private:
  void InitExchangeForm();
  void WireEvents();
  // The mouse over the background: the buttons back to their normal pictures.
  void ResetHover();
  void LightPageBar(platform::Image& arrow, int picture);

  const OperatorPages& pages_;
  platform::Form& owner_;
};

}  // namespace economy
