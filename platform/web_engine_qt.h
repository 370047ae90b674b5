#pragma once
// The web panels' engine, Qt WebEngine: built into the program's module (web_module.h) and into
// the engine's own tests, only when Qt WebEngine is installed.
#include <QWidget>
#include <memory>

#include "platform/web.h"

namespace platform {

// The engine starts at the first navigation of any panel, not before; the panels share one
// off-the-record profile and one renderer process. Each page shows in a window of its own over
// host (PageWindow), so that host's window keeps painting on the raster path; where the display
// gives no GL the pages draw in software. Running as root, its sandbox is switched off, since it
// cannot start with it. Only where the window system can show it (WebEngineCanRun).
std::unique_ptr<WebPage> MakeWebPage(QWidget& host);

}  // namespace platform
