// The client: shows the table window laid out for the screen.
#include <QApplication>
#include <QScreen>

#include "app/client.h"
#include "app/sample_hand.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  app::Client client;
  const QSize screen = QGuiApplication::primaryScreen()->size();
  app::ShowTable(client, screen.width(), screen.height());
  // Until start-up connects to a server, the own seat gets a hand to look at.
  app::DealSampleHand(client);
  return application.exec();
}
