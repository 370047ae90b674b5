#pragma once
// The web panels' engine for the running program.
#include <QWidget>
#include <memory>

#include "platform/web.h"

namespace platform {

// Qt WebEngine when the program was built with it and the window system can show it (not the
// offscreen platform); otherwise the engine that fails every navigation. Running as root,
// the engine's sandbox is switched off before its first page, since it cannot start with it.
std::unique_ptr<WebPage> MakeWebPage(QWidget& host);

}  // namespace platform
