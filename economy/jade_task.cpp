#include "economy/jade_task.h"

namespace economy {
namespace {

void HideJade(State& st, AfterHandSteps& s) {
  s.hideJade = true;
  st.jadeAnimOn = false;
}

void StartDraw(State& st, AfterHandSteps& s) {
  s.startDraw = true;
  st.drawTime = 0;
  st.drawStage = 0;
  st.drawOn = true;
}

void ClearLottery(State& st, AfterHandSteps& s) {
  s.clearLottery = true;
  st.drawOn = false;
}

}  // namespace

void InitJadeTask(State& st) {
  st.jadeShowTime = 0;
  st.jadeAnimOn = false;
  st.scorePanelPending = false;
  st.prizeShowPending = false;
  st.jadeDigitsShown = false;
  // A skip phase left running would ready the player at the next table.
  st.prizeResultOn = false;
  st.resultStepTime = 0;
}

void StartJadeDisplay(State& st, uint32_t now) {
  st.jadeShowTime = now;
  st.jadeAnimOn = true;
  st.jadeDigitsShown = true;
}

// Ticks of a 32-bit clock: the unsigned differences below stay right across its wrap.

AfterHandSteps JadeDoneTimeout(State& st, uint32_t now) {
  AfterHandSteps s;
  if (now - st.jadeShowTime < kJadeShowMs) return s;
  HideJade(st, s);
  if (st.prizeShowPending) {
    StartDraw(st, s);
  } else if (st.scorePanelPending) {
    s.showBoard = true;
    st.scorePanelPending = false;
    st.prizeShowPending = false;
  }
  st.jadeDigitsShown = false;
  return s;
}

AfterHandSteps JadeScoreTick(State& st, uint32_t now, bool bannerVisible) {
  AfterHandSteps s;
  if (now - st.scorePanelTime <= kBoardWaitMs) return s;
  // After the start button the skip phase brings the prize in itself, without a roll.
  if (!bannerVisible && st.prizeShowPending && !st.jadeDigitsShown && !st.prizeResultOn) {
    StartDraw(st, s);
    HideJade(st, s);
    return s;
  }
  if (st.jadeDigitsShown || st.prizeShowPending || st.prizeResultOn) return s;
  ClearLottery(st, s);
  s.showBoard = true;
  st.scorePanelPending = false;
  return s;
}

AfterHandSteps SkipJadeAnim(State& st, uint32_t now, int jadeDigitControls) {
  AfterHandSteps s;
  if (st.jadeDigitsShown) {
    // Digits of a later notice that do not fit the controls stay as they are; the skip phase
    // still runs, so the player is readied.
    s.redrawJade = static_cast<size_t>(jadeDigitControls) >= st.jadeDigits.size();
    st.jadeDigitsShown = false;
  } else if (st.prizeShowPending) {
    s.finalPrize = true;
    st.prizeShowPending = false;
  }
  st.prizeResultOn = true;
  st.resultStepTime = now;
  return s;
}

AfterHandSteps PrizeResultTick(State& st, uint32_t now) {
  AfterHandSteps s;
  if (now - st.resultStepTime < kResultStepMs) return s;
  if (st.prizeShowPending) {
    HideJade(st, s);
    s.finalPrize = true;
    st.prizeShowPending = false;
    st.resultStepTime = now;
  } else if (!st.scorePanelPending) {
    HideJade(st, s);
    ClearLottery(st, s);
    st.prizeResultOn = false;
    s.sendReady = true;
  } else {
    ClearLottery(st, s);
    s.showBoard = true;
    st.scorePanelPending = false;
    st.resultStepTime = now;
  }
  return s;
}

AfterHandSteps EndSkipPhase(State& st) {
  AfterHandSteps s;
  if (!st.prizeResultOn) return s;
  HideJade(st, s);
  ClearLottery(st, s);
  st.prizeResultOn = false;
  st.prizeShowPending = false;
  st.scorePanelPending = false;
  st.jadeDigitsShown = false;
  return s;
}

int JadeDigitOffset(int L, int i) {
  switch (L) {
    case 1:
      return 190;
    case 2:
      return 180 + 20 * i;
    case 3:
      return 170 + 20 * i;
    case 4:
      return 160 + 20 * i;
    default:
      return 140 + 16 * i;
  }
}

}  // namespace economy
