/*
 * Feeds hand-built byte records to the tournament decoder and checks which handler each command
 * reaches and which values it receives. Two recorders implement the handler interfaces and store
 * the command number of the last handler that ran, so a test can compare it with the command it
 * put in the record. The routing and bounds tests use the free Decode function, which starts with
 * fresh recorders for each record. The tests that look at decoded fields keep one Recorder across
 * several records and read the stored value after each decode.
 */
#include "tournament/decoder.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/session/record_bytes.h"

namespace tournament {
namespace {

using session::Record;
using session::testing::Golden;

// Note which handler ran and keep the last value of the commands the tests look into: one
// recorder for the tournament's handlers, one for the economy's.
class MatchRecorder : public MatchHandlers {
 public:
  void OnSignUpReply(const SignUpReply&) override { ran = 72; }
  void OnSignUpWithdrawn(const SignUpWithdrawn&) override { ran = 73; }
  // The comma operator makes both assignments in one statement: the command number, then a copy of
  // the decoded value that outlives the call.
  void OnOwnSignUps(const OwnSignUps& v) override { ran = 74, ownSignUps = v; }
  void OnSessionState(const SessionState&) override { ran = 75; }
  void OnLiveRank(const RankRecord&) override { ran = 77; }
  void OnFinalRank(const RankRecord&) override { ran = 78; }
  void OnRankingPage(const RankingPage& v) override { ran = 79, ranking = v; }
  void OnConfigAnnouncement(const ConfigAnnouncement& v) override { ran = 80, config = v; }
  void OnServerTime(const ServerTimeReply&) override { ran = 81; }
  void OnMatchList(const MatchList& v) override { ran = 82, matchList = v; }
  void OnNextSession(const NextSession&) override { ran = 83; }
  void OnSignUpCount(const SignUpCount&) override { ran = 87; }
  void OnChampion(const Champion& v) override { ran = 89, champion = v; }
  void OnAutoSignUpWindow(const AutoSignUpWindow&) override { ran = 90; }

  // Nothing sets this back to 0, so it can only mean "no handler ran" on a recorder that has
  // decoded nothing before.
  int ran = 0;
  OwnSignUps ownSignUps;
  RankingPage ranking;
  ConfigAnnouncement config;
  MatchList matchList;
  Champion champion;
};

class EconomyRecorder : public economy::RecordHandlers {
 public:
  void OnPropsBag(const economy::PropsBag& v) override { ran = 85, propsBag = v; }
  void OnPropsItem(const economy::PropsEntry&) override { ran = 86; }
  void OnGoldSelf(const economy::GoldSelf& v) override { ran = 91, goldSelf = v; }
  void OnGoldOther(const economy::GoldOther&) override { ran = 92; }
  void OnMarqueeText(const economy::MarqueeText&) override { ran = 93; }
  void OnBigPrizeReply(const economy::BigPrizeReply& v) override { ran = 94, bigPrizes = v; }
  void OnPrizeNotice(const economy::PrizeNotice& v) override { ran = 95, prizeNotice = v; }

  int ran = 0;
  economy::PropsBag propsBag;
  economy::GoldSelf goldSelf;
  economy::BigPrizeReply bigPrizes;
  economy::PrizeNotice prizeNotice;
};

// Both recorders, handed to the decoder together.
struct Recorder {
  // The result is the decoder's own report of whether a handler ran; the free Decode below checks
  // it against what the recorders saw.
  bool Decode(const Record& r) { return MatchMsgDecode(r, match, economy); }

