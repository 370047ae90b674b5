#pragma once
// The table window's controls, and its state as table/ writes it. Private to table/: the window
// and the table's display classes write them; every other subsystem calls the display classes'
// verbs and the state's steps. Tests reach them through Ui and Writable.
#include "platform/clock.h"
#include "platform/forms.h"
#include "platform/forms_web_browser.h"
#include "table/drag_picture.h"
#include "uikit/ani_gif.h"
#include "table/state.h"
#include "uikit/move_word.h"

namespace table {

class MainForm;

struct TableControls {
  TableControls(platform::Form& form, platform::Clock& clock,
                const platform::WebPageFactory& webPages);

  // Chrome: the window's own frame and title bar (twips, on the form).
  platform::Image Skin;
  platform::Image ImgIcon;
  platform::Label lcaption;
  platform::Label LbMove;
  platform::ControlArray<platform::Image> ImgClose;  // 0 the button, 1..3 its pictures
  platform::ControlArray<platform::Image> ImgMin;

  // The table surface.
  platform::PictureBox Pic1;

  // Seat panels, by relative seat.
  platform::ControlArray<platform::Image> Tou;
  platform::ControlArray<platform::Label> Nid, Cash, Level, lbl_score, lbl_sort;
  platform::ControlArray<platform::Image> OK;
  platform::ControlArray<uikit::UcAniGif> Waring;  // by relative seat - 1
  platform::ControlArray<uikit::UcAniGif> ucAni_BBQS;  // the seats' emoticons, by relative seat
  platform::ControlArray<platform::Image> img_vip;
  platform::ControlArray<platform::Image> Speak;
  platform::ControlArray<platform::Image> Picture_ani;
  platform::Timer Timer_ani;
  platform::Image imgBeishu;
  platform::ControlArray<platform::Label> lbljipai;  // levels on imgBeishu: ours, theirs, this hand
  platform::Image img_vipshow, img_buyvip, img_vipclose;
  platform::Image ImgJadeExch, ImgJadeTask;
  platform::Label Location;
  // The tournament bar and its labels: 0 the countdown, 1 and 2 numbers.
  platform::PictureBox pic_matchinfo;
  platform::ControlArray<platform::Label> lbl_matchinfo;
  platform::Label lbl_matchtime;
  platform::Image imgword1, imgword2, imgLocation;
  platform::Image Shape2, imgNum, imgDirection;
  platform::Image imgTongHuaShun;
  platform::Image imgWatchCards;
  platform::Label lbWatchCards;
  platform::Shape shapeWatchCards;
  platform::Image Bank;

  // Button row and action buttons.
  platform::ControlArray<platform::Image> AnNiu;
  platform::ControlArray<platform::Image> Operation;

  // Card area.
  platform::Image imgCardMove;
  platform::Image imgdedai;
  // The hand's animations and markers: the big plays' animation, the deal pile, the seat
  // markers of the deal (by relative seat - 1), the timer that moves the deal's flying card,
  // and the turn clock animation with its one-shot loader.
  uikit::UcAniGif bombPlayer;
  platform::Image imgFaPai;
  platform::ControlArray<platform::Image> shanImage;
  platform::Timer trmMovePai;
  uikit::UcAniGif Time_Img;
  platform::Timer Timer1;
  platform::ControlArray<platform::Image> cardImage0, cardImage1, cardImage2, cardImage3;
  platform::ControlArray<platform::Image> imgQxkuang;
  // A card drag: the floating picture of the group and the marker of where it would land.
  DragPicture FrmMovePai;
  platform::Shape Shape1;
  // Ends the previous-trick display after 3 seconds.
  platform::Timer Timerformer;
  platform::Image Imgwealth;
  platform::Label lbwealth;
  platform::ControlArray<platform::ListBox> Sysmsg;
  platform::Label Lbchat;
  platform::ControlArray<platform::Image> sc_chat;
  platform::TextBox Chat;
  platform::Image Bird;
  // The advertisement panel, over Bird once its page has loaded.
  platform::WebBrowser WebBrowser1;
  // The seat-shuffle screen: the banner, its cycling caption, the caption timer and the page.
  platform::Image ImgShuffle;
  platform::Label LblShuffle;
  platform::Timer TimerShuffle;
  platform::WebBrowser WebBrowser2;
  platform::Image imggong;
  platform::ControlArray<platform::Image> imggpai;
  platform::ControlArray<platform::Image> ImgNumpai;
  platform::ControlArray<platform::Label> lblNumpai;
  platform::ControlArray<platform::Image> Imglxcs;
  platform::ControlArray<platform::Label> lbllxcs;
  // The scrolling notice line; hidden.
  uikit::MoveWord moveWord1;
};

// The window's controls and its writable state, for table/ itself and the tests.
TableControls& Ui(MainForm& form);
const TableControls& Ui(const MainForm& form);
State& Writable(MainForm& form);

}  // namespace table
