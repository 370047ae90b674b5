/*
 * Runs one table through its hands: deal, tribute, play and settlement, with phase_ deciding which
 * step may come next. Records from the client enter at OnClientRecord and are checked before they
 * reach Act or GiveTribute, the same methods the bots' moves go through. Outgoing records and log
 * lines queue up until TakeOutbox and TakeLog collect them. Advance supplies the passing of time:
 * it compares the caller's clock with since_, the time of the last step, and moves for bots and
 * for a client that waited too long.
 */
#include "tools/server/game.h"

#include <algorithm>
#include <utility>

#include "cards/notation.h"
#include "dispatch/records.h"
#include "hand/hand_records.h"
#include "hand/move_records.h"
#include "hand/tribute_rule.h"
#include "session/records.h"
#include "social/chat_record.h"

namespace server {
namespace {

using hand::PlayedRecord;

// Counts and types go into one-byte fields, where 300 should show as 255 and not wrap round to 44.
uint8_t Clamp255(int n) { return static_cast<uint8_t>(std::clamp(n, 0, 255)); }

std::string Names(const std::vector<CardCode>& cards) {
  return cards::CardNames(cards.data(), static_cast<int>(cards.size()));
}

// Compares the whole code, pack and id included, so only that one copy goes and its twin from the
// other pack stays. A card that is not held changes nothing, which Force needs for the cards it
// makes up.
bool Erase(std::vector<CardCode>& hand, CardCode card) {
  auto it = std::find(hand.begin(), hand.end(), card);
  if (it == hand.end()) return false;
  hand.erase(it);
  return true;
}

}  // namespace

std::string BotNickname(int n) { return "机器人" + std::to_string(n); }
std::string BotAccount(int n) { return "bot" + std::to_string(n); }

// Deals and optchecks draw from separate generators, so the number of turns the client had does
// not change the later deals of a seed.
Game::Game(uint8_t clientSeat, uint32_t seed)
    : clientSeat_(clientSeat),
      client_(std::max(0, SeatIndex(clientSeat))),
      dealRng_(seed),
      checkRng_(seed ^ 0x9E3779B9u),
      levelOwner_(client_) {}

// The exchange leaves an empty queue behind, so a record is handed out once.
std::vector<Record> Game::TakeOutbox() { return std::exchange(outbox_, {}); }

std::vector<std::string> Game::TakeLog() { return std::exchange(log_, {}); }

// The reason goes both to the log and back to the caller. The client handlers return an empty
// string when nothing was refused.
std::string Game::Refuse(std::string why) {
  log_.push_back("refused: " + why);
  return why;
}

// Gives 1 to 255 and never 0, because an optcheck_ of 0 means that no play is awaited from the
// client.
uint8_t Game::NewOptcheck() { return static_cast<uint8_t>(1 + checkRng_() % 255); }

bool Game::Deal(const std::vector<CardCode>& fixed, int level, uint32_t now) {
  // Dealt into a local first, so a refused deal leaves the current hand and phase as they were.
  Hands dealt;
  if (!DealHands(dealRng_, client_, fixed, dealt)) return false;
  hands_ = dealt;
  // Level 0 keeps the levels of the score. Another value is set for the client's team, which also
  // becomes the level owner, so that the lookup below finds it.
  if (level != 0) {
    score_.levels[Team(client_)] = level;
    levelOwner_ = client_;
  }
  level_ = score_.levels[Team(levelOwner_)];
  places_.fill(0);
  outCount_ = 0;
  turn_ = -1;
  table_ = {};
  passes_ = 0;
  optcheck_ = 0;
  // The first seat of the previous hand leads, or a random seat when there is none. This is
  // provisional: StartTribute and GiveTribute may name another leader.
  leader_ = prevFirst_ >= 0 ? prevFirst_ : static_cast<int>(dealRng_() % 4);
  plan_ = {};
  pending_.clear();
  returning_ = false;
  given_.fill(0);
  match_.clear();
  readyReceived_ = false;
  ++serial_;

  hand::DealRecord d;
  d.seatBit = clientSeat_;
  d.dealCount = cards::kHandSize;
  d.dealLevel = static_cast<uint8_t>(level_);
  d.dealOurLevel = static_cast<uint8_t>(score_.levels[Team(client_)]);
  d.dealTheirLevel = static_cast<uint8_t>(score_.levels[1 - Team(client_)]);
  d.dealLevelOwner = SeatBit(levelOwner_);
  std::copy(hands_[client_].begin(), hands_[client_].end(), d.dealCards.begin());
  d.dealNoPercent = 1;
  d.GameSerial = serial_;
  Send(hand::WriteDeal(d));
  phase_ = Phase::kDealt;
  since_ = now;
  return true;
}

// ---- Tribute

bool Game::StartTribute(const Places& last, uint32_t now) {
  if (phase_ != Phase::kDealt) return false;
  lastPlaces_ = last;
  plan_ = PlanTribute(last, hands_);
  // Packs one or two seats into the record, with 0 for a second seat that is not there. The list
  // must not be empty, as at(0) throws then.
  auto bits = [](const std::vector<int>& seats) {
    return hand::TributePhase{0, SeatBit(seats.at(0)),
                              seats.size() > 1 ? SeatBit(seats[1]) : uint8_t{0}};
  };
  since_ = now;
  // Resisted tribute moves no cards: the first seat of the last hand leads and the phase goes
  // straight to its end.
  if (plan_.resistKind != 0) {
    hand::TributePhase p = bits(plan_.resisters);
    p.tributeKind = plan_.resistKind;
    Send(hand::WriteTributePhase(p));
    leader_ = SeatWithPlace(last, 1);
    phase_ = Phase::kTributeDone;
    return true;
  }
  hand::TributePhase p = bits(plan_.payers);
  p.tributeKind = hand::kTributeKindPay;
  Send(hand::WriteTributePhase(p));
  // Holds the seats that still owe a card in this round. They may give in any order.
  pending_ = plan_.payers;
  returning_ = false;
  phase_ = Phase::kTribute;
  return true;
}

// Takes one card in either round, the payments first and the returns second. The card leaves its
// hand at once but reaches the other seat only when the last return is in, so a hand of 27 stands
// at 26 in between. The caller must have checked or chosen the card.
void Game::GiveTribute(int seat, CardCode card, uint32_t now) {
  Erase(hands_[seat], card);
  given_[seat] = card;
  std::erase(pending_, seat);
  // Worked out before returning_ changes below, so the last payment opens the return round and is
  // not mistaken for the exchange.
  const bool exchange = returning_ && pending_.empty();
  hand::TributeExchange shown{SeatBit(seat), Clamp255(cards::CardRank(card)),
                              Clamp255(cards::CardSuit(card))};
  if (exchange) {
    // One pair named; with two pairs the other two seats form the second.
    shown.exchangeNow = 1;
    shown.exchangePairs = static_cast<uint8_t>(plan_.payers.size());
    shown.pairSeat1 = SeatBit(plan_.payers[0]);
    shown.pairSeat2 = SeatBit(match_[0]);
  }
  Send(hand::WriteTributeExchange(shown));
  since_ = now;
  if (!returning_ && pending_.empty()) {
    std::vector<CardCode> paid;
    // Collected in the order of the payers, because match_[i] is later read as the receiver for
    // payers[i].
    for (int payer : plan_.payers) paid.push_back(given_[payer]);
    match_ = MatchPayers(plan_, paid, *lastPlaces_, level_);
    const std::vector<int>& back = plan_.receivers;
    Send(hand::WriteTributePhase({hand::kTributeKindReturn, SeatBit(back[0]),
                                  back.size() > 1 ? SeatBit(back[1]) : uint8_t{0}}));
    pending_ = back;
    returning_ = true;
    return;
  }
  if (!exchange) return;
  // The client's received card keeps the id of the card it gave, with 16 in byte 2.
  auto received = [&](int to, CardCode card) {
    if (to != client_) return card;
    return cards::MakeCard(cards::CardRank(card), cards::CardSuit(card), 16,
                           cards::CardId(given_[client_]));
  };
  const int first = SeatWithPlace(*lastPlaces_, 1);
  for (size_t i = 0; i < plan_.payers.size(); ++i) {
    const int payer = plan_.payers[i], receiver = match_[i];
    hands_[receiver].push_back(received(receiver, given_[payer]));
    hands_[payer].push_back(received(payer, given_[receiver]));
    // The payer whose card went to the first seat of the last hand leads this one.
    if (receiver == first) leader_ = payer;
  }
  phase_ = Phase::kTributeDone;
}

std::string Game::OnClientTribute(const Record& r, uint32_t now) {
  const hand::TributeCard t = *hand::ReadTributeCard(r);
  if (t.seat != clientSeat_) return Refuse("tribute card from seat " + std::to_string(t.seat));
  if (phase_ != Phase::kTribute ||
      std::find(pending_.begin(), pending_.end(), client_) == pending_.end()) {
    return Refuse("tribute card when none is due");
  }
  // The round decides which kind is due, so a payment sent during the returns is refused, and the
  // other way round.
  const uint8_t kind = returning_ ? hand::kTributeReturn : hand::kTributePay;
  if (t.kind != kind) {
    return Refuse("tribute card of kind " + std::to_string(t.kind) + ", expected " +
                  std::to_string(kind));
  }
  const std::vector<CardCode>& held = hands_[client_];
  // Found by id, since rank and suit can fit two cards of the double deck.
  auto it = std::find_if(held.begin(), held.end(),
                         [&](CardCode c) { return cards::CardId(c) == t.cardId; });
  if (it == held.end())
    return Refuse("tribute card id " + std::to_string(t.cardId) + " is not in the hand");
  if (!hand::TributeCardAllowed(held, *it, level_, !returning_)) {
    return Refuse("tribute card " + cards::CardName(*it) +
                  (returning_ ? " may not be returned" : " may not be paid"));
  }
  GiveTribute(client_, *it, now);
  return {};
}

// ---- Plays

bool Game::Open(int leader, const Marks& marks, uint32_t now) {
  if (phase_ != Phase::kDealt && phase_ != Phase::kTributeDone) return false;
  // Set before Announce, which hands out an optcheck only in the playing phase.
  phase_ = Phase::kPlaying;
  table_ = {};
  passes_ = 0;
  turn_ = leader;
  PlayedRecord p;
  p.seatBit = SeatBit(leader);
  p.playNextSeat = SeatBit(leader);
  p.playStatus = hand::kStatusTrickOver;  // nothing of the last hand is left to beat
  Announce(p, marks, now);
  return true;
}

// Last step of an opening or a move: it applies the overrides in marks, brings the table and the
// optcheck into line with them and sends the record. The overrides come first so that a forced end
// of trick really clears the table.
void Game::Announce(PlayedRecord p, const Marks& marks, uint32_t now) {
  if (marks.status) p.playStatus = *marks.status;
  if (marks.next) {
    p.playNextSeat = *marks.next;
    // A byte that names no seat is still sent as it is, but the turn stays where it was.
    if (SeatIndex(*marks.next) >= 0) turn_ = SeatIndex(*marks.next);
  }
  if (p.playStatus == hand::kStatusTrickOver) {
    table_ = {};
    passes_ = 0;
  }
  // Both turn_ and the seat in the record must name the client, since an override can make them
  // differ.
  const bool clientsTurn = phase_ == Phase::kPlaying && turn_ == client_ &&
                           p.playNextSeat == clientSeat_ && p.playStatus != hand::kStatusHandOver;
  optcheck_ = clientsTurn ? NewOptcheck() : 0;
  // Stored as well as sent, so the echo expected from the client is the overridden value.
  if (marks.optcheck) optcheck_ = *marks.optcheck;
  p.optcheck = optcheck_;
  Send(hand::WritePlayed(p));
  since_ = now;
}

// Goes round the table from the next seat: after seat 2 with seat 3 out it gives 0. The fourth
// step tries the seat itself, which is also the answer when nobody is left in.
int Game::NextActive(int seat) const {
  for (int k = 1; k <= 4; ++k) {
    const int s = (seat + k) % 4;
    if (places_[s] == 0) return s;
  }
  return seat;
}

// Carries out a play, or a pass when there are no cards, and works out who is next. Whether the
// play is legal is not checked here: OnClientPlay and BotPlay see to that beforehand, while Force
// does not.
void Game::Act(int seat, const Play& play, const Marks& marks, uint32_t now) {
  PlayedRecord p;
  p.seatBit = SeatBit(seat);
  const bool isPlay = !play.cards.empty();
  bool wentOut = false;
  if (isPlay) {
    for (CardCode c : play.cards) Erase(hands_[seat], c);
    p.playCount = Clamp255(static_cast<int>(play.cards.size()));
    p.playType = Clamp255(play.type);
    p.playCards = play.cards;
    table_ = {play.type, play.cards, seat};
    passes_ = 0;
    // A seat that already has a place is not placed again, even if it is made to play once more.
    wentOut = phase_ == Phase::kPlaying && hands_[seat].empty() && places_[seat] == 0;
  } else {
    ++passes_;
  }
  if (wentOut) {
    places_[seat] = ++outCount_;
    if (outCount_ == 1) {
      p.playFinishKind = 1;
      // The hand in progress is not in the score until EndHand settles it, hence the added one.
      p.playFinishCount = Clamp255(score_.firstStreak[seat] + 1);
    }
  }
  const int first = SeatWithPlace(places_, 1);
  // The hand ends with the third seat out, or sooner when both partners of one team are out. If
  // seat 0 goes out first and seat 2 second, it ends with two seats still holding cards.
  if (wentOut && (outCount_ == 3 || places_[Partner(first)] != 0)) {
    // The remaining places must be filled before the seat in fourth place can be looked up.
    FinishPlaces(seat);
    const int last = SeatWithPlace(places_, 4);
    p.playStatus = hand::kStatusHandOver;
    p.playLastSeat = SeatBit(last);
    p.playLastCount = Clamp255(score_.lastStreak[last] + 1);
    turn_ = -1;
    // Sent before EndHand, so the client sees the closing play ahead of the results.
    Announce(p, marks, now);
    EndHand();
    return;
  }
  // Everybody still in but the seat whose play leads has passed: the trick is over.
  int others = 0;
  // Counts the passes needed to end the trick: 3 with four seats in, 2 when one other seat is out.
  // If the seat that led the trick went out with that play, all 3 remaining seats must pass.
  for (int s = 0; s < 4; ++s) others += places_[s] == 0 && s != table_.seat;
  int next = NextActive(seat);
  if (!isPlay && table_.seat >= 0 && passes_ >= others) {
    p.playStatus = hand::kStatusTrickOver;
    // A seat that went out hands the lead to its partner.
    next = places_[table_.seat] == 0 ? table_.seat : Partner(table_.seat);
    if (places_[next] != 0) next = NextActive(next);
  } else if (isPlay && play.type == cards::kFourJokers && !wentOut) {
    p.playStatus = hand::kStatusTrickOver;  // nothing beats it: the seat leads again
    next = seat;
  } else if (wentOut) {
    p.playStatus = hand::kStatusSeatOut;
  }
  turn_ = next;
  p.playNextSeat = SeatBit(next);
  Announce(p, marks, now);
  // Once out, the client is shown its partner's cards, after the record that reports it out. This
  // needs the partner still to be in.
  if (wentOut && seat == client_ && places_[Partner(client_)] == 0) {
    const std::vector<CardCode>& partner = hands_[Partner(client_)];
    Send(hand::WritePartnerHand({Clamp255(static_cast<int>(partner.size())), partner}));
  }
}

void Game::FinishPlaces(int lastOut) {
  std::vector<int> rest;
  for (int k = 1; k <= 4; ++k) {
    const int s = (lastOut + k) % 4;
    if (places_[s] == 0) rest.push_back(s);
  }
  // Fewer cards left finish higher; on equal counts the seat that comes first in turn.
  std::stable_sort(rest.begin(), rest.end(),
                   [&](int a, int b) { return hands_[a].size() < hands_[b].size(); });
  // Numbering goes on from the places already given: with two seats out, hands of 5 and 9 cards
  // become third and fourth.
  for (int s : rest) places_[s] = ++outCount_;
}

void Game::EndHand() {
  const int first = SeatWithPlace(places_, 1);
  // Must run before levelOwner_ changes below, because it settles the hand under the team whose
  // level was played.
  const auto results = SettleHand(score_, places_, hands_, Team(levelOwner_), stake);
  for (const hand::HandResult& r : results) Send(hand::WriteHandResult(r));
  if (results[first].passedA) {
    lastPlaces_.reset();  // a new game starts without tribute
  } else {
    lastPlaces_ = places_;
  }
  // The winner's team sets the level of the next deal, and prevFirst_ makes the winner its
  // provisional leader.
  levelOwner_ = first;
  prevFirst_ = first;
  phase_ = Phase::kOver;
  optcheck_ = 0;
  readyReceived_ = false;
  ++handsEnded_;
}

// Settles the hand on given places without playing it out. One seat must have place 1, since
// EndHand picks a result by that seat.
void Game::SendResults(const Places& places) {
  places_ = places;
  EndHand();
}

void Game::Force(int seat, const std::vector<CardCode>& wanted, const Marks& marks, uint32_t now) {
  if (phase_ == Phase::kDealt || phase_ == Phase::kTributeDone) phase_ = Phase::kPlaying;
  // Works on a copy and removes each match from it, so two equal wanted cards take two different
  // copies from the hand.
  std::vector<CardCode> held = hands_[seat], codes;
  // Starts at 27 × 4 = 108, just past the deck's ids 0 to 107, so a made-up card cannot share an
  // id with a dealt one.
  int spare = cards::kHandSize * 4;  // ids for cards the seat does not hold
  for (CardCode want : wanted) {
    auto it = std::find_if(held.begin(), held.end(), [&](CardCode c) {
      return cards::CardRank(c) == cards::CardRank(want) &&
             cards::CardSuit(c) == cards::CardSuit(want);
    });
    if (it == held.end()) {
      codes.push_back(cards::MakeCard(cards::CardRank(want), cards::CardSuit(want), 0, spare++));
      continue;
    }
    codes.push_back(*it);
    held.erase(it);
  }
  Play play;
  if (!codes.empty()) play = Recognise(codes, level_, table_.type);
  if (seat == client_) optcheck_ = 0;
  Act(seat, play, marks, now);
}

void Game::BotMove(int seat, uint32_t now) {
  bool pressed = false;
  // The seats on either side are the opponents. One that is still in with 10 cards or fewer counts
  // as pressing, one with 11 does not.
  for (int s : {(seat + 1) % 4, (seat + 3) % 4}) {
    pressed = pressed || (places_[s] == 0 && hands_[s].size() <= 10);
  }
  const bool partnerHolds = table_.seat == Partner(seat);
  Act(seat, BotPlay(hands_[seat], level_, table_, partnerHolds, pressed), {}, now);
}

// Checks a play from the cheapest test to the dearest: seat, turn, optcheck, cards held, legality,
// and last whether the client read the cards as the server does. A refusal changes neither the
// hand nor the optcheck, so a corrected record can still be taken in the same turn.
std::string Game::OnClientPlay(const Record& r, uint32_t now) {
  const hand::PlayRecord rec = *hand::ReadPlayRecord(r);
  if (rec.seat != clientSeat_) return Refuse("play record from seat " + std::to_string(rec.seat));
  if (phase_ != Phase::kPlaying || turn_ != client_) return Refuse("play record out of turn");
  if (optcheck_ == 0 || rec.optcheck != optcheck_) {
    return Refuse("play record echoes optcheck " + std::to_string(rec.optcheck) + ", expected " +
                  std::to_string(optcheck_));
  }
  if (rec.status == hand::kPlayStatusPass) {
    // An empty table means the seat must lead, so there is nothing to pass on.
    if (table_.cards.empty()) return Refuse("pass on a free lead");
    optcheck_ = 0;
    Act(client_, {}, {}, now);
    return {};
  }
  if (rec.status != hand::kPlayStatusPlay)
    return Refuse("play record with byte 15 = " + std::to_string(rec.status));
  if (rec.count < 1 || rec.count > 10)
    return Refuse("play of " + std::to_string(rec.count) + " cards");
  // Each id found is removed from the copy, so an id sent twice is refused at its second use.
  std::vector<CardCode> held = hands_[client_], sent;
  for (uint8_t id : rec.ids) {
    auto it =
        std::find_if(held.begin(), held.end(), [&](CardCode c) { return cards::CardId(c) == id; });
    if (it == held.end()) return Refuse("card id " + std::to_string(id) + " is not in the hand");
    sent.push_back(*it);
    held.erase(it);
  }
  const Play play = Recognise(sent, level_, table_.type);
  if (play.type == cards::kNotASet) return Refuse(Names(sent) + " is no legal play");
  if (!Beats(play, table_, level_))
    return Refuse(Names(sent) + " does not beat " + Names(table_.cards));
  // The record must be what the play action writes for this reading: the type, the cards in
  // the recogniser's order (equal cards may change places) and each wild card's substitute.
  const hand::PlayRecord want =
      hand::PlayOf(clientSeat_, play.type, play.cards.data(), static_cast<int>(play.cards.size()),
                   play.substitutes, level_);
  bool sameOrder = true;
  for (size_t k = 0; k < sent.size(); ++k) {
    sameOrder = sameOrder && cards::ShortCard(sent[k]) == cards::ShortCard(play.cards[k]);
  }
  if (rec.type != want.type || rec.wildCount != want.wildCount || !sameOrder) {
    return Refuse("play " + Names(sent) + " of type " + std::to_string(rec.type) + " with " +
                  std::to_string(rec.wildCount) + " wild cards, expected " + Names(play.cards) +
                  " of type " + std::to_string(want.type) + " with " +
                  std::to_string(want.wildCount));
  }
  // The wild counts were found equal above. Only the low 16 bits of each substitute are compared,
  // so a difference in the higher bits is accepted.
  for (size_t w = 0; w < want.wilds.size(); ++w) {
    if ((rec.wilds[w] & 0xFFFF) != (want.wilds[w] & 0xFFFF)) {
      return Refuse("wild card " + std::to_string(w + 1) + " plays as the wrong card");
    }
  }
  optcheck_ = 0;
  Play relayed = play;
  relayed.cards = sent;  // relayed in the order sent
  Act(client_, relayed, {}, now);
  return {};
}

std::string Game::OnClientRecord(const Record& r, uint32_t now) {
  // A command without a case here is ignored and gives an empty string, just like an accepted one.
  switch (r[session::kCmdOffset]) {
    case session::kCmdPlay:
      return OnClientPlay(r, now);
    case session::kCmdTribute:
      return OnClientTribute(r, now);
    case session::kCmdReadyOrLeave:
      // A ready taken is told to the table, the client's own seat included; one the game has
      // already taken changes nothing.
      if (session::IsReadyRecord(r) && !readyReceived_ && (phase_ == Phase::kOver || phase_ == Phase::kNoHand)) {
        readyReceived_ = true;
        // The pause before the next deal is counted from the ready, not from the end of the hand.
        since_ = now;
        if (!clientAccount.empty()) Send(dispatch::WritePlayerReady({true, clientAccount}));
      }
      return {};
    case session::kCmdChat:
      // Chat goes back out unchanged, in any phase.
      Send(r);
      return {};
  }
  return {};
}

// Drops the hand in progress and returns to the phase in which Advance deals without waiting for a
// ready. The score and the places of the last hand are kept.
void Game::Reseat(uint32_t now) {
  phase_ = Phase::kNoHand;
  turn_ = -1;
  optcheck_ = 0;
  pending_.clear();
  readyReceived_ = false;
  since_ = now;
}

// Moves in the client's place, for a tribute card or a play, whichever is due, and returns false
// when neither is.
bool Game::ActForClient(uint32_t now) {
  if (phase_ == Phase::kTribute && std::ranges::find(pending_, client_) != pending_.end()) {
    // The client's card as its own countdown would have given it, so that a client that lost
    // the record can tell which card left its hand.
    const std::vector<CardCode>& held = hands_[client_];
    const std::optional<CardCode> card = hand::TimedOutTributeCard(held, level_, !returning_);
    // The bot's choice steps in only when the timeout rule yields no card.
    GiveTribute(client_, card.value_or(BotTributeCard(held, level_, !returning_)), now);
    return true;
  }
  if (phase_ != Phase::kPlaying || turn_ != client_) return false;
  optcheck_ = 0;
  BotMove(client_, now);
  return true;
}

// A quick phrase as a bot's client sends it: its nickname and the phrase, the phrase's number,
// its account name.
void Game::BotChat(uint32_t now) {
  if (phrases.empty()) return;
  // The first call only starts the clock, so the first phrase comes one full interval later.
  if (!chatSince_) chatSince_ = now;
  if (now - *chatSince_ < botChatMs) return;
  chatSince_ = now;
  // Speakers and phrases rotate separately: with 5 phrases, a count of 4 gives bot 2 and phrase 5.
  const int bot = chatCount_ % 3 + 1;
  const int n = chatCount_ % static_cast<int>(phrases.size()) + 1;
  ++chatCount_;
  int seat = -1;
  // Turns the bot's number into a seat by counting past the client: with the client in seat 1,
  // bots 1, 2 and 3 sit in 0, 2 and 3.
  for (int k = 0, seen = 0; k < 4 && seen < bot; ++k) {
    if (k != client_ && ++seen == bot) seat = k;
  }
  social::ChatRecord chat;
  chat.seatBit = SeatBit(seat);
  chat.chatKind = social::kChatPhrase;
  chat.chatNumber = static_cast<uint8_t>(n);
  chat.chatBody = BotNickname(bot) + "说道： " + phrases[static_cast<size_t>(n) - 1];
  chat.senderName = BotAccount(bot);
  Send(social::WriteChatRecord(chat));
}

void Game::Advance(uint32_t now) {
  if (automatic) BotChat(now);
  // Unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFFFB to 5 is
  // 10.
  const uint32_t waited = now - since_;
  if (phase_ == Phase::kTribute) {
    // Loops over a copy, because GiveTribute removes seats from pending_ and refills it for the
    // return round.
    for (int seat : std::vector<int>(pending_)) {
      if (phase_ != Phase::kTribute) return;
      if (seat == client_ && waited < clientTimeoutMs) continue;
      if (seat != client_ && waited < botDelayMs) continue;
      if (seat == client_) {
        log_.push_back("the client's tribute card timed out");
        ActForClient(now);
      } else {
        GiveTribute(seat, BotTributeCard(hands_[seat], level_, !returning_), now);
      }
    }
    return;
  }
  // Tribute cards above are given even when automatic is off. The steps below are taken only when
  // it is on.
  if (!automatic) return;
  const bool due = waited >= botDelayMs;
  switch (phase_) {
    case Phase::kNoHand:
      if (due) Deal({}, 0, now);
      break;
    case Phase::kOver:
      if (due && readyReceived_) Deal({}, 0, now);
      break;
    case Phase::kDealt:
      if (!due || waited < dealPauseMs) break;
      // Without places from an earlier hand there is nobody to pay, so play opens at once with the
      // leader chosen by Deal.
      if (lastPlaces_ && tribute) {
        StartTribute(*lastPlaces_, now);
      } else {
        Open(leader_, {}, now);
      }
      break;
    case Phase::kTributeDone:
      if (due) Open(leader_, {}, now);
      break;
    case Phase::kPlaying:
      if (turn_ < 0) break;
      // The client has its own, separate limit, while a bot moves as soon as botDelayMs has
      // passed.
      if (turn_ == client_ && waited >= clientTimeoutMs) {
        log_.push_back("the client's turn timed out");
        ActForClient(now);
      } else if (turn_ != client_ && due) {
        BotMove(turn_, now);
      }
      break;
    case Phase::kTribute:
      break;
  }
}

}  // namespace server
