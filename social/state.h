#pragma once
// State of chat, voices and sound. Each field says who writes it; everybody may read it.
#include <cstdint>
#include <string>

namespace social {

struct State {
  // Start-up sets the three switches; the settings window changes the first two.
  bool musicOn = true;
  bool soundOn = true;
  bool soundSystemOn = true;  // a sound device is there
  bool chatAllowed = true;    // the chat send-rate timer clears and sets it
  bool tableBlue = false;     // the settings window; start-up clears it
  // Another seat's chat sets the blink; the main loop steps it down and clears it.
  bool blinkOn = false;
  int16_t blinkCount = 0;
  // The emoticon display sets the flag and zeroes the count; the main loop counts ticks.
  bool DBQS_flag = false;
  int32_t DBQS_Num = 0;
  uint32_t DBQ_click_time = 0;  // when the player last sent an emoticon; the reset zeroes it
  // The chat bar, phrases and emoticons set the text; the queueing routines consume it.
  std::string ChatText;
};

}  // namespace social
