// The configuration's announcement, download and check, on fake downloads and a temporary
// data folder.
#include "tournament/config_download.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "tests/tournament/match_fixture.h"

namespace tournament {
namespace {

using platform::HttpError;
using platform::HttpReply;
using testing::kConfigXml;
using testing::Md5;

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

class ConfigDownloadTest : public testing::MatchFixture {
 protected:
  // The names in the configuration folder.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(ConfigPath().parent_path(), ec)) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // Off: no flag set, the buttons hidden and disabled, no transfer running.
  void ExpectOff(const std::string& why) {
    EXPECT_FALSE(st.MatchOpen) << why;
    EXPECT_FALSE(st.MatchFileDownloading) << why;
    EXPECT_FALSE(st.MatchUIReady) << why;
    EXPECT_TRUE(view.Called("HideMatchButtons")) << why;
    EXPECT_FALSE(t.Downloading()) << why;
  }
};

// What is on disk after each ending of the announcement: only a 200 whose body has the
// announced digest replaces the old file; nothing else writes, and nothing is left beside it.
TEST_F(ConfigDownloadTest, OnlyAWhole200WithTheDigestReplacesTheFile) {
  const std::string old = "<old/>";
  const std::string unparsable = "<match/>";
  const struct {
    const char* name;
    std::string oldFile;
    std::string digest;
    std::optional<HttpReply> reply;  // none: no request expected
    bool open;
    std::string fileAfter;
  } cases[] = {
      {"local file matches", kConfigXml, Md5(kConfigXml), std::nullopt, true, kConfigXml},
      {"local file matches, upper-case digest", kConfigXml, Upper(Md5(kConfigXml)), std::nullopt,
       true, kConfigXml},
      {"local file matches but does not parse", old, Md5(old), std::nullopt, false, old},
      {"200 matching", old, Md5(kConfigXml), HttpReply{HttpError::kNone, 200, kConfigXml}, true,
       kConfigXml},
      {"200 mismatching", old, Md5(kConfigXml), HttpReply{HttpError::kNone, 200, "<other/>"}, false,
       old},
      {"404 with the very file", old, Md5(kConfigXml), HttpReply{HttpError::kNone, 404, kConfigXml},
       false, old},
      {"500", old, Md5(kConfigXml), HttpReply{HttpError::kNone, 500, "oops"}, false, old},
      {"203 with the very file", old, Md5(kConfigXml), HttpReply{HttpError::kNone, 203, kConfigXml},
       false, old},
      {"transfer error", old, Md5(kConfigXml), HttpReply{HttpError::kNetwork, 0, {}}, false, old},
      {"time-out", old, Md5(kConfigXml), HttpReply{HttpError::kTimedOut, 0, {}}, false, old},
      {"oversized", old, Md5(kConfigXml), HttpReply{HttpError::kTooLarge, 0, {}}, false, old},
      {"200 matching but not a configuration", old, Md5(unparsable),
       HttpReply{HttpError::kNone, 200, unparsable}, false, unparsable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteConfig(c.oldFile);
    view.calls.clear();
    const size_t requestsBefore = http.requested.size();
    Announce(kUrl, c.digest);
    ASSERT_EQ(http.requested.size() - requestsBefore, c.reply ? 1u : 0u);
    if (c.reply) {
      EXPECT_TRUE(st.MatchFileDownloading);
      EXPECT_EQ(http.requested.back(), kUrl);
      ASSERT_TRUE(http.Finish(http.Latest(), *c.reply));
    }
    EXPECT_EQ(st.MatchOpen, c.open);
    if (c.open) {
      EXPECT_TRUE(st.MatchConfigLoaded);
      EXPECT_EQ(st.AllMatchNum(), 2);
      EXPECT_FALSE(st.MatchFileDownloading);
      EXPECT_TRUE(view.Called("InitMatchUI"));
    } else {
      ExpectOff(c.name);
    }
    EXPECT_EQ(testing::ReadBytes(ConfigPath()), c.fileAfter);
    EXPECT_EQ(Files(), std::vector<std::string>{"match.xml"});
  }
}

TEST_F(ConfigDownloadTest, AMissingFileIsDownloadedIntoTheMatchFolder) {
  Announce(kUrl, Md5(kConfigXml), 0);
  EXPECT_EQ(st.roombase, 200u);  // a base stake of 0 means 200
  ASSERT_TRUE(st.MatchFileDownloading);
  EXPECT_FALSE(st.MatchOpen);
  ASSERT_TRUE(http.Respond(http.Latest(), 200, kConfigXml));
  EXPECT_TRUE(st.MatchOpen);
  EXPECT_EQ(testing::ReadBytes(ConfigPath()), kConfigXml);
  EXPECT_EQ(Files(), std::vector<std::string>{"match.xml"});

  // The same announcement again reads the file without a request; the base stake follows it.
  Announce(kUrl, Md5(kConfigXml), 300);
  EXPECT_EQ(http.requested.size(), 1u);
  EXPECT_TRUE(st.MatchOpen);
  EXPECT_EQ(st.roombase, 300u);
  Announce(kUrl, Md5(kConfigXml));
  EXPECT_EQ(st.roombase, 300u);  // an address without its 0 byte leaves it
}

// Names and digests that cannot be used switch the tournament off before any request.
TEST_F(ConfigDownloadTest, BadNamesAndDigestsSwitchOffWithoutARequest) {
  const std::string good = Md5(kConfigXml);
  const struct {
    std::string address;
    std::string digest;
  } cases[] = {
      {"http://h/cfg/", good},
      {"http://h/cfg/   ", good},
      {"http://h/cfg/.", good},
      {"http://h/cfg/..", good},
      {"http://h/cfg/.hidden.xml", good},
      {"http://h/cfg/a\\..\\b.xml", good},
      {"http://h/cfg/a\tb.xml", good},
      {"http://h/" + std::string(256, 'a'), good},
      {"", good},
      {"   ", good},
      {kUrl, ""},
      {kUrl, good.substr(1)},
      {kUrl, good + "0"},
      {kUrl, good.substr(0, 31) + "g"},
      // To be fetched from an address that is not a web address: the download layer refuses it.
      {"file:///etc/match.xml", Md5("another file")},
      {"http://h:99999/match.xml", Md5("another file")},
      {"http://h:80x/match.xml", Md5("another file")},
      {"http://a b/match.xml", Md5("another file")},
      {"http://h%/match.xml", Md5("another file")},
      {"http://[::1/match.xml", Md5("another file")},
      {"http://-h-/match.xml", Md5("another file")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address + " " + c.digest);
    LoadConfig();
    view.calls.clear();
    Announce(c.address, c.digest);
    EXPECT_TRUE(http.requested.empty());
    ExpectOff(c.address);
  }
}

TEST(MatchFileNameOf, TheAddressesLastPieceWhenItIsAPlainName) {
  const struct {
    std::string address;
    std::optional<std::string> name;
  } cases[] = {
      {"http://h/a/match.xml", "match.xml"},
      {"http://h/a/ 比赛.xml ", "比赛.xml"},
      {"match.xml", "match.xml"},
      {"http://h/a/m.xml?v=2", "m.xml?v=2"},
      {"http://h/" + std::string(255, 'n'), std::string(255, 'n')},
      {"http://h/" + std::string(256, 'n'), std::nullopt},
      {"http://h/a/", std::nullopt},
      {"http://h/..", std::nullopt},
      {"http://h/.x", std::nullopt},
      {"http://h/a\\b", std::nullopt},
      {std::string("http://h/a\x7f"), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchFileNameOf(c.address), c.name) << c.address;
}

TEST_F(ConfigDownloadTest, ASecondAnnouncementStopsTheRunningDownload) {
  Announce(kUrl, Md5(kConfigXml));
  const int first = http.Latest();
  Announce("http://127.0.0.1/cfg2/match.xml", Md5(kConfigXml));
  EXPECT_EQ(http.cancelled, std::vector<int>{first});
  EXPECT_TRUE(st.MatchFileDownloading);
  EXPECT_FALSE(http.Respond(first, 200, kConfigXml));  // gone
  ASSERT_TRUE(http.Respond(http.Latest(), 200, kConfigXml));
  EXPECT_TRUE(st.MatchOpen);
  EXPECT_FALSE(st.MatchFileDownloading);
}

TEST_F(ConfigDownloadTest, AnEmptyAddressDuringADownloadStopsIt) {
  Announce(kUrl, Md5(kConfigXml));
  Announce("", Md5(kConfigXml));
  EXPECT_EQ(http.cancelled, std::vector<int>{1});
  ExpectOff("empty address");
  EXPECT_FALSE(std::filesystem::exists(ConfigPath()));
}

// A file of another digest in place keeps the list's readiness while the new one downloads; no
// file in place clears it.
TEST_F(ConfigDownloadTest, ARedownloadKeepsTheListReadyOnlyWhileAFileIsInPlace) {
  for (const bool fileInPlace : {true, false}) {
    SCOPED_TRACE(fileInPlace);
    Open({{101, testing::At(20, 0, 0)}});
    if (!fileInPlace) std::filesystem::remove(ConfigPath());
    Announce(kUrl, Md5("<another/>"));
    EXPECT_TRUE(st.MatchFileDownloading);
    EXPECT_EQ(st.MatchUIReady, fileInPlace);
  }
}

// Every announcement forgets the matches and empties the display list.
TEST_F(ConfigDownloadTest, EachAnnouncementStartsFromNoMatches) {
  Open({{101, testing::At(20, 0, 0)}});
  ASSERT_EQ(st.CurMatchShowNum(), 1);
  st.MatchListReceived = true;
  Announce(kUrl, Md5(kConfigXml));
  EXPECT_EQ(st.CurMatchNum(), 0);
  EXPECT_EQ(st.CurMatchShowNum(), 0);
  EXPECT_FALSE(st.MatchListReceived);
}

// The configuration load resets what the panels' reset clears of the model.
TEST_F(ConfigDownloadTest, ALoadResetsThePanelModel) {
  st.panel.sortMatchId = 101;
  st.panel.sortPage = 2;
  st.panel.listPage = 3;
  st.panel.shown = ShownEntry{101, 5};
  LoadConfig();
  EXPECT_EQ(st.panel.sortMatchId, 0);
  EXPECT_EQ(st.panel.sortPage, 0);
  EXPECT_EQ(st.panel.listPage, 0);
  EXPECT_FALSE(st.panel.shown);
}

// Own sign-ups during the download: the list is built at its end, with the ranking button
// for a running session the player plays in, and the first entry in the detail view.
TEST_F(ConfigDownloadTest, OwnSignUpsDuringTheDownloadBuildTheListAtItsEnd) {
  Announce(kUrl, Md5(kConfigXml));
  List({{101, testing::At(20, 0, 0)}, {102, testing::At(21, 0, 0)}});
  OwnSignUps({{102, testing::At(21, 0, 0), 2}});
  EXPECT_TRUE(st.MatchListReceived);
  EXPECT_FALSE(st.MatchUIReady);
  EXPECT_FALSE(view.listPage);

  ASSERT_TRUE(http.Respond(http.Latest(), 200, kConfigXml));
  EXPECT_TRUE(st.MatchOpen);
  EXPECT_TRUE(st.MatchUIReady);
  EXPECT_TRUE(view.matchButtonShown && view.matchButtonEnabled);
  EXPECT_TRUE(view.sortButtonShown);
  EXPECT_EQ(st.panel.sortMatchId, 102);
  ASSERT_TRUE(view.listPage);
  EXPECT_EQ(view.listPage->pageText, "1/1");
  EXPECT_EQ(view.detail, 1);
  EXPECT_EQ(st.panel.shown, (ShownEntry{101, testing::At(20, 0, 0)}));
}

// Without own sign-ups the download's end opens the tournament, and the list waits for them.
TEST_F(ConfigDownloadTest, ADownloadBeforeTheOwnSignUpsLeavesTheListUnbuilt) {
  Announce(kUrl, Md5(kConfigXml));
  List({{101, testing::At(20, 0, 0)}});
  ASSERT_TRUE(http.Respond(http.Latest(), 200, kConfigXml));
  EXPECT_TRUE(st.MatchOpen);
  EXPECT_FALSE(st.MatchUIReady);
  EXPECT_FALSE(view.matchButtonShown);
  OwnSignUps({});
  EXPECT_TRUE(st.MatchUIReady);
  EXPECT_TRUE(view.matchButtonShown);
}

// A list that cannot be built at the download's end (a match of an unknown type) turns the
// tournament off.
TEST_F(ConfigDownloadTest, AListThatCannotBeBuiltAtTheEndSwitchesOff) {
  Announce(kUrl, Md5(kConfigXml));
  List({{999, testing::At(20, 0, 0)}});
  OwnSignUps({});
  ASSERT_TRUE(http.Respond(http.Latest(), 200, kConfigXml));
  ExpectOff("unknown match type");
}

}  // namespace
}  // namespace tournament
