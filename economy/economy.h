#pragma once
// The economy as the client binds it: the goods catalogue, the props bag, betting and purchase
// with the bet bar and the purchase and rules panels, the prize pool, the gold changes, the
// goods window, the VIP panel, the exchange shop, the prize notices with the displays after a
// hand, the big-prize board and the props plug-in bridge. Its record handlers are called by the
// tournament and economy decoder; the dispatcher calls OnDeal at the deal and OnHandResult for
// each hand-result record.
#include <memory>
#include <string>
#include <vector>

#include "economy/after_hand.h"
#include "economy/bet_bar.h"
#include "economy/big_prize_board.h"
#include "economy/exchange_shop.h"
#include "economy/goods_window.h"
#include "economy/links.h"
#include "economy/plugin_bridge.h"
#include "economy/prize_pool.h"
#include "economy/record_handlers.h"
#include "economy/records.h"
#include "economy/state.h"
#include "economy/vip.h"
#include "hand/score_windows.h"
#include "hand/window_calls.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/url_opener.h"
#include "session/states.h"
#include "session/state.h"
#include "social/emoticon_picker.h"
#include "social/log_ticker.h"
#include "table/main_form.h"
#include "table/rules_window.h"
#include "table/table_services.h"

namespace economy {

struct EconomyContext {
  State& st;
  session::State& session;
  session::States others;  // the bet reads cards, dispatch and tournament values
  table::MainForm& form;
  platform::Clock& clock;
  social::LogTickerView& log;
  // The windows hidden under the certificate announcement, with the score board and history.
  social::EmoticonPicker& emoticons;
  table::RulesWindow& rules;
  std::string dataFolder;          // the per-user data folder, home of userinfo.ini
  platform::Http& http;            // the goods pictures
  platform::UrlOpener& urlOpener;  // the operator's pages
  // Home of operator.ini (empty: no settings) and of the props plug-in's library.
  std::string programFolder;
  hand::ScoreWindows& scoreWindows;       // the hand's score board, shown after a hand's displays
  platform::LibraryLoader& pluginLoader;  // the props plug-in's library
};

class Economy : public hand::PropWindows,
                public hand::Bets,
                public table::EconomyOnTable,
                public RecordHandlers {
 public:
  explicit Economy(EconomyContext ctx);
  Economy(const Economy&) = delete;
  Economy& operator=(const Economy&) = delete;

  // What the session's life calls.
  void InitPrizeChip();
  void InitGoodsPic();
  bool GetAllGoods();
  void InitJadeTask();
  // The displays after a hand, then the prize pool's roll.
  void PerTickWork();
  // When those, or the props plug-in's polling (its queue may fill at any moment, so every
  // tick), next have work for the main loop.
  platform::Work NextTickWork(uint32_t nowMs) const;
  void ApplyChip(bool force) override;
  // The props plug-in bridge's (economy_plugin.cpp).
  void ExitGameDll(int16_t kind) override;
  void RecState(bool connected);
  void PropLabelToFront() override;
  void HideExchangeShop() override;

  // The decoder's records.
  void OnPropsBag(const PropsBag& bag) override;          // 85
  void OnPropsItem(const PropsEntry& item) override;      // 86
  void OnGoldSelf(const GoldSelf& g) override;            // 91
  void OnGoldOther(const GoldOther& g) override;          // 92
  void OnMarqueeText(const MarqueeText& m) override;      // 93
  void OnBigPrizeReply(const BigPrizeReply& r) override;  // 94
  void OnPrizeNotice(const PrizeNotice& n) override;      // 95

  // The start button's ready, through the hand's engine: the displays after a hand jump to their
  // end, then the ready.
  void SkipJadeAnim() override { afterHand.SkipJadeAnim(); }
  // The continue button's ready, still to go out, is not sent.
  void EndTimedReady() { afterHand.EndSkipPhase(); }
  // The new-hand clearing and the result display hide the jade task panel.
  void HideJadeTask() override { afterHand.HideJadeTask(); }

  // The dispatcher's steps: the deal (command 1), and each of the hand's result records
  // (command 9), of which only the first sends the order held during the hand.
  void OnDeal();
  void OnHandResult();

  // A prize-pool amount from the prize notices: rolled in, or shown at once.
  void SetPrizePool(double amount);
  // The prize-pool query (95).
  void Send95();
  // The bet or purchase record (93).
  void SendChipCmd(uint8_t sub, int32_t item, int32_t value);
  // What the table's own handlers call. Esc: the purchase panel, the rules panel and the goods
  // window hidden when shown (the goods window is made on first use, also by this). The table's
  // (and the location bar's) mouse move: the goods, jade-exchange and big-prize list buttons back
  // to their normal pictures. A click on the table: the VIP panel hidden.
  void HidePanelsOnEsc() override;
  void ResetTableHover();
  void ResetHover() override { ResetTableHover(); }
  void ResetBarHover() override { ResetTableHover(); }
  void HideVipPanel() override;
  // The purchase panel, the bet panel and the prize-sort picture, as the table hides them.
  platform::Control& Panel(table::EconomyPanel which) override;
  // The goods window and the exchange shop, made on first use.
  GoodsWindow& Goods();
  ExchangeShop& Shop();

  std::string UserInfoPath() const;
  // The picture of catalogue entry index (1..); a null picture when it has none.
  const platform::Picture& GoodsPicture(int index) const;

  BetBarControls bar;
  PluginBridge plugin;
  // The announcement of a new entry certificate, and its text.
  platform::PictureBox pic_chly_back;
  platform::Label lbl_info;
  AfterHand afterHand;
  BigPrizeBoard prizeBoard;

 private:
  double Gold() const;
  int32_t Price() const;
  int32_t Owned() const;
  double Money() const;
  int32_t MaxBet();
  void AddMarquee(const std::string& text, uint32_t colour);
  void SetSeatGold(int seat, double gold);
  void ShowPool(const std::vector<PoolLabelChange>& changes);
  void SendReady();
  void ShowAnnouncement();
  void HideAnnouncement();

  // The bet bar and the purchase panel (bet_bar_events.cpp).
  void WireBetBar();
  void BetBoxCheck();
  void BetMinus();
  void BetPlus();
  void ConfirmBet();
  void ToggleRules();
  void BarMouseMove(double x, double y);
  void OpenPurchasePanel();
  void TogglePurchasePanel();
  void QuantityCheck();
  void QuantityPlus100();
  void QuantityMinus100();
  void Buy();
  void RefreshPurchaseLabels();
  void PurchaseMouseMove();

  // The goods and jade-exchange buttons on the table (economy_shops.cpp).
  void WireShopButtons();

  EconomyContext ctx_;
  State& st_;
  std::vector<platform::Picture> goodsPics_;  // by catalogue entry, from 0
  OperatorPages pages_;
  VipPanel vip_;
  std::unique_ptr<GoodsWindow> goods_;
  std::unique_ptr<ExchangeShop> shop_;
  // What max_buy_num was computed from: the room code and the room-chip table can arrive after
  // its first use, and a change of either computes it again.
  double maxBetRoomCode_ = 0;
  std::vector<tournament::NameNum> maxBetRoomChip_;
};

}  // namespace economy
