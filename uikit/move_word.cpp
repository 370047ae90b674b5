/*
 * Scrolls queued messages one at a time by drawing each frame into an off-screen image that Paint
 * copies to the control. Add puts messages into a ring and starts the timer; OnTick shows the
 * message at the read index and moves that index on only once the message has left. tickCount_ is
 * both the phase, 0 meaning that no message is crossing, and the distance PrintText shifts the
 * text. Messages added between the end of one and the next tick wait in a side queue that this
 * tick empties into the ring.
 */
#include "uikit/move_word.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "uikit/gbk.h"

namespace uikit {

MoveWord::MoveWord(platform::Container& parent)
    : Control(parent, true), timer_(parent.TimerClock(), "scrolling line") {
  timer_.SetEnabled(false);
  timer_.OnTimer = [this] { OnTick(); };
  // With no message crossing or waiting a tick changes nothing: the clock lets it go by.
  timer_.SetIdleWhile([this] { return tickCount_ == 0 && !ended_ && readIndex_ == writeIndex_; });
}

void MoveWord::SetFontSize(int16_t size) {
  if (size > 24) {
    fontSize_ = 24;
  } else if (size <= 8) {
    fontSize_ = 8;
  } else {
    fontSize_ = size;
  }
}

void MoveWord::Add(const std::string& text, platform::Color color) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return;
  const Slot slot{text.substr(first, text.find_last_not_of(' ') - first + 1), color};
  if (ended_) {
    heldBack_.push_back(slot);
    return;
  }
  Store(slot);
}

void MoveWord::Store(const Slot& slot) {
  // Equal indices mean an empty ring, so one slot always stays free.
  if ((writeIndex_ + 1) % kRingSize == readIndex_) return;
  ring_[writeIndex_] = slot;
  writeIndex_ = (writeIndex_ + 1) % kRingSize;
  if (!timer_.Enabled()) {
    timer_.SetInterval(kTickMs);
    timer_.SetEnabled(true);
    tickCount_ = 0;
    totalTicks_ = 0;
  }
}

void MoveWord::OnTick() {
  if (tickCount_ == 0) {
    ended_ = false;
    if (readIndex_ != writeIndex_) {
      // The slot stays occupied until the message has crossed, so the message on screen still
      // counts towards the ring's 199.
      current_ = ring_[readIndex_];
      // Until the text and two trailing spaces have wholly left on the left.
      const double width =
          QFontMetricsF(DrawFont()).horizontalAdvance(QString::fromStdString(current_.text + "  "));
      const auto pixels = static_cast<int32_t>(std::nearbyint(width + PixelRect().width()));
      // A text 100 pixels wide with its spaces, in a control of 200, gives 300 / 6 + 1 = 51; the
      // last frame is drawn at x = 200 - 306 = -106, past the left edge.
      totalTicks_ = pixels / kStepPixels + 1;
      PrintText(current_.text, current_.color);
      Refresh();
      tickCount_ = 1;
    }
  } else if (tickCount_ > totalTicks_) {
    // ended_ stays set until the next tick, which makes Add hold messages back meanwhile and keeps
    // that tick from being skipped as idle.
    readIndex_ = (readIndex_ + 1) % kRingSize;
    ended_ = true;
    tickCount_ = 0;
  } else {
    PrintText(current_.text, current_.color);
    Refresh();
    ++tickCount_;
  }
  if (!ended_) {
    // Runs after the start of a message above, so if the ring was empty a held-back message begins
    // one tick later. Store drops those that find the ring full.
    while (!heldBack_.empty()) {
      Store(heldBack_.front());
      heldBack_.pop_front();
    }
  }
}

void MoveWord::PrintText(const std::string& text, platform::Color color) {
  const QSize size = PixelRect().size();
  if (surface_.size() != size) surface_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
  surface_.fill(Qt::transparent);
  if (text.empty() || size.isEmpty()) return;
  // Tick 0 puts the text at the right edge; at tick 10 in a control of 200 pixels x is 140.
  const int x = static_cast<int>(std::nearbyint(size.width() - double{kStepPixels} * tickCount_));
  QPainter painter(&surface_);
  painter.setFont(DrawFont());
  painter.setPen(platform::ToQColor(color));
  const QRect box(QPoint(x - 1, 1), QPoint(size.width() - 1, size.height() - 1));
  painter.setClipRect(box);
  // Drawn as the code page has it: characters GBK lacks show as "?".
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QString::fromStdString(FromGbk(ToGbk(text))));
}

void MoveWord::Paint(QPainter& painter) {
  // The image is null until the first PrintText, and nothing is painted before then.
  if (!surface_.isNull()) painter.drawImage(0, 0, surface_);
}

QFont MoveWord::DrawFont() const {
  platform::FontSpec fontSpec;
  fontSpec.size = fontSize_;
  return platform::ToQFont(fontSpec);
}

}  // namespace uikit
