#pragma once
// A tournament on fakes: the recording view, the notice line, the send queue, the fake clock,
// fake downloads, a goods catalogue and a temporary data folder; with the configuration file,
// times and records the tests share.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "session/ring.h"
#include "session/state.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_http.h"
#include "tests/support/fake_match_view.h"
#include "tests/tournament/notices.h"
#include "tournament/tournament.h"
#include "uikit/md5.h"

namespace tournament::testing {

class FakeGoods : public GoodsLookup {
 public:
  std::optional<GoodsNames> FindGoods(int32_t id) const override {
    if (id == 7) return GoodsNames{"话费卡", "张"};
    return std::nullopt;
  }
};

// Match types 101 (快乐赛, jade in its first prize row) and 102 (冠军赛).
inline const std::string kConfigXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<match><matchinfo n=\"2\">"
    "<m1 id=\"101\" na=\"快乐赛\" rm=\"\" mtype=\"1\" ex=\"g:500;7:1\" ut=\"100\" utl=\"4\" "
    "des=\"每天开赛\" rl=\"积分高者胜\" pz=\"1;g:1000;1:50|2-3;g:500|4-10;7:1\"/>"
    "<m2 id=\"102\" na=\"冠军赛\" rm=\"\" mtype=\"1\" ex=\"g:100\" ut=\"50\" utl=\"2\" "
    "des=\"周末\" rl=\"淘汰\" pz=\"1;g:2000\"/>"
    "</matchinfo></match>";

inline std::string Md5(const std::string& bytes) {
  return uikit::Md5OfBytes(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data()));
}

// Epoch seconds of a time of day on 2026-01-01 (day 0) or the days after it.
inline int32_t At(int h, int m, int s, int day = 0) {
  return 1767225600 + day * 86400 + h * 3600 + m * 60 + s;
}

inline std::string TempFolder(const std::string& name) {
  const char* base = std::getenv("LUODUI_TEST_TMP");
  const std::filesystem::path folder =
      std::filesystem::path(base ? base : "/tmp") / ("tournament_" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The requests waiting in the send queue, taken out: their commands and match ids.
inline std::vector<std::pair<int, int32_t>> TakeRequests(session::State& net) {
  std::vector<std::pair<int, int32_t>> out;
  session::Record r{};
  while (net.SendRing.Waiting() >= session::kRecordSize) {
    net.SendRing.TakeRecord(r);
    out.emplace_back(r[session::kCmdOffset], static_cast<int32_t>(session::ReadLe32(r, 16)));
  }
  return out;
}

// A row of the server's match list.
struct MatchRow {
  int32_t CId;
  std::optional<int32_t> start;
  int32_t duration = 3600;
  int16_t multiplier = 2;
};

class MatchFixture : public ::testing::Test {
 protected:
  static constexpr const char* kUrl = "http://127.0.0.1/cfg/match.xml";

  MatchFixture()
      : folder(TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name())),
        t({st, view, notices, {net, tag}, clock, http, goods, folder, [this] {
             return nickname;
           }}) {
    clock.tickMs = 100000;
  }

  std::filesystem::path ConfigPath() const {
    return std::filesystem::path(folder) / "match" / "match.xml";
  }
  void WriteConfig(const std::string& bytes) {
    std::filesystem::create_directories(ConfigPath().parent_path());
    std::ofstream(ConfigPath(), std::ios::binary) << bytes;
  }

  void Announce(const std::string& address, const std::string& digest,
                std::optional<uint32_t> roomBase = std::nullopt) {
    t.OnConfigAnnouncement({digest, address, roomBase});
  }
  // The configuration file in place and announced: the tournament is open.
  void LoadConfig() {
    WriteConfig(kConfigXml);
    Announce(kUrl, Md5(kConfigXml));
    ASSERT_TRUE(st.MatchOpen);
  }

  using Row = MatchRow;
  void List(const std::vector<Row>& rows) {
    MatchList list{static_cast<uint8_t>(rows.size()), {}};
    for (const Row& r : rows) list.rows.push_back({r.CId, r.start, r.duration, r.multiplier});
    t.OnMatchList(list);
  }
  void OwnSignUps(const std::vector<OwnSignUp>& rows) { t.OnOwnSignUps({rows}); }

  // Open with the list ready: configuration, match list, own sign-ups.
  void Open(const std::vector<Row>& rows, const std::vector<OwnSignUp>& own = {}) {
    LoadConfig();
    List(rows);
    OwnSignUps(own);
    ASSERT_TRUE(st.MatchUIReady);
  }

  // The tournament panel open, showing display entry index in its detail view.
  void ShowPanel(int index) {
    view.listPanelVisible = true;
    ShowMatchDetail(t.context(), index);
  }

  MatchInstance& Match(int index) { return st.CurMatch.at(index - 1); }
  const MatchInstance& Shown(int index) const { return st.CurMatchShow.at(index - 1); }

  // The match ids of the requests queued since the last call, with their commands.
  std::vector<std::pair<int, int32_t>> Sent() { return TakeRequests(net); }

  std::string folder;
  State st;
  FakeMatchView view;
  Notices notices;
  session::State net;
  session::SessionTagBytes tag{0x12, 0x34};
  platform::FakeClock clock;
  platform::FakeHttp http;
  FakeGoods goods;
  std::string nickname = "小明";
  Tournament t;
};

}  // namespace tournament::testing
