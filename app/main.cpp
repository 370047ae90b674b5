// The client: started by the hall with its command line, it logs in and shows the table.
#include <QApplication>

#include "app/client.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  app::Client client;
  if (!client.Start(argc, argv)) return 0;
  return application.exec();
}
