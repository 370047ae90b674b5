#pragma once
// The two exit dialogs as windows: frmExit (the player confirms leaving) and frmOtherExit (the
// game at this table is over). Each is loaded on first use and unloaded when a button closes it;
// their buttons call ExitActions.
#include <memory>
#include <string>

#include "platform/forms.h"
#include "session/exit_dialog.h"
#include "uikit/pic_ids.h"

namespace session {

class ExitDialogs {
 public:
  // mainWindow: the window the dialogs are centred over; may be null (the screen then).
  ExitDialogs(ExitActions& actions, const uikit::PicIds& picIds, platform::Form* mainWindow);
  ~ExitDialogs();

  // frmExit: loads it when needed and runs its load (the in-hand or the plain message); the
  // caller centres and shows it.
  platform::Form& OpenExit(bool inGame, bool watchMode);
  // frmExit unloaded when it is shown (a hand is dealt meanwhile).
  void CloseExit();
  // frmOtherExit with its text, centred over the main window, topmost and shown.
  void ShowOtherExit(const std::string& text);

  // Loaded dialogs, for the callers and tests; null when unloaded.
  platform::Form* exitForm() { return exit_ ? &exit_->form : nullptr; }
  platform::Form* otherExitForm() { return other_ ? &other_->form : nullptr; }
  platform::Image* confirmButton() { return exit_ ? exit_->pbCloseMe.get() : nullptr; }
  platform::Image* cancelButton() { return exit_ ? exit_->pbCancel.get() : nullptr; }
  platform::Image* okButton() { return other_ ? other_->imgOK.get() : nullptr; }
  platform::Image* otherCancelButton() { return other_ ? other_->imgCancel.get() : nullptr; }
  platform::Label* otherLabel() { return other_ ? other_->Label1.get() : nullptr; }
  bool InHandPictureShown() const { return exit_ && exit_->Pic2->Visible(); }

  // Centres a form over the main window (or the screen).
  void Centre(platform::Form& form);

 private:
  struct ExitWindow {
    platform::Form form{platform::ScaleMode::Pixels};
    std::unique_ptr<platform::Image> Pic1, Pic2, pbCloseMe, pbCancel;
  };
  struct OtherExitWindow {
    platform::Form form{platform::ScaleMode::Twips};
    std::unique_ptr<platform::Label> Label1;
    std::unique_ptr<platform::Image> imgOK, imgCancel;
  };
  void LoadExit();
  void LoadOtherExit();
  // Unloading from inside a button's own click: the window goes at the next event-loop pass.
  void UnloadExit();
  void UnloadOtherExit();

  ExitActions& actions_;
  const uikit::PicIds& picIds_;
  platform::Form* mainWindow_;
  std::unique_ptr<ExitWindow> exit_;
  std::unique_ptr<OtherExitWindow> other_;
};

}  // namespace session
