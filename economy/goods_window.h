#pragma once
// FrmGoods: the goods window. The player's props bag as pages of twelve stacks with the goods
// picture and the count; a click on a stack shows its name, a large picture and the
// description, and for goods the operator exchanges, the link to the exchange page. Its timer
// fetches the goods pictures missing from the hall's folder.
//
// A borderless tool window of 6525 x 4650 twips in pixels, kept on top and dragged with the
// left button anywhere on its background. Made on first use and then only hidden and shown;
// making it starts the downloads. Each stack slot keeps the goods' entry in its tag and the
// goods name as its tooltip; the window's tag holds the current page ("1" at first).
#include <cstdint>
#include <vector>

#include "economy/goods_downloads.h"
#include "economy/links.h"
#include "economy/state.h"
#include "platform/forms.h"
#include "platform/http.h"

namespace economy {

class GoodsWindow : public platform::Form {
 public:
  // owner: the main window, which the goods window is centred on and owned by. pictures: the
  // goods pictures by catalogue entry from 0.
  GoodsWindow(platform::Clock& clock, State& st, platform::Http& http,
              std::vector<platform::Picture>& pictures, const OperatorPages& pages,
              platform::Form& owner);

  // Fills the window with that page of the display stacks, or the last one that has stacks;
  // the page used is written back.
  void ShowGoodsPage(int16_t& page);
  // The same with the page in the window's tag.
  void ShowCurrentPage();
  // What a click on stack `index` (1..12) does.
  void selectOneGoods(int16_t index);
  // The goods button: hides the window when it is shown, else shows the current page.
  void Toggle();
  int16_t PageTag() const;

  platform::ControlArray<platform::Image> iPic1;   // 0 the large picture, 1..12 the stacks
  platform::ControlArray<platform::Label> LblNum;  // 0 the name (tag: entry shown), 1..12 counts
  platform::RichTextBox RTBGoodsDes;
  platform::Image ImgSelected;
  platform::Image ImageExchange;
  platform::ControlArray<platform::Image> ImgPage;  // 0 previous, 1 next
  platform::Label LblshowPage;
  platform::Image ImgClose;
  platform::Timer Timer1;

 private:
  void BuildDesign();
  void WireEvents();
  void ClickStack(int index);
  void Page(int arrow);
  void ResetHover();
  const platform::Picture& GoodsPicture(int16_t entry) const;

  State& st_;
  std::vector<platform::Picture>& pictures_;
  const OperatorPages& pages_;
  platform::Form& owner_;
  GoodsDownloads downloads_;
  bool placed_ = false;  // centred on the owner at the first show
};

}  // namespace economy
