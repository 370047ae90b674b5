/*
 * Turns a plug-in request into an action by its kind, after checking that it carries what that
 * kind needs; whatever fails its check falls through to kNone with number 0.
 */
#include "flow/prop_requests.h"

#include <cmath>
#include <cstdlib>

#include "session/record.h"

namespace flow {
namespace {

// The text's number when it lies in [low, high].
std::optional<int16_t> NumberIn(const std::string& text, int low, int high) {
  // Rounding comes before the range check: for 1 to 3, "0.6" becomes 1 and passes, while "3.5"
  // becomes 4 and fails.
  const std::optional<int16_t> k = PropTextNumber(text);
  if (!k || *k < low || *k > high) return std::nullopt;
  return k;
}

}  // namespace

std::optional<int16_t> PropTextNumber(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  // Empty text leaves end at begin; strtod also reads "inf" and "nan", which isfinite turns away.
  if (end == begin || !std::isfinite(v)) return std::nullopt;
  const double r = std::nearbyint(v);
  // Checked before the cast, since casting an out-of-range double is undefined.
  if (r < INT16_MIN || r > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(r);
}

PropAction DecidePropRequest(const economy::PropRequest& r) {
  std::optional<int16_t> k;
  switch (r.kind) {
    case 0:
      if (!r.text.empty()) return {PropAction::kSystemMessage};
      break;
    case 1:
      if (!r.text.empty() && r.geometry.size() == 4) return {PropAction::kNotice};
      break;
    case 2:
      if (r.record.size() == session::kRecordSize) return {PropAction::kSendRecord};
      break;
    case 3:
      if ((k = NumberIn(r.text, 1, 3))) return {PropAction::kPrivateChat, *k};
      break;
    case 4:
      if ((k = PropTextNumber(r.text))) return {PropAction::kPressKey, *k};
      break;
    case 5:
      if ((k = NumberIn(r.text, 0, 3))) return {PropAction::kInfoCard, *k};
      break;
    default:
      break;
  }
  return {};
}

}  // namespace flow
