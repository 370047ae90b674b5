#include "economy/prize_notice.h"

#include <algorithm>
#include <vector>

#include "uikit/text_utils.h"

namespace economy {
namespace {

constexpr double kLeastPrize = 1000;
constexpr const char* kGamePlaceholder = "XX游戏XX";
constexpr const char* kGameName = "摞对";
constexpr const char* kMarker = "XX";

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == separator) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::optional<double> Number(const std::string& text) {
  if (!uikit::IsNumeric(text)) return std::nullopt;
  return uikit::LeadingNumber(text);
}

bool ShowableJade(const std::string& text) {
  return !text.empty() && text.size() <= kMaxJadeDigits &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::optional<HandPrize> ReadHandPrize(const std::string& text) {
  const std::vector<std::string> fields = Split(text, ';');
  if (fields.size() < 4) return std::nullopt;
  const std::optional<double> prize = Number(fields[1]);
  const std::optional<double> jade = Number(fields[3]);
  if (!prize || !jade) return std::nullopt;
  HandPrize out;
  out.prizeAmount = *prize < kLeastPrize ? 0 : *prize;
  if (ShowableJade(fields[3])) {
    out.jadeDigits = fields[3];
    out.jadeWon = *jade > 0;
  } else {
    out.jadeDigits = "0";
  }
  return out;
}

std::string MarqueePart(const std::string& text) {
  const size_t first = text.find(kMarker);
  if (first == std::string::npos) return text;
  const size_t second = text.find(kMarker, first + 2);
  if (second == std::string::npos) return text;
  return text.substr(second + 2);
}

PrizeNoticeAction DecidePrizeNotice(const PrizeNotice& n) {
  using Kind = PrizeNoticeAction::Kind;
  PrizeNoticeAction out;
  switch (n.kind) {
    case 1:
      if (const std::optional<double> amount = Number(n.text)) {
        out.kind = Kind::kPrizePool;
        out.amount = *amount;
      }
      break;
    case 5:
      out.kind = Kind::kSysLine;
      out.text = ReplaceAll(n.text, kGamePlaceholder, kGameName);
      break;
    case 6:
      out.kind = Kind::kMarquee;
      out.text = MarqueePart(n.text);
      out.colour = uint32_t{n.red} | uint32_t{n.green} << 8 | uint32_t{n.blue} << 16;
      break;
    case 7:
      if (const std::optional<HandPrize> hand = ReadHandPrize(n.text)) {
        out.kind = Kind::kHandPrize;
        out.hand = *hand;
      }
      break;
    case 8:
      out.kind = Kind::kWealth;
      out.text = n.text;
      break;
    default:  // kinds read as negative (above 32767 on the wire) land here too
      out.kind = Kind::kSysLine;
      out.text = n.text;
      break;
  }
  return out;
}

}  // namespace economy
