#pragma once
// MainForm: the table window. A borderless form (twips) with its painted frame and title bar,
// and the table surface Pic1 (pixels) that carries the seat panels, the button row, the action
// buttons, the four seats' card elements and the rest of the table's controls.
//
// Start-up sizes it for the screen (ApplyWindowLayout, which paints the frame with DrawSkin),
// then lays out the seat panels (ArrangeSeatPanels) and, once shown, the card area
// (ArrangeCardArea). Each layout runs once; afterwards controls are only moved, re-pictured,
// shown and hidden.
#include <QSize>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "cards/hand_view.h"
#include "cards/state.h"
#include "platform/forms.h"
#include "platform/forms_web_browser.h"
#include "table/card_pictures.h"
#include "table/geometry.h"
#include "table/state.h"
#include "table/window_layout.h"
#include "uikit/pic_ids.h"

namespace table {

class MainForm;
struct TableControls;

// The four seats' card elements as the card layout sees them. A card index that names no card
// loads nothing: the window minimises and onRestoreHall runs (the hall link's restore).
class CardElements : public cards::HandView, public CardPictureHost {
 public:
  explicit CardElements(MainForm& form) : form_(form) {}
  double ElementWidth(int seat, int element) override;
  void SetCardPicture(int seat, int element, int pictureIndex) override;
  void SetVisible(int seat, int element, bool visible) override;
  void SetLeft(int seat, int element, float left) override;
  void SetBounds(int seat, int element, float left, float top, float width, float height) override;
  void BringToFront(int seat, int element) override;
  void BringWatchMarkerToFront() override;
  void MinimizeMainWindow() override;
  void RestoreHallWindow() override;

  std::function<void()> onRestoreHall;

 private:
  platform::Image* Element(int seat, int element);
  MainForm& form_;
};

class MainForm : public platform::Form {
 public:
  // The window's timers run on clock; the web panels show their pages on engines from webPages
  // (none: every navigation fails).
  MainForm(platform::Clock& clock, State& state, cards::State& cards, const uikit::PicIds& picIds,
           const platform::WebPageFactory& webPages = {});
  ~MainForm() override;

  // The size part of start-up: window and Pic1 for the screen, the frame painted once per
  // framed direction, the table picture for the scale and colour depth, the ticker font.
  void ApplyWindowLayout(const WindowLayout& layout, int colorDepth = 32);
  void DrawSkin();
  void ArrangeSeatPanels();
  void ArrangeCardArea();

  Scale TableScale() const { return scale_; }
  // Loads a numbered picture into a control; a failed load leaves the control's picture.
  bool LoadGifRes(int number, platform::Image& target);
  // Timer1's one tick: the turn clock animation into Time_Img, the clock's parts to the front.
  void LoadTurnClock();

  // What the card layout reads of the table.
  cards::HandLayout CardLayout() const;
  // Sorts the own hand in an order (1 by value, 2 by suit, 3 by group size) and lays it out.
  void SortOwnHand(int order);
  // The own cards the player has raised, as the hand's engine is told them.
  cards::RaisedCards RaisedOwnCards();
  // The card elements of a relative seat 0..3 (0 the own hand); nullptr for another seat.
  platform::ControlArray<platform::Image>* SeatCards(int seat);
  const uikit::PicIds& PicIds() const { return picIds_; }

  // A button-row entry that another control runs (the title bar's close runs the exit entry).
  void AnNiuClick(int index);

  // Both title-bar buttons show their normal pictures.
  void ShowChromeNormal();

  // Window size, scale, table background and ticker font for the screen (screenSize and
  // screenDepth; the primary screen's when not set).
  void SizeForScreen();
  std::function<QSize()> screenSize;
  std::function<int()> screenDepth;
  // The location caption, a smaller font for a small scale or more than ten characters.
  void SetLocationCaption(const std::string& text);
  // The hand's marks taken down: level board, card counts, finishing order, tribute waits.
  void HideHandMarks();
  // The seat's portrait hovered: its information card shows.
  void ShowInfoCard(int seat);
  // Topmost and at once not topmost again.
  void BringToFront();
  // Run by the minimise button (settingsToo set) and a drag of the title bar: the chat log and
  // the phrase window hidden, and the settings window with settingsToo.
  std::function<void(bool settingsToo)> HideChatWindows;

  // Alt then C, for the table's keys and the chat log window: true once the pair is complete.
  bool AltThenC(int keyCode);

  // The card layout's view of cardImage0..3.
  CardElements cardView{*this};

 private:
  // The controls and the writable state are private to table/: its display classes reach them
  // through Ui and Writable (table/controls.h), which WindowAccess serves. Friend functions
  // declared here alone would be found by argument-dependent lookup from any file that
  // includes this header.
  friend struct WindowAccess;

  void BuildDesign();
  void BuildChromeDesign();
  void BuildSeatDesign();
  void BuildCardAreaDesign();
  void WireChrome();

  std::unique_ptr<TableControls> ui_;
  State& state_;
  cards::State& cards_;
  const uikit::PicIds& picIds_;
  std::unordered_map<int, platform::Picture> pictures_;  // decoded by LoadGifRes, by number
  Scale scale_;
};

}  // namespace table
