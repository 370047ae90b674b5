#pragma once
// The chat log and the two-line ticker as the tournament's notices fill them, for tests.
#include <string>
#include <vector>

#include "social/log_ticker.h"

namespace tournament::testing {

class Notices : public social::LogTickerView {
 public:
  social::Ticker ReadTicker() override { return ticker; }
  void WriteTicker(const social::Ticker& t) override { ticker = t; }
  void AppendLog(const std::vector<std::string>& lines) override {
    log.insert(log.end(), lines.begin(), lines.end());
  }
  social::Ticker ticker;
  std::vector<std::string> log;
};

}  // namespace tournament::testing
