#pragma once
// The web panels' engine for the running program.
#include <QWidget>
#include <memory>

#include "platform/web.h"

namespace platform {

// Qt WebEngine when the program was built with it and the window system can show it (not the
// offscreen platform); otherwise the engine that fails every navigation. The engine starts at
// the first navigation of any panel, not before; the panels share one off-the-record profile
// and one renderer process. Each page shows in a window of its own over host (PageWindow), so
// that host's window keeps painting on the raster path. Running as root, its sandbox is
// switched off, since it cannot start with it.
std::unique_ptr<WebPage> MakeWebPage(QWidget& host);

}  // namespace platform
