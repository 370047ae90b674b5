#pragma once
// The displays after a hand on the table: the jade-won display (task-finished animation, frame
// and digits), the lottery draw on the bet bar's banner and digits, the hand's score board and
// the ready record, sequenced by jade_task.h and lottery.h on the main loop's tick.
#include <functional>

#include "economy/bet_bar.h"
#include "economy/jade_task.h"
#include "economy/lottery.h"
#include "economy/state.h"
#include "hand/score_windows.h"
#include "platform/clock.h"
#include "platform/forms.h"
#include "table/geometry.h"
#include "table/main_form.h"
#include "uikit/sprite_sheet.h"

namespace economy {

constexpr int kJadeFinishedPicture = 1027;
constexpr int kJadeDigitsPicture = 1028;
constexpr int kJadeFramePicture = 1029;

class AfterHand {
 public:
  AfterHand(State& st, table::MainForm& form, BetBarControls& bar, platform::Clock& clock,
            hand::ScoreWindows& score, std::function<void()> sendReady);

  // Start-up after the main window shows, and the reset: controls placed, nothing showing,
  // nothing pending.
  void InitJadeTask(table::Scale scale);
  void HideJadeTask();  // the jade task panel
  // The jade-won display of jadeDigits starts (5 seconds).
  void ShowJadeTaskDone();
  // The start button: the display showing jumps to its final digits; the rest follows 2
  // seconds apart, then the ready record.
  void SkipJadeAnim();
  // The skip phase ends without its ready.
  void EndSkipPhase();
  // The main loop's tick: the draw, the jade display's end, the waiting board, the skip phase.
  void PerTick();

  // The first cell of each rolling lottery digit: a number in [0, 1) times 9.
  std::function<double()> uniform;

  uikit::Apng APNG_Jadefinish;
  uikit::Apng APNG_JadeKuang;
  platform::ControlArray<uikit::Apng> APNG_JadeNum;
  platform::PictureBox Pic_Jadetask;

 private:
  void Apply(const AfterHandSteps& s);
  void Apply(const DrawTick& t);
  void HideJadeDisplay();
  void StartLotteryBanner();
  void HideLotteryDigits();
  void HideJadeDigits();
  void ClearLottery();
  void ShowFinalPrize();
  void RedrawJade();
  // The score board shown, owned by the main window; centred on the table first when asked,
  // else where the result display put it.
  void ShowScoreBoard(bool centreOnTable);
  // Jade digit control i on cell; shown and to the front.
  static void ShowCell(uikit::Apng& digit, int cell);

  State& st_;
  BetBarControls& bar_;
  platform::Clock& clock_;
  table::MainForm& form_;
  hand::ScoreWindows& score_;
  std::function<void()> sendReady_;
  table::Scale scale_;
};

}  // namespace economy
