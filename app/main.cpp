// The client: started by the hall with its command line, it logs in and shows the table.
#include <QApplication>

#include "app/client.h"
#include "platform/web_engine_qt.h"

int main(int argc, char** argv) {
  // The web panels' engine shares the window's graphics contexts.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication application(argc, argv);
  app::ClientOptions options;
  options.webPages = platform::MakeWebPage;
  app::Client client(options);
  if (!client.Start(argc, argv)) return 0;
  return application.exec();
}
