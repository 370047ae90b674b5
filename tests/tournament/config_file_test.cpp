/*
 * Exercises the tournament configuration from its smallest parts upward: fee texts, prize tables
 * and numbers, then whole XML files, then the prizes of one session. Helpers build the XML as
 * text, so a test can change a single attribute or count, and the fixture reads it into a State
 * that lasts for the whole test. Prize texts are made in two steps: BuildPrizeTable leaves jade as
 * a placeholder with its amount beside it, and ApplyPrizeMultiplier turns that into a whole amount
 * in the session's own table.
 */
#include "tournament/config_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "uikit/gbk.h"

namespace tournament {
namespace {

// Goods 3 and 7 of the catalogue.
class FakeGoods : public GoodsLookup {
 public:
  std::optional<GoodsNames> FindGoods(int32_t id) const override {
    const auto it = items.find(id);
    if (it == items.end()) return std::nullopt;
    return it->second;
  }
  // Each entry holds a name and its measure word. Prize texts use both, as in 2包香烟, while fee
  // texts use the name alone, as in 1话费卡.
  std::map<int32_t, GoodsNames> items = {{3, {"香烟", "包"}}, {7, {"话费卡", "张"}}};
};

TEST(BuildFeeText, PairsUntilTheFirstMalformedPart) {
  const FakeGoods goods;
  // Reading keeps what was built before the bad part: in g:500;7:1:2;3:1 the last pair is well
  // formed but is not reached. Blanks around a part are ignored, 07 counts as goods 7, and a
  // capital G adds nothing.
  const struct {
    const char* ex;
    const char* fee;
  } cases[] = {
      {"g:500;7:1", "500金币+1话费卡"},
      {"g:500;;7:1", "500金币"},       // an empty part stops the reading
      {"g:500;7", "500金币"},          // so does a part without ":"
      {"g:500;7:1:2;3:1", "500金币"},  // ... or with two
      {" 7:2 ; g:10", "2话费卡+10金币"},
      {"9:1;g:5", "5金币"},  // goods the catalogue lacks add nothing
      {"G:5;07:1", "1话费卡"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildFeeText(c.ex, goods), c.fee) << c.ex;
}

TEST(BuildPrizeTable, RowsUntilTheFirstMalformedRow) {
  const FakeGoods goods;
  const PrizeRow empty;
  // Rows are split at |, and the table has one row for each piece. A pair with a second colon, as
  // in 1;g:100:5, empties only that row's text and reading goes on. An empty part or a row without
  // pairs ends the reading and leaves the remaining rows blank. Zero or negative gold is dropped.
  // The jade amount is also kept in the third field, for the multiplier.
  const struct {
    const char* pz;
    PrizeTable rows;
  } cases[] = {
      {"1;g:1000;1:50|2-3;g:500",
       {{"第1名", "1000金币+翡翠奖励×50", "50"}, {"第2-3名", "500金币", ""}}},
      {"1;g:0;g:200", {{"第1名", "200金币", ""}}},
      {"1;g:100:5|2;g:50", {{"第1名", "", ""}, {"第2名", "50金币", ""}}},
      {"1;g:100||2;g:50", {{"第1名", "100金币", ""}, empty, empty}},
      {"1;g:100|x|2;g:50", {{"第1名", "100金币", ""}, empty, empty}},
      {"1;;g:100|2;g:5", {{"第1名", "", ""}, empty}},
      {";g:100|2;g:5", {empty, empty}},
      {"1;3:2;7:1;9:4", {{"第1名", "2包香烟+1张话费卡", ""}}},
      {"4-10;1:1.5;g:-3", {{"第4-10名", "翡翠奖励×1.5", "1.5"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildPrizeTable(c.pz, goods), c.rows) << c.pz;
}

TEST(LeadingNumber, AsTheConfigurationReadsNumbers) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"12abc", 12}, {"", 0},       {"abc", 0}, {" 7", 7},   {"-3.5x", -3.5},
               {"+4", 4},     {"1e3", 1000}, {"1e", 1},  {".5", 0.5}, {"-.", 0}};
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
  // Text without a number reads as 0, but a number too large for a double gives no value, so a
  // caller can tell the two apart.
  EXPECT_FALSE(LeadingNumber("1e400"));
}

// Configuration files.

std::string Match(int i, const std::string& attributes) {
  // The number is part of the element's name: the matches must be m1, m2 and so on without a gap.
  return "<m" + std::to_string(i) + " " + attributes + "/>";
}

std::string Attrs(int id, const std::string& pz = "1;g:1000;1:50|2-3;g:500") {
  // A complete set of attributes. Tests cut and replace pieces of this exact text, so a change in
  // spacing or quoting here breaks their searches.
  return "id=\"" + std::to_string(id) +
         "\" na=\"新手赛\" rm=\"r\" mtype=\"2\" ex=\"g:500;7:1\" ut=\"64\" utl=\"4\" "
         "des=\"d\" rl=\"规则\" pz=\"" +
         pz + "\"";
}

std::string Config(const std::string& body, const char* encoding = "utf-8") {
  // The encoding is only declared here; the bytes stay as they are until the caller converts them.
  return std::string("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>\n<match>" + body +
         "</match>";
}

std::string MatchInfo(int n, const std::string& matches) {
  return "<matchinfo n=\"" + std::to_string(n) + "\">" + matches + "</matchinfo>";
}

class ConfigFileTest : public ::testing::Test {
 protected:
  bool Read(const std::string& xml) { return ReadMatchConfig(xml, goods, st); }
  FakeGoods goods;
  State st;
};

TEST_F(ConfigFileTest, MatchTypesFromAGbkFile) {
  const std::string xml =
      Config(MatchInfo(2, Match(1, Attrs(11)) + Match(2, Attrs(12, "1;3:2"))), "GBK");
  ASSERT_TRUE(Read(uikit::ToGbk(xml)));
  ASSERT_EQ(st.AllMatchNum(), 2);
  const MatchTypeInfo& t = st.AllMatch[0];
  EXPECT_EQ(t.MId, 11);
  EXPECT_EQ(t.MName, "新手赛");
  EXPECT_EQ(t.rm, "r");
  EXPECT_EQ(t.mtype, 2);
  EXPECT_EQ(t.feeText, "500金币+1话费卡");
  EXPECT_EQ(t.ut, 64);
  EXPECT_EQ(t.utl, 4);
  EXPECT_EQ(t.rl, "规则");
  EXPECT_EQ(t.prizeTable.size(), 2u);
  EXPECT_EQ(st.AllMatch[1].prizeTable, (PrizeTable{{"第1名", "2包香烟", ""}}));
  EXPECT_TRUE(st.roomChip.empty());
}

TEST_F(ConfigFileTest, NumbersTakeTheLeadingPartRoundedHalfToEven) {
  const struct {
    const char* id;
    int32_t MId;
  } cases[] = {{"12abc", 12}, {"", 0}, {"2.5", 2}, {"3.5", 4}, {"-1.5", -2}};
  for (const auto& c : cases) {
    std::string attrs = Attrs(0);
    attrs.replace(attrs.find("id=\"0\""), 6, std::string("id=\"") + c.id + "\"");
    ASSERT_TRUE(Read(Config(MatchInfo(1, Match(1, attrs))))) << c.id;
    EXPECT_EQ(st.AllMatch[0].MId, c.MId) << c.id;
  }
}

TEST_F(ConfigFileTest, RoomChipRowsAreOptionalAndKeptWithoutTheElement) {
  const std::string matches = MatchInfo(1, Match(1, Attrs(1)));
  ASSERT_TRUE(
      Read(Config("<room_chip n=\"3\"><roomchipnum1 id=\"10\" num=\"50\"/>"
                  "<roomchipnum3 id=\"30\" num=\"200\"/></room_chip>" +
                  matches)));
  const std::vector<NameNum> rows = {{"10", 50}, {"", 0}, {"30", 200}};
  EXPECT_EQ(st.roomChip, rows);
  ASSERT_TRUE(Read(Config(matches)));
  EXPECT_EQ(st.roomChip, rows);
  for (const char* n : {"0", "-2", ""}) {
    // Refilled each time, because an element whose count is 0, negative or empty clears the rows,
    // while a missing element leaves them alone.
    st.roomChip = rows;
    ASSERT_TRUE(Read(Config(std::string("<room_chip n=\"") + n + "\"/>" + matches))) << n;
    EXPECT_TRUE(st.roomChip.empty()) << n;
  }
}

// Each of these is outside the format: the reader says so and leaves no match type behind.
TEST_F(ConfigFileTest, BadFilesFail) {
  std::string noDes = Attrs(1);
  noDes.replace(noDes.find("des=\"d\" "), 8, "");
  // The text to replace must be present: find would otherwise return npos and replace would throw.
  auto with = [](std::string attrs, const std::string& from, const std::string& to) {
    return attrs.replace(attrs.find(from), from.size(), to);
  };
  // Several limits are tried one step outside: 32768 for 16 bits, 2147483648 for 32 bits. mtype is
  // stricter than id: 2a fails here, while an id of 12abc reads as 12.
  const struct {
    const char* name;
    std::string xml;
  } cases[] = {
      {"not XML", "<match><matchinfo n=\"1\">"},
      {"no root", ""},
      {"no matchinfo", Config("<info n=\"1\"/>")},
      {"no count", Config("<matchinfo>" + Match(1, Attrs(1)) + "</matchinfo>")},
      {"count 0", Config(MatchInfo(0, Match(1, Attrs(1))))},
      {"count 32768", Config(MatchInfo(32768, Match(1, Attrs(1))))},
      {"m2 missing", Config(MatchInfo(2, Match(1, Attrs(1)) + Match(3, Attrs(3))))},
      {"an attribute missing", Config(MatchInfo(1, Match(1, noDes)))},
      {"mtype not digits",
       Config(MatchInfo(1, Match(1, with(Attrs(1), "mtype=\"2\"", "mtype=\"2a\""))))},
      {"mtype empty", Config(MatchInfo(1, Match(1, with(Attrs(1), "mtype=\"2\"", "mtype=\"\""))))},
      {"mtype beyond 16 bits",
       Config(MatchInfo(1, Match(1, with(Attrs(1), "mtype=\"2\"", "mtype=\"32768\""))))},
      {"id beyond 32 bits",
       Config(MatchInfo(1, Match(1, with(Attrs(1), "id=\"1\"", "id=\"2147483648\""))))},
      {"ut beyond 32 bits",
       Config(MatchInfo(1, Match(1, with(Attrs(1), "ut=\"64\"", "ut=\"-3e10\""))))},
      {"empty pz", Config(MatchInfo(1, Match(1, Attrs(1, ""))))},
      {"room chip beyond 32 bits",
       Config("<room_chip n=\"1\"><roomchipnum1 id=\"1\" num=\"9e9\"/></room_chip>" +
              MatchInfo(1, Match(1, Attrs(1))))},
  };
  for (const auto& c : cases) {
    // Three leftover entries are put in first, so a count of 0 shows that the reader emptied the
    // list.
    st.AllMatch.resize(3);
    EXPECT_FALSE(Read(c.xml)) << c.name;
    EXPECT_EQ(st.AllMatchNum(), 0) << c.name;
  }
}

TEST_F(ConfigFileTest, GetAllMatchReadsThePathItIsGiven) {
  const char* tmp = std::getenv("LUODUI_TEST_TMP");
  const std::filesystem::path dir =
      std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().string()) / "match";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "config.xml").string();
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read.
  std::ofstream(path) << Config(MatchInfo(1, Match(1, Attrs(5))));
  ASSERT_TRUE(GetAllMatch(path, goods, st));
  EXPECT_EQ(st.AllMatch.at(0).MId, 5);
  EXPECT_FALSE(GetAllMatch((dir / "missing.xml").string(), goods, st));
  EXPECT_EQ(st.AllMatchNum(), 0);
}

// Prize tables of one session.

class MultiplierTest : public ::testing::Test {
 protected:
  MultiplierTest() {
    MatchTypeInfo type;
    type.MId = 9;
    type.prizeTable = {{"第1名", "1000金币+翡翠奖励×50", "50"},
                       {"第2名", "翡翠奖励×1.5", "1.5"},
                       {"第3名", "翡翠奖励×1e10", "1e10"},
                       {"第4名", "", ""}};
    // typeIndex counts from 1, so the 2 set below means AllMatch[1]; the blank type in front would
    // expose a lookup that is off by one.
    st.AllMatch = {MatchTypeInfo{}, type};
    MatchInstance m;
    m.CId = 9;
    m.multiplier = 2;
    m.typeIndex = 2;
    m.StratTime = "20:00:00";
    m.StratTimeNum = kStart;
    st.CurMatch = {m};
  }
  const PrizeTable& Prizes() { return st.CurMatch[0].prizeTable; }
  static constexpr int32_t kStart = 1449172800;  // 20:00:00
  State st;
};

TEST_F(MultiplierTest, JadePlaceholdersBecomeWholeAmounts) {
  ASSERT_TRUE(ApplyPrizeMultiplier(st, 9, 3, kStart));
  // 50 x 3 = 150, and 1.5 x 3 = 4.5 is cut to 4. 1e10 x 3 does not fit into 32 bits, so the
  // amounts need a wider type.
  EXPECT_EQ(Prizes()[0].prizeText, "1000金币+150个翡翠");
  EXPECT_EQ(Prizes()[1].prizeText, "4个翡翠");  // 4.5: the fraction is dropped
  EXPECT_EQ(Prizes()[2].prizeText, "30000000000个翡翠");
  EXPECT_EQ(Prizes()[3], (PrizeRow{"第4名", "", ""}));
  // The type's own table keeps its placeholders.
  EXPECT_EQ(st.AllMatch[1].prizeTable[0].prizeText, "1000金币+翡翠奖励×50");

  // Multiplier 0 takes the instance's own, and no start means any session.
  ASSERT_TRUE(ApplyPrizeMultiplier(st, 9, 0, std::nullopt));
  // 50 x 2 = 100: the call starts again from the type's placeholders and not from the 150 written
  // before.
  EXPECT_EQ(Prizes()[0].prizeText, "1000金币+100个翡翠");
}

TEST_F(MultiplierTest, NothingChangesWhenInstanceStartOrTypeDoNotFit) {
  // The session's table is still empty here, so equality at the end means that no refused call
  // wrote to it.
  const PrizeTable before = Prizes();
  EXPECT_FALSE(ApplyPrizeMultiplier(st, 0, 3, std::nullopt));
  EXPECT_FALSE(ApplyPrizeMultiplier(st, 8, 3, std::nullopt));
  EXPECT_FALSE(ApplyPrizeMultiplier(st, 9, 3, kStart + 1));
  // The same clock time a day later is another session.
  EXPECT_FALSE(ApplyPrizeMultiplier(st, 9, 3, kStart + 86400));
  // With two types the valid range is 1 to 2; these values lie just outside it or are negative.
  for (int16_t t : {0, 3, -1}) {
    st.CurMatch[0].typeIndex = t;
    EXPECT_FALSE(ApplyPrizeMultiplier(st, 9, 3, std::nullopt)) << t;
  }
  // Back to a valid index, so that the cleared clock time is the only reason left for the refusal.
  st.CurMatch[0].typeIndex = 2;
  st.CurMatch[0].StratTime.clear();
  EXPECT_FALSE(ApplyPrizeMultiplier(st, 9, 3, kStart));
  EXPECT_EQ(Prizes(), before);
}

}  // namespace
}  // namespace tournament
