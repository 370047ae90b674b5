/*
 * Runs hand-built records through the decoder of command 47 and checks what reaches the table's
 * roster, the info bar, the seats and the player count. Golden turns pairs of offset and hex bytes
 * into a record, and Decode hands it over with the fixture's state. A record within the format
 * overwrites only the entries it has rows for, while one outside it must leave everything as it
 * was.
 */
#include "tournament/roster.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/session/record_bytes.h"

namespace tournament {
namespace {

using session::Record;
using session::testing::Golden;

// Keeps captions by index, so comparing the whole map also proves that no other label was written.
class Bar : public MatchInfoBar {
 public:
  void SetMatchInfoCaption(int index, const std::string& text) override { captions[index] = text; }
  std::map<int, std::string> captions;
};

class RosterTest : public ::testing::Test {
 protected:
  // The old entries and the seats 1, 2, 4 and 8 are all nonzero, so both an overwrite and a
  // wrongly cleared value show up.
  RosterTest() {
    st.tableRoster = {RosterEntry{"old0", 1, 1}, RosterEntry{"old1", 2, 2},
                      RosterEntry{"old2", 3, 3}, RosterEntry{"old3", 4, 4}};
    for (int k = 0; k < 4; ++k) cards.custom[k].seat = static_cast<uint8_t>(1 << k);
  }
  void Decode(const Record& r) { MsgDecode_47(r, st, cards, playerInfoCount, bar); }
  State st;
  cards::State cards;
  int16_t playerInfoCount = 4;
  Bar bar;
};

TEST_F(RosterTest, TwoRowsOverwriteTheirEntriesAndClearTheSeats) {
  // Numbers are little-endian: 10270000 is 0x2710 = 10000, the caption. The value at 20 is 32767,
  // the highest accepted, and 24 holds the row count. Rows are 28 bytes apart, from 28 and 56,
  // each with its name first and its two numbers 20 and 24 bytes in.
  Decode(Golden({{3, "2f"},
                 {16,
                  "10270000"
                  "ff7f0000"
                  "02000000"},
                 {28, "6162636465666768696a6b6c6d6e6f70"},  // 16 characters, no 0
                 {48,
                  "e8030000"
                  "01000000"},
                 {56, "626f6200"},
                 {76,
                  "ffffff7f"
                  "02000000"}}));
  EXPECT_EQ(st.tableRoster[0], (RosterEntry{"abcdefghijklmnop", 1000, 1}));
  EXPECT_EQ(st.tableRoster[1], (RosterEntry{"bob", 2147483647, 2}));
  EXPECT_EQ(st.tableRoster[2], (RosterEntry{"old2", 3, 3}));
  EXPECT_EQ(st.tableRoster[3], (RosterEntry{"old3", 4, 4}));
  EXPECT_EQ(bar.captions, (std::map<int, std::string>{{2, "10000"}}));
  EXPECT_EQ(playerInfoCount, 0);
  for (const cards::SeatRecord& seat : cards.custom) EXPECT_EQ(seat.seat, 0);
}

// Outside the format: nothing is stored, shown or cleared.
TEST_F(RosterTest, RecordsOutsideTheFormatChangeNothing) {
  // Each case breaks one field of an otherwise zero record. The values in the upper bytes are
  // 65536, which a reader of the low 16 bits alone would take for an acceptable 0.
  const struct {
    const char* name;
    std::initializer_list<std::pair<size_t, std::string_view>> bytes;
  } cases[] = {
      {"five rows", {{24, "05000000"}}},
      {"a row count in the upper bytes", {{24, "00000100"}}},
      {"head value 32768", {{16, "00800000"}}},
      {"head value in byte 18", {{18, "01"}}},
      {"unused value 32768", {{20, "00800000"}}},
  };
  const State before = st;
  for (const auto& c : cases) {
    Record r = Golden(c.bytes);
    // Bytes 28 to 139 are the four rows of 28 bytes; filling them makes any stored row differ from
    // the old entries.
    for (size_t i = 28; i < 140; ++i) r[i] = 'x';
    Decode(r);
    EXPECT_EQ(st.tableRoster, before.tableRoster) << c.name;
    EXPECT_TRUE(bar.captions.empty()) << c.name;
    EXPECT_EQ(playerInfoCount, 4) << c.name;
    EXPECT_EQ(cards.custom[3].seat, 8) << c.name;
  }
}

TEST_F(RosterTest, FourRowsAndNoRows) {
  Record r = Golden({{24, "04000000"}});
  for (int k = 0; k < 4; ++k) r[28 + 28 * k] = static_cast<uint8_t>('a' + k);
  Decode(r);
  EXPECT_EQ(st.tableRoster[3], (RosterEntry{"d", 0, 0}));

  // No rows is still a valid record: the caption changes to 5 and the roster keeps its names.
  Decode(Golden({{16, "05000000"}}));
  EXPECT_EQ(st.tableRoster[0].name, "a");
  EXPECT_EQ(bar.captions[2], "5");
}

}  // namespace
}  // namespace tournament
