/*
 * Builds the table's controls and gives the rest of the table access to them and to the form's
 * state. Frame and title bar controls sit on the form, the playing area's on Pic1, and the timers
 * run on the clock passed in. Access goes through one friend struct, so other code needs only the
 * free functions.
 */
#include "table/controls.h"

#include "table/main_form.h"

namespace table {

// Members are constructed in the order the class declares them, whatever the order here. Pic1 must
// therefore be declared before the controls placed on it, and pic_matchinfo before lbl_matchinfo.
TableControls::TableControls(platform::Form& form, platform::Clock& clock,
                             const platform::WebPageFactory& webPages)
    : Skin(form),
      ImgIcon(form),
      lcaption(form),
      LbMove(form),
      ImgClose(form, 4),
      ImgMin(form, 4),
      Pic1(form, platform::ScaleMode::Pixels),
      Tou(Pic1),
      Nid(Pic1),
      Cash(Pic1),
      Level(Pic1),
      lbl_score(Pic1),
      lbl_sort(Pic1),
      OK(Pic1),
      Waring(Pic1),
      ucAni_BBQS(Pic1, 4),
      img_vip(Pic1, 4),
      Speak(Pic1, 4),
      Picture_ani(Pic1, 3),
      Timer_ani(clock, "table animation"),
      imgBeishu(Pic1),
      lbljipai(Pic1, 3),
      img_vipshow(Pic1),
      img_buyvip(Pic1),
      img_vipclose(Pic1),
      ImgJadeExch(Pic1),
      ImgJadeTask(Pic1),
      Location(Pic1),
      pic_matchinfo(Pic1),
      lbl_matchinfo(pic_matchinfo, 3),
      lbl_matchtime(Pic1),
      imgword1(Pic1),
      imgword2(Pic1),
      imgLocation(Pic1),
      Shape2(Pic1),
      imgNum(Pic1),
      imgDirection(Pic1),
      imgTongHuaShun(Pic1),
      imgWatchCards(Pic1),
      lbWatchCards(Pic1),
      shapeWatchCards(Pic1),
      Bank(Pic1),
      AnNiu(Pic1),
      Operation(Pic1),
      imgCardMove(Pic1),
      imgdedai(Pic1),
      bombPlayer(Pic1),
      imgFaPai(Pic1),
      shanImage(Pic1, 3),
      trmMovePai(clock, "flying card"),
      Time_Img(Pic1),
      Timer1(clock, "turn clock loader"),
      cardImage0(Pic1),
      cardImage1(Pic1),
      cardImage2(Pic1),
      cardImage3(Pic1),
      imgQxkuang(Pic1),
      FrmMovePai(Pic1),
      Shape1(Pic1),
      Timerformer(clock, "previous trick"),
      Imgwealth(Pic1),
      lbwealth(Pic1),
      Sysmsg(Pic1, 2),
      Lbchat(Pic1),
      sc_chat(Pic1, 2),
      Chat(Pic1),
      Bird(Pic1),
      WebBrowser1(Pic1, webPages),
      ImgShuffle(Pic1),
      LblShuffle(Pic1),
      TimerShuffle(clock, "shuffle caption"),
      WebBrowser2(Pic1, webPages),
      imggong(Pic1),
      imggpai(Pic1, 8),
      ImgNumpai(Pic1, 3),
      lblNumpai(Pic1, 3),
      Imglxcs(Pic1, 5),
      lbllxcs(Pic1, 4),
      moveWord1(Pic1) {}

// MainForm's friend, known to this file alone.
struct WindowAccess {
  // The const of the form does not reach what ui_ points to, so a const form still yields
  // changeable controls; the const overload of Ui adds the const back.
  static TableControls& Controls(const MainForm& form) { return *form.ui_; }
  static State& Writable(MainForm& form) { return form.state_; }
};

TableControls& Ui(MainForm& form) { return WindowAccess::Controls(form); }
const TableControls& Ui(const MainForm& form) { return WindowAccess::Controls(form); }
// Hands out the form's own state, not a copy. CardSelection keeps this reference, so the form must
// outlive it.
State& Writable(MainForm& form) { return WindowAccess::Writable(form); }

}  // namespace table