  MatchRecorder match;
  EconomyRecorder economy;
};

// Takes the record by value, so the caller's bytes stay as they were. The command is written last
// and replaces whatever the filled bytes held at that offset.
Record WithCommand(Record r, uint8_t cmd) {
  r[session::kCmdOffset] = cmd;
  return r;
}

// The handler that a command reaches; 0 for none.
int Decode(const Record& r) {
  // A fresh recorder for each record, because a number left from an earlier decode would hide a
  // dropped record.
  Recorder h;
  const bool ran = h.Decode(r);
  // A command belongs to one of the two handler sets, so both recorders must not have run for the
  // same record.
  EXPECT_FALSE(h.match.ran && h.economy.ran);
  const int handler = h.match.ran ? h.match.ran : h.economy.ran;
  EXPECT_EQ(ran, handler != 0);
  return handler;
}

TEST(MatchMsgDecode, EachCommandReachesItsOwnHandlerAndNoOtherDoes) {
  for (int cmd = 0; cmd < 256; ++cmd) {
    // The range holds 24 numbers, and the three gaps leave 21 routed commands: 14 for the
    // tournament's recorder and 7 for the economy's.
    const bool routed = cmd >= 72 && cmd <= 95 && cmd != 76 && cmd != 84 && cmd != 88;
    // Everything but the command is zero, so this also requires that zero counts and numbers pass
    // the checks of every routed command.
    const Record r = WithCommand(Record{}, static_cast<uint8_t>(cmd));
    EXPECT_EQ(Decode(r), routed ? cmd : 0) << cmd;
    EXPECT_EQ(MatchRouteName(static_cast<uint8_t>(cmd)).empty(), !routed) << cmd;
  }
}

// Counts and numbers at their largest pass; one past them drops the record before any handler.
TEST(MatchMsgDecode, RecordsThatDoNotFitAreDropped) {
  // The offsets of the last-row cases follow from the row sizes. Rows of 82 are 14 bytes from byte
  // 17 with the multiplier 12 bytes in, so the 18th is at 17 + 14 * 17 + 12 = 267. Rows of 79 are
  // 36 bytes with the first score at 60, so the sixth is at 60 + 36 * 5 = 240. The last rank of 79
  // is first + count - 1: 32762 with 6 rows gives 32767 and passes, 32763 gives 32768 and does
  // not.
  const struct {
    const char* name;
    uint8_t cmd;
    // Pairs of a byte offset and the hex digits placed there. Numbers are little-endian, so {25,
    // "ff7f"} is 0x7fff, or 32767, in bytes 25 and 26.
    std::initializer_list<std::pair<size_t, std::string_view>> bytes;
    bool passes;
  } cases[] = {
      {"82: 18 rows", 82, {{16, "12"}}, true},
      {"82: 19 rows", 82, {{16, "13"}}, false},
      {"74: 28 rows", 74, {{16, "1c"}}, true},
      {"74: 29 rows", 74, {{16, "1d"}}, false},
      {"79: 6 rows", 79, {{24, "0100"}, {26, "0600"}}, true},
      {"79: 7 rows", 79, {{24, "0100"}, {26, "0700"}}, false},
      {"79: no rows from rank 0", 79, {}, true},
      {"79: a row at rank 0", 79, {{26, "0100"}}, false},
      {"79: last rank 32767", 79, {{24, "fa7f"}, {26, "0600"}}, true},
      {"79: last rank 32768", 79, {{24, "fb7f"}, {26, "0600"}}, false},
      {"79: score 2^31 - 1", 79, {{24, "0100"}, {26, "0100"}, {60, "ffffff7f"}}, true},
      {"79: score with the top bit", 79, {{24, "0100"}, {26, "0100"}, {60, "00000080"}}, false},
      {"79: last row's score", 79, {{24, "0100"}, {26, "0600"}, {240, "00000080"}}, false},
      {"77: rank 32767", 77, {{24, "ff7f0000"}}, true},
      {"77: rank 32768", 77, {{24, "00800000"}}, false},
      {"77: rank below 0 means none", 77, {{24, "ffffffff"}}, true},
      {"78: rank 32768", 78, {{24, "00800000"}}, false},
      {"78: rank -32768", 78, {{24, "0080ffff"}}, true},
      {"78: rank -65535 would wrap to 1", 78, {{24, "0100ffff"}}, false},
      {"77: rank -32769", 77, {{24, "ff7fffff"}}, false},
      {"72: count 32767, multiplier 2^31 - 1", 72, {{25, "ff7f"}, {27, "ffffff7f"}}, true},
      {"72: count 32768", 72, {{25, "0080"}}, false},
      {"72: multiplier below 0", 72, {{27, "ffffffff"}}, false},
      {"87: count 32767, factor 2^31 - 1", 87, {{24, "ff7f"}, {26, "ffffff7f"}}, true},
      {"87: count 32768", 87, {{24, "0080"}}, false},
      {"87: factor below 0", 87, {{26, "00000080"}}, false},
      {"82: multiplier 32767", 82, {{16, "01"}, {29, "ff7f"}}, true},
      {"82: multiplier 32768", 82, {{16, "01"}, {29, "0080"}}, false},
      {"82: last row's multiplier", 82, {{16, "12"}, {267, "0080"}}, false},
      {"81: time 2^31 - 1", 81, {{16, "ffffff7f"}}, true},
      {"81: top bit of byte 19", 81, {{16, "00000080"}}, false},
      {"90: window 2^31 - 1", 90, {{16, "ffffff7f"}}, true},
      {"90: top bit of byte 19", 90, {{19, "80"}}, false},
  };
  for (const auto& c : cases) {
    const Record r = WithCommand(Golden(c.bytes), c.cmd);
    EXPECT_EQ(Decode(r), c.passes ? c.cmd : 0) << c.name;
  }
}

TEST(MatchMsgDecode, MatchListRowsWithAndWithoutACurrentSession) {
  Recorder h;
  // Each row is 14 bytes: id, start and duration of four bytes each, then a two-byte multiplier.
  // The second row therefore begins at 17 + 14 = 31.
  h.Decode(WithCommand(Golden({{16, "02"},
                               {17,
                                "0d000000"
                                "10270000"
                                "100e0000"
                                "0300"},
                               {31,
                                "0e000000"
                                "ffffff80"
                                "3c000000"
                                "ff7f"}}),
                       82));
  // An ASSERT, since the lines below index the rows and must not run on a shorter list.
  ASSERT_EQ(h.match.matchList.rows.size(), 2u);
  const MatchListRow& a = h.match.matchList.rows[0];
  EXPECT_EQ(a.CId, 13);
  EXPECT_EQ(a.start, 10000);
  EXPECT_EQ(a.duration, 3600);
  EXPECT_EQ(a.multiplier, 3);
  const MatchListRow& b = h.match.matchList.rows[1];
  EXPECT_EQ(b.CId, 14);
  EXPECT_FALSE(b.start);  // top byte 0x80: no current session
  EXPECT_EQ(b.multiplier, 32767);
}

TEST(MatchMsgDecode, RankingRowsAndOwnSignUps) {
  Recorder h;
  // Bytes 24 and 26 hold the first rank, 11, and the row count, 2. A row is a 32-byte name and a
  // four-byte score, so the second name starts at 28 + 36 = 64. The first name is in GBK and is
  // expected back as the same text as the literal below.
  h.Decode(WithCommand(Golden({{16, "05000000"},
                               {24, "0b000200"},
                               {28, "c0eebbaa"},
                               {60, "64000000"},
                               {64, "626f62"},
                               {96, "50000000"}}),
                       79));
  EXPECT_EQ(h.match.ranking.CId, 5);
  EXPECT_EQ(h.match.ranking.first, 11);
  EXPECT_EQ(h.match.ranking.rows, (std::vector<NameNum>{{"李华", 100}, {"bob", 80}}));

  // Rows of 74 are nine bytes: id, start and a one-byte state, which puts the second at 17 + 9 =
  // 26.
  h.Decode(WithCommand(Golden({{16, "02"},
                               {17,
                                "07000000"
                                "e8030000"
                                "02"},
                               {26,
                                "08000000"
                                "d0070000"
                                "00"}}),
                       74));
  ASSERT_EQ(h.match.ownSignUps.rows.size(), 2u);
  EXPECT_EQ(h.match.ownSignUps.rows[0].start, 1000);
  EXPECT_EQ(h.match.ownSignUps.rows[0].state, 2);
  EXPECT_EQ(h.match.ownSignUps.rows[1].CId, 8);
}

// The room base sits four bytes after the address's 0 byte, or after byte 256 when the
// address fills its field and byte 256 is 0; otherwise it is not read.
TEST(MatchMsgDecode, ConfigurationAnnouncementRoomBase) {
  Recorder h;
  // The 14 characters of the address fill bytes 48 to 61 and its 0 is byte 62, so the room base is
  // read at 66: 0x012c, or 300. The bytes aabbcc between them must not leak into it.
  h.Decode(WithCommand(Golden({{16, "61626364"},
                               {48, "687474703a2f2f782f612e786d6c"},
                               {62,
                                "00aabbcc"
                                "2c010000"}}),
                       80));
  EXPECT_EQ(h.match.config.digest, "abcd");
  EXPECT_EQ(h.match.config.address, "http://x/a.xml");
  EXPECT_EQ(h.match.config.roomBase, 300u);

  Record full = WithCommand(Record{}, 80);
  // Fills all 208 bytes of the address field and leaves no 0 inside it, while byte 256 stays 0.
  // The room base is then at 256 + 4 = 260.
  for (size_t i = 48; i <= 255; ++i) full[i] = 'a';
  full[260] = 7;
  h.Decode(full);
  EXPECT_EQ(h.match.config.address.size(), 208u);
  EXPECT_EQ(h.match.config.roomBase, 7u);
  // Only this byte changes, so losing the room base can come from nothing else.
  full[256] = 1;
  h.Decode(full);
  EXPECT_FALSE(h.match.config.roomBase);
}

// A two-byte character that starts on the field's last byte takes the next record byte.
TEST(MatchMsgDecode, ChampionTextsEndAtTheirFieldOrBorrowOneByte) {
  Recorder h;
  Record r = WithCommand(Record{}, 89);
  // 31 one-byte characters fill bytes 24 to 54, leaving just byte 55 of the nickname field for the
  // first half of the two-byte character.
  for (size_t i = 24; i < 55; ++i) r[i] = 'n';
  r[55] = 0xD6;  // 中 is D6 D0: its second byte is the prize field's first
  r[56] = 0xD0;
  r[57] = 'p';
  h.Decode(r);
  EXPECT_EQ(h.match.champion.champNick, std::string(31, 'n') + "中");
  EXPECT_EQ(h.match.champion.champPrize, "衟");  // its own field still starts at byte 56: D0 70
}

TEST(MatchMsgDecode, EconomyRecords) {
  Recorder h;
  // With 1 in byte 16, the 10000 in the eight bytes from 17 is reported as -10000. The %d in the
  // text is kept as it stands.
  h.Decode(WithCommand(Golden({{16, "01"}, {17, "1027000000000000"}, {25, "c4fa2564"}}), 91));
  EXPECT_EQ(h.economy.goldSelf.amount, -10000);
  EXPECT_EQ(h.economy.goldSelf.text, "您%d");

  h.Decode(WithCommand(Golden({{9, "ff0000"}, {16, "0700"}, {18, "41423b"}}), 95));
  EXPECT_EQ(h.economy.prizeNotice.kind, 7);
  EXPECT_EQ(h.economy.prizeNotice.text, "B;");  // kinds 7 and 8 start at byte 19
  EXPECT_EQ(h.economy.prizeNotice.red, 255);

  // A bag that says it holds 255 entries: the 42 that the record carries are read.
  Record bag = WithCommand(Record{}, 85);
  bag[16] = 255;
  h.Decode(bag);
  // The stated count is passed on unchanged, so code that walks the entries must go by their size
  // and not by n.
  EXPECT_EQ(h.economy.propsBag.n, 255);
  EXPECT_EQ(h.economy.propsBag.entries.size(), 42u);
}

TEST(MatchMsgDecode, BigPrizeRecordsStopAtTheRecordsEnd) {
  Recorder h;
  // Two records of one goods entry each (62 bytes), then a third that would pass byte 271.
  Record r = WithCommand(Golden({{16, "04ff03"}}), 94);
  for (size_t k = 0; k < 3; ++k) {
    // The fixed step of 62 holds because the first two records have one goods entry each; a record
    // with more entries would be longer.
    const size_t at = 19 + 62 * k;
    r[at] = static_cast<uint8_t>(k + 1);
    for (size_t i = 0; i < 16; ++i) r[at + 4 + i] = 'a' + i;  // 16 bytes, no 0
    for (size_t i = 0; i < 24; ++i) r[at + 24 + i] = 'x';     // cut to 22 and "..."
    r[at + 48] = 5;
    // The third record starts at 19 + 62 * 2 = 143. An entry takes six bytes from offset 55, so 40
    // of them need 240 bytes from byte 198 on, well past the end.
    r[at + 54] = k < 2 ? 1 : 40;
    r[at + 55] = 3;
    r[at + 57] = 2;
    r[at + 61] = 9;
  }
  h.Decode(r);
  EXPECT_TRUE(h.economy.bigPrizes.stale);
  ASSERT_EQ(h.economy.bigPrizes.records.size(), 2u);
  // The second record is the one checked because its place depends on the first having been
  // measured correctly.
  const economy::BigPrizeInfo& second = h.economy.bigPrizes.records[1];
  EXPECT_EQ(second.id, 2);
  EXPECT_EQ(second.name, "abcdefghijklmnop");
  EXPECT_EQ(second.prizeText, std::string(22, 'x') + "...");
  EXPECT_EQ(second.val16, 5);
  EXPECT_EQ(second.goodsIds, std::vector<int32_t>{3});
  EXPECT_EQ(second.goodsNums, std::vector<int32_t>{2});
  EXPECT_EQ(second.flag, 9);
}

// Random bytes for every command the decoder sees; the sanitizer run catches a read outside the
// record. Counts that fit the record are read whole.
TEST(MatchMsgDecode, RandomRecordsAreReadInsideTheRecord) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 rng(19);
  Recorder h;
  // Runs past 95, the last routed command, so that unrouted numbers get random bytes too.
  for (int cmd = 72; cmd <= 99; ++cmd) {
    for (int n = 0; n < 300; ++n) {
      Record r;
      for (uint8_t& b : r) b = static_cast<uint8_t>(rng());
      // Gives 0 to 19 in every third record: counts that fit the 18 rows of command 82, and 19,
      // which is one too many. A plain random byte would seldom be that small.
      if (n % 3 == 0) r[16] = static_cast<uint8_t>(rng() % 20);  // small counts too
      // Rows of 82 whose multipliers fit, so that the count alone decides.
      if (cmd == 82) {
        // Byte 30 is the high byte of the first row's multiplier. Clearing its top bit in all 18
        // rows keeps each multiplier at 32767 or less.
        for (size_t at = 30; at < 17 + 14 * 18; at += 14) r[at] &= 0x7f;
      }
      h.Decode(WithCommand(r, static_cast<uint8_t>(cmd)));
      // Larger counts are left out because a dropped record calls no handler, and the shared
      // recorder would still hold the list of an earlier one.
      if (cmd == 82 && r[16] <= 18) {
        EXPECT_EQ(h.match.matchList.rows.size(), r[16]);
      }
    }
  }
}

}  // namespace
}  // namespace tournament
