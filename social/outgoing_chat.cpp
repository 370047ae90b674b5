/*
 * Decides what typed lines, phrases, portrait clicks and emoticon clicks send. A private chat is
 * marked by a prefix in the chat box, with the addressee's seat bit kept beside it in State.
 * PortraitClick returns a new prefix, target and box text for the caller to apply; TypedLine and
 * PhraseLine later look for that prefix to choose between a private and a public body.
 */
#include "social/outgoing_chat.h"

#include "social/incoming_chat.h"
#include "uikit/gbk.h"

namespace social {
namespace {

constexpr const char* kSaid = "说道： ";
constexpr double kEmoticonGold = 1000;

std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The prefix without its first character.
std::string_view AfterFirstChar(std::string_view text) {
  return text.substr(uikit::Utf8CharLength(text));
}

// A private body goes to the addressee alone; with no addressee it goes to everyone, naming
// the player and the prefix. A public body names the player.
OutgoingText Addressed(std::optional<std::string> privateBody, std::string_view publicBody,
                       const State& s, std::string_view nickname) {
  if (!privateBody) return {std::string(nickname) + kSaid + std::string(publicBody), 0};
  const auto target = static_cast<uint8_t>(s.chatReplyTarget & 0xFF);
  if (target != 0) return {std::move(*privateBody), target};
  // The prefix loses its leading "你" so that others can read it: nickname A, prefix "你对B说 ：" and
  // body "hi" give "A对B说 ：hi".
  return {std::string(nickname) + std::string(AfterFirstChar(s.chatReplyPrefix)) + *privateBody, 0};
}

}  // namespace

std::string PrivatePrefix(std::string_view nickname) {
  return "你对" + std::string(nickname) + "说 ：";
}

// Removes the first occurrence wherever it stands and keeps the text on both sides. nullopt means
// no prefix was found, which differs from an empty remainder.
std::optional<std::string> WithoutPrefix(std::string_view box, std::string_view prefix) {
  if (prefix.empty()) return std::nullopt;
  const size_t at = box.find(prefix);
  if (at == std::string_view::npos) return std::nullopt;
  return std::string(box.substr(0, at)) + std::string(box.substr(at + prefix.size()));
}

std::optional<OutgoingText> TypedLine(std::string_view box, const State& s,
                                      std::string_view nickname) {
  // A box holding just the prefix, with or without spaces around it, has nothing to send.
  if (box.empty() || TrimSpaces(box) == s.chatReplyPrefix) return std::nullopt;
  return Addressed(WithoutPrefix(box, s.chatReplyPrefix), box, s, nickname);
}

OutgoingText PhraseLine(std::string_view phrase, std::string_view box, const State& s,
                        std::string_view nickname) {
  std::optional<std::string> privateBody;
  // The box only decides whether the phrase is private; other text typed in it is not sent.
  if (WithoutPrefix(box, s.chatReplyPrefix)) privateBody = std::string(phrase);
  return Addressed(std::move(privateBody), phrase, s, nickname);
}

std::optional<PortraitChange> PortraitClick(int seat, bool online, std::string_view nickname,
                                            uint8_t seatBit, std::string_view box, const State& s) {
  if (!online || seat <= 0 || seat > 3 || nickname.empty()) return std::nullopt;
  PortraitChange c;
  c.prefix = PrivatePrefix(nickname);
  c.target = seatBit;
  // The old prefix is taken out before the new one goes in front, so clicking B with "你对A说 ：hi" in
  // the box gives "你对B说 ：hi".
  c.box = c.prefix + WithoutPrefix(box, s.chatReplyPrefix).value_or(std::string(box));
  return c;
}

PickerPage PickerPageView(int page) {
  PickerPage view;
  for (int i = 0; i < kPickerControls; ++i) {
    const int n = PickerNumber(page, i);
    view.pictures[static_cast<size_t>(i)] = n >= 1 && n <= kEmoticonCount ? EmoticonPicture(n) : 0;
  }
  view.prevEnabled = page > 1;
  view.prevPicture = view.prevEnabled ? 1092 : 1095;
  view.nextEnabled = page < kPickerPages;
  view.nextPicture = view.nextEnabled ? 1096 : 1099;
  return view;
}

// Numbers start at 1 and run on across pages: page 2, control 0 gives 8 * 1 + 0 + 1 = 9. Page 3,
// control 2 gives 19, which is past the last emoticon and shows empty.
int PickerNumber(int page, int control) { return kPickerControls * (page - 1) + control + 1; }

EmoticonClick DecideEmoticonClick(double gold, uint32_t nowMs, int number, State& s) {
  if (gold < kEmoticonGold) return EmoticonClick::kNoGold;
  // The difference wraps with the tick counter, so the interval holds across the wrap.
  if (s.DBQ_clicked && nowMs - s.DBQ_click_time < kEmoticonIntervalMs) {
    return EmoticonClick::kTooSoon;
  }
  // The time is stored only after both refusals, so impatient clicks do not lengthen the wait. A
  // click on an empty control does start a new interval.
  s.DBQ_click_time = nowMs;
  s.DBQ_clicked = true;
  if (number < 1 || number > kEmoticonCount) return EmoticonClick::kEmpty;
  return EmoticonClick::kSend;
}

}  // namespace social
