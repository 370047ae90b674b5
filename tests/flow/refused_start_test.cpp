// The program itself refusing to start: its box titled "警告" waits for the player, the box's
// words are on standard error, and once the box is answered the program ends with a non-zero
// exit code. On a virtual X server beside a window manager, each box answered by a key sent
// through the server by xdotool.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <optional>

#include "flow/shell.h"
#include "flow/startup.h"
#include "session/command_line.h"

namespace {

constexpr int kWaitMs = 15000;

// xdotool's output; nothing when it failed.
std::optional<QString> Xdotool(const QStringList& arguments) {
  QProcess x;
  x.start("xdotool", arguments);
  if (!x.waitForFinished(kWaitMs) || x.exitCode() != 0) return std::nullopt;
  return QString::fromUtf8(x.readAllStandardOutput()).trimmed();
}

// One start of the program, its runtime folder (the one-instance lock) and data folders shared
// with the other starts of the test.
class Start {
 public:
  Start(const QString& folder, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", folder);
    env.insert("XDG_DATA_HOME", folder + "/data");
    env.insert("XDG_CONFIG_HOME", folder + "/config");
    env.insert("LUODUI_HALL_DIR", folder);
    program_.setProcessEnvironment(env);
    program_.start(LUODUI_CLIENT_BIN, arguments);
  }
  ~Start() {
    if (program_.state() == QProcess::NotRunning) return;
    program_.kill();
    program_.waitForFinished();
  }

  // The window of the program's box titled "警告", once it shows; empty when none shows.
  QString Box() {
    const QString pid = QString::number(program_.processId());
    QString box;
    for (QDeadlineTimer deadline(kWaitMs); box.isEmpty() && !deadline.hasExpired();
         QThread::msleep(50)) {
      box = Xdotool({"search", "--all", "--onlyvisible", "--pid", pid, "--name",
                     QString("^%1$").arg(flow::kWarningTitle)})
                .value_or("")
                .section('\n', 0, 0);
    }
    return box;
  }

  // Presses Enter on the box once it shows.
  bool AnswerBox() {
    const QString box = Box();
    return !box.isEmpty() && Xdotool({"windowactivate", "--sync", box, "key", "Return"});
  }

  // The exit code once the program has ended by itself, else -1.
  int ExitCode() {
    if (!program_.waitForFinished(kWaitMs) || program_.exitStatus() != QProcess::NormalExit) {
      return -1;
    }
    return program_.exitCode();
  }

  std::string StandardError() { return program_.readAllStandardError().toStdString(); }

 private:
  QProcess program_;
};

std::string Said(const std::string& text) { return std::string(flow::kWarningTitle) + "：" + text; }

TEST(RefusedStart, EndsWithANonZeroCodeAndItsWordsOnStandardError) {
  const struct {
    const char* name;
    bool anotherRuns;  // a start before it holds the lock, its own box waiting
    QStringList arguments;
    std::string text;
  } cases[] = {
      {"no command line", false, {}, session::kStartFromHallText},
      // The hall it names is not there to be restored: the end is still a refusal.
      {"a server port that is no number", false,
       {"player1$k$127.0.0.1$x$本地$0$$0$$$1$测试大厅$摞对$0$0$1$/tmp$"},
       session::CommandLineErrorText(session::CommandLineError::kBadNumber)},
      {"a second start", true, {"player1$k$127.0.0.1$5000$本地$0$$0$$$0$$$0$0$1$/tmp$"},
       flow::kAlreadyRunningText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::unique_ptr<Start> first;
    if (c.anotherRuns) {
      first = std::make_unique<Start>(folder.path(), QStringList{});
      ASSERT_FALSE(first->Box().isEmpty());
    }
    Start start(folder.path(), c.arguments);
    ASSERT_TRUE(start.AnswerBox());
    EXPECT_EQ(start.ExitCode(), flow::kExitRefused);
    EXPECT_NE(start.StandardError().find(Said(c.text)), std::string::npos) << c.text;
  }
}

}  // namespace
