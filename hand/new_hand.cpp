// The new-hand reset and the per-seat clear.
#include "hand/hand_flow.h"
#include "hand/layout.h"
#include "hand/result_display.h"
#include "platform/waits.h"
#include "table/card_area_layout.h"

namespace hand {
namespace {

void HideAll(auto& controls, int count) {
  for (int i = 0; i < count; ++i) controls[i].SetVisible(false);
}

void Place(platform::Control& c, const table::Rect& r) { c.Move(r.left, r.top, r.width, r.height); }

}  // namespace

HandFlow::HandFlow(HandServices s)
    : s_(s),
      results_(std::make_unique<ResultDisplay>(s, *this, s.scoreWindows)),
      hand_(s.states.hand),
      cards_(s.states.cards),
      table_(s.states.table),
      form_(s.form) {
  form_.trmMovePai.OnTimer = [this] { MoveCardTick(); };
}

HandFlow::~HandFlow() = default;

bool HandFlow::DelayMs(int16_t ms) {
  const uint32_t epoch = hand_.tableEpoch;
  return platform::DelayMs(s_.clock, ms, [this, epoch] { return hand_.tableEpoch != epoch; });
}

bool HandFlow::WaitSeconds(float seconds) {
  const uint32_t epoch = hand_.tableEpoch;
  return platform::WaitSeconds(s_.clock, seconds,
                               [this, epoch] { return hand_.tableEpoch != epoch; });
}

void HandFlow::ResetTableForNewHand() {
  ++hand_.tableEpoch;
  const table::Scale sc = form_.TableScale();
  const NewHandPlaces places = ComputeNewHandPlaces(sc);
  const table::HandAnchors anchors = table::ComputeHandAnchors(sc);
  session::CountdownState& cd = s_.session.cd;
  dispatch::State& dispatch = s_.states.dispatch;
  social::State& social = s_.states.social;

  cd.countdownShown = false;
  s_.tableCalls.HideTurnClock();
  dispatch.pendingNotice.clear();
  dispatch.pendingNoticeOn = 0;
  hand_.partnerCardsShown = false;
  hand_.Num_4 = 0;  // stray result records never mix with the next hand's
  table_.cardToRestore = -1;
  s_.tableCalls.UnloadDragWindow();
  table_.seat3RowLow = false;

  // The level board's labels, the count badges and the fifth finishing badge.
  form_.imgBeishu.SetVisible(false);
  form_.Imglxcs[4].SetVisible(false);
  for (int i = 0; i < 3; ++i) {
    form_.lbljipai[i].SetVisible(false);
    form_.lbljipai[i].SetLeft(form_.imgBeishu.Left() + 51 * sc.x);
    form_.lblNumpai[i].SetVisible(false);
    form_.ImgNumpai[i].SetVisible(false);
  }
  const double rowTops[3] = {12, 51, 90};
  for (int i = 0; i < 3; ++i) form_.lbljipai[i].SetTop(form_.imgBeishu.Top() + rowTops[i] * sc.y);

  // Tribute.
  hand_.payTributeTurn = hand_.returnTributeTurn = false;
  cd.tributeCountdownOn = false;
  hand_.handReceived = false;
  form_.imggong.SetVisible(false);
  HideAll(form_.imggpai, 8);
  const table::CardAreaLayout area = table::ComputeCardArea(sc);
  for (int i = 0; i < 4; ++i) form_.imggpai[i].Move(area.imggpai[i].left, area.imggpai[i].top);
  s_.states.turn.DealCleared();

  // Play, hint and pass in a row from the play button's place.
  form_.Operation[0].SetLeft(places.operation0Left);
  const double step = 1.3 * form_.Operation[0].Width();
  form_.Operation[1].SetLeft(form_.Operation[0].Left() + step);
  form_.Operation[2].SetLeft(form_.Operation[1].Left() + step);

  // Before the first hand since the login the bomb animation keeps its place and size.
  if (hand_.handNo > 0) {
    form_.bombPlayer.SetVisible(false);
    Place(form_.bombPlayer, places.bombPlayer);
    form_.bombPlayer.ClearAnimatedGIF();
  }
  form_.imgFaPai.SetVisible(false);
  for (int i = 0; i < 3; ++i) {
    Place(form_.Waring[i], places.waring[i]);
    form_.Waring[i].ClearAnimatedGIF();
    form_.Waring[i].SetVisible(false);
  }
  HideAll(form_.Speak, 4);
  s_.socialCalls.HideChatWindows();

  for (int s = 0; s < 4; ++s) {
    cards_.custom[s].handX = anchors.handX[s];
    cards_.custom[s].handY = anchors.handY[s];
  }
  table_.ownHandLeft = static_cast<float>(anchors.ownHandLeft);
  table_.cardTop = table_.cardTopDrag = anchors.cardTop;

  for (int i = 0; i < cards::kElementCount; ++i) {
    form_.cardImage0[i].SetVisible(false);
    form_.cardImage0[i].SetWidth(area.card.width);
    form_.cardImage0[i].SetHeight(area.card.height);
    form_.cardImage1[i].SetVisible(false);
    form_.cardImage2[i].SetVisible(false);
    form_.cardImage3[i].SetVisible(false);
  }
  for (int i = 0; i < 3; ++i) {
    form_.shanImage[i].SetStretch(false);
    Place(form_.shanImage[i], places.shanImage[i]);
    form_.shanImage[i].SetVisible(false);
  }

  HideAll(form_.Operation, 8);
  form_.imgWatchCards.SetVisible(false);
  form_.lbWatchCards.SetVisible(false);
  form_.shapeWatchCards.SetVisible(false);
  form_.imgTongHuaShun.SetVisible(false);
  form_.Timer1.SetEnabled(false);

  hand_.tableCards = {};
  hand_.prevTableCards = {};
  hand_.shownTrickCards = {};
  hand_.reshowCards = {};
  form_.Timerformer.SetEnabled(false);
  hand_.wildFrameTable = {};
  hand_.seatCardStart = {};
  hand_.firstTurnOfHand = true;
  table_.restoreAtHandEnd = false;
  hand_.FlagIndex = {};
  cards_.handRecentred = false;
  cards_.recentreCount = 0;

  form_.imgFaPai.SetStretch(places.imgFaPaiStretch);
  Place(form_.imgFaPai, places.imgFaPai);
  form_.imgFaPai.SetVisible(false);
  form_.imgCardMove.SetVisible(false);

  table_.pendingCardIdx = -1;
  hand_.moveCardUp = hand_.moveCardDown = hand_.moveCardLeft = hand_.moveCardRight = false;
  hand_.fourJokersPlayed = false;
  s_.session.KeepPayload = false;
  social.lastHoverDialect = -1;
  table_.lastClickedCard = -1;
  table_.raisedCount = 0;
  table_.swipeActive = false;
  // The hint lists were the last hand's; the next presses build them from the new cards.
  table_.hintIndex = 0;
  table_.hintBuilt = false;
  table_.flushHintIndex = 0;
  for (int i = 0; i < cards::kElementCount; ++i) form_.cardImage0[i].SetEnabled(true);
  if (hand_.handNo == 0) s_.scoreWindows.ClearHistoryTotals();

  table_.propExitPending = false;
  table_.resultMode = 0;
  if (dispatch.isWealthMutiple == 0) {
    form_.lbwealth.SetCaption("1");
    form_.lbwealth.SetVisible(false);
    form_.Imgwealth.SetVisible(false);
  }
  hand_.finishedSeat = -1;
}

void HandFlow::ClearSeatHands() {
  ++hand_.tableEpoch;
  for (cards::SeatRecord& seat : cards_.custom) {
    seat.score = 0;
    for (cards::CardSlot& slot : seat.cards) slot.ind = -1;
    seat.sum = 0;
  }
  s_.states.dispatch.playerInfoCount = 0;
  s_.states.turn.HandOff();
  s_.economy.HideJadeTask();
  table_.pressedButton = -1;
}

}  // namespace hand
