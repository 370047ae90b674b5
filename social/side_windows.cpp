/*
 * Maps a table window name to the form of the object that owns it. With load false, a window not
 * yet loaded gives nullptr, so a caller can hide windows without creating them.
 */
#include "social/side_windows.h"

namespace social {

platform::Form* SideWindows::Window(table::SideWindow which, bool load) {
  switch (which) {
    case table::SideWindow::kTalk:
      return load || chat_.Talk.Loaded() ? &chat_.Talk.Form() : nullptr;
    case table::SideWindow::kHuifu:
      return load || chat_.huifu.Loaded() ? &chat_.huifu.Form() : nullptr;
    case table::SideWindow::kFrmBiaoqing:
      return load || chat_.frmBiaoqing.Loaded() ? &chat_.frmBiaoqing.Form() : nullptr;
    case table::SideWindow::kVosSet:
      // Form() would build the window, so Loaded() is asked first unless load is set.
      return load || settings_.Loaded() ? &settings_.Form() : nullptr;
    case table::SideWindow::kScore:
      return load || scoreWindows_.ScoreLoaded() ? &scoreWindows_.Score() : nullptr;
    case table::SideWindow::kHero:
      return load || scoreWindows_.HeroLoaded() ? &scoreWindows_.Hero() : nullptr;
    case table::SideWindow::kFrmDialect:
      break;  // not built: the client never sends a dialect choice
  }
  return nullptr;
}

}  // namespace social
