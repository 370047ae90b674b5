#include "economy/after_hand.h"

#include <random>

#include "table/surface.h"

namespace economy {
namespace {

constexpr int kRollCells = 9;  // a rolling digit starts on a cell from 0 to 8

}  // namespace

AfterHand::AfterHand(State& st, table::MainForm& form, BetBarControls& bar, platform::Clock& clock,
                     hand::ScoreWindows& score, std::function<void()> sendReady)
    : APNG_Jadefinish(table::Surface(form).Host()),
      APNG_JadeKuang(table::Surface(form).Host()),
      APNG_JadeNum(table::Surface(form).Host()),
      Pic_Jadetask(table::Surface(form).Host()),
      st_(st),
      bar_(bar),
      clock_(clock),
      form_(form),
      score_(score),
      sendReady_(std::move(sendReady)) {
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  uniform = [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
  APNG_Jadefinish.SetVisible(false);
  APNG_JadeKuang.SetVisible(false);
  APNG_JadeNum[0].SetVisible(false);
  Pic_Jadetask.SetVisible(false);
}

void AfterHand::InitJadeTask(table::Scale s) {
  scale_ = s;
  economy::InitJadeTask(st_);
  Pic_Jadetask.Move(680 * s.x, 88 * s.y, 200, 70);
  // The animation and the frame keep no timer while hidden; the display runs the animation on
  // from the cell it last showed.
  uikit::Apng& finish = APNG_Jadefinish;
  finish.LoadAnimation(kJadeFinishedPicture, 0, 0, 4, 4);
  finish.Pause();
  finish.SetVisible(false);
  finish.Move(340 * s.x, 171 * s.y, 350 * s.y, 350 * s.y);
  finish.ZOrder(0);
  uikit::Apng& frame = APNG_JadeKuang;
  frame.LoadAnimation(kJadeFramePicture, 0, 0, 1, 1);
  frame.Pause();
  frame.SetVisible(false);
  frame.Move(finish.Left() - 30 * s.x, finish.Top() + finish.Height() - 50 * s.x, 418, 86);
  frame.ZOrder(1);
  // Digits left from a display that the reset cut short go too.
  for (int k = APNG_JadeNum.UBound(); k > 0; --k) APNG_JadeNum.Unload(k);
  uikit::Apng& digit = APNG_JadeNum[0];
  digit.LoadAnimation(kJadeDigitsPicture, 0, 0, 1, 10);
  digit.Pause();
  digit.SetVisible(false);
  digit.Move(frame.Left() + 134 * s.x, frame.Top() + 27 * s.x, 22, 29);
  digit.ZOrder(0);
  HideJadeTask();
}

void AfterHand::HideJadeTask() { Pic_Jadetask.SetVisible(false); }

void AfterHand::ShowJadeTaskDone() {
  APNG_Jadefinish.Start(-1, 200);
  APNG_Jadefinish.SetVisible(true);
  APNG_Jadefinish.ZOrder(0);
  APNG_JadeKuang.SetVisible(true);
  APNG_JadeKuang.ZOrder(0);

  const std::string& text = st_.jadeDigits;
  const int L = static_cast<int>(text.size());
  for (int k = APNG_JadeNum.UBound(); k > 0; --k) APNG_JadeNum.Unload(k);
  for (int i = 1; i < L; ++i) {
    APNG_JadeNum.Load(i);
    APNG_JadeNum[i].LoadAnimation(kJadeDigitsPicture, 0, 0, 1, 10);
  }
  HideJadeDigits();
  const platform::Control& frame = APNG_JadeKuang;
  for (int i = 0; i < L; ++i) {
    APNG_JadeNum[i].Move(frame.Left() + JadeDigitOffset(L, i) * scale_.x,
                         frame.Top() + 27 * scale_.x);
  }
  for (int i = 0; i < L; ++i) ShowCell(APNG_JadeNum[i], DigitCell(text[static_cast<size_t>(i)]));
  StartJadeDisplay(st_, clock_.TickMs());
}

void AfterHand::SkipJadeAnim() {
  Apply(economy::SkipJadeAnim(st_, clock_.TickMs(), APNG_JadeNum.Count()));
}

void AfterHand::EndSkipPhase() { Apply(economy::EndSkipPhase(st_)); }

void AfterHand::PerTick() {
  if (st_.drawOn) Apply(PrizeDrawTick(st_, clock_.TickMs()));
  if (st_.jadeAnimOn) Apply(JadeDoneTimeout(st_, clock_.TickMs()));
  if (st_.scorePanelPending) {
    Apply(JadeScoreTick(st_, clock_.TickMs(), bar_.APNG_prize.Visible()));
  }
  if (st_.prizeResultOn) Apply(PrizeResultTick(st_, clock_.TickMs()));
}

void AfterHand::Apply(const AfterHandSteps& s) {
  if (s.hideJade) HideJadeDisplay();
  if (s.clearLottery) ClearLottery();
  if (s.startDraw) StartLotteryBanner();
  if (s.finalPrize) ShowFinalPrize();
  if (s.redrawJade) RedrawJade();
  if (s.showBoard) ShowScoreBoard(false);
  if (s.sendReady) sendReady_();
}

void AfterHand::Apply(const DrawTick& t) {
  const std::string text = PrizeText(st_.prizeAmount);
  const int L = static_cast<int>(text.size());
  auto digit = [&](int k) -> uikit::Apng& { return bar_.APNG_prizenum[kLotteryDigits - 1 - k]; };
  auto fromRight = [&](int k) { return DigitCell(text[static_cast<size_t>(L - 1 - k)]); };
  switch (t.step) {
    case DrawStep::kBegin:
      if (!bar_.APNG_prize.Visible()) StartLotteryBanner();
      for (int k = 0; k < L; ++k) {
        uikit::Apng& d = digit(k);
        if (!d.Visible()) {
          d.Pause(static_cast<int32_t>(uniform() * kRollCells));
          d.SetVisible(true);
          d.ZOrder(0);
        }
        d.Start(-1, 100);
      }
      break;
    case DrawStep::kFast:
      for (int k = 0; k < L; ++k) digit(k).Start(-1, 50);
      break;
    case DrawStep::kLand:
      for (int k = 0; k < L; ++k) digit(k).Pause(fromRight(k));
      break;
    case DrawStep::kClose:
      ClearLottery();
      if (t.showBoard) ShowScoreBoard(true);
      break;
    case DrawStep::kNone:
    case DrawStep::kStopped:
      break;
  }
}

void AfterHand::HideJadeDisplay() {
  for (uikit::Apng* a : {&APNG_Jadefinish, &APNG_JadeKuang}) {
    a->Pause();
    a->SetVisible(false);
  }
  HideJadeDigits();
  Pic_Jadetask.SetVisible(false);
}

void AfterHand::StartLotteryBanner() {
  bar_.APNG_prize.SetVisible(true);
  bar_.APNG_prize.Start(-1, 200);
  bar_.APNG_prize.ZOrder(0);
}

void AfterHand::HideLotteryDigits() {
  bar_.APNG_prizenum.ForEach([](int, uikit::Apng& d) {
    d.Pause();
    if (d.Visible()) d.SetVisible(false);
  });
}

void AfterHand::HideJadeDigits() {
  APNG_JadeNum.ForEach([](int, uikit::Apng& d) {
    d.Pause();
    d.SetVisible(false);
  });
}

void AfterHand::ClearLottery() {
  HideLotteryDigits();
  bar_.APNG_prize.Pause();
  bar_.APNG_prize.SetVisible(false);
}

void AfterHand::ShowFinalPrize() {
  if (!bar_.APNG_prize.Visible()) StartLotteryBanner();
  const std::string text = PrizeText(st_.prizeAmount);
  HideLotteryDigits();
  const int L = static_cast<int>(text.size());
  for (int k = 0; k < L; ++k) {
    ShowCell(bar_.APNG_prizenum[kLotteryDigits - 1 - k],
             DigitCell(text[static_cast<size_t>(L - 1 - k)]));
  }
}

void AfterHand::RedrawJade() {
  HideJadeDigits();
  const std::string& text = st_.jadeDigits;
  const int L = static_cast<int>(text.size());
  const int last = APNG_JadeNum.UBound();
  for (int k = 0; k < L; ++k) {
    ShowCell(APNG_JadeNum[last - k], DigitCell(text[static_cast<size_t>(L - 1 - k)]));
  }
}

void AfterHand::ShowScoreBoard(bool centreOnTable) {
  platform::Form& board = score_.Score();
  if (centreOnTable) {
    const table::Surface surface(form_);
    const table::Point origin = surface.ScreenOrigin();
    board.Move(origin.left + (surface.Width() - board.Width()) / 2,
               origin.top + (surface.Height() - board.Height()) / 2);
  }
  score_.ShowScore();
}

void AfterHand::ShowCell(uikit::Apng& digit, int cell) {
  digit.Pause(cell);
  digit.SetVisible(true);
  digit.ZOrder(0);
}

}  // namespace economy
