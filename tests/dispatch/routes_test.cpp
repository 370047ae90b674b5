// The routing table: every command, with the plug-in in each state and chat records with each
// kind of marker, reaches the handler the case list names.
#include "dispatch/routes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace dispatch {
namespace {

// The cases in the order they are tested, and the commands that reach none of them.
const std::map<int, std::string_view> kCases = {
    {1, "deal"},         {2, "tribute phase"}, {3, "tribute"},       {6, "play"},
    {8, "partner"},      {88, "notice"},       {9, "result"},        {13, "countdown"},
    {16, "seat state"},  {18, "login"},        {19, "chat"},         {20, "player info"},
    {21, "player left"}, {22, "forced exit"},  {23, "player ready"}, {29, "relogin"},
    {44, "plug-in"},     {45, "plug-in"},      {46, "chest"},        {47, "roster"},
};

std::set<int> NoCase() {
  std::set<int> cmds = {0, 4, 5, 7, 10, 11, 12, 14, 15, 17};
  for (int c = 24; c <= 28; ++c) cmds.insert(c);
  for (int c = 30; c <= 43; ++c) cmds.insert(c);
  for (int c = 48; c <= 71; ++c) cmds.insert(c);
  for (int c = 100; c <= 255; ++c) cmds.insert(c);
  return cmds;
}

std::string_view Expected(int cmd, int16_t PropState, uint32_t marker) {
  std::string_view name;
  if (kCases.count(cmd)) {
    name = kCases.at(cmd);
  } else if (cmd >= 72 && cmd <= 99) {
    name = "tournament";
  } else {
    EXPECT_TRUE(NoCase().count(cmd)) << cmd;
    name = "plug-in";
  }
  if (name == "chat" && (marker == 272 || marker == 260)) name = "plug-in";
  if ((name == "plug-in" || name == "chest") && PropState <= 0) name = "dropped";
  return name;
}

TEST(Routes, EveryCommandEveryPlugInStateEveryChatMarker) {
  const uint32_t markers[] = {272, 260, 2305, 0, 0x80000110, 0x01000110};
  int checked = 0;
  for (int cmd = 0; cmd <= 255; ++cmd) {
    for (int16_t PropState : {-1, 0, 1, 2}) {
      for (uint32_t marker : markers) {
        Record m{};
        m[2] = static_cast<uint8_t>(cmd * 7);  // byte 2 is not examined
        m[3] = static_cast<uint8_t>(cmd);
        for (int i = 0; i < 4; ++i) m[236 + i] = static_cast<uint8_t>(marker >> (24 - 8 * i));
        EXPECT_EQ(RouteFor(m, PropState).name, Expected(cmd, PropState, marker))
            << "command " << cmd << ", PropState " << PropState << ", marker " << marker;
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 256 * 4 * 6);
}

}  // namespace
}  // namespace dispatch
