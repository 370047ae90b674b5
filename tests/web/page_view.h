#pragma once
// The engine's view over a web panel: in the page's window, which is no child widget of the
// panel's, reached through the panel's PageWindow.
#include <QWebEngineView>
#include <QWidget>

#include "platform/web_page_window.h"

namespace platform::testing {

// Null before the panel's first navigation.
inline QWebEngineView* ViewOver(const QWidget& panel) {
  for (QObject* child : panel.children()) {
    if (auto* page = dynamic_cast<PageWindow*>(child)) {
      return page->Window().findChild<QWebEngineView*>();
    }
  }
  return nullptr;
}

}  // namespace platform::testing
