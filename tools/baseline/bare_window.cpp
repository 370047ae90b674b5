// The start-up baseline of tools/window_cost.py: a bare Qt window, linked with Qt Widgets alone
// so that its start-up carries no library the window does not need.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1024, 768);
  window.show();
  return app.exec();
}
