#include "platform/web_module.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>

// Sets the application's shared GL context (QOpenGLContext::globalShareContext); exported by Qt
// GUI, not in its public headers. QGuiApplication makes one when Qt::AA_ShareOpenGLContexts is
// set before it, too late to be set now without a warning.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace platform {
namespace {

// The GL context that the engine's compositor shares with the page windows, set as
// Qt::AA_ShareOpenGLContexts sets it: the engine reads it when it loads and when it starts, so
// it is set also where the window system gives no GL, left invalid; the pages then paint
// without GL (web_engine_qt.cpp).
void MakeSharedGlContext() {
  if (QOpenGLContext::globalShareContext()) return;
  static QOpenGLContext* made = nullptr;
  made = new QOpenGLContext;
  made->create();
  qt_gl_set_global_share_context(made);
  // Goes with the application, while the window system is still there.
  qAddPostRoutine([] {
    qt_gl_set_global_share_context(nullptr);
    delete made;
  });
}

// The module, opened at the first navigation of any panel.
struct Module {
  Module(LibraryLoader& loader, const std::string& path) : loader(loader), path(path) {}

  // Null when there is no engine to be had.
  WebModuleEntry Entry() {
    if (tried) return entry;
    tried = true;
    if (!WebEngineCanRun()) return nullptr;
    MakeSharedGlContext();
    library = loader.Open(path);
    if (library) entry = reinterpret_cast<WebModuleEntry>(library->Symbol(kWebModuleEntry));
    return entry;
  }

  LibraryLoader& loader;
  const std::string path;
  bool tried = false;
  std::unique_ptr<Library> library;
  WebModuleEntry entry = nullptr;
};

// The module's page, made at the first navigation; the page of no engine without the module.
class ModulePage : public WebPage {
 public:
  ModulePage(std::shared_ptr<Module> module, QWidget& host)
      : module_(std::move(module)), host_(host) {}

  void Navigate(const std::string& url) override {
    if (!page_) Open();
    page_->Navigate(url);
  }

 private:
  void Open() {
    if (WebModuleEntry entry = module_->Entry()) page_.reset(entry(host_));
    if (!page_) page_ = MakeNoEnginePage(host_);
    page_->onFinished = [this](const std::string& url, int status) {
      if (onFinished) onFinished(url, status);
    };
  }

  std::shared_ptr<Module> module_;
  QWidget& host_;
  std::unique_ptr<WebPage> page_;
};

}  // namespace

bool WebEngineCanRun() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

WebPageFactory WebModulePages(LibraryLoader& loader, const std::string& modulePath) {
  auto module = std::make_shared<Module>(loader, modulePath);
  return [module](QWidget& host) -> std::unique_ptr<WebPage> {
    return std::make_unique<ModulePage>(module, host);
  };
}

}  // namespace platform
