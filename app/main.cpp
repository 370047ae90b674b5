// The client: started by the hall with its command line, it logs in and shows the table.
#include <QApplication>

#include "app/client.h"
#include "platform/web_module.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The web panels' engine, from beside the program at the first page.
  platform::QtLibraryLoader engineLoader;
  app::ClientOptions options;
  options.webPages = platform::WebModulePages(
      engineLoader, QCoreApplication::applicationDirPath().toStdString() + "/" +
                        platform::kWebModuleFile);
  app::Client client(options);
  if (!client.Start(argc, argv)) return 0;
  return application.exec();
}
