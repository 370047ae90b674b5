// Which message the exit dialog shows when the table opens it.
#include "table/exit_picture.h"

#include <gtest/gtest.h>

namespace table {
namespace {

// Watching, free leave or three seated gives 1 even during a hand. Otherwise a running hand gives
// 0 whether or not A is passed, and between hands the last flag alone decides between 2 and 1.
TEST(ExitPicture, ChosenByTheTableState) {
  struct Case {
    const char* what;
    ExitPictureInputs in;
    int picture;
  } cases[] = {
      {"watch mode, in a hand", {true, false, 4, true, false}, 1},
      {"free leave, in a hand", {false, true, 4, true, false}, 1},
      {"three seated, in a hand", {false, false, 3, true, false}, 1},
      {"in a hand", {false, false, 4, true, false}, 0},
      {"in a hand after passing A", {false, false, 4, true, true}, 0},
      {"between hands before A", {false, false, 4, false, false}, 2},
      {"between hands after A", {false, false, 4, false, true}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseExitPicture(c.in), c.picture) << c.what;
}

}  // namespace
}  // namespace table
