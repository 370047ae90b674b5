#include "tests/app/table_run.h"

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

#include "cards/notation.h"
#include "hand/game.h"
#include "session/records.h"
#include "social/chat_record.h"
#include "table/controls.h"
#include "table/table_keys.h"
#include "tests/platform/forms_test_util.h"
#include "uikit/md5.h"

namespace app::testing {
namespace {

constexpr uint32_t kFirstSeed = 20260301;
constexpr uint32_t kBotDelayMs = 500;
// The server opens (or starts the tribute) once the client's 7 seconds to look at its cards
// after the deal's flights are over.
constexpr uint32_t kDealPauseMs = 11000;
constexpr uint32_t kPlayerThinksMs = 300;
constexpr uint32_t kLoginLimitMs = 20000;
constexpr uint32_t kHandLimitMs = 900000;
// The last player of a new table sits this long after the login's answer.
constexpr uint32_t kLateSeatMs = 600;
constexpr uint32_t kLoginTimeOutMs = 30000;
constexpr const char* kLoginTimeOutText = "连接服务器失败，请检查您的网络！";
// What reaches the client of an answer the link's end cuts off: its command among it.
constexpr size_t kCutReplyBytes = 200;
constexpr int kHallInHandQuery = 1125;
// The client's answers to the hall's queries.
constexpr int kHallReplies[] = {1024, 1125, 1126};

// A tournament of one match type, whose session the player has signed up for; it starts in an
// hour, so the tournament clock counts down to it.
constexpr const char* kMatchConfig =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<match><matchinfo n=\"1\">"
    "<m1 id=\"101\" na=\"快乐赛\" rm=\"\" mtype=\"1\" ex=\"g:500\" ut=\"100\" utl=\"4\" "
    "des=\"每天开赛\" rl=\"积分高者胜\" pz=\"1;g:1000\"/></matchinfo></match>";
constexpr const char* kMatchUrl = "http://127.0.0.1/cfg/match.xml";
constexpr int32_t kMatchId = 101;
constexpr int32_t kServerTime = 1767225600;  // 2026-01-01 00:00:00
constexpr int32_t kMatchStart = kServerTime + 3600;

session::Record TournamentRecord(uint8_t cmd) {
  session::Record r{};
  r[session::kCmdOffset] = cmd;
  return r;
}

void PutText(session::Record& r, size_t offset, const std::string& text) {
  std::copy(text.begin(), text.end(), r.begin() + static_cast<long>(offset));
}

std::string Names(const std::vector<cards::CardCode>& cards) {
  return cards.empty() ? "none" : cards::CardNames(cards.data(), static_cast<int>(cards.size()));
}

// A record in a line of the trace: its command and what it says of the hand.
std::string Describe(const session::Record& r) {
  std::string out = "command " + std::to_string(r[session::kCmdOffset]) + " seat " +
                    std::to_string(r[session::kSeatOffset]);
  switch (r[session::kCmdOffset]) {
    case hand::kCmdPlayed:
      if (const auto p = hand::ReadPlayed(r)) {
        out += " next " + std::to_string(p->playNextSeat) + " status " +
               std::to_string(p->playStatus) + " check " + std::to_string(p->optcheck) + " " +
               Names(p->playCards);
      }
      break;
    case session::kCmdTribute:
      out += " rank " + std::to_string(r[10]) + " suit " + std::to_string(r[11]) + " exchange " +
             std::to_string(r[12]);
      break;
    case session::kCmdPlay:
      out += " byte15 " + std::to_string(r[15]) + " check " + std::to_string(r[7]);
      break;
    case session::kCmdReadyOrLeave:
      out += " byte15 " + std::to_string(r[15]);
      break;
    default:
      break;
  }
  return out;
}

bool SameCard(cards::CardCode a, cards::CardCode b) {
  return cards::ShortCard(a) == cards::ShortCard(b);
}

// Takes one card of that rank and suit out; false when there is none.
bool TakeOut(std::vector<cards::CardCode>& row, cards::CardCode card) {
  auto it = std::ranges::find_if(row, [&](cards::CardCode c) { return SameCard(c, card); });
  if (it == row.end()) return false;
  row.erase(it);
  return true;
}

}  // namespace

TableRun::TableRun(const std::string& folder)
    : t(folder), client(t.client), tracing_(std::getenv("LUODUI_TABLE_TRACE") != nullptr) {
  t.onSent = [this](const session::Record& r) { OnSent(r); };
  t.onWritten = [this](const session::Record& r, bool delivered) { OnWritten(r, delivered); };
  t.onPump = [this] { AfterExchange(); };
  t.socket.onSend = [this](std::span<const uint8_t> bytes) { OnSocketSend(bytes); };
  t.socket.onClientClose = [this] { OnClientClose(); };
  t.socket.onConnect = [this] { connectedAt_ = t.clock.TickMs(); };
}

TableRun::~TableRun() {
  t.onPump = nullptr;
  t.onSent = nullptr;
  t.onWritten = nullptr;
  t.socket.onSend = nullptr;
  t.socket.onClientClose = nullptr;
  t.socket.onConnect = nullptr;
}

void TableRun::Fault(const std::string& check, const std::string& what) {
  faults.push_back(check + ": " + what);
  Trace("fault " + faults.back());
}

void TableRun::Trace(const std::string& line) {
  if (tracing_) std::cout << t.clock.TickMs() << " ms: " << line << "\n";
}

bool TableRun::Start(const TableDeal& deal, const std::string& line) {
  if (!t.SitDown(line)) {
    Fault("start", "the client did not sit down");
    return false;
  }
  // The first login was answered by SitDown.
  firstChecked_ = connectsSeen_ = t.socket.connectCount;
  ShowTournamentClock();
  NewTable();
  server::Game& g = *t.game;
  g.automatic = true;
  if (deal.lastOrder) {
    server::Places last;
    server::PlacesFromOrder(*deal.lastOrder, last);
    g.TributeAfter(last);
  }
  g.Deal(cards::Cards(deal.fixed), 0, t.clock.TickMs());
  if (deal.ownLead) g.SetLeader(g.ClientIndex());
  return true;
}

void TableRun::ShowTournamentClock() {
  const std::filesystem::path file = std::filesystem::path(client.dataDir) / "match" / "match.xml";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << kMatchConfig;
  const std::string config = kMatchConfig;
  session::Record announce = TournamentRecord(80);
  PutText(announce, 16,
          uikit::Md5OfBytes(config.size(), reinterpret_cast<const unsigned char*>(config.data())));
  PutText(announce, 48, kMatchUrl);
  session::Record list = TournamentRecord(82);
  list[16] = 1;
  session::WriteLe32(list, 17, kMatchId);
  session::WriteLe32(list, 21, kMatchStart);
  session::WriteLe32(list, 25, 3600);
  list[29] = 1;
  session::Record signedUp = TournamentRecord(74);
  signedUp[16] = 1;
  session::WriteLe32(signedUp, 17, kMatchId);
  session::WriteLe32(signedUp, 21, kMatchStart);
  session::Record time = TournamentRecord(81);
  session::WriteLe32(time, 16, kServerTime);
  for (const session::Record& r : {announce, list, signedUp, time}) t.Write(Tagged(r));
  RunFor(2000);
  if (!table::Ui(*client.mainForm).lbl_matchtime.Visible())
    Fault("start", "the tournament clock does not show");
}

// A new table of the game, seeded anew; it deals once told to run.
void TableRun::NewTable() {
  server::Game& g = t.NewGame(kFirstSeed + tableSeed_++);
  g.botDelayMs = kBotDelayMs;
  g.dealPauseMs = kDealPauseMs;
  g.automatic = false;
}

// The server's side of a login: the reply and the seats, as SitDown answers the first; a fresh
// login seats the player at a new table, with other players, the last of whom sits a moment
// later.
void TableRun::SeatAtNewTable() {
  t.Write(Tagged(dispatch::WriteLoginReply({15, 1, t.adPageUrl})));
  const auto name = [this](int i) {
    return i == 0 ? std::string(kNames[0]) : kNames[i] + std::to_string(tableSeed_);
  };
  for (int i = 0; i < 3; ++i) t.Write(Player(kSeats[i], name(i), kAccounts[i]));
  t.Flush();  // the reply has reached the client: the events after it come after it
  lateSeat_.emplace(t.clock.TickMs() + kLateSeatMs,
                    dispatch::WritePlayerInfo(PlayerAt(kSeats[3], name(3), kAccounts[3])));
  lateSeatTaken_ = false;
  atTable_ = true;
  t.Relink();
  NewTable();
  loginAfter22_ = false;
  linkLost_ = false;
  newTableSeated_ = true;
}

bool TableRun::AnswerLogin() {
  const int on = loginOut_;
  loginOut_ = 0;
  if (on == 0 || t.socket.State() != platform::Socket::kConnected || t.socket.connectCount != on)
    return false;
  Trace("the server answers the login");
  SeatAtNewTable();
  return true;
}

bool TableRun::AnswerRelogin(bool accepted) {
  const int on = reloginOut_;
  reloginOut_ = 0;
  if (on == 0) return false;
  if (t.socket.State() != platform::Socket::kConnected || t.socket.connectCount != on) {
    Trace("the answer to the relogin on connection " + std::to_string(on) +
          " has no connection to come on");
    return false;
  }
  retrying_ = false;
  reloginWaitsOn_ = 0;
  Trace(std::string("the server ") + (accepted ? "accepts" : "refuses") + " the relogin");
  t.Write(Tagged(dispatch::WriteReloginResult(accepted ? 1 : 0)));
  t.Flush();
  if (accepted) {
    t.Relink();
    ++reloginsAccepted_;
    linkLost_ = false;
  } else {
    endAllowed_ = true;
  }
  return true;
}

void TableRun::DeliverLater(const session::Record& r, uint32_t ms) {
  later_.push_back({t.clock.TickMs() + ms, r});
}

void TableRun::DeliverDue() {
  const uint32_t now = t.clock.TickMs();
  if (lateSeat_ && static_cast<int32_t>(now - lateSeat_->first) >= 0) {
    if (t.LinkUp()) {
      if (sessionChecks && nextTableEmpty_) CheckLateSeat();
      t.Write(Tagged(lateSeat_->second), [this](bool reached) { lateSeatTaken_ = reached; });
    }
    lateSeat_.reset();
  }
  for (auto it = later_.begin(); it != later_.end();) {
    if (static_cast<int32_t>(now - it->first) < 0) {
      ++it;
      continue;
    }
    if (t.LinkUp()) {
      t.Write(Tagged(it->second), [this, r = it->second](bool reached) { OnWritten(r, reached); });
    } else {
      OnWritten(it->second, false);
    }
    it = later_.erase(it);
  }
}

void TableRun::Step(uint32_t ms) {
  t.clock.Advance(ms);
  t.Exchange();
  DeliverDue();
  AfterExchange();
  if (playerActs) PlayerStep();
  if (drive) drive();
}

void TableRun::Observe() {
  t.Exchange();
  AfterExchange();
}

void TableRun::AfterExchange() {
  ExcuseTimeOuts();
  if (connectsFail && t.socket.state == platform::Socket::kConnecting) t.socket.ConnectFails();
  if (connectMs > 0 && t.socket.state == platform::Socket::kConnecting &&
      t.clock.TickMs() - connectedAt_ >= connectMs)
    t.socket.state = platform::Socket::kConnected;
  if (t.proxy) {
    for (const std::string& f : t.proxy->faults) Fault("a connection begins with its login", f);
    t.proxy->faults.clear();
  }
  seenClosed_ = t.socket.State() != platform::Socket::kConnected;
  seenConnects_ = t.socket.connectCount;
  seenEnded_ = Ended();
  // The client reset empties even the own seat's account.
  const bool ownNamed = !client.cards.custom[0].name.empty();
  if (ownNamed_ && !ownNamed) {
    atTable_ = false;
    EndPropSave();  // the table left without a leave record
  }
  ownNamed_ = ownNamed;
  if (client.hand.handNo > shownHands_) {
    resultBreak_ = sessionBreaks;
    if (sessionChecks && resultRecordLogin_ != logins) {
      Fault("nothing of an old table at a new one",
            "a result shown at this table with no result record since its login");
    }
    resultLogin_ = logins;
  }
  shownHands_ = client.hand.handNo;
  if (sessionChecks) CheckConnections();
  CheckBoxes();
  if (watch) watch();
}

bool TableRun::RunUntil(const std::function<bool()>& done, uint32_t maxMs, uint32_t stepMs) {
  const uint32_t start = t.clock.TickMs();
  while (!done()) {
    if (t.clock.TickMs() - start > maxMs) return false;
    Step(stepMs);
  }
  return true;
}

void TableRun::RunFor(uint32_t ms) {
  const uint32_t start = t.clock.TickMs();
  while (t.clock.TickMs() - start < ms) Step();
}

bool TableRun::Settle(uint32_t maxMs) {
  const session::State& st = client.session;
  return RunUntil(
      [&] {
        // A stopped loop takes nothing more.
        return Ended() || !st.TimerBong.Enabled() ||
               (!t.Carrying() && t.socket.pending.empty() && st.RecvRing.Waiting() == 0 &&
                st.SendRing.Waiting() == 0 && st.leaveHold.kept.empty() && !st.readyOwedFromMs);
      },
      maxMs);
}

// The own turn's one play or pass, and what the client may send at all.
void TableRun::OnSent(const session::Record& r) {
  Trace("sent " + Describe(r));
  const uint8_t cmd = r[session::kCmdOffset];
  const std::string what = "command " + std::to_string(cmd);
  const bool stillClosed = seenClosed_ && t.socket.State() != platform::Socket::kConnected &&
                           t.socket.connectCount == seenConnects_;
  if (seenEnded_) {
    Fault("nothing sent offline", what + " after the program ended");
  } else if (stillClosed) {
    Fault("nothing sent offline", what + " while the link is closed");
  } else if (left_ && cmd != session::kCmdLogin &&
             (!session::IsLeaveRecord(r) || t.sentOn == leftOn_)) {
    Fault("nothing sent offline", what + " after the leave record");
  }
  if (sessionChecks) CheckSessionRecord(r);
  CheckPropsSave(r);
  if (session::IsLeaveRecord(r)) {
    atTable_ = false;
    left_ = true;
    leftOn_ = t.sentOn;
    Departed();
    ++sessionBreaks;
  }
  switch (cmd) {
    case session::kCmdLogin:
      left_ = false;
      ++sessionBreaks;
      ++logins;
      loginOut_ = t.sentOn;
      if (!holdReplies) AnswerLogin();
      break;
    case session::kCmdRelogin:
      ++relogins;
      reloginOut_ = t.sentOn;
      if (!holdReplies) AnswerRelogin(reloginAccepted);
      break;
    case session::kCmdPlay:
      if (!turnOpen_) {
        Fault("one play or pass a turn", "a play or pass with no own turn opened since the deal");
      } else if (++turnMoves_ > 1) {
        Fault("one play or pass a turn",
              std::to_string(turnMoves_) + " plays or passes in the own turn opened " +
                  std::to_string(t.clock.TickMs() - openedAt_) + " ms ago");
      }
      break;
    default:
      break;
  }
}

// What the records say the own row holds, and where the own turns open. A tribute record lost
// with the link counts all the same: the records after it show the tribute over, and the client
// has to bring its row in line with what it said.
void TableRun::OnWritten(const session::Record& r, bool delivered) {
  Trace((delivered ? "got " : "lost ") + Describe(r));
  if (delivered && r[session::kCmdOffset] == hand::kCmdHandResult) resultRecordLogin_ = logins;
  // The server's answer to the client's ready lost with the link: the client cannot tell that
  // the ready was taken, and sends it again after the relogin.
  if (!delivered && r[session::kCmdOffset] == dispatch::kCmdPlayerReady) ++readyAnswersLost_;
  const uint8_t own = kOwnSeat;
  if (!delivered && r[session::kCmdOffset] != session::kCmdTribute) return;
  switch (r[session::kCmdOffset]) {
    case hand::kCmdDeal: {
      const auto deal = hand::ReadDeal(r);
      if (!deal || (deal->seatBit & 0x0F) != own || deal->dealCount != cards::kHandSize) break;
      row_.assign(deal->dealCards.begin(), deal->dealCards.begin() + cards::kHandSize);
      dealt_ = true;
      tributeGiven_ = false;
      shown_ = {};
      turnOpen_ = false;
      ++dealsDelivered_;
      break;
    }
    case hand::kCmdPlayed: {
      const auto p = hand::ReadPlayed(r);
      if (!p) break;
      if (p->seatBit == own) {
        for (int k = 0; k < p->playCount && k < static_cast<int>(p->playCards.size()); ++k)
          TakeOut(row_, p->playCards[k]);
      }
      if (p->playNextSeat == own && p->optcheck != 0 && p->playStatus < hand::kStatusHandOver) {
        turnOpen_ = true;
        turnMoves_ = 0;
        ++openings_;
        openedAt_ = t.clock.TickMs();
      }
      break;
    }
    case session::kCmdTribute: {
      const auto e = hand::ReadTributeExchange(r);
      const int giver = e ? server::SeatIndex(e->seatBit) : -1;
      if (giver < 0) break;
      shown_[giver] = cards::MakeCard(e->tributeRank, e->tributeSuit);
      if (e->seatBit == own && !tributeGiven_) {
        TakeOut(row_, shown_[giver]);
        tributeGiven_ = true;
      }
      if (e->exchangeNow != 1) break;
      // The own seat swaps with the other seat of its pair: the pair named, or with two pairs
      // the two seats not named.
      uint8_t with = 0;
      if (e->pairSeat1 == own) with = e->pairSeat2;
      if (e->pairSeat2 == own) with = e->pairSeat1;
      if (with == 0 && e->exchangePairs == 2) with = 0x0F & ~(e->pairSeat1 | e->pairSeat2 | own);
      const int from = server::SeatIndex(with);
      if (from >= 0) row_.push_back(shown_[from]);
      break;
    }
    default:
      break;
  }
}

// The server moves for the client whose turn or tribute card has waited its time (40 s). The
// client's clocks stop while it is offline, the server's do not: where the link was down during
// that time, the server's move is no fault of the client's, nor, once, a move the client sends
// for that turn, which then reaches the server out of turn.
void TableRun::ExcuseTimeOuts() {
  const uint32_t now = t.clock.TickMs();
  std::vector<std::string>& log = t.faults;
  for (size_t i = logSeen_; i < log.size();) {
    const bool timedOut =
        log[i] == "the client's turn timed out" || log[i] == "the client's tribute card timed out";
    const bool unheard = linkDownAt_ && now - *linkDownAt_ <= t.game->clientTimeoutMs;
    const bool stale = log[i] == "refused: play record out of turn" && staleMoves_ > 0;
    if (!(timedOut && unheard) && !stale) {
      ++i;
      continue;
    }
    Trace("the link was down: not the client's fault: " + log[i]);
    staleMoves_ += stale ? -1 : 1;
    log.erase(log.begin() + static_cast<long>(i));
  }
  logSeen_ = log.size();
  if (!t.LinkUp()) linkDownAt_ = now;
}

void TableRun::CollectFaults() {
  ExcuseTimeOuts();
  for (const std::string& line : t.faults) Fault("game log", line);
  t.faults.clear();
  logSeen_ = 0;
}

// The player takes each own turn once it has been open a moment, with the right button on the
// bare table: the lowest card on a lead, else the pass.
void TableRun::PlayerStep() {
  const hand::State& h = client.hand;
  if (playerTurn_ == openings_ || !h.ownTurn || !h.myTurn) return;
  if (t.clock.TickMs() - openedAt_ < kPlayerThinksMs) return;
  playerTurn_ = openings_;
  Trace("the player takes the turn");
  const cards::SeatRecord& own = client.cards.custom[0];
  if (h.lastPlayType == 0 && own.sum > 0) RaiseOwnCard(own.sum - 1);
  RightPress();
}

void TableRun::Click(platform::Control& control) {
  const QPoint at = forms_test::At(control, 3, 3);
  forms_test::MoveTo(*client.mainForm, at);
  forms_test::Press(*client.mainForm, at);
  forms_test::Release(*client.mainForm, at);
}

void TableRun::RaiseOwnCard(int slot) {
  const cards::SeatRecord& own = client.cards.custom[0];
  if (slot < 0 || slot >= own.sum) return;
  platform::Image& card = table::Ui(*client.mainForm).cardImage0[own.cards[slot].ind];
  card.SetTop(client.table.cardTop - card.Height() / 5);
}

// A right press where nothing but the table lies under the mouse.
void TableRun::RightPress() {
  platform::PictureBox& table = table::Ui(*client.mainForm).Pic1;
  QWidget* window = table.Widget()->window();
  for (int y = 20; y < table.Widget()->height(); y += 20) {
    for (int x = 20; x < table.Widget()->width(); x += 20) {
      const QPoint at = forms_test::At(table, x, y);
      if (window->childAt(at) != table.Widget()) continue;
      forms_test::Press(*client.mainForm, at, Qt::RightButton);
      forms_test::Release(*client.mainForm, at, Qt::RightButton);
      return;
    }
  }
  Fault("harness", "no bare table to press on");
}

void TableRun::PressOn() {
  const cards::SeatRecord& own = client.cards.custom[0];
  if (!table::Ui(*client.mainForm).Operation[0].Visible()) return;
  Trace("the player presses on");
  if (own.sum > 0) RaiseOwnCard(own.sum - 1);
  RightPress();
}

void TableRun::PressKey(int16_t keyCode) { table::PressKey(*client.mainForm, keyCode); }

bool TableRun::InBranchOf(uint8_t cmd) const {
  return !client.session.TimerBong.Enabled() && client.session.message[session::kCmdOffset] == cmd;
}

// The ready countdown is the table's own while the result it follows was shown in this session.
bool TableRun::ReadyCountdownRightful() const { return resultBreak_ == sessionBreaks; }

void TableRun::CheckTable() {
  if (Ended()) return;  // nothing of the program is left to look at; what it sent is checked
  const hand::State& h = client.hand;
  const hand::HandPhase phase = client.game->Phase();
  const char* names[] = {"none", "dealt", "tribute", "playing", "result"};
  const std::string flags = std::string("phase ") + names[static_cast<int>(phase)] +
                            " with InGame " + (h.InGame ? "set" : "clear") + " and handDealt " +
                            (h.handDealt ? "set" : "clear");
  const bool agree = phase == hand::HandPhase::kNone    ? !h.InGame
                     : phase == hand::HandPhase::kDealt ? h.handDealt && !h.InGame
                                                        : h.handDealt && h.InGame;
  if (!agree) Fault("phase and flags", flags);
  if (phase == hand::HandPhase::kNone) CheckNoHand();
  // The client reset takes the tournament clock down (it empties even the own seat's account);
  // a kick whose dialog is still open has not reset the client yet.
  const bool reset = !client.session.LoggedIn && client.cards.custom[0].name.empty();
  if (reset && table::Ui(*client.mainForm).lbl_matchtime.Visible())
    Fault("tournament clock after leaving", "lbl_matchtime shown");
  CheckOwnRow();
}

void TableRun::CheckNoHand() {
  table::TableControls& ui = table::Ui(*client.mainForm);
  const hand::State& h = client.hand;
  const bool ready = ReadyCountdownRightful();
  const struct {
    const char* name;
    bool shown;
  } controls[] = {
      {"the turn clock Shape2", ui.Shape2.Visible() && !ready},
      {"the turn clock imgNum", ui.imgNum.Visible() && !ready},
      {"the turn clock imgDirection", ui.imgDirection.Visible()},
      {"the play button Operation(0)", ui.Operation[0].Visible()},
      {"the hint button Operation(1)", ui.Operation[1].Visible()},
      {"the pass button Operation(2)", ui.Operation[2].Visible()},
      {"the tribute button imggong", ui.imggong.Visible()},
      {"the watch-cards notice imgWatchCards", ui.imgWatchCards.Visible()},
      {"the watch-cards notice lbWatchCards", ui.lbWatchCards.Visible()},
      {"the watch-cards notice shapeWatchCards", ui.shapeWatchCards.Visible()},
  };
  for (const auto& c : controls) {
    if (c.shown) Fault("controls without a hand", std::string(c.name) + " shown");
  }
  const struct {
    const char* name;
    bool on;
  } countdowns[] = {
      {"turnCountdownOn", h.turnCountdownOn},
      {"tributeCountdownOn", h.tributeCountdownOn},
      {"watchCardsOn", h.watchCardsOn},
      {"readyCountdownOn", client.hand.readyCountdownOn && !ready},
  };
  for (const auto& c : countdowns) {
    if (c.on) Fault("countdowns without a hand", std::string(c.name) + " still on");
  }
}

void TableRun::CheckOwnRow() {
  const hand::HandPhase phase = client.game->Phase();
  const bool holding = phase == hand::HandPhase::kTribute || phase == hand::HandPhase::kPlaying ||
                       (phase == hand::HandPhase::kDealt && client.hand.handReceived);
  if (!dealt_ || !holding) return;
  const cards::SeatRecord& own = client.cards.custom[0];
  std::vector<cards::CardCode> held;
  for (int k = 0; k < own.sum && k < cards::kSlotCount; ++k) held.push_back(own.cards[k].Value);
  std::vector<cards::CardCode> extra = held, missing;
  for (cards::CardCode c : row_) {
    if (!TakeOut(extra, c)) missing.push_back(c);
  }
  if (extra.empty() && missing.empty()) return;
  Fault("own row", std::to_string(held.size()) + " cards where the records say " +
                       std::to_string(row_.size()) + "; more: " + Names(extra) +
                       ", missing: " + Names(missing));
}

void TableRun::Liveness() {
  if (Ended()) return;
  const session::State& st = client.session;
  playerActs = true;
  if (!st.LoggedIn || !t.LinkUp()) {
    t.socket.connectAtOnce = true;
    const int before = logins;
    HallSends(session::kHallConnect);
    if (!RunUntil([&] { return logins > before && st.LoggedIn; }, kLoginLimitMs)) {
      Fault("liveness", "not logged in again after the hall's message 22");
      return;
    }
  }
  t.game->automatic = true;
  const int deals = dealsDelivered_;
  int handAtDeal = -1;
  const bool played = RunUntil(
      [&] {
        if (handAtDeal < 0 && dealsDelivered_ > deals) handAtDeal = client.hand.handNo;
        return Ended() || (handAtDeal >= 0 && client.hand.handNo > handAtDeal);
      },
      kHandLimitMs, 50);
  if (Ended()) {
    Fault("liveness", "the program ended");
  } else if (!played) {
    Fault("liveness", handAtDeal < 0 ? "no deal came within the bound"
                                     : "the hand dealt did not end within the bound");
  }
}

// ---- The session's events and checks

void TableRun::LoseLink(bool refuse) {
  // The link ends as the table's server writes: a line of the partner's chat after what is in
  // flight, the segment on its way reaching the client, whole records or part of one.
  if (t.segmented && t.LinkUp()) {
    t.Write(Tagged(social::WriteChatRecord(
        {kSeats[2], social::kChatLine, 0, 0, std::string(kNames[2]) + "说道： 网不好", "", 0, 0})));
    t.Carry();
  }
  PeerCloses(refuse);
}

void TableRun::PeerCloses(bool refuse) {
  Trace(std::string("the link is lost") + (refuse ? ", connections refused" : ""));
  t.socket.connectAtOnce = !refuse && !proxyHolds;
  linkLost_ = true;
  if (loginOut_ != 0) loginLostOn_ = loginOut_;  // its player is told at once
  // The link of a login answered, or of a relogin out: the reconnection retries.
  if (!departed_ && !loginAfter22_ && loginOut_ == 0) retrying_ = true;
  leaveWaits_ = false;  // the peer closed it: nothing is left to wait for
  reloginWaitsOn_ = 0;
  t.socket.PeerClose();
}

void TableRun::CutReply() {
  const bool relogin = reloginOut_ == t.socket.connectCount;
  if (relogin || loginOut_ == t.socket.connectCount) {
    Trace(std::string("the server's answer to the ") + (relogin ? "relogin" : "login") +
          " is cut off by the link's end");
    const session::Record reply = relogin ? dispatch::WriteReloginResult(1)
                                          : dispatch::WriteLoginReply({15, 1, t.adPageUrl});
    t.WriteHead(Tagged(reply), kCutReplyBytes);
  } else {
    Trace("no login or relogin waits on the open connection: no answer to cut off");
  }
  PeerCloses(true);
}

void TableRun::HallSends(int msg) {
  Trace("the hall sends " + std::to_string(msg));
  lastHall_ = msg;
  if (msg == session::kHallConnect) {
    departed_ = false;
    retrying_ = false;
    loginAfter22_ = true;
    t.socket.connectAtOnce = !proxyHolds;
    // The last request is honoured at once: the 22 closes the old connection, what it carried
    // written before.
    leaveWaits_ = false;
    nextTableEmpty_ = !atTable_;
    EndPropSave();  // the leave under way ends
  }
  if (msg == session::kHallStatus || msg == kHallInHandQuery) ++hallQueries_;
  t.hall.Deliver(msg);
}

void TableRun::ConnectsAgain() {
  t.socket.connectAtOnce = !proxyHolds;
  if (!proxyHolds && t.socket.state == platform::Socket::kConnecting)
    t.socket.state = platform::Socket::kConnected;
}

void TableRun::ProxyAccepts() {
  Trace("the proxy accepts the connection");
  proxyHolds = false;
  t.socket.connectAtOnce = true;
  if (t.socket.state == platform::Socket::kConnecting)
    t.socket.state = platform::Socket::kConnected;
}

bool TableRun::BoxOpen() const {
  for (size_t i = 0; i < BoxesShown(); ++i) {
    if (i >= answered_.size() || !answered_[i]) return true;
  }
  return false;
}

void TableRun::AnswerBox() {
  for (size_t i = BoxesShown(); i-- > 0;) {
    if (i < answered_.size() && answered_[i]) continue;
    Trace("the player answers the box \"" + t.shell.boxes[i] + "\"");
    answered_.resize(BoxesShown());
    answered_[i] = true;
    t.shell.Answer(i);
    return;
  }
  Trace("no box is open: nothing to answer");
}

// A box while the reconnection retries would stand in front of the player at every attempt.
// The give-up ends the attempts with its dialog.
void TableRun::CheckBoxes() {
  const platform::Form* givenUp = client.dialogs->otherExitForm();
  if (givenUp && givenUp->Visible()) {
    retrying_ = false;
    atTable_ = false;  // put off, or given up
  }
  for (; boxesSeen_ < BoxesShown(); ++boxesSeen_) {
    const std::string& box = t.shell.boxes[boxesSeen_];
    Trace("box shown: " + box);
    if (sessionChecks && retrying_)
      Fault("no box per reconnection attempt", "\"" + box + "\" while the reconnection retried");
    if (!sessionChecks || box.find(kLoginTimeOutText) == std::string::npos) continue;
    // At once where a fresh login's connection was lost before its answer; otherwise counted from
    // the login on the current connection, or from its start while none went out.
    if (loginLostOn_ != 0 && loginLostOn_ == t.socket.connectCount) continue;
    const bool loginOn = loginSentOn_ != 0 && loginSentOn_ == t.socket.connectCount;
    const uint32_t since = t.clock.TickMs() - (loginOn ? loginSentAt_ : connectedAt_);
    if (since < kLoginTimeOutMs) {
      Fault("a login times out only after its full time",
            "the time-out's box " + std::to_string(since) + " ms after " +
                (loginOn ? "its login went out" : "its connection began"));
    }
  }
}

void TableRun::CheckBoxesOnScreen(size_t expected) {
  const size_t open = t.shell.OpenBoxes();
  if (open == expected) return;
  std::string shown;
  for (size_t i = 0; i < BoxesShown(); ++i) {
    if (t.shell.open[i]) shown += " \"" + t.shell.boxes[i] + "\"";
  }
  Fault("a box goes with its login or table",
        std::to_string(open) + " boxes on screen where the events leave " +
            std::to_string(expected) + ":" + shown);
}

void TableRun::NoBoxWithoutALogin() {
  if (Ended() || LoginOut() || ReloginOut()) return;
  const size_t boxes = BoxesShown();
  RunUntil([] { return false; }, 35000, 50);
  for (size_t i = boxes; i < BoxesShown(); ++i) {
    Fault("a box goes with its login or table",
          "\"" + t.shell.boxes[i] + "\" opened with no login waiting for its answer");
  }
}

void TableRun::CheckLateSeat() {
  const platform::Label* name = table::Ui(*client.mainForm).Nid.Find(3);
  const std::string caption = name ? name->Caption() : "";
  if (!caption.empty() || !client.cards.custom[3].name.empty()) {
    Fault("nothing of an old table at a new one",
          "the seat the new table has not filled yet shows \"" + caption + "\" (account \"" +
              client.cards.custom[3].name + "\")");
  }
}

// The exit's confirm with the props plug-in running asks it to save the own props; the save it
// queues goes out before the leave record, on the leave's connection, whichever leave sends the
// record (another leave inside the props' wait takes the save over).
void TableRun::CheckPropsSave(const session::Record& r) {
  if (!t.plugin.saveRequest) return;
  if (const size_t asks = t.plugin.CallsOf("UpdataMyProp").size(); asks > propSaveAsks_) {
    propSaveAsks_ = asks;
    propSaveOwed_ = true;
    propSaveOn_ = 0;
  }
  if (!propSaveOwed_) return;
  if (r[session::kCmdOffset] == session::kCmdPlugin) {
    propSaveOn_ = t.sentOn;
    return;
  }
  if (!session::IsLeaveRecord(r)) return;
  propSaveOwed_ = false;
  if (propSaveOn_ == t.sentOn) return;
  Fault("the props' save before the leave record",
        "the leave record on connection " + std::to_string(t.sentOn) +
            (propSaveOn_ == 0 ? " with the props' save not sent"
                              : ", the props' save on connection " + std::to_string(propSaveOn_)));
}

void TableRun::EndPropSave() {
  propSaveAsks_ = t.plugin.CallsOf("UpdataMyProp").size();
  propSaveOwed_ = false;
}

void TableRun::OnSocketSend(std::span<const uint8_t> bytes) {
  if (bytes.size() % session::kRecordSize != 0) return;  // the proxy's handshake
  for (size_t at = 0; at < bytes.size(); at += session::kRecordSize) {
    session::Record r;
    std::copy_n(bytes.begin() + static_cast<long>(at), session::kRecordSize, r.begin());
    const uint8_t cmd = r[session::kCmdOffset];
    if (cmd == session::kCmdLogin || cmd == session::kCmdRelogin) {
      loginSentAt_ = t.clock.TickMs();
      loginSentOn_ = t.socket.connectCount;
      if (cmd == session::kCmdRelogin) reloginWaitsOn_ = t.socket.connectCount;
    } else if (session::IsLeaveRecord(r)) {
      leaveWaits_ = true;
      leaveSentAt_ = t.clock.TickMs();
      leaveWaitMs_ = reloginsAccepted_ > 0 ? 800 : 400;  // slower once a relogin was accepted
      leaveLink_ = t.socket.connectCount;
    }
  }
}

// The client's own close of a connection: that of a relogin unanswered only once the relogin has
// had its full time, unless the client has left the table or the hall asked it back; that of a
// leave record only once the record has had its wait.
void TableRun::OnClientClose() {
  const int relogin = std::exchange(reloginWaitsOn_, 0);
  const uint32_t sinceRelogin = t.clock.TickMs() - loginSentAt_;
  if (sessionChecks && relogin == t.socket.connectCount && loginSentOn_ == relogin && !departed_ &&
      !loginAfter22_ && sinceRelogin < kLoginTimeOutMs) {
    Fault("a relogin fails only after its full time",
          "the client closed the connection of its unanswered relogin " +
              std::to_string(sinceRelogin) + " ms after it went out");
  }
  if (!leaveWaits_ || leaveLink_ != t.socket.connectCount) return;
  leaveWaits_ = false;
  const uint32_t after = t.clock.TickMs() - leaveSentAt_;
  if (sessionChecks && after < leaveWaitMs_) {
    Fault("a leave record has its wait before the socket closes",
          "the socket closed " + std::to_string(after) + " ms after the leave record, before its " +
              std::to_string(leaveWaitMs_) + " ms");
  }
}

void TableRun::DeliverKick() {
  Trace("the server kicks the player");
  EndPropSave();  // the kick ends the leave under way
  ++sessionBreaks;
  Departed();
  t.Write(Tagged(dispatch::WriteKick("您已被管理员请出房间")));
}

void TableRun::PressStart() {
  Trace("the player presses the start button");
  pressLogin_ = logins;
  Click(table::Ui(*client.mainForm).AnNiu[2]);
}

void TableRun::ConfirmExit(bool leaves) {
  platform::Form* dialog = client.dialogs->exitForm();
  if (!dialog || !dialog->Visible()) PressKey(27);  // Escape opens the exit dialog
  platform::Image* confirm = client.dialogs->confirmButton();
  if (!confirm) {
    Fault("harness", "Escape opened no exit dialog");
    return;
  }
  Trace("the player confirms the exit dialog");
  if (leaves) Departed();
  confirm->Click();
}

void TableRun::Await(Awaited kind, const std::string& chatText) {
  awaited_.push_back(
      {kind, chatText, logins, reloginsAccepted_, departures_, openings_, dealsDelivered_,
       readyAnswersLost_});
}

void TableRun::SendChat(const std::string& text) {
  table::TableControls& ui = table::Ui(*client.mainForm);
  ui.Chat.SetText(text);
  QTest::keyClick(ui.Chat.Widget(), Qt::Key_Return);
}

namespace {

const char* AwaitedName(TableRun::Awaited kind) {
  switch (kind) {
    case TableRun::Awaited::kReady:
      return "the ready";
    case TableRun::Awaited::kMove:
      return "the own move";
    case TableRun::Awaited::kChat:
      return "the chat line";
  }
  return "";
}

bool IsReady(const session::Record& r) {
  return r[session::kCmdOffset] == session::kCmdReadyOrLeave && r[15] == 1;
}

}  // namespace

// What one record the client sends says of the session: how a connection begins, why a relogin
// goes out, whose table a ready or a record the server awaited belongs to.
void TableRun::CheckSessionRecord(const session::Record& r) {
  const uint8_t cmd = r[session::kCmdOffset];
  const int on = t.sentOn;
  const std::string what = "command " + std::to_string(cmd);
  if (on > firstChecked_) {
    firstChecked_ = on;
    const std::string where = " opens connection " + std::to_string(on);
    if (cmd != session::kCmdLogin && cmd != session::kCmdRelogin) {
      Fault("a connection begins with a login", what + where);
    } else if (loginAfter22_ && cmd == session::kCmdRelogin) {
      Fault("a connection begins with a login",
            "a relogin" + where + ", opened after the hall's 22");
    }
  }
  if (cmd == session::kCmdRelogin && !linkLost_) {
    Fault("no relogin without a lost link",
          std::string("a relogin on connection ") + std::to_string(on) +
              (loginAfter22_ ? " after the hall's 22" : " with the link not lost since the login"));
  }
  const bool reaches = t.Reaches(on);
  if (IsReady(r)) {
    if (resultLogin_ != logins && pressLogin_ != logins) {
      Fault("nothing of an old table at a new one",
            "a ready with no result shown and no start pressed at this table");
    }
    if (reaches) ++readiesDelivered_;
  }
  for (AwaitedRecord& a : awaited_) {
    bool match = false;
    switch (a.kind) {
      case Awaited::kReady:
        match = IsReady(r) && dealsDelivered_ == a.deals;
        break;
      case Awaited::kMove:
        match = cmd == session::kCmdPlay && openings_ == a.openings;
        break;
      case Awaited::kChat:
        // The line as typed, after what the chat puts before it.
        match = cmd == session::kCmdChat &&
                std::search(r.begin() + session::kChatTextOffset, r.begin() + session::kChatTextEnd,
                            a.text.begin(), a.text.end()) != r.begin() + session::kChatTextEnd;
        break;
    }
    if (!match) continue;
    if (a.login != logins) {
      Fault("nothing of an old table at a new one",
            std::string(AwaitedName(a.kind)) + " queued at an old table sent at a new one");
    } else if (reaches) {
      ++a.delivered;
    }
  }
}

void TableRun::CheckConnections() {
  const int connects = t.socket.connectCount;
  if (connects > connectsSeen_ && departed_) {
    Fault("no connection after leaving",
          "connection " + std::to_string(connects) + " opened after the client left the table");
  }
  connectsSeen_ = connects;
}

void TableRun::Recover() {
  Trace("recovery: replies given, connections open, boxes answered, the plug-in answers");
  holdReplies = false;
  connectsFail = false;
  connectMs = 0;
  if (t.proxy && (proxyHolds || t.socket.state == platform::Socket::kConnecting)) ProxyAccepts();
  ConnectsAgain();
  while (BoxOpen()) AnswerBox();
  if (loginOut_ != 0) AnswerLogin();
  if (reloginOut_ != 0) AnswerRelogin(true);
  t.plugin.scoreReady = 1;
  RunFor(4000);  // a reconnection's next attempt falls in it
  // A player-left record held behind a result the plug-in never showed goes after 30 s. What
  // waits for a link that stays down stays queued.
  if (!Settle(40000) && t.LinkUp()) Fault("harness", "the records did not settle");
}

void TableRun::CheckSession(Expect expect) {
  if (Ended()) {
    if (!endAllowed_) Fault("the program ends only on a refused relogin", "the program ended");
    return;
  }
  if (expect == Expect::kEnded || endAllowed_) {
    Fault("the program ends only on a refused relogin", "a refused relogin left it running");
    return;
  }
  const session::State& st = client.session;
  const bool up = t.LinkUp();
  const std::string state = std::string("logged in ") + (st.LoggedIn ? "yes" : "no") + ", link " +
                            (up ? "up" : "down") + ", socket " +
                            (t.socket.State() == platform::Socket::kConnected ? "open" : "closed");
  const std::string last =
      lastHall_ == session::kHallConnect ? " (the hall's last message 22)" : "";
  if (expect == Expect::kSeated && !(st.LoggedIn && up)) {
    Fault("where the events leave the player",
          "still at a table by the events" + last + ", but " + state);
  } else if (expect == Expect::kLeft && t.socket.State() == platform::Socket::kConnected) {
    Fault("where the events leave the player",
          "without a link by the events (left, kicked, given up, or lost before the login was "
          "answered), but " +
              state);
  }
  if (expect == Expect::kSeated && newTableSeated_) {
    for (int i = 0; i < cards::kSeatCount; ++i) {
      if (i == 3 && !lateSeatTaken_) continue;  // its record was lost with the link
      if (client.cards.custom[static_cast<size_t>(i)].name.empty()) {
        Fault("nothing of an old table at a new one",
              "relative seat " + std::to_string(i) + " empty at the new table");
      }
    }
  }
  int replies = 0;
  for (const int32_t msg : t.hall.posted) replies += std::ranges::count(kHallReplies, msg) > 0;
  if (replies != hallQueries_) {
    Fault("each query of the hall answered once",
          std::to_string(hallQueries_) + " queries (771, 1125), " + std::to_string(replies) +
              " answers (1024, 1125, 1126)");
  }
  for (const AwaitedRecord& a : awaited_) {
    // Left, put off or given up since, or a ready the deal overtook: the server waits for it no
    // longer. A ready whose answer the link lost comes again after the relogin.
    const int again = a.kind == Awaited::kReady ? readyAnswersLost_ - a.answersLost : 0;
    const bool moot = a.departures != departures_ || !atTable_ ||
                      (a.kind == Awaited::kReady && dealsDelivered_ > a.deals);
    if (a.login != logins || reloginsAccepted_ <= a.accepted ||
        (a.delivered >= (moot ? 0 : 1) && a.delivered <= 1 + again))
      continue;
    Fault("sent once after an accepted relogin", std::string(AwaitedName(a.kind)) +
                                                     " reached the server " +
                                                     std::to_string(a.delivered) + " times");
  }
}

void TableRun::ContinueAfterHand() {
  const session::State& st = client.session;
  if (Ended() || !st.LoggedIn || !t.LinkUp()) return;
  const int readies = readiesDelivered_;
  PressStart();
  const bool readied = RunUntil(
      [&] { return Ended() || readiesDelivered_ > readies || !st.LoggedIn || !t.LinkUp(); }, 8000);
  if (Ended() || !st.LoggedIn || !t.LinkUp()) {
    Fault("nothing of an old table at a new one",
          "the start button after the hand took the client off the table (a restart armed "
          "before)");
  } else if (!readied) {
    Fault("liveness", "no ready within 8 s of the start button after the hand");
  }
}

}  // namespace app::testing
