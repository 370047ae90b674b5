#pragma once
// One run of the whole client at a tournament table of the test server's game, for the table of
// interruptions: the server's side of the client's logins and relogins, a player who takes the
// own turns, what the records say the client may send and must hold, and the checks that hold
// after any interruption. A run reports each broken check as a line of its own, tagged with the
// check's name, so that a failing case says which check failed and why.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/game_table.h"

namespace app::testing {

// The hand a run is dealt first.
struct TableDeal {
  std::string fixed;  // the own cards begin with these (card notation)
  // The places the hand before finished in, as seat bits first out first: the tribute they ask
  // comes first. None: no tribute.
  std::optional<std::array<uint8_t, 4>> lastOrder;
  bool ownLead = false;  // the own seat opens (without a tribute)
};

class TableRun {
 public:
  explicit TableRun(const std::string& folder);
  ~TableRun();
  TableRun(const TableRun&) = delete;
  TableRun& operator=(const TableRun&) = delete;

  // Seated at a tournament table whose clock shows, and the game's first deal on its way;
  // false (with a fault) when the client did not get there. `line`: the hall's command line.
  bool Start(const TableDeal& deal, const std::string& line = kLine);

  // One step: the clock, the exchange with the game, then the player and `drive`.
  void Step(uint32_t ms = 10);
  // The exchange with the game and the checks after it, without moving the clock: what the
  // client sent is seen before the next event.
  void Observe();
  // Steps until done holds; false after maxMs of fake time.
  bool RunUntil(const std::function<bool()>& done, uint32_t maxMs, uint32_t stepMs = 10);
  void RunFor(uint32_t ms);
  // Until every record delivered has been taken and everything queued, or owed, has gone out.
  bool Settle(uint32_t maxMs = 5000);

  // What the client shows and keeps after an interruption, as the records had it; each broken
  // check a fault.
  void CheckTable();
  // After the interruption: logged in again where it logged out (the hall's message 22 after
  // leaving, as the hall sends it), the next deal taken and a whole hand played within a bound
  // of fake time, with nothing refused by the game.
  void Liveness();
  // The faults of the record streams and of the game's log, collected in `faults`.
  void CollectFaults();

  // The player: each own turn played as it opens (the lowest card on a lead, else the pass);
  // off, the turns wait for the player's clock.
  bool playerActs = false;
  // The server's answer to the next relogin.
  bool reloginAccepted = true;
  // Each step, after the exchange: the moment's own work (the server's forced plays, a press).
  std::function<void()> drive;
  // Each step and each pump of the client's waits: where the moment is looked for.
  std::function<void()> watch;

  // The player's presses, through the window.
  void Click(platform::Control& control);
  void RaiseOwnCard(int slot);  // a slot of the own row raised, as a click would
  void RightPress();            // on the bare table
  // A record of the game's held back, delivered this much later if the link is up then.
  void DeliverLater(const session::Record& r, uint32_t ms);
  // A player who goes on as the table shows: with the play button shown, the lowest own card
  // raised and a right press.
  void PressOn();
  void PressKey(int16_t keyCode);

  // With LUODUI_TABLE_TRACE set, the records both ways and the test's steps are printed.
  void Trace(const std::string& line);

  // A broken check, or a fault of the harness ("harness"), in `faults`.
  void Fault(const std::string& check, const std::string& what);

  bool InBranchOf(uint8_t cmd) const;  // inside the wait of a received record of this command
  bool Ended() const { return t.Ended(); }

  // ---- The session's events and what they leave waiting, for the table of session pairs.

