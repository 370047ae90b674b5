// The sound layer in the whole client: the music at start-up and the last seconds of the own
// turn clock, on the recording sound output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "hand/hand_records.h"
#include "tests/app/client_fixture.h"

namespace app::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(WholeClient, StartUpStartsTheMusicOnTheSoundOutput) {
  ASSERT_TRUE(Start());
  EXPECT_THAT(sound.calls, ElementsAre("InitSound", "StopSound",
                                       "PlaySoundFile /prog/../common/music/majiang.wav loop",
                                       "SetSoundVolume 3000"));
}

TEST_F(WholeClient, TheLastFiveSecondsOfTheOwnTurnTick) {
  ASSERT_TRUE(SitDown());
  socket.Deliver(
      DealRecordOf("3d 9h Kd 5c SJ 7c 2s Ah 4h 6s Td Qs BJ Jc 8d 3c Tc Kh 7h 9s 2c 5d 4s "
                   "3h W Ac 6d",
                   2, kOwnSeat));
  clock.Advance(3000);
  hand::PlayedRecord opening;
  opening.seatBit = 8;
  opening.playNextSeat = kOwnSeat;
  opening.playStatus = hand::kStatusTrickOver;
  opening.optcheck = 0x21;
  socket.Deliver(Tagged(hand::WritePlayed(opening)));
  clock.Advance(200);
  ASSERT_EQ(client.hand.turnSecs, 25);
  sound.calls.clear();
  clock.Advance(19500);  // 25 down to 6: silent
  EXPECT_TRUE(sound.calls.empty());
  clock.Advance(5000);  // 5 down to 1
  const std::string tick = "PlaySoundFile /prog/../common/music/tishi.wav once";
  EXPECT_EQ(std::count(sound.calls.begin(), sound.calls.end(), tick), 5);
}

}  // namespace
}  // namespace app::testing
