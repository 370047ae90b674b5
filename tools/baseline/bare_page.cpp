// The web page baseline of tools/window_cost.py: a bare web view showing one page at a panel's
// size, the engine set up as the client sets it up (software rendering, shared graphics
// contexts, an off-the-record profile, one renderer process).
//   luodui_bare_page --page URL [--size WxH]
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <cstdio>

int main(int argc, char** argv) {
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --renderer-process-limit=1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);

  QCommandLineParser parser;
  parser.addOptions({{"page", "The page to show.", "url"},
                     {"size", "The view's size (79x78).", "WxH", "79x78"}});
  parser.process(app);
  const QStringList size = parser.value("size").split('x');
  if (!parser.isSet("page") || size.size() != 2) {
    std::fprintf(stderr, "usage: luodui_bare_page --page URL [--size WxH]\n");
    return 2;
  }
  QWebEngineProfile profile;
  QWebEnginePage page(&profile);
  QWebEngineView view;
  view.setPage(&page);
  view.setWindowFlags(Qt::FramelessWindowHint);
  view.resize(size[0].toInt(), size[1].toInt());
  view.load(QUrl(parser.value("page")));
  view.show();
  const int status = app.exec();
  view.setPage(nullptr);
  return status;
}