  // The session's checks below are made (off: the hand's table of interruptions).
  bool sessionChecks = false;
  // While set, the server's reply to a login or relogin waits for AnswerLogin or AnswerRelogin
  // instead of going out at once.
  bool holdReplies = false;
  bool LeaveSent() const { return left_; }  // a leave record went out since the last login
  int DealsDelivered() const { return dealsDelivered_; }  // own deals that reached the client
  bool LoginOut() const { return loginOut_ != 0; }        // a login waits for its reply
  bool ReloginOut() const { return reloginOut_ != 0; }    // a relogin waits for its reply
  // A login or relogin waits for its reply on a connection opened after the first `connects`.
  bool LoginOutSince(int connects) const { return loginOut_ > connects || reloginOut_ > connects; }
  // The reply to the login or relogin that waits, when its connection is still the open one;
  // false when none goes out. A refused relogin ends the program.
  bool AnswerLogin();
  bool AnswerRelogin(bool accepted);
  // The peer closes the link; while `refuse`, the connections the client opens stay pending.
  void LoseLink(bool refuse);
  // The server accepts the login or relogin that waits on the open connection, and the link ends
  // with its answer on the way: the answer's head reaches the client, not its tail.
  void CutReply();
  // Through the proxy (t.proxy): it holds the accept of each connection the client opens (the
  // connect's wait) until ProxyAccepts, which accepts the one held and those that follow.
  bool proxyHolds = false;
  void ProxyAccepts();
  // Each connection the client opens is refused at once.
  bool connectsFail = false;
  // Each connection the client opens stands this long after it began (0: as the socket's
  // connectAtOnce has it).
  uint32_t connectMs = 0;
  // The link carries again: connections open at once, and a connect under way stands (its SYN
  // sent again gets through), but where the proxy holds it.
  void ConnectsAgain();
  // The boxes the shell has shown; the player answers the one in front.
  size_t BoxesShown() const { return t.shell.boxes.size(); }
  bool BoxOpen() const;
  void AnswerBox();
  // A message of the hall's; a 22 asks the client back, so its connections open again.
  void HallSends(int msg);
  void DeliverKick();
  // The player's presses: the start (continue) button, and the exit dialog's confirm (Escape
  // opens the dialog when it is not open); `leaves`: the confirm makes the client leave.
  void PressStart();
  void ConfirmExit(bool leaves = true);
  // The player or the hall made the client leave the table where no leave record shows it (a
  // reset, a kick's dialog answered): no connection may open until the hall's next 22.
  void Departed() {
    if (sessionChecks) CheckConnections();  // those opened before count as before
    departed_ = true;
    retrying_ = false;
    ++departures_;
  }
  // A record the client queued that the server waits for: the ready, the own move of the turn
  // open, a chat line (by its text). It must reach the server once after an accepted relogin
  // (no more once the table's session has ended, or a deal has overtaken the ready), and never a
  // table of a later login.
  enum class Awaited { kReady, kMove, kChat };
  void Await(Awaited kind, const std::string& chatText = "");
  // Types a chat line and sends it with Enter.
  void SendChat(const std::string& text);

  // Where the events leave the player: still at a table (logged in on an open link, once the
  // replies waiting are given and the link comes back), gone from the table, or the program
  // ended by a refused relogin.
  enum class Expect { kSeated, kLeft, kEnded };
  // The replies held are given, connections open again (the proxy accepts the one it holds),
  // the boxes still open are answered and the props plug-in answers; the records settle.
  void Recover();
  // The checks of the session after the events: where they leave the player, the records the
  // server waits for, the program's end.
  void CheckSession(Expect expect);
  // After Liveness: the start button pressed after the hand readies the player at this table
  // (no restart of an old table resets the client).
  void ContinueAfterHand();
  // The message boxes on screen, as the events leave them: a box of a login or table that is
  // gone has been taken down.
  void CheckBoxesOnScreen(size_t expected);
  // With no login waiting for its answer, the clock runs 35 s on: no box opens.
  void NoBoxWithoutALogin();

  GameTable t;
  Client& client;
  std::vector<std::string> faults;  // "check: what happened"
  int sessionBreaks = 0;  // logins, leaves, kicks and the link given up: the ready clock's end
  int logins = 0;         // fresh logins answered after the first
  int relogins = 0;       // relogins answered

 private:
  void ShowTournamentClock();
  void NewTable();
  void SeatAtNewTable();
  void DeliverDue();
  void AfterExchange();
  void OnSent(const session::Record& r);
  void OnWritten(const session::Record& r, bool delivered);
  void PlayerStep();
  bool ReadyCountdownRightful() const;
  void CheckSessionRecord(const session::Record& r);
  void CheckConnections();
  void CheckBoxes();
  void CheckNoHand();
  void PeerCloses(bool refuse);  // the link lost, nothing more in flight
  void CheckLateSeat();
  void CheckPropsSave(const session::Record& r);
  void EndPropSave();  // an event ended the leave, or the table was left without a record
  void ExcuseTimeOuts();
  // The client's calls on the socket as they happen.
  void OnSocketSend(std::span<const uint8_t> bytes);
  void OnClientClose();
  void CheckOwnRow();

