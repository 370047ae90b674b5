#pragma once
// What the session's tests on the whole client share: the ways the table is left, what went out
// on which connection, and the real message boxes on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/records.h"
#include "economy/goods.h"
#include "flow/startup_qt.h"
#include "session/records.h"
#include "tests/flow/table_client.h"

namespace flow_test {

inline bool AnyLeaveRecord(const TableClient& t) {
  return !t.Find([](const Record& r) { return session::IsLeaveRecord(r); }).empty();
}

// The props the server says the player holds: cigarettes, the bet's stake.
inline Record CigarettesOwned(uint32_t count) {
  Record r{};
  r[session::kCmdOffset] = 85;
  r[16] = 1;
  r[17] = static_cast<uint8_t>(economy::kCigaretteId);
  session::WriteLe32(r, 19, count);
  return app::testing::Tagged(r);
}

// The records sent on a connection, in order, as their commands: "18 24 19".
inline std::string CommandsOn(const TableClient& t, int link) {
  std::string out;
  for (const Out& w : t.wire) {
    if (w.link != link) continue;
    if (!out.empty()) out += ' ';
    out += std::to_string(w.cmd());
  }
  return out.empty() ? "none" : out;
}

// A record of that command went out on the connection.
inline bool SentOn(const TableClient& t, uint8_t cmd, int link) {
  for (size_t at : t.Find(cmd)) {
    if (t.log[at].link == link) return true;
  }
  return false;
}

// How often the client posted the message to the hall since `from`.
inline size_t Posted(const TableClient& t, int32_t msg, size_t from) {
  return static_cast<size_t>(
      std::count(t.hall.posted.begin() + static_cast<long>(from), t.hall.posted.end(), msg));
}

// The hall's 22; true once its login has gone out on the connection it opened.
inline bool HallsLoginOut(TableClient& t) {
  t.hall.Deliver(kHallReconnect);
  const int link = t.socket.connectCount;
  return t.RunUntil([&] { return SentOn(t, session::kCmdLogin, link); }, 2000);
}

// Bytes that arrive `afterMs` after the segment before them.
struct Segment {
  uint32_t afterMs;
  std::vector<uint8_t> bytes;
};

// The records' bytes, in order, from byte `from` of the first up to byte `to` of the last (the
// whole of each by default).
inline std::vector<uint8_t> BytesOf(const std::vector<Record>& records, size_t from = 0,
                                    size_t to = 0) {
  std::vector<uint8_t> bytes;
  for (const Record& r : records) bytes.insert(bytes.end(), r.begin(), r.end());
  if (to == 0) to = bytes.size();
  return {bytes.begin() + static_cast<long>(from),
          bytes.end() - static_cast<long>(bytes.size() - to)};
}

// The link lost, and the relogin on the next connection accepted: its answer heads the first
// segment, and the records behind it come in the segments given. The log's length when the answer
// arrives.
inline std::optional<size_t> LostAndBack(TableClient& t, const std::vector<Segment>& segments) {
  const int links = t.socket.connectCount;
  t.socket.PeerClose();
  const bool out = t.RunUntil(
      [&] {
        return t.socket.connectCount > links &&
               SentOn(t, session::kCmdRelogin, t.socket.connectCount);
      },
      10000);
  if (!out) return std::nullopt;
  const size_t mark = t.log.size();
  const Record answer = app::testing::Tagged(dispatch::WriteReloginResult(1));
  for (size_t i = 0; i < segments.size(); ++i) {
    std::vector<uint8_t> bytes = segments[i].bytes;
    if (i == 0) bytes.insert(bytes.begin(), answer.begin(), answer.end());
    t.Run(segments[i].afterMs);
    t.socket.Deliver(bytes);
  }
  if (!t.RunUntil([&] { return t.client.session.isOnline; }, 1000)) return std::nullopt;
  return mark;
}

// The records `behind` come in the same segment as the answer.
inline std::optional<size_t> LostAndBack(TableClient& t, const std::vector<Record>& behind = {}) {
  return LostAndBack(t, {{0, BytesOf(behind)}});
}

// The ways the player or the hall makes the client leave the table.
struct Leave {
  const char* name;
  std::function<void(TableClient&)> start;
};
inline const Leave kExitConfirm{"the exit dialog's confirm",
                                [](TableClient& t) { ASSERT_TRUE(t.ConfirmExit()); }};
inline const Leave kHallsLeave{"the hall's 1024",
                               [](TableClient& t) { t.hall.Deliver(kHallLeave); }};

// The real message box; the program's end only counted, the one-instance lock in the test's
// folder.
class BoxShell : public flow::QtShell {
 public:
  explicit BoxShell(const std::string& folder) : QtShell(folder + "/client.lock") {}
  void EndProgram(int) override { ++ends; }
  int ends = 0;
};

inline QMessageBox* OpenBox() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (box && box->isVisible()) return box;
  }
  return nullptr;
}

// Declared after the client: as the case ends, the player answers the boxes still open while the
// client that opened them lives, so that none is left over the next case.
class BoxesAnsweredAtEnd {
 public:
  BoxesAnsweredAtEnd() = default;
  BoxesAnsweredAtEnd(const BoxesAnsweredAtEnd&) = delete;
  BoxesAnsweredAtEnd& operator=(const BoxesAnsweredAtEnd&) = delete;
  ~BoxesAnsweredAtEnd() {
    for (int i = 0; i < 10; ++i) {
      QMessageBox* box = OpenBox();
      if (!box) break;
      box->button(QMessageBox::Ok)->click();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace flow_test
