#pragma once
// The whole client on fakes with its table laid out for a screen and no connection steps run:
// the hand flow, the dispatcher's hand handlers and the windows they draw on, on the fake clock.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cards/notation.h"
#include "table/controls.h"
#include "tests/app/client_fixture.h"
#include "tests/support/game_steps.h"

namespace hand_test {

using app::testing::kClickFolder;
using app::testing::kGameFolder;
using app::testing::kOwnSeat;  // seen from it: 8 sits at seat 1, 1 opposite, 2 at seat 3

// 27 cards of level 2 with no joker and no wild card.
constexpr std::string_view kHand =
    "Ah Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s Ad Kd Qd";

class HandTable : public ::testing::Test, public app::testing::ClientOnFakes {
 public:
  explicit HandTable(int screenWidth = 1280, int screenHeight = 1024)
      : ClientOnFakes(app::testing::TestDataFolder()) {
    app::ShowTable(client, screenWidth, screenHeight);
    client.sounds.InitSoundFiles(client.programFolder);
    socket.state = platform::Socket::kConnected;
    client.session.loginOut = true;  // the link has carried its login
    client.cards.custom[0].seat = kOwnSeat;
    client.session.isOnline = true;
  }
  hand::HandFlow& flow() { return *client.handFlow; }
  hand::Game& game() { return *client.game; }
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  cards::SeatRecord& own() { return client.cards.custom[0]; }

  // The reset and the deal of the notation's cards as the dispatcher runs them, with the level
  // set first.
  void Deal(std::string_view notation, int level = 2) {
    client.cards.LevelCards[0] = static_cast<int16_t>(level);
    game().ResetTableForNewHand();
    const std::vector<cards::CardCode> dealt = cards::Cards(notation, level);
    CardsOnTableOf(client).ReceiveDealtCards(static_cast<int>(dealt.size()), dealt);
  }

  // The own slot holding this card (by rank and suit); -1 when none.
  int SlotOf(std::string_view card, int level = 2) {
    const cards::CardCode c = cards::Cards(card, level).at(0);
    for (int i = 0; i < own().sum; ++i) {
      const cards::CardCode v = own().cards[i].Value;
      if (cards::CardRank(v) == cards::CardRank(c) && cards::CardSuit(v) == cards::CardSuit(c))
        return i;
    }
    return -1;
  }
  // Raises the own cards of the notation as a click would, and tells the engine as the table
  // does.
  void Raise(std::string_view notation, int level = 2) {
    for (const cards::CardCode c : cards::Cards(notation, level)) {
      for (int i = 0; i < own().sum; ++i) {
        const cards::CardCode v = own().cards[i].Value;
        platform::Image& picture = ui().cardImage0[own().cards[i].ind];
        if (cards::CardRank(v) != cards::CardRank(c) || cards::CardSuit(v) != cards::CardSuit(c) ||
            picture.Top() < client.table.cardTop - 5)
          continue;
        picture.SetTop(client.table.cardTop - picture.Height() / 5);
        break;
      }
    }
    client.game->RaisedCardsSet(client.mainForm->RaisedOwnCards());
  }
  bool IsRaised(int slot) {
    return ui().cardImage0[own().cards[slot].ind].Top() < client.table.cardTop - 5;
  }

  // The records queued for the server since the last call.
  std::vector<session::Record> Queued() {
    std::vector<session::Record> out;
    while (client.session.SendRing.Waiting() >= session::kRecordSize) {
      session::Record r;
      client.session.SendRing.TakeRecord(r);
      out.push_back(r);
    }
    return out;
  }
  // The sounds played since the last call.
  std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    out.swap(sound.calls);
    return out;
  }
};

// A small table: screens below 1024 x 768.
class SmallHandTable : public HandTable {
 public:
  SmallHandTable() : HandTable(800, 600) {}
};

}  // namespace hand_test
