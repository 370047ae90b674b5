#include "platform/web_engine_qt.h"

#include "platform/forms_web_browser.h"

#ifdef LUODUI_WEB_ENGINE
#include <unistd.h>

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "platform/web_address.h"
#endif

namespace platform {

#ifdef LUODUI_WEB_ENGINE
namespace {

// Lets only http and https through, also for the navigations the page starts itself; a
// refused one in the main frame ends the navigation with kNavigateRefused.
class GuardedPage : public QWebEnginePage {
 public:
  GuardedPage(QWebEngineProfile* profile, std::function<void(const std::string&)> refused)
      : QWebEnginePage(profile), refused_(std::move(refused)) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    const std::string address = url.toString().toStdString();
    if (IsWebAddress(address)) return true;
    if (isMainFrame) {
      QTimer::singleShot(0, this, [this, address] { refused_(address); });
    }
    return false;
  }
  // Pop-ups and new windows: refused.
  QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

 private:
  std::function<void(const std::string&)> refused_;
};

class EnginePage : public WebPage {
 public:
  explicit EnginePage(QWidget& host) {
    // An off-the-record profile of its own: nothing is kept on disk between runs.
    profile_ = std::make_unique<QWebEngineProfile>();
    QObject::connect(profile_.get(), &QWebEngineProfile::downloadRequested,
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });
    page_ = std::make_unique<GuardedPage>(profile_.get(), [this](const std::string& url) {
      if (onFinished) onFinished(url, kNavigateRefused);
    });
    QWebEngineSettings* settings = page_->settings();
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    QObject::connect(page_.get(), &QWebEnginePage::loadingChanged,
                     [this](const QWebEngineLoadingInfo& info) { LoadingChanged(info); });

    view_ = new QWebEngineView(&host);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setPage(page_.get());
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
  }

  // The view goes first, then the page, then the profile the page lives in.
  ~EnginePage() override {
    delete view_.data();
    page_.reset();
    profile_.reset();
  }

  void Navigate(const std::string& url) override {
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!address.isValid()) {
      QTimer::singleShot(0, page_.get(), [this, url] {
        if (onFinished) onFinished(url, kNavigateRefused);
      });
      return;
    }
    page_->load(address);
  }

 private:
  void LoadingChanged(const QWebEngineLoadingInfo& info) {
    if (!onFinished) return;
    const std::string url = info.url().toString().toStdString();
    switch (info.status()) {
      case QWebEngineLoadingInfo::LoadSucceededStatus:
        // about:blank reaches the page without asking acceptNavigationRequest.
        onFinished(url, IsWebAddress(url) ? 0 : kNavigateRefused);
        break;
      case QWebEngineLoadingInfo::LoadFailedStatus:
        // An HTTP status of 400 and up, or the engine's network code; never 0.
        onFinished(url, info.errorCode() != 0 ? info.errorCode() : kNavigateFailed);
        break;
      default:  // started; stopped because another navigation took its place
        break;
    }
  }

  std::unique_ptr<QWebEngineProfile> profile_;
  std::unique_ptr<GuardedPage> page_;
  QPointer<QWebEngineView> view_;
};

bool EngineCanRun() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

std::unique_ptr<WebPage> MakeWebPage(QWidget& host) {
  if (!EngineCanRun()) return MakeNoEnginePage(host);
  // Read by the engine when it starts, at its first page.
  if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  return std::make_unique<EnginePage>(host);
}

#else

std::unique_ptr<WebPage> MakeWebPage(QWidget& host) { return MakeNoEnginePage(host); }

#endif

}  // namespace platform
