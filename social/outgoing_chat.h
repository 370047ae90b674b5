#pragma once
// What the player sends, decided in plain C++: typed lines and phrases, public or private, the
// private prefix of a portrait click, and the emoticon picker's pages and clicks.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "social/state.h"

namespace social {

// The prefix a click on a player's portrait puts into the chat box.
std::string PrivatePrefix(std::string_view nickname);

// The chat box's text with the first occurrence of the prefix taken out, the text before and
// after it kept in order; nullopt when the prefix is empty or not in the text. This is the one
// test of whether what goes out is private.
std::optional<std::string> WithoutPrefix(std::string_view box, std::string_view prefix);

// The text of a chat record and its addressee (0 to everyone).
struct OutgoingText {
  std::string text;
  uint8_t target = 0;
  bool operator==(const OutgoingText&) const = default;
};

// A line typed into the chat box; nullopt when nothing goes out (an empty box, or a box that is
// the prefix alone once its outer spaces are removed; with no prefix, a box of spaces).
std::optional<OutgoingText> TypedLine(std::string_view box, const State& s,
                                      std::string_view nickname);

// A quick phrase, private when the chat box holds the prefix.
OutgoingText PhraseLine(std::string_view phrase, std::string_view box, const State& s,
                        std::string_view nickname);

// A click on the portrait of relative seat `seat`: the new prefix, its addressee and the chat
// box's new text; nullopt when nothing changes (offline, the own portrait, an empty seat).
struct PortraitChange {
  std::string prefix;
  int16_t target = 0;
  std::string box;
  bool operator==(const PortraitChange&) const = default;
};
std::optional<PortraitChange> PortraitClick(int seat, bool online, std::string_view nickname,
                                            uint8_t seatBit, std::string_view box, const State& s);

// The emoticon picker: page p (1 to 3) shows emoticons 8 (p - 1) + 1 onwards in its controls
// 0 to 7, and the page buttons' states.
constexpr int kPickerPages = 3;
constexpr int kPickerControls = 8;
struct PickerPage {
  std::array<int, kPickerControls> pictures{};  // 0: the control stays empty
  bool prevEnabled = false;
  int prevPicture = 0;
  bool nextEnabled = false;
  int nextPicture = 0;
};
PickerPage PickerPageView(int page);
// The emoticon number of control i on page p; may lie outside 1 to 18 (an empty control).
int PickerNumber(int page, int control);

// A click on an emoticon: refused for want of gold (with the message), ignored within the
// interval, nothing for an empty control (the interval starts all the same), or sent.
enum class EmoticonClick { kNoGold, kTooSoon, kEmpty, kSend };
constexpr const char* kNoGoldText = "您的金币低于1000，不能发送表情!";
constexpr uint32_t kEmoticonIntervalMs = 7000;
// Decides and, past the gold test, notes the click's time in the state.
EmoticonClick DecideEmoticonClick(double gold, uint32_t nowMs, int number, State& s);

}  // namespace social
