#include "platform/url_opener_qt.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

namespace platform {

void QtUrlOpener::Open(const std::string& url) {
  const QUrl address = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
  if (address.isValid()) QDesktopServices::openUrl(address);
}

}  // namespace platform
