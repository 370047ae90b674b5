// The props plug-in's requests: each kind with what it carries -> what the client does.
#include "flow/prop_requests.h"

#include <gtest/gtest.h>

namespace flow {
namespace {

// The rows pin the edges of what is accepted: kind 3 takes 1 to 3 and refuses 0 and 4, while kind
// 5 also takes 0; kind 4 takes a negative number but not "x".
TEST(PropRequests, EachKindIsCarriedOutOnlyWithWhatItNeeds) {
  const std::vector<int32_t> geometry = {200, 80, 10, 10};
  struct Case {
    int16_t kind;
    const char* text;
    size_t recordSize;
    std::vector<int32_t> geometry;
    // An empty {} expects a default PropAction, which is how a refused request or an unknown kind
    // such as 6 or -1 shows.
    PropAction action;
  } cases[] = {
      {0, "道具", 0, {}, {PropAction::kSystemMessage}},
      {0, "", 0, {}, {}},
      {1, "公告", 0, geometry, {PropAction::kNotice}},
      {1, "公告", 0, {200, 80, 10}, {}},
      {1, "", 0, geometry, {}},
      {2, "", 272, {}, {PropAction::kSendRecord}},
      {2, "", 271, {}, {}},
      {3, "1", 0, {}, {PropAction::kPrivateChat, 1}},
      {3, "3.4", 0, {}, {PropAction::kPrivateChat, 3}},
      {3, "0", 0, {}, {}},
      {3, "4", 0, {}, {}},
      {4, "-7", 0, {}, {PropAction::kPressKey, -7}},
      {4, "x", 0, {}, {}},
      {5, "0", 0, {}, {PropAction::kInfoCard, 0}},
      {5, "3", 0, {}, {PropAction::kInfoCard, 3}},
      {5, "4", 0, {}, {}},
      {6, "1", 0, {}, {}},
      {-1, "1", 272, geometry, {}},
  };
  for (const Case& c : cases) {
    economy::PropRequest r;
    r.kind = c.kind;
    r.text = c.text;
    // Only the size is set from the row, so 272 against 271 alone decides between sending and
    // refusing.
    r.record.resize(c.recordSize);
    r.geometry = c.geometry;
    const PropAction a = DecidePropRequest(r);
    EXPECT_EQ(a.kind, c.action.kind) << c.kind << " '" << c.text << "'";
    EXPECT_EQ(a.number, c.action.number) << c.kind << " '" << c.text << "'";
  }
}

// A fraction is dropped, so "2.5" gives 2, and a leading blank is allowed. "70000" is beyond
// int16_t's 32767 and must give no value, not wrap to 4464.
TEST(PropTextNumber, ReadsNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<int16_t> value;
  } cases[] = {{"2", 2},           {" 3.4", 3},
               {"2.5", 2},         {"abc", std::nullopt},
               {"", std::nullopt}, {"70000", std::nullopt},
               {"-1", -1}};
  for (const auto& c : cases) EXPECT_EQ(flow::PropTextNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace flow
