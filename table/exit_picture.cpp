/*
 * Picks the exit message by precedence: an exemption first, then a running hand, then passedA.
 */
#include "table/exit_picture.h"

namespace table {

int ChooseExitPicture(const ExitPictureInputs& in) {
  if (in.watchMode || in.freeLeave || in.seated < 4) return 1;
  if (in.inGame) return 0;
  return in.passedA ? 1 : 2;
}

}  // namespace table
