#pragma once
// MoveWord: one line of announcements scrolling from right to left, 6 pixels every 100 ms,
// one message after another; only the letters are drawn, the rest of the control is
// see-through. Messages wait in a ring of 200 slots; the first Add starts the tick timer,
// which then stays enabled, its ticks going by while no message crosses or waits (tests drive
// it with Tick()).
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "platform/forms_control.h"
#include "platform/forms_timer.h"

namespace uikit {

class MoveWord : public platform::Control {
 public:
  static constexpr int kRingSize = 200;
  static constexpr int kStepPixels = 6;
  static constexpr int kTickMs = 100;
  static constexpr platform::Color kDefaultColor = 0xFFFF80;  // &HBBGGRR

  explicit MoveWord(platform::Container& parent);

  // Above 24 sets 24, 8 or less sets 8.
  void SetFontSize(int16_t size);
  int16_t FontSize() const { return fontSize_; }

  // Queues a message (text UTF-8, spaces at both ends removed; blank text is ignored). While
  // a message has just left and the next tick has not run, the message waits for that tick.
  // A full ring (199 waiting) refuses further messages.
  void Add(const std::string& text, platform::Color color = kDefaultColor);

  // Draws one frame of a message at the present tick count.
  void PrintText(const std::string& text, platform::Color color);

  // State, for the owner and for tests.
  int ReadIndex() const { return readIndex_; }
  int WriteIndex() const { return writeIndex_; }
  int32_t TickCount() const { return tickCount_; }
  int32_t TotalTicks() const { return totalTicks_; }
  const std::string& CurrentText() const { return current_.text; }
  platform::Timer& TickTimer() { return timer_; }
  // The drawn frame: letters on a see-through background.
  const QImage& Surface() const { return surface_; }

 protected:
  void Paint(QPainter& painter) override;

 private:
  struct Slot {
    std::string text;
    platform::Color color = kDefaultColor;
  };
  void Store(const Slot& slot);
  void OnTick();
  QFont DrawFont() const;

  std::array<Slot, kRingSize> ring_;
  int writeIndex_ = 0;
  int readIndex_ = 0;
  Slot current_;
  int32_t tickCount_ = 0;
  int32_t totalTicks_ = 0;
  bool ended_ = false;
  std::deque<Slot> heldBack_;  // messages added between a message's end and the next tick
  int16_t fontSize_ = 16;
  QImage surface_;
  platform::Timer timer_;
};

}  // namespace uikit
