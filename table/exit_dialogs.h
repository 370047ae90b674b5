#pragma once
// The two exit dialogs as windows: frmExit (the player confirms leaving) and frmOtherExit (the
// game at this table is over). Each is loaded on first use and unloaded when a button closes it;
// their buttons call the life's ExitButtons.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "table/session_life.h"
#include "uikit/pic_ids.h"

namespace table {

class ExitDialogs {
 public:
  // mainWindow: the window the dialogs are centred over; may be null (the screen then).
  ExitDialogs(ExitButtons& actions, const uikit::PicIds& picIds, platform::Form* mainWindow);
  ~ExitDialogs();

  // frmExit: loads it when needed and runs its load (Pic1, or Pic2 during a hand outside watch
  // mode); the caller centres and shows it.
  platform::Form& OpenExit(bool inGame, bool watchMode);
  // frmExit unloaded when it is shown (a hand is dealt meanwhile).
  void CloseExit();
  // frmExit's message chosen by its opener, over what the load chose: 1 Pic1 (the plain
  // question), 2 Pic2 (leaving before level A costs points), 0 neither (the background's
  // in-hand warning); the buttons stay in front. Nothing while the dialog is not loaded.
  void ShowExitPicture(int picture);
  // frmOtherExit with its text, centred over the main window, topmost and shown.
  void ShowOtherExit(const std::string& text);
  // frmOtherExit's text, the dialog loaded hidden when it was not.
  void SetOtherExitText(const std::string& text);
  // frmOtherExit centred over the main window, topmost and shown with the text it holds.
  void RaiseOtherExit();
  // frmOtherExit unloaded when it is shown.
  void CloseOtherExit();
  // Both dialogs unloaded where shown: their table is gone (a new login answered, the reset).
  void CloseBoth();
  // The dialogs' questions are gone (a new connection began) though the dialogs may stay shown
  // until that connection's login is answered: their buttons only close them. Opening or raising
  // a dialog again asks anew.
  void EndAnswers() { exitAnswers_ = otherExitAnswers_ = false; }

  // Loaded dialogs, for the callers and tests; null when unloaded.
  platform::Form* exitForm() { return exit_ ? &exit_->form : nullptr; }
  platform::Form* otherExitForm() { return other_ ? &other_->form : nullptr; }
  platform::Image* confirmButton() { return exit_ ? exit_->pbCloseMe.get() : nullptr; }
  platform::Image* cancelButton() { return exit_ ? exit_->pbCancel.get() : nullptr; }
  platform::Image* okButton() { return other_ ? other_->imgOK.get() : nullptr; }
  platform::Image* otherCancelButton() { return other_ ? other_->imgCancel.get() : nullptr; }
  platform::Label* otherLabel() { return other_ ? other_->Label1.get() : nullptr; }
  // The picture frmExit shows: 1, 2, or 0 (none, or not loaded).
  int ExitPictureShown() const;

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
  // An unloaded window is hidden and kept until no press of the dialogs' buttons is under way
  // (a press waits with events running, and a record may unload the dialog meanwhile); it goes at
  // the next load or press.
  void UnloadExit();
  void UnloadOtherExit();
  void Press(const std::function<void()>& action);
  void DropUnloaded();

  ExitButtons& actions_;
  const uikit::PicIds& picIds_;
  platform::Form* mainWindow_;
  std::unique_ptr<ExitWindow> exit_;
  std::unique_ptr<OtherExitWindow> other_;
  int pressesUnderWay_ = 0;
  bool exitAnswers_ = true;       // frmExit's confirm leaves
  bool otherExitAnswers_ = true;  // frmOtherExit's buttons leave or arm the restart
  std::vector<std::unique_ptr<ExitWindow>> unloadedExit_;
  std::vector<std::unique_ptr<OtherExitWindow>> unloadedOther_;
};

}  // namespace table
