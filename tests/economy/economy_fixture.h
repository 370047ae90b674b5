#pragma once
// The whole client on fakes, its table shown and its economy reset, with the local hall
// folder's catalogue (cigarettes at 200 gold) read, or another hall folder's; records reach the
// economy through the decoder, and the records it queues are taken from the send ring. Downloads
// and the browser are fakes.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "economy/betting.h"
#include "economy/goods.h"
#include "table/controls.h"
#include "tests/economy/hall_folder.h"
#include "tests/platform/forms_test_util.h"
#include "tests/support/test_client.h"
#include "uikit/file_bytes.h"
#include "uikit/gbk.h"

namespace economy_test {

inline session::Record Bag(std::vector<std::pair<uint16_t, uint32_t>> entries) {
  session::Record r{};
  r[session::kCmdOffset] = 85;
  r[16] = static_cast<uint8_t>(entries.size());
  for (size_t k = 0; k < entries.size(); ++k) {
    const size_t at = 17 + 6 * k;
    r[at] = static_cast<uint8_t>(entries[k].first);
    r[at + 1] = static_cast<uint8_t>(entries[k].first >> 8);
    session::WriteLe32(r, at + 2, entries[k].second);
  }
  return r;
}

inline session::Record Item(uint16_t id, uint32_t quantity) {
  session::Record r{};
  r[session::kCmdOffset] = 86;
  r[16] = static_cast<uint8_t>(id);
  r[17] = static_cast<uint8_t>(id >> 8);
  session::WriteLe32(r, 18, quantity);
  return r;
}

// 91 (own) or 92 (another seat's): sign, amount, then the text or the account name in GBK.
inline session::Record Gold(uint8_t cmd, bool loss, uint64_t amount, const std::string& text) {
  session::Record r{};
  r[session::kCmdOffset] = cmd;
  r[16] = loss ? 1 : 0;
  for (int i = 0; i < 8; ++i) r[17 + i] = static_cast<uint8_t>(amount >> (8 * i));
  const std::string gbk = uikit::ToGbk(text);
  std::copy(gbk.begin(), gbk.end(), r.begin() + 25);
  return r;
}

// A bet (sub 3) or purchase (sub 2) record as the economy sends it, session tag and all.
inline session::Record Chip(uint8_t sub, int32_t value) {
  return economy::WriteChipCmd(sub, economy::kCigaretteId, value);
}

// Public, so that the tests' tables of actions can drive it.
class EconomyFixture : public ::testing::Test, public app::testing::ClientFakes {
 public:
  explicit EconomyFixture(const std::string& hallFolder = HallFolder())
      : client(app::testing::OnFakes(
            *this, {.dataDir = ScratchFolder(
                        ::testing::UnitTest::GetInstance()->current_test_info()->name())})) {
    app::ShowTable(client, 1280, 1024);
    QCoreApplication::processEvents();
    client.session.cmdLine.hallFolder = hallFolder;
    client.session.cmdLine.siteNo = 1;
    eco().InitGoodsPic();
    EXPECT_TRUE(eco().GetAllGoods());
    eco().InitPrizeChip();
    client.cards.custom[0].name = "player1";
    client.dispatch.Detail[0].gold = 100000;
  }
  economy::Economy& eco() { return *client.economyModule; }
  economy::BetBarControls& bar() { return eco().bar; }
  economy::State& st() { return client.economy; }

  // The hand's deal and result as the dispatcher takes them: the purchases wait for the result
  // (the hand's engine sets and clears the flag), then the economy.
  void Deal() {
    client.economy.inHandForShop = true;
    eco().OnDeal();
  }
  void HandResult() {
    client.economy.inHandForShop = false;
    eco().OnHandResult();
  }

  // A record from the server, through the decoder.
  void Deliver(const session::Record& r) {
    tournament::MatchMsgDecode(r, *client.tournamentModule, *client.economyModule);
  }
  // Sets the cigarettes owned without a record.
  void Own(int32_t n) { st().propsBag = {{economy::kCigaretteId, n, 2}}; }
  void SetPrice(int32_t price) {
    st().AllGoods[static_cast<size_t>(economy::FindGoodsIndex(st(), 3) - 1)].price = price;
  }

  // The records queued since the last call.
  std::vector<session::Record> Sent() {
    std::vector<session::Record> out;
    session::ByteRing& ring = client.session.SendRing;
    while (ring.Waiting() >= session::kRecordSize) {
      session::Record r;
      ring.TakeRecord(r);
      r[session::kTagOffset] = r[session::kTagOffset + 1] = 0;
      out.push_back(r);
    }
    return out;
  }

  // A click as the window system delivers it: nothing for a hidden or disabled control.
  void Click(platform::Control& control) {
    const QPoint at = forms_test::At(control, int(control.Widget()->width() / 2),
                                     int(control.Widget()->height() / 2));
    forms_test::Press(*client.mainForm, at);
    forms_test::Release(*client.mainForm, at);
    QCoreApplication::processEvents();
  }

  std::string Ticker() {
    std::string out;
    for (int line = 0; line < 2; ++line) {
      platform::ListBox& box = table::Ui(*client.mainForm).Sysmsg[line];
      out += (line ? "|" : "") + (box.ListCount() ? box.List(0) : std::string());
    }
    return out;
  }

  app::Client client;
};

}  // namespace economy_test