  bool tracing_ = false;
  // The game's log as last looked at; when the link was last seen down; the moves queued while
  // it was that the server, having moved for the client, refuses as out of turn.
  size_t logSeen_ = 0;
  std::optional<uint32_t> linkDownAt_;
  int staleMoves_ = 0;
  std::vector<std::pair<uint32_t, session::Record>> later_;  // due time, record
  uint32_t tableSeed_ = 0;                                   // tables seated so far
  // The link as the last exchange found it: a record that went out while the socket stayed
  // closed since, or after the program ended, went out offline.
  bool seenClosed_ = false;
  int seenConnects_ = 0;
  bool seenEnded_ = false;
  bool left_ = false;  // a leave record went out; the next login ends it
  int leftOn_ = 0;     // the connection it went out on
  // What the records say: the own cards, the tribute card shown at each seat (by seat index),
  // whether the own one has gone.
  std::vector<cards::CardCode> row_;
  bool dealt_ = false;
  bool tributeGiven_ = false;
  std::array<cards::CardCode, 4> shown_{};
  int dealsDelivered_ = 0;
  // The own turns the records opened, the plays and passes sent in the last one, and the one
  // the player last took.
  int openings_ = 0;
  bool turnOpen_ = false;
  int turnMoves_ = 0;
  uint32_t openedAt_ = 0;
  int playerTurn_ = 0;
  // The client's hand count, followed; sessionBreaks when it last showed a result.
  int shownHands_ = 0;
  int resultBreak_ = -1;

  // The session's pairs. The connection a login or relogin waiting for its reply went out on.
  int loginOut_ = 0;
  int reloginOut_ = 0;
  int loginLostOn_ = 0;  // the connection of a fresh login lost before its answer
  // The connection of a relogin unanswered while it stands: the client closes it on its own
  // only once the relogin has had its full time.
  int reloginWaitsOn_ = 0;
  int firstChecked_ = 0;   // the last connection whose first record was looked at
  int connectsSeen_ = 0;   // connections opened, as last looked at
  bool departed_ = false;  // left the table; the hall's 22 asks the client back
  int departures_ = 0;
  bool loginAfter22_ = false;  // since the hall's 22, until a login is answered
  bool linkLost_ = false;      // the peer closed the link since the last login or relogin answered
  bool retrying_ = false;      // the reconnection retries: the link of an accepted login lost
  bool endAllowed_ = false;    // a refused relogin was delivered
  int reloginsAccepted_ = 0;
  int readiesDelivered_ = 0;
  int readyAnswersLost_ = 0;  // the game's player-ready records for the client lost with the link
  int lastHall_ = 0;             // the hall's last message
  size_t boxesSeen_ = 0;         // the boxes shown, as last looked at
  std::vector<bool> answered_;   // by box: the player has answered it
  bool newTableSeated_ = false;  // a fresh login was answered: seated at a new table
  // A new table seats its last player a moment after the others: what was left of the old table
  // on that seat shows meanwhile.
  std::optional<std::pair<uint32_t, session::Record>> lateSeat_;  // due time, player record
  bool lateSeatTaken_ = true;  // the last seat of the table filled
  // At the table since its login was answered (logged in, reconnecting, or a login asked for
  // there unanswered): the hall's 22 then reconnects to it and the seats stay until the seating
  // records say otherwise. Once the client has left it (its leave record out, or reset), been put
  // off or given up, the next table shows nothing of it.
  bool atTable_ = true;
  bool nextTableEmpty_ = false;
  // The props plug-in told to save the own props (the exit's confirm), as last looked at; the
  // save it queued is owed before the leave record, on the leave's connection, where the save
  // went out (0: not yet).
  size_t propSaveAsks_ = 0;
  bool propSaveOwed_ = false;
  int propSaveOn_ = 0;
  bool ownNamed_ = true;  // the own seat's account, as last looked at
  // The hall's status and in-hand queries (771, 1125), each answered once.
  int hallQueries_ = 0;
  // The last leave record, on its connection: the socket closes only once its wait is over (the
  // hall's 22 closes it at once, the last request being honoured).
  bool leaveWaits_ = false;
  uint32_t leaveSentAt_ = 0;
  uint32_t leaveWaitMs_ = 0;
  int leaveLink_ = 0;
  // When the current connection began and when its login or relogin went out (0: none on it).
  uint32_t connectedAt_ = 0;
  uint32_t loginSentAt_ = 0;
  int loginSentOn_ = 0;
  // The fresh logins (logins) when the client last showed a result, when a result record last
  // reached it, and when the player last pressed the start button.
  int resultLogin_ = -1;
  int resultRecordLogin_ = -1;
  int pressLogin_ = -1;
  struct AwaitedRecord {
    Awaited kind;
    std::string text;
    int login;       // logins when queued
    int accepted;    // reloginsAccepted_ when queued
    int departures;  // departures_ when queued
    int openings;    // the own turn it belongs to (a move)
    int deals;       // the deals delivered when queued (the ready)
    int answersLost;  // the game's answers to a ready lost with the link, when queued
    int delivered = 0;
  };
  std::vector<AwaitedRecord> awaited_;
};

}  // namespace app::testing
