/*
 * Joins a page engine to the panel's two events. Navigate hands an address that IsWebAddress
 * accepts to page_ and answers the rest itself from the event loop. Both ways end in Finished,
 * which raises the events.
 */
#include "platform/forms_web_browser.h"

#include <QTimer>

#include "platform/web_address.h"

namespace platform {

namespace {

class NoEnginePage : public WebPage {
 public:
  explicit NoEnginePage(QWidget& host) : host_(host) {}
  void Navigate(const std::string& url) override {
    // url is captured by copy, since the caller's string may be gone when the shot fires. With
    // host_ as context, Qt drops the call if that widget is destroyed first.
    QTimer::singleShot(0, &host_, [this, url] {
      if (onFinished) onFinished(url, kNavigateFailed);
    });
  }

 private:
  QWidget& host_;
};

}  // namespace

std::unique_ptr<WebPage> MakeNoEnginePage(QWidget& host) {
  return std::make_unique<NoEnginePage>(host);
}

WebBrowser::WebBrowser(Container& parent, const WebPageFactory& factory) : Control(parent, true) {
  page_ = factory ? factory(*Widget()) : MakeNoEnginePage(*Widget());
  page_->onFinished = [this](const std::string& url, int status) { Finished(url, status); };
}

// The engine goes before the widget it lives in.
WebBrowser::~WebBrowser() { page_.reset(); }

void WebBrowser::Navigate(const std::string& url) {
  if (IsWebAddress(url)) {
    page_->Navigate(url);
    return;
  }
  QTimer::singleShot(0, Widget(), [this, url] { Finished(url, kNavigateRefused); });
}

void WebBrowser::Finished(const std::string& url, int status) {
  if (status != 0 && NavigateError) NavigateError(url, status);
  if (DocumentComplete) DocumentComplete(url);
}

}  // namespace platform
