#pragma once
// What the outside world knows of a session at the table: the link as the server and the proxy
// see it, the hall's last request, the dialogs and boxes the player sees. The session's cases
// (tests/app/session_cases.h) play their events on it: an event the world forbids cannot occur,
// by a named rule, and what the events make of it says where they leave the player. The events
// are the session's, each as the world sees it and as the run brings it about; the moments are
// where the cases begin, among them each wait and box of the session the events come inside.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tests/app/table_run.h"

namespace app::testing {

enum class Link {
  kUp,            // logged in on an open link
  kDown,          // lost after the login was accepted: the reconnection retries
  kReloginOut,    // a relogin went out on an open link; its reply has not come
  kLoginOut,      // a fresh login went out on an open link (the hall's 22); its reply has not come
  kProxyLogin,    // the hall's 22 opened a connection through the proxy, which holds its accept
  kProxyRelogin,  // a reconnection attempt did: the reconnection retries meanwhile
  kNone,          // no link and no reconnection: the client left, was kicked or gave up
};

enum class Box {
  kNone,
  kLoginTimeOut,  // the login not answered in 30 s
  kLoginLost,     // the same box at once: the fresh login's connection lost before its answer
  kProxyFailed,   // the proxy failed a fresh connection
};

struct World {
  Link link = Link::kUp;
  bool proxy = false;         // the connections go through the proxy
  bool proxyHolds = false;    // the proxy holds each connection's accept until it accepts
  bool loopStopped = false;   // the leave's wait after its record: the main loop is stopped
  // The props plug-in runs: the exit dialog's confirm first has the props saved (a 0.25 s wait,
  // the session going on as at the table), then leaves.
  bool props = false;
  // A box open: it takes the player's clicks until answered. It belongs to its login or
  // connection: what ends that takes the box down.
  Box box = Box::kNone;
  bool otherExit = false;      // the dialog that ends the game here is open (a kick, a give-up)
  bool otherExitActs = false;  // its answer still acts: no new connection began since it opened
  bool restartArmed = false;   // that dialog's Cancel armed the start button's restart
  bool exitOpen = false;       // the exit dialog open
  bool exitActs = false;       // its confirm still leaves: no new connection began since it opened
  bool minimised = false;      // reset behind the hall: the table window is not in front
                               // (the dialogs and the boxes are windows of their own)
  bool leaving = false;        // a leave under way: the client leaves at its wait's end
  bool inHand = false;        // a hand runs
  bool moveOnWay = false;     // a move of the client's is queued, not yet heard by the server
  // A relogin accepted since the last login reply: the hall's 771 is still answered 1126, also
  // with the link lost again, until a login reply, a 22, a leave, a kick or the give-up.
  bool reloginAnswered = false;
  bool ended = false;
};

// The rules that leave sequences out: each names why an event cannot occur in a world.
enum class Rule {
  kNone,
  kEnded,
  kWaitStopsRecords,
  kRecordNeedsLink,
  kReplyNeedsRequest,
  kLossNeedsLink,
  kRetryNeedsLoss,
  kDialogNeedsOpen,
  kStartResetsOnly,
  kWindowHidden,
  kMoveOnItsWay,
  kBoxFirst,
  kBoxNeedsOpen,
  kAcceptNeedsConnect,
  kTimeOutNeedsLogin,
  kRefusalNeedsConnect,
};
const char* RuleText(Rule r);

// When the next event comes inside a wait: once this one has come about (a record taken, a
// login sent, the time passed), or a moment after it: a leave, which comes about only as the
// client has left, and the link lost, which the main loop notices within a tick.
enum class Pace { kComesAbout, kMoment };

// What the run looks at to see an event come about, taken before it.
struct Marks {
  int connects = 0;
  size_t boxes = 0;
  size_t propSaves = 0;
  int relogins = 0;  // relogins sent
};
Marks MarksOf(const TableRun& r);

struct Event {
  const char* id;
  const char* name;
  Pace pace;
  Rule (*rule)(const World&);  // why the event cannot occur here; kNone: it can
  void (*effect)(World&);      // what it makes of the world
  void (*apply)(TableRun&, const World&);
  // What it leads to, waited for a while.
  bool (*settled)(const TableRun&, const World& before, const Marks&) = nullptr;
  uint32_t settleMs = 5000;
  uint32_t stepMs = 10;
  uint32_t pauseMs = 0;  // then the clock runs this long (outside a wait)
};

enum class Line { kDirect, kPlugin, kProxy };
const std::string& CommandLineOf(Line line);

struct Moment {
  const char* id;
  const char* name;
  TableDeal deal;
  Line line;
  bool chestRound;              // the props plug-in announces its chest round at the deal
  bool (*at)(const TableRun&);  // the moment's ground holds
  uint32_t afterMs;             // held this long
  void (*lead)(TableRun&);      // the work the moment leaves waiting, or what opens its wait
  World world;                  // the world once lead has run (inside the wait)
  bool playerActs = false;      // the player takes the own turns on the way
  // A wait or a box: the events come inside it, the first as soon as this holds.
  bool (*inside)(const TableRun&, const Marks& before) = nullptr;
};

std::span<const Event> Events();
std::span<const Moment> Moments();
const Event& EventNamed(std::string_view id);

Rule Forbids(const Event& e, const World& w);
// A leave under way has run to its end (its event settled outside a wait).
void Settle(World& w);
// What follows the events: the leave under way runs its remaining steps, and the player answers
// a box left open.
void Finish(World& w);
TableRun::Expect ExpectOf(const World& w);

}  // namespace app::testing
