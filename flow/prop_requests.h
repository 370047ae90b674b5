#pragma once
// What the requests in the props plug-in's queue ask of the client.
#include <cstdint>
#include <optional>
#include <string>

#include "economy/prop_plugin.h"

namespace flow {

struct PropAction {
  enum Kind {
    kNone,           // unknown, or missing what it needs
    kSystemMessage,  // the text as the plug-in's system message
    kNotice,         // the text in a notice of the given geometry and style
    kSendRecord,     // the record to the server
    kPrivateChat,    // a private chat with the seat `number`
    kPressKey,       // the table's key `number`
    kInfoCard,       // the info card of the seat `number`
  };
  Kind kind = kNone;
  int16_t number = 0;
  bool operator==(const PropAction&) const = default;
};

PropAction DecidePropRequest(const economy::PropRequest& request);

// The numeric value of a plug-in text, rounded half to even; nullopt when it is no number or
// does not fit 16 bits.
std::optional<int16_t> PropTextNumber(const std::string& text);

}  // namespace flow
