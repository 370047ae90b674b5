#pragma once
// The props plug-in as chat, voice and sound reach it.
#include <cstdint>

namespace social {

class PropCalls {
 public:
  virtual ~PropCalls() = default;
  // The plug-in is active (its state above 0); it is called only then.
  virtual bool PropActive() = 0;
  // rec_state(kind, value): kind 1 reports the effects switch.
  virtual void RecState(int16_t kind, bool value) = 0;
};

}  // namespace social
