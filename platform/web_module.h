#pragma once
// The web panels' engine as a module beside the program, loaded at the first page a panel is
// to show: the program starts without the engine's libraries and the GL context they share.
#include <string>

#include "platform/forms_web_browser.h"
#include "platform/library.h"

namespace platform {

// The module's file in the program folder, and its one export, the engine's page factory
// (web_engine_qt.h); the caller owns the page.
constexpr char kWebModuleFile[] = "libluodui_web.so";
constexpr char kWebModuleEntry[] = "luodui_web_page";
using WebModuleEntry = WebPage* (*)(QWidget& host);

// False on the platforms that show nothing (offscreen, minimal): the engine cannot run there.
bool WebEngineCanRun();

// Pages that open the module at modulePath with loader at the first navigation of any of them,
// once for all. When the engine cannot run here, or the module is missing, does not load or has
// no factory, every navigation fails with kNavigateFailed, as with no engine. The loader
// outlives the pages.
WebPageFactory WebModulePages(LibraryLoader& loader, const std::string& modulePath);

}  // namespace platform
