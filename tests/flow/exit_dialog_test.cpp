// The exit dialogs' windows on the whole client, and the one-instance lock.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <QCoreApplication>
#include <QDir>

#include "flow/startup_qt.h"
#include "table/exit_dialogs.h"
#include "tests/support/sent_records.h"
#include "tests/support/test_client.h"

namespace app::testing {
namespace {

using session_test::SentRecords;

class ExitDialogTest : public ::testing::Test, public TestClient {
 protected:
  ExitDialogTest() {
    ShowTable(client, 1280, 1024);
    clock.onPump = [] { QCoreApplication::processEvents(); };
    flow.st.hallCaption = "大厅";
    socket.state = platform::Socket::kConnected;
    flow.st.loginOut = true;  // the link has carried its login
  }
  // Lets the deferred unload of a closed dialog happen.
  void Settle() { QCoreApplication::processEvents(); }

  flow::Flow& flow = *client.flow;
  table::ExitDialogs& dialogs = *client.dialogs;
};

// The load shows Pic2 only during a hand outside watch mode; the opener may choose another.
TEST_F(ExitDialogTest, ExitLoadChoosesItsPictureAndTheOpenerMayOverrideIt) {
  struct Case {
    bool inGame, watchMode;
    int picture;
  } cases[] = {{true, false, 2}, {false, false, 1}, {true, true, 1}};
  for (const auto& c : cases) {
    platform::Form& f = dialogs.OpenExit(c.inGame, c.watchMode);
    EXPECT_EQ(f.Caption(), "退出");
    EXPECT_EQ(dialogs.ExitPictureShown(), c.picture);
  }
  for (int picture : {0, 2, 1}) {
    dialogs.ShowExitPicture(picture);
    EXPECT_EQ(dialogs.ExitPictureShown(), picture);
  }
}

TEST_F(ExitDialogTest, CancelClosesConfirmLeavesAndReturnsToTheHall) {
  dialogs.OpenExit(false, false).Show();
  dialogs.cancelButton()->Click();
  Settle();
  EXPECT_EQ(dialogs.exitForm(), nullptr);
  EXPECT_TRUE(socket.sent.empty());

  dialogs.OpenExit(false, false).Show();
  dialogs.confirmButton()->Click();
  clock.Advance(1000);  // the leave's wait
  Settle();
  EXPECT_EQ(dialogs.exitForm(), nullptr);
  EXPECT_EQ(SentRecords(socket).size(), 1u);  // the leave record
  EXPECT_EQ(hall.calls.back(), "restore");
}

TEST_F(ExitDialogTest, ConnectionLostDialogKeepsItsTextAndIgnoresCancelDuringAHand) {
  client.hand.InGame = true;
  flow.showOtherExit("重连失败，请检查您的网络！");
  ASSERT_NE(dialogs.otherExitForm(), nullptr);
  EXPECT_EQ(dialogs.otherLabel()->Caption(), "重连失败，请检查您的网络！");
  EXPECT_TRUE(dialogs.otherExitForm()->TopMost());
  dialogs.otherCancelButton()->Click();
  Settle();
  ASSERT_NE(dialogs.otherExitForm(), nullptr);  // still open

  dialogs.okButton()->Click();
  Settle();
  EXPECT_EQ(dialogs.otherExitForm(), nullptr);
  EXPECT_TRUE(socket.sent.empty());  // no leave record from here
  EXPECT_EQ(socket.State(), platform::Socket::kClosed);
}

TEST(QtShell, OnlyOneClientHoldsTheLock) {
  const QString dir = qEnvironmentVariable("LUODUI_TEST_TMP", QDir::tempPath());
  QDir().mkpath(dir);
  const std::string path = (dir + "/instance.lock").toStdString();
  flow::QtShell first(path);
  flow::QtShell second(path);
  EXPECT_TRUE(first.TakeInstanceLock());
  EXPECT_FALSE(second.TakeInstanceLock());
}

// A box shows, modal to the program, and the call returns at once: what follows the box runs in
// its answer, once, when the player closes it.
TEST(QtShell, ABoxAnswersInItsSlotWithoutALoopOfItsOwn) {
  const QString dir = qEnvironmentVariable("LUODUI_TEST_TMP", QDir::tempPath());
  flow::QtShell shell((dir + "/box.lock").toStdString());
  int answers = 0;
  shell.MessageBox("连接服务器失败，请检查您的网络！", "警告", [&] { ++answers; });
  QMessageBox* box = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
  }
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), "警告");
  EXPECT_EQ(box->text(), "连接服务器失败，请检查您的网络！");
  EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(answers, 0);
  box->button(QMessageBox::Ok)->click();
  EXPECT_EQ(answers, 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<QMessageBox*>(w), nullptr);
}

// A box whose question is gone is taken down without its answer; closing it again, or closing a
// box the player answered, does nothing.
TEST(QtShell, ABoxClosedByTheClientGoesWithoutItsAnswer) {
  const QString dir = qEnvironmentVariable("LUODUI_TEST_TMP", QDir::tempPath());
  flow::QtShell shell((dir + "/close.lock").toStdString());
  int answers = 0;
  const flow::Shell::BoxId first = shell.MessageBox("请求代理失败！", "", [&] { ++answers; });
  const flow::Shell::BoxId second = shell.MessageBox("连接服务器失败，请检查您的网络！", "警告",
                                                     [&] { answers += 10; });
  EXPECT_NE(first, second);
  const auto open = [] {
    std::vector<std::string> texts;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
        texts.push_back(b->text().toStdString());
    }
    return texts;
  };
  shell.CloseBox(second);
  EXPECT_EQ(open(), std::vector<std::string>{"请求代理失败！"});
  EXPECT_EQ(answers, 0);
  shell.CloseBox(second);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
      b->button(QMessageBox::Ok)->click();
  }
  EXPECT_EQ(answers, 1);
  shell.CloseBox(first);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open().empty());
  EXPECT_EQ(answers, 1);
}

TEST(CommandLineText, JoinsTheArguments) {
  char a0[] = "luodui", a1[] = "a$k$1.2.3.4$", a2[] = "b$";
  char* argv[] = {a0, a1, a2};
  EXPECT_EQ(flow::CommandLineText(3, argv), "a$k$1.2.3.4$ b$");
}

}  // namespace
}  // namespace app::testing
