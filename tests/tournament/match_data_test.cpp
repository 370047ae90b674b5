/*
 * Checks the tournament's plain data: the reset of a State, and the lookups from id to index and
 * from index to entry. Indices count from 1 and 0 means not found, so a failed search passed on to
 * MatchTypeAt gives a null pointer. Each test fills its own State by hand, using the two small
 * builders for list entries.
 */
#include "tournament/match_data.h"

#include <gtest/gtest.h>

namespace tournament {
namespace {

MatchTypeInfo Type(int32_t id, const char* name) {
  MatchTypeInfo t;
  t.MId = id;
  t.MName = name;
  return t;
}

MatchInstance Instance(int32_t id) {
  MatchInstance m;
  m.CId = id;
  return m;
}

TEST(InitMatchData, ResetsAllButRoomChipsAndRoster) {
  State st;
  st.AllMatch = {Type(1, "a")};
  st.CurMatch = {Instance(1)};
  st.CurMatchShow = {Instance(1)};
  st.roomChip = {{"12", 50}};
  st.tableRoster[1] = {"bob", 30, 2};
  st.MatchOpen = st.MatchConfigLoaded = st.MatchUIReady = st.MatchListReceived = true;
  st.MatchFileDownloading = true;
  st.MatchDownloadUrl = st.MatchFileName = st.Md5_Server = st.featuredMatchName = "x";
  st.getCmd75_3 = 1;
  st.ServerTime = 100;
  // Zero counts as a set value in these optional ticks, so the later check passes only if the
  // reset empties them.
  st.serverTimeTick = st.timeRequestTick = st.rankRefreshTick = 0u;
  st.clockStepTick = st.captionTick = 5;
  st.AutoSignUpSeconds = 60;
  st.matchBtnCaptions = {"a", "b", "c"};
  // Wrong colours and a wrong row height go in first, so the values expected below must come from
  // the reset itself.
  st.rankColors.fill(0);
  st.rankRowHeight = 1;

  initMatchData(st);

  EXPECT_EQ(st.AllMatchNum() + st.CurMatchNum() + st.CurMatchShowNum(), 0);
  EXPECT_EQ(FindMatchIndex(st, 1) + FindCurMatchIndex(st, 1), 0);
  EXPECT_FALSE(st.MatchOpen || st.MatchConfigLoaded || st.MatchUIReady || st.MatchListReceived ||
               st.MatchFileDownloading);
  EXPECT_EQ(st.MatchDownloadUrl + st.MatchFileName + st.Md5_Server + st.featuredMatchName, "");
  EXPECT_EQ(st.getCmd75_3 + st.ServerTime + st.AutoSignUpSeconds, 0);
  EXPECT_FALSE(st.serverTimeTick || st.timeRequestTick || st.rankRefreshTick);
  EXPECT_EQ(st.clockStepTick + st.captionTick, 0u);
  // One empty caption remains, not an empty list.
  EXPECT_EQ(st.matchBtnCaptions, std::vector<std::string>{""});
  // The ranking layout is set although no configuration was loaded.
  EXPECT_EQ(st.rankColors, (std::array<uint32_t, 4>{0x00E5FF, 0x00FF03, 0xFFFE00, 0xFFFFFF}));
  EXPECT_EQ(st.rankHeaderColour, 0xFFFE00u);
  EXPECT_EQ(st.rankRowHeight, 28);
  EXPECT_EQ(st.rankColWidths, (std::array<int16_t, 3>{55, 160, 90}));
  EXPECT_EQ(st.rankMarginX, 25.0f);
  EXPECT_EQ(st.rankMarginY, 68.0f);
  // Kept.
  EXPECT_EQ(st.roomChip, (std::vector<NameNum>{{"12", 50}}));
  EXPECT_EQ(st.tableRoster[1], (RosterEntry{"bob", 30, 2}));
}

TEST(FindMatchIndex, IdZeroNeverMatchesAndDuplicatesGiveTheFirst) {
  State st;
  st.AllMatch = {Type(0, "zero"), Type(7, "first"), Type(7, "second"), Type(9, "nine")};
  st.CurMatch = {Instance(0), Instance(9), Instance(9)};
  const struct {
    int32_t id;
    int16_t type, instance;
  } cases[] = {{0, 0, 0}, {7, 2, 0}, {9, 4, 2}, {8, 0, 0}, {-7, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(FindMatchIndex(st, c.id), c.type) << c.id;
    EXPECT_EQ(FindCurMatchIndex(st, c.id), c.instance) << c.id;
  }
}

TEST(MatchTypeAt, OnlyIndicesOneToCount) {
  State st;
  st.AllMatch = {Type(5, "a"), Type(6, "b")};
  st.CurMatch = {Instance(5)};
  EXPECT_EQ(MatchTypeAt(st, 0), nullptr);
  EXPECT_EQ(MatchTypeAt(st, 1)->MId, 5);
  EXPECT_EQ(MatchTypeAt(st, 2)->MId, 6);
  EXPECT_EQ(MatchTypeAt(st, 3), nullptr);
  EXPECT_EQ(MatchTypeAt(st, -1), nullptr);
  // The same range holds for the instances: with one entry, index 2 is already past the end.
  EXPECT_EQ(CurMatchAt(st, 1)->CId, 5);
  EXPECT_EQ(CurMatchAt(st, 2), nullptr);
}

}  // namespace
}  // namespace tournament
