/*
 * Works out what an escape settlement and a coin shortage change, from the parsed record and the
 * seat details, and leaves showing and storing to the caller. Both turn absolute seat bits into
 * seats relative to the own one, which index the arrays.
 */
#include "dispatch/notice_rules.h"

#include "cards/card_code.h"
#include "hand/result_board.h"
#include "uikit/number_text.h"

namespace dispatch {
namespace {

constexpr const char* kGold = "金币";

}  // namespace

EscapeSettlement DecideEscapeSettlement(const Notice& n, uint8_t ownSeatBit,
                                        const std::array<PlayerDetail, 4>& detail) {
  EscapeSettlement out;
  // Copied first, so a seat without an entry keeps its gold.
  for (int i = 0; i < 4; ++i) out.gold[i] = detail[i].gold;
  for (const SettlementEntry& e : n.entries) {
    const int r = cards::RelativeSeat(e.seatBit, ownSeatBit);
    const double amount = static_cast<double>(e.amount);
    out.amount[r] = e.debit ? -amount : amount;
    out.settled[r] = true;
    out.gold[r] += out.amount[r];
  }
  for (int i = 0; i < 4; ++i) {
    const double a = out.amount[i];
    const std::string text = uikit::NumberText(a);
    std::vector<std::string>& upper = out.upper[i];
    upper.push_back("");
    // Without a payment there is no reason row; two blanks stand in, so the amount is the fourth
    // row instead of the third.
    if (a == 0) upper.insert(upper.end(), {"", ""});
    if (a > 0) {
      out.upperColour[i] = hand::kDarkRed;
      upper.push_back("玩家逃跑获赔");
    }
    if (a < 0) upper.push_back(n.escapedInGame ? "游戏中逃跑扣分" : "未打完一轮退出扣分");
    upper.push_back("      " + text + kGold);
    out.lower[i].push_back("最终分：" + text + kGold);
  }
  return out;
}

CoinShortage DecideCoinShortage(const SeatState& s, uint8_t ownSeatBit,
                                const std::array<PlayerDetail, 4>& detail) {
  CoinShortage out;
  for (uint8_t bit : {1, 2, 4, 8}) {
    // With outSeats 5, bits 1 and 4 each add a line, in that order.
    if ((s.outSeats & bit) == 0) continue;
    const int r = cards::RelativeSeat(bit, ownSeatBit);
    out.seats.push_back({"玩家" + detail[r].username + "金币不够，退出游戏！", r == 0});
    if (r == 0) {
      // The own seat's bit chooses the advice: set, change rooms; clear, claim the allowance.
      out.dialogText = (s.pageOrRooms & ownSeatBit) != 0
                           ? "您的金币不够，请更换房间或充值后继续游戏！"
                           : "您的金币不够，请领取低保或充值后继续游戏！";
    }
  }
  return out;
}

}  // namespace dispatch
