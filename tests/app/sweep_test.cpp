// Records of random bytes handed straight to the whole client's dispatcher, on fakes: a few
// hundred records of every command. Each batch starts from a seated client, and a client that
// has ended is rebuilt. Nothing may crash, touch memory out of bounds (the sanitizer run) or
// hang, and the only endings are the records' own (sweep_endings.h). A batch stops after a few
// endings: a refusal reads nothing but its result byte, so the rest would only repeat it, each
// time at the price of a new client. ring_sweep_test.cpp feeds records through the receive ring.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "tests/app/client_fixture.h"
#include "tests/app/sweep_endings.h"

namespace app::testing {
namespace {

constexpr int kRecordsPerCommand = 300;
constexpr int kEndingsPerCommand = 3;

class Sweep {
 public:
  explicit Sweep(std::string folder) : folder_(std::move(folder)) {}

  // A seated client: the one there, seated again, or a fresh one once it has ended.
  ClientOnFakes& Seated() {
    if (!f_ || f_->Ended()) {
      f_.reset();
      f_ = std::make_unique<ClientOnFakes>(folder_);
      EXPECT_TRUE(f_->SitDown(kPluginLine));
      ++builds;
      return *f_;
    }
    f_->Dispatch(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
    for (int i = 0; i < 4; ++i) f_->Dispatch(Player(kSeats[i], kNames[i], kAccounts[i]));
    return *f_;
  }

  int builds = 0;

 private:
  std::string folder_;
  std::unique_ptr<ClientOnFakes> f_;
};

TEST(RandomRecords, EveryCommandThroughTheWholeClient) {
  std::mt19937 rng(20261214);
  std::uniform_int_distribution<int> byte(0, 255);
  Sweep sweep(TestDataFolder());
  int endings = 0;
  for (int cmd = 0; cmd <= 255; ++cmd) {
    SCOPED_TRACE(cmd);
    ClientOnFakes* f = &sweep.Seated();
    int ended = 0;
    for (int k = 0; k < kRecordsPerCommand && ended < kEndingsPerCommand; ++k) {
      // The plug-in inactive, stopped, and active without and with chests.
      f->client.economy.PropState = static_cast<int16_t>(k % 4 - 1);
      session::Record r;
      for (uint8_t& b : r) b = static_cast<uint8_t>(byte(rng));
      r[session::kCmdOffset] = static_cast<uint8_t>(cmd);
      // Now and then a name the other seats know, once the own, so that the name matches run.
      if (k % 16 == 0) {
        const int seat = k == 160 ? 0 : 1 + k / 16 % 3;
        const std::string& name = f->client.cards.custom[seat].name;
        std::copy(name.begin(), name.end(), r.begin() + 16);
        r[16 + name.size()] = 0;
      }
      const std::string own = f->client.cards.custom[0].name;
      f->Dispatch(r);
      if (f->Ended()) {
        ++ended;
        ++endings;
        EXPECT_TRUE(EndsByDesign(r, own)) << "record " << k;
        f = &sweep.Seated();
      }
    }
    f->clock.Advance(200);  // a few ticks of the main loop and the timers on what was left
  }
  RecordProperty("endings", endings);
  RecordProperty("builds", sweep.builds);
}

}  // namespace
}  // namespace app::testing
