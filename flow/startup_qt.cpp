#include "flow/startup_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

namespace flow {
namespace {

// Room for a title bar's icon and buttons beside the title, in lines of the box's font.
constexpr int kTitleBarRoomInLines = 12;

// A window manager's title bar holds the box's title beside its icon and buttons; a box only as
// wide as a short text would show its title cut to "…".
void WidenForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QFontMetrics metrics = box.fontMetrics();
  const int width =
      metrics.horizontalAdvance(box.windowTitle()) + kTitleBarRoomInLines * metrics.height();
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

QtShell::QtShell(std::string lockPath) : lock_(QString::fromStdString(lockPath)) {
  lock_.setStaleLockTime(0);  // only a live process holds the lock
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (qtTexts_.load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_", folder)) {
    QCoreApplication::installTranslator(&qtTexts_);
  } else {
    qWarning("Qt's Chinese texts are not in %s: its buttons read in English",
             qPrintable(folder));
  }
}

QtShell::~QtShell() { QCoreApplication::removeTranslator(&qtTexts_); }

std::string QtShell::DefaultLockPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return (dir + "/luodui.lock").toStdString();
}

// Modal to the program as the player sees it, without a loop of its own: the caller goes on,
// and what follows the box runs in its answer.
Shell::BoxId QtShell::MessageBox(const std::string& text, const std::string& title,
                                 std::function<void()> answered) {
  auto* box =
      new QMessageBox(QMessageBox::NoIcon, QString::fromStdString(title.empty() ? "摞对" : title),
                      QString::fromStdString(text), QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  WidenForTitle(*box);
  QObject::connect(box, &QDialog::finished, box, [answered = std::move(answered)] {
    if (answered) answered();
  });
  box->show();
  boxes_.emplace_back(box);
  return boxes_.size() - 1;
}

// The box goes without its answer: the question it asked is gone.
void QtShell::CloseBox(BoxId id) {
  if (id >= boxes_.size() || !boxes_[id]) return;
  QMessageBox* box = boxes_[id];
  QObject::disconnect(box, &QDialog::finished, nullptr, nullptr);
  box->close();
}

void QtShell::EndProgram(int exitCode) {
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

bool QtShell::TakeInstanceLock() { return lock_.isLocked() || lock_.tryLock(0); }

std::string CommandLineText(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

}  // namespace flow
