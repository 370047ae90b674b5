#pragma once
// frmBiaoqing, the emoticon picker: the 18 emoticons in pages of eight with page buttons.
// Loaded at its first use, then shown and hidden; it keeps its page.
#include <functional>
#include <memory>

#include "platform/forms.h"
#include "uikit/ani_gif.h"

namespace social {

class EmoticonPicker {
 public:
  // The picker's animations run on clock.
  explicit EmoticonPicker(platform::Clock& clock);
  ~EmoticonPicker();

  platform::Form& Form();  // loads the window at its first use
  bool Loaded() const { return window_ != nullptr; }
  bool Visible() const;
  void Hide();

  int bqPage() const { return page_; }
  void NextPage();
  void PreviousPage();

  // The controls, for the tests.
  uikit::UcAniGif& ucAni_DBQ(int i);
  platform::Image& Cmd_Dpp();
  platform::Image& Cmd_Dnp();
  platform::Label& Lbl_Dcp();

  // A click on emoticon control i (0 to 7) of the page shown.
  std::function<void(int control)> onPick;

 private:
  struct Window;
  void Load();
  void ShowPage(int page);

  platform::Clock& clock_;
  std::unique_ptr<Window> window_;
  int page_ = 1;
  int prevPicture_ = 0, nextPicture_ = 0;  // the normal pictures of the page buttons
};

}  // namespace social
