#pragma once
// The advertisement panel, the seat-shuffle screen and the 3-2-1 countdown on the table: their
// panel events and timers, and the one routine that raises the shuffle screen and the one that
// takes it down, whoever asks.
#include <string>

#include "table/main_form.h"
#include "table/state.h"

namespace table {

class WebPanels {
 public:
  // Wires WebBrowser1, WebBrowser2, TimerShuffle and Timer_ani of the form.
  WebPanels(MainForm& form, State& state);

  // The login reply's advertisement: WebBrowser1 loads it parked off the screen, visible, so
  // that the page loads unseen; it moves over Bird once the page is complete.
  void ShowAdPage(const std::string& url);

  // The screen as a table start places it: the banner beside the wealth badge, the caption on
  // the banner, the page below the banner at twice its height.
  void PlaceShuffleScreen();
  // Banner and caption in front, the captions cycling every 300 ms from the first, the page
  // loading (it shows once loaded); shufflePending cleared, shuffleShown set.
  void RaiseShuffleScreen();
  // Banner, caption and page hidden, the caption timer stopped; shufflePending and
  // shuffleShown cleared.
  void TakeDownShuffleScreen();
  // Taken down, and its caption starts again from the first step.
  void ResetShuffleScreen();
  // Both pages hidden.
  void HidePages();

 private:
  void AdComplete();
  void ShuffleComplete();
  void ShuffleTick();

  MainForm& f_;
  State& t_;
};

}  // namespace table
