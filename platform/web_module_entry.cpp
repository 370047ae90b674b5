// The one export of the web engine's module (web_module.h).
#include <type_traits>

#include "platform/web_engine_qt.h"
#include "platform/web_module.h"

extern "C" Q_DECL_EXPORT platform::WebPage* luodui_web_page(QWidget& host) {
  return platform::MakeWebPage(host).release();
}

static_assert(std::is_same_v<decltype(&luodui_web_page), platform::WebModuleEntry>);
