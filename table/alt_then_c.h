#pragma once
// Alt then C, in either order with no other key between: the chat log's shortcut, which the
// table's key handler and the chat log window follow on one shared state.
#include <array>
#include <cstdint>

namespace table {

// Notes the key in altKeyState (element 0: Alt seen, element 1: C seen; any other key clears
// both). True, with both cleared again, once the pair is complete.
bool AltThenC(std::array<int16_t, 2>& altKeyState, int keyCode);

}  // namespace table
