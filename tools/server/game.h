#pragma once
// The test server's game: it deals, runs the tribute, relays plays and passes with the next seat
// and the trick, seat-out and hand-end marks, plays the three other seats with bots, checks the
// client's records and settles each hand. Plain C++ on the caller's clock (milliseconds), so a
// seed and the same records in give the same records out.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "hand/hand_records.h"
#include "session/record.h"
#include "tools/server/bots.h"
#include "tools/server/deck.h"
#include "tools/server/rules.h"

namespace server {

using session::Record;

// The bots' names at the table: bot n (1 to 3) is the n-th seat other than the client's.
std::string BotNickname(int n);
std::string BotAccount(int n);

// What a scripted step sets on the record it makes, over what the game would write.
struct Marks {
  std::optional<uint8_t> status;
  std::optional<uint8_t> next;
  std::optional<uint8_t> optcheck;
};

class Game {
 public:
  enum class Phase { kNoHand, kDealt, kTribute, kTributeDone, kPlaying, kOver };

  Game(uint8_t clientSeat, uint32_t seed);

  // Deal and play hand after hand, with tribute from the second hand on; the bots act and the
  // client's turns time out only while it is set (and during a tribute the game runs).
  bool automatic = false;
  uint32_t botDelayMs = 800;         // before each bot's move and each step of the game
  uint32_t dealPauseMs = 0;          // after a deal, before the tribute or the opening, if longer
  uint32_t clientTimeoutMs = 40000;  // the client's turn or tribute card, then a bot moves for it
  int32_t stake = 100;               // gold per level step
  bool tribute = true;  // automatic play runs the tribute the last hand asks; off: none ever
  // While automatic, one bot after the other says the next of these quick phrases every
  // botChatMs; with none they say nothing.
  std::vector<std::string> phrases;
  uint32_t botChatMs = 25000;
  // The client's account, named in the player-ready record that answers its ready; none: its
  // ready is taken without a word.
  std::string clientAccount;

  // Deals the next hand: the client's cards begin with `fixed` (by rank and suit); a level of 0
  // keeps the table's, another makes it the client's team's level and puts it in play.
  bool Deal(const std::vector<CardCode>& fixed, int level, uint32_t now);
  // Runs the tribute that a hand finished in these places asks of the dealt cards.
  bool StartTribute(const Places& last, uint32_t now);
  // The opening record naming the leader.
  bool Open(int leader, const Marks& marks, uint32_t now);
  // A seat's play (cards by rank and suit, taken from its hand where it holds them) or pass
  // (no cards), relayed whatever the rules say.
  void Force(int seat, const std::vector<CardCode>& cards, const Marks& marks, uint32_t now);
  // The four results of a hand that finished in these places.
  void SendResults(const Places& places);
  // The places the hand before finished in: the next deal's tribute follows them.
  void TributeAfter(const Places& last) { lastPlaces_ = last; }
  // The dealt hand opens with this seat rather than the game's choice (a tribute still names
  // its own leader).
  void SetLeader(int seat) { leader_ = seat; }
  // The client logged in afresh and sits at the table again: a hand under way ends without a
  // result (the client left it), and the next is dealt after the bots' delay without waiting
  // for a ready, as after the first login; levels, gold and the tribute the last finished hand
  // asks stay.
  void Reseat(uint32_t now);
  // The client's clock ran out on the server first: a bot plays the client's turn, or the card
  // the client's own countdown would give goes as its tribute, as at a time-out but with nothing
  // logged. False when no move of the client's was due.
  bool ActForClient(uint32_t now);

  // A record from the client: plays and passes (7), tribute cards (3), ready (16); chat (19) is
  // relayed to the table, the client included, as it came. Returns why it was refused (also
  // logged), empty when taken.
  std::string OnClientRecord(const Record& r, uint32_t now);
  // The bots' moves and the client's time-outs that are due; when automatic, the next deal,
  // tribute and opening too.
  void Advance(uint32_t now);

  Phase phase() const { return phase_; }
  int HandsEnded() const { return handsEnded_; }
  int Level() const { return level_; }                                 // of the hand dealt last
  int TableLevel() const { return score_.levels[Team(levelOwner_)]; }  // of the next deal
  const Hands& hands() const { return hands_; }
  const Places& places() const { return places_; }
  const TableScore& score() const { return score_; }
  int Turn() const { return turn_; }
  // The check byte of the record that last named the client, 0 when no turn of its is open.
  uint8_t ClientOptcheck() const { return optcheck_; }
  int ClientIndex() const { return client_; }

  std::vector<Record> TakeOutbox();
  std::vector<std::string> TakeLog();

 private:
  void Send(const Record& r) { outbox_.push_back(r); }
  std::string Refuse(std::string why);
  void BotChat(uint32_t now);

  // Tribute
  void GiveTribute(int seat, CardCode card, uint32_t now);
  std::string OnClientTribute(const Record& r, uint32_t now);

  // Plays
  void Act(int seat, const Play& play, const Marks& marks, uint32_t now);
  // Sends a command 6 with the marks applied; the client's turn gets a fresh check byte.
  void Announce(hand::PlayedRecord p, const Marks& marks, uint32_t now);
  void BotMove(int seat, uint32_t now);
  std::string OnClientPlay(const Record& r, uint32_t now);
  int NextActive(int seat) const;
  void FinishPlaces(int lastOut);
  void EndHand();
  uint8_t NewOptcheck();

  uint8_t clientSeat_;
  int client_;
  std::mt19937 dealRng_;
  std::mt19937 checkRng_;
  TableScore score_;
  Hands hands_;
  Phase phase_ = Phase::kNoHand;
  uint32_t since_ = 0;  // when the phase or the turn began
  int level_ = 2;
  int levelOwner_;      // a seat of the team whose level is played
  int prevFirst_ = -1;  // first place of the last hand
  int32_t serial_ = 0;
  int handsEnded_ = 0;
  bool readyReceived_ = false;
  std::optional<Places> lastPlaces_;  // the last hand's, while its tribute is due

  // The hand being played.
  Places places_{};
  int outCount_ = 0;
  int turn_ = -1;
  TablePlay table_;
  int passes_ = 0;
  uint8_t optcheck_ = 0;
  int leader_ = -1;  // who opens once the tribute is over

  // The tribute.
  TributePlan plan_;
  std::vector<int> pending_;  // seats that must give now
  bool returning_ = false;
  std::array<CardCode, 4> given_{};
  std::vector<int> match_;  // the receiver of each payer

  // The bots' phrases: when the last was said, and how many have been.
  std::optional<uint32_t> chatSince_;
  int chatCount_ = 0;

  std::vector<Record> outbox_;
  std::vector<std::string> log_;
};

}  // namespace server
