// The goods window's pages and arrows, the exchange shop's pages, and the operator's links with
// their settings file.
#include <gtest/gtest.h>

#include <fstream>

#include "economy/exchange_catalogue.h"
#include "economy/goods_pages.h"
#include "economy/links.h"
#include "tests/economy/hall_folder.h"
#include "uikit/md5.h"

namespace economy {
namespace {

// The page asked for is held between 1 and the number of pages, with one exception: an empty bag
// has 0 pages, yet the page stays 1.
TEST(GoodsPages, TwelveStacksAPageAndTheLastPageThatHasStacks) {
  struct Case {
    size_t stacks;
    int16_t asked;
    // In the order page, pages, first, count. The first is a zero-based stack index: 13 stacks at
    // page 2 give first 12 and count 1.
    GoodsPage want;
  };
  const Case cases[] = {
      {0, 1, {1, 0, 0, 0}},     // an empty bag: cleared
      {0, 3, {1, 0, 0, 0}},     // lowered to 1, still cleared
      {13, 1, {1, 2, 0, 12}},   // 1/2
      {13, 2, {2, 2, 12, 1}},   // 2/2: stack 13 alone
      {12, 2, {1, 1, 0, 12}},   // the bag shrank below page 2
      {25, 9, {3, 3, 24, 1}},   // far past the end: the last page
      {5, 0, {1, 1, 0, 5}},     // below 1 counts as 1
      {24, 2, {2, 2, 12, 12}},  // a full last page
  };
  for (const Case& c : cases) {
    const GoodsPage got = DecideGoodsPage(c.stacks, c.asked);
    SCOPED_TRACE(std::to_string(c.stacks) + " stacks, page " + std::to_string(c.asked));
    EXPECT_EQ(got.page, c.want.page);
    EXPECT_EQ(got.pages, c.want.pages);
    EXPECT_EQ(got.first, c.want.first);
    EXPECT_EQ(got.count, c.want.count);
  }
}

// The current page and the total are read back from the label's text, so anything but two plain
// numbers around one slash moves nowhere.
TEST(GoodsPages, ArrowsGoOnlyWhereThereIsAPage) {
  struct Case {
    const char* label;
    // 0 goes back a page and 1 goes forward: from "2/2", arrow 0 gives 1 and arrow 1 gives
    // nothing.
    int arrow;
    std::optional<int16_t> want;
  };
  const Case cases[] = {
      {"1/2", 1, 2},
      {"2/2", 1, std::nullopt},
      {"2/2", 0, 1},
      {"1/2", 0, std::nullopt},
      {"3/2", 1, std::nullopt},  // past the total
      {"", 1, std::nullopt},
      {"1/", 1, std::nullopt},
      {"1/2/3", 1, std::nullopt},
      {"a/2", 1, std::nullopt},
      {"1 /2", 1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PageAfterArrow(c.label, c.arrow), c.want) << c.label << " arrow " << c.arrow;
  }
}

TEST(ExchangeCatalogue, TwentyPrizesEightAPage) {
  EXPECT_EQ(ExchangePageCount(), 3);
  const auto& items = ExchangeCatalogue();
  EXPECT_EQ(items[0].lines[0], "手机话费-10元");
  EXPECT_EQ(items[19].lines[0], "高速优盘");
  // Picture ids follow the order of the entries, from 1072 to 1091, so moving an entry without its
  // picture fails here.
  for (int i = 0; i < kExchangeItems; ++i) {
    EXPECT_EQ(items[static_cast<size_t>(i)].picId, 1072 + i);
    // Entry 1 has two detail lines, every other entry one.
    EXPECT_EQ(items[static_cast<size_t>(i)].lines.size(), i == 1 ? 3u : 2u) << i;
  }
  // The name in lines[0] is left out; each detail line after it ends in a newline, the last one
  // too.
  EXPECT_EQ(ExchangeDetailText(items[1]), "翡翠200个\n1张手机充值卡10元\n");
  EXPECT_EQ(ExchangeDetailText(items[18]), "翡翠118000个\n");
  // Page 3 starts at 2 * 8 = 16 and holds the remaining 4 of 20. Page 4 would start at 24, past
  // the end, so its count is 0; page 0 is empty too, with no negative start.
  const std::pair<int16_t, ExchangeSlice> pages[] = {
      {1, {0, 8}}, {2, {8, 8}}, {3, {16, 4}}, {4, {24, 0}}, {0, {0, 0}}};
  for (const auto& [page, want] : pages) {
    const ExchangeSlice got = ExchangePageEntries(page);
    EXPECT_EQ(got.first, want.first) << page;
    EXPECT_EQ(got.count, want.count) << page;
  }
}

// The members are filled by position, so a change to their order in OperatorLinks must be followed
// here.
OperatorLinks Links(std::string site, std::string salt = "Ab3$9xQz") {
  return {std::move(site), std::move(salt), "/netpay/netpaylog.php", "/pay"};
}

TEST(OperatorLinks, PagesOpenOnlyOnAnHttpsSite) {
  struct Case {
    const char* site;
    const char* path;
    std::optional<std::string> want;
  };
  // The scheme matches in either case and the site is kept as written. Site and path are simply
  // joined, hence the leading slash: without it the host would become op.exampleevil.example.
  const Case cases[] = {
      {"https://op.example", "/duihuan", "https://op.example/duihuan"},
      {"HTTPS://op.example:8443", "/pay", "HTTPS://op.example:8443/pay"},
      {"", "/duihuan", std::nullopt},                   // not configured
      {"http://op.example", "/duihuan", std::nullopt},  // not https
      {"https://", "/duihuan", std::nullopt},           // no host
      {"op.example", "/duihuan", std::nullopt},         // not absolute
      {"javascript:alert(1)", "/x", std::nullopt},
      {"https://op.example/?a=", "/x", std::nullopt},  // a query would swallow the path
      {"https://op example", "/x", std::nullopt},
      {"https://op.example", "", std::nullopt},                // no path configured
      {"https://op.example", "evil.example/x", std::nullopt},  // would change the host
      {"https://op.example", "/a b", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OperatorPage(Links(c.site), c.path), c.want) << c.site << " " << c.path;
  }
}

// The digest covers user, key and salt as they are, while the query carries them percent-encoded.
// A bare & in the key would otherwise end the z value early.
TEST(OperatorLinks, TheRechargeLinkIsEncodedAndSignedOverTheRawValues) {
  const OperatorLinks links = Links("https://op.example");
  const std::string user = "player1", key = "k3y+/=&z";
  const std::optional<std::string> link = RechargeLink(links, user, key);
  // Stops the test here, since the lines below dereference the optional.
  ASSERT_TRUE(link);
  EXPECT_EQ(*link, "https://op.example/chongzhi/member.php?l=player1&z=k3y%2B%2F%3D%26z&m=" +
                       uikit::Md5OfString(user + key + links.rechargeSalt));
  // Past the 3 characters of "&m=" only the 32 hex digits of the MD5 remain.
  EXPECT_EQ(link->size() - link->rfind("&m=") - 3, 32u);
  // A name in GBK goes as its GBK bytes.
  EXPECT_EQ(RechargeLink(links, "玩家", "k")->substr(0, 58),
            "https://op.example/chongzhi/member.php?l=%CD%E6%BC%D2&z=k&");

  EXPECT_FALSE(RechargeLink(links, "", key));
  EXPECT_FALSE(RechargeLink(links, "   ", key));  // spaces count as empty
  EXPECT_FALSE(RechargeLink(Links("http://op.example"), user, key));
  EXPECT_FALSE(RechargeLink(Links("https://op.example", ""), user, key));  // no salt
  EXPECT_EQ(PercentEncode("aZ09-._~ %\n"), "aZ09-._~%20%25%0A");
}

TEST(OperatorLinks, TheSettingsFileBesideTheProgram) {
  // The folder is emptied first, so no settings file from an earlier run can spoil the no-file
  // case.
  const std::string folder = economy_test::ScratchFolder("operator_settings");
  const std::string path = folder + "/" + kOperatorSettingsFile;
  const OperatorLinks none = ReadOperatorLinks(path);  // no file: nothing configured
  EXPECT_TRUE(none.operatorSite.empty() && none.rechargeSalt.empty() && none.payLogPath.empty() &&
              none.onlinePayPath.empty());
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // read. The key's case, the spaces around = and the carriage returns must not reach the values;
  // onlinePayPath is left out and reads as empty.
  std::ofstream(path)
      << "[Operator]\r\nOPERATORSITE = https://op.example\r\nrechargeSalt=Ab3$9xQz\r\n"
         "payLogPath=/log\r\n";
  const OperatorLinks read = ReadOperatorLinks(path);
  EXPECT_EQ(read.operatorSite, "https://op.example");
  EXPECT_EQ(read.rechargeSalt, "Ab3$9xQz");
  EXPECT_EQ(read.payLogPath, "/log");
  EXPECT_EQ(read.onlinePayPath, "");
}

}  // namespace
}  // namespace economy
