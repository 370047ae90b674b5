#pragma once
// The X server and its window manager as a test asks them, on the application's own connection
// (the xcb platform): the windows the root window's properties name, and whether a window shows.
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPoint>
#include <QThread>
#include <QWidget>
#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace x_test {

inline xcb_connection_t* X() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

inline xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(X())).data->root; }

// The windows a property of the root window names, as a window manager sets them.
inline std::vector<xcb_window_t> RootWindows(const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
      xcb_intern_atom_reply(X(), xcb_intern_atom(X(), 0, std::strlen(name), name), nullptr), free);
  if (!atom) return {};
  std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> property(
      xcb_get_property_reply(
          X(), xcb_get_property(X(), 0, Root(), atom->atom, XCB_ATOM_WINDOW, 0, 1024), nullptr),
      free);
  if (!property) return {};
  const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(property.get()));
  return {ids, ids + xcb_get_property_value_length(property.get()) / sizeof(xcb_window_t)};
}

inline bool WindowManagerRuns() { return !RootWindows("_NET_SUPPORTING_WM_CHECK").empty(); }

// Mapped, and its ancestors too.
inline bool Viewable(xcb_window_t id) {
  std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
      xcb_get_window_attributes_reply(X(), xcb_get_window_attributes(X(), id), nullptr), free);
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The top-left corner of a window in the root window, as the X server has it now.
inline QPoint PlaceOnScreen(xcb_window_t id) {
  std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> at(
      xcb_translate_coordinates_reply(X(), xcb_translate_coordinates(X(), id, Root(), 0, 0),
                                      nullptr),
      free);
  return at ? QPoint(at->dst_x, at->dst_y) : QPoint();
}

// Asks for a window's activation, again each second while the window manager has not given it
// (one that is still taking over the screen may pass the first request by); true once active.
inline bool Activate(QWidget& window, int timeoutMs) {
  QElapsedTimer waited;
  waited.start();
  for (qint64 asked = -1000; waited.elapsed() < timeoutMs; QThread::msleep(10)) {
    if (waited.elapsed() - asked >= 1000) {
      window.activateWindow();
      asked = waited.elapsed();
    }
    QCoreApplication::processEvents();
    if (window.isActiveWindow()) return true;
  }
  return false;
}

// Input as a mouse sends it, through the X server (XTest), by xdotool; true when it ran.
inline bool Xdotool(const QStringList& arguments) {
  return QProcess::execute("xdotool", arguments) == 0;
}

}  // namespace x_test
