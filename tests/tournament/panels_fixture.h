#pragma once
// The tournament on its real windows: a table window on the fake clock with the tournament's
// buttons and panels bound to a tournament on fakes (notices, send queue, downloads, goods).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "table/main_form.h"
#include "table/window_layout.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_http.h"
#include "tests/tournament/match_fixture.h"
#include "tournament/match_panels.h"
#include "uikit/pictures.h"

namespace tournament::testing {

class PanelsFixture : public ::testing::Test {
 protected:
  static constexpr const char* kUrl = "http://127.0.0.1/cfg/match.xml";

  PanelsFixture()
      : folder(TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name())),
        form(clock, table, cards, picIds),
        panels(form, st),
        t({st, panels, notices, {net, tag}, clock, http, goods, folder, [this] {
             return nickname;
           }}) {
    clock.tickMs = 100000;
    panels.Bind(t);
  }

  // The table window sized for a screen of w x h pixels and shown.
  void ShowTable(int w = 1024, int h = 768) {
    form.ApplyWindowLayout(table::LayoutForScreen(w, h));
    form.Show();
    QCoreApplication::processEvents();
  }

  // The configuration in place and announced, the match list and the own sign-ups: the list
  // is ready and the tournament button shows.
  void Open(const std::vector<MatchRow>& rows, const std::vector<OwnSignUp>& own = {}) {
    const std::filesystem::path path = std::filesystem::path(folder) / "match" / "match.xml";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << kConfigXml;
    t.OnConfigAnnouncement({Md5(kConfigXml), kUrl, std::nullopt});
    MatchList list{static_cast<uint8_t>(rows.size()), {}};
    for (const MatchRow& r : rows) {
      list.rows.push_back({r.CId, r.start, r.duration, r.multiplier});
    }
    t.OnMatchList(list);
    t.OnOwnSignUps({own});
    ASSERT_TRUE(st.MatchUIReady);
  }
  // n matches of type 101, an hour apart from 08:00.
  void OpenWith(int n) {
    std::vector<MatchRow> rows;
    for (int i = 0; i < n; ++i) rows.push_back({101, At(8 + i, 0, 0)});
    Open(rows);
  }
  // The session of match 101 at 20:00 running with the player in it, ranked with n rows named
  // p<rank> scoring 1000 - rank.
  void OpenRanked(int n) {
    Open({{101, At(20, 0, 0)}}, {{101, At(20, 0, 0), 2}});
    for (int first = 1; first <= n; first += 6) {
      RankingPage page{101, At(20, 0, 0), static_cast<uint16_t>(first), {}};
      for (int r = first; r < first + 6 && r <= n; ++r) {
        page.rows.push_back({"p" + std::to_string(r), 1000 - r});
      }
      t.OnRankingPage(page);
    }
  }

  // Whether an image shows the numbered picture.
  static bool Shows(const platform::Image& image, int number) {
    const QImage want = uikit::GetGifResPicture(number, "GIF");
    return !want.isNull() && image.GetPicture().convertToFormat(QImage::Format_ARGB32) ==
                                 want.convertToFormat(QImage::Format_ARGB32);
  }

  // The requests queued since the last call: command and match id.
  std::vector<std::pair<int, int32_t>> Sent() { return TakeRequests(net); }

  std::string folder;
  platform::FakeClock clock;
  table::State table;
  cards::State cards;
  uikit::PicIds picIds;
  table::MainForm form;
  State st;
  MatchPanels panels;
  Notices notices;
  session::State net;
  session::SessionTagBytes tag{0x12, 0x34};
  platform::FakeHttp http;
  FakeGoods goods;
  std::string nickname = "小明";
  Tournament t;
};

}  // namespace tournament::testing
