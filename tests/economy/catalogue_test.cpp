// The goods catalogue read from GBK bytes and from the hall's folder, as one table of cases.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "economy/goods.h"
#include "tests/economy/hall_folder.h"
#include "uikit/gbk.h"

namespace economy {
namespace {

// One valid item that many cases reuse or alter. It has prices for sites 1 and 2 only, so reading
// it for site 3 must fail.
constexpr const char* kItem =
    R"(<i1 id="3" na="香烟" des="下注用" un="根" sid1="cigarette" qlt="1" exchange="0" )"
    R"(price1="200" price2="300"/>)";

// Wraps the items in a document with one quality. With empty `items` there is no item element at
// all, which is allowed. The header declares GBK, so callers pass the text through ToGbk before
// reading it.
std::string Catalogue(const std::string& items, const std::string& res = "http://h/pic/") {
  return R"(<?xml version="1.0" encoding="GBK"?><iteminfo><download res=")" + res +
         R"("/><quality n="1"><q1 id="1" color="255" des="普通"/></quality>)" + items +
         "</iteminfo>";
}

// `n` is the count the element declares, independent of how many children `body` holds:
// Items(kItem, 2) promises an i2 that is not there, and the whole catalogue is refused.
std::string Items(const std::string& body, int n) {
  return "<item n=\"" + std::to_string(n) + "\">" + body + "</item>";
}

// The picture folder holds every picture but "bad", which does not decode.
struct Pictures {
  // File names in the order the loader was asked for them, including those it then failed to
  // decode.
  std::vector<std::string> loaded;
  // The returned function captures `this`, so the Pictures object has to outlive every read that
  // uses it.
  GoodsPictureLoader loader() {
    return [this](int, const std::string& path) {
      loaded.push_back(path.substr(path.rfind('/') + 1));
      // The whole path is searched, not just the file name, so a test folder with "bad" in its own
      // name would make every picture fail.
      return path.find("bad") == std::string::npos;
    };
  }
};

struct Case {
  const char* name;
  std::string xml;  // UTF-8; read as its GBK bytes
  // Selects the price attribute: site 2 reads price2, so kItem costs 300 there and 200 at site 1.
  int16_t site;
  bool ok;
  // May be empty; the loop tests it before calling. It runs before the loop clears the state.
  std::function<void(const State&, const Pictures&)> check;
};

class CatalogueTest : public ::testing::Test {
 protected:
  // InitGoodsPic has to come first because it sets goodsPicFolder, where the files go. Their
  // content is a bare stub: whether a picture decodes is up to the Pictures loader. No file is
  // made for "gone", so that name stands for a missing picture.
  CatalogueTest() : folder(economy_test::ScratchFolder("catalogue")) {
    InitGoodsPic(st, folder, 1);
    for (const char* name : {"cigarette", "bad", "flower"}) {
      std::ofstream(st.goodsPicFolder + name + ".gif") << "GIF89a";
    }
  }
  std::string folder;
  State st;
};

TEST_F(CatalogueTest, ReadsOrRefusesTheCatalogue) {
  // Values picked for their edges: qlt 2.6 must round to 3, and price2 of 40000 does not fit a
  // signed 16-bit number.
  const std::string item2 =
      R"(<i2 id="8" na="鲜花" des="一束花" un="束" sid1="flower" qlt="2.6" exchange="1" )"
      R"(price1="100" price2="40000"/>)";
  const Case cases[] = {
      {"no item element: no goods, no downloads", Catalogue(""), 1, true,
       [](const State& s, const Pictures&) {
         EXPECT_EQ(s.AllGoodsNum(), 0);
         EXPECT_TRUE(s.picJobs.empty());
         EXPECT_EQ(s.goodsQualities.size(), 1u);
       }},
      {"Chinese names from GBK, the site's price, qlt rounded", Catalogue(Items(kItem + item2, 2)),
       2, true,
       [](const State& s, const Pictures& p) {
         ASSERT_EQ(s.AllGoodsNum(), 2);
         EXPECT_EQ(s.AllGoods[0].na, "香烟");
         EXPECT_EQ(s.AllGoods[0].un, "根");
         EXPECT_EQ(s.AllGoods[0].price, 300);
         EXPECT_EQ(s.AllGoods[1].price, 40000);  // prices are 32-bit
         EXPECT_EQ(s.AllGoods[1].qlt, 3);
         EXPECT_EQ(s.AllGoods[1].exchange, 1);
         EXPECT_EQ(s.AllGoods[0].ext, ".gif");
         EXPECT_TRUE(s.AllGoods[0].loaded && s.AllGoods[1].loaded);
         EXPECT_EQ(p.loaded, (std::vector<std::string>{"cigarette.gif", "flower.gif"}));
         EXPECT_EQ(GetGoodsPrice(s, 3), 300);
         EXPECT_EQ(s.goodsQualities[0].des, "普通");
       }},
      {"duplicate ids: look-ups find the first",
       Catalogue(Items(std::string(kItem) +
                           R"(<i2 id="3" na="二" des="" un="" sid1="flower" qlt="1" exchange="0" )"
                           R"(price1="999"/>)",
                       2)),
       1, true,
       [](const State& s, const Pictures&) {
         // Indexes start at 1, so the first item is 1 and 0 is left to mean "not found".
         EXPECT_EQ(FindGoodsIndex(s, 3), 1);
         EXPECT_EQ(GetGoodsPrice(s, 3), 200);
         EXPECT_EQ(GetGoodsPrice(s, 5), 0);
       }},
      {"missing and undecodable pictures are queued, an empty sid1 never fetched",
       Catalogue(Items(
           R"(<i1 id="1" na="a" des="" un="" sid1="bad" qlt="1" exchange="0" price1="1"/>)"
           R"(<i2 id="2" na="b" des="" un="" sid1="gone" qlt="1" exchange="0" price1="1"/>)"
           R"(<i3 id="5" na="c" des="" un="" sid1="" qlt="1" exchange="0" price1="1"/>)",
           3)),
       1, true,
       [](const State& s, const Pictures& p) {
         // Only "bad" reaches the loader: "gone" has no file on disk and the third item has no
         // name to look for.
         EXPECT_EQ(p.loaded, std::vector<std::string>{"bad.gif"});
         // The item with the empty sid1 does get a job; it is NextGoodsPicJob that passes over it.
         ASSERT_EQ(s.picJobs.size(), 3u);
         EXPECT_EQ(s.picJobs[0].url, "http://h/pic/bad.gif");
         EXPECT_EQ(s.picJobs[1].goodsId, 2);
         EXPECT_EQ(s.picJobs[1].goodsIndex, 2);
         EXPECT_FALSE(s.AllGoods[0].loaded);
         // The check receives a const State, while NextGoodsPicJob changes the one it is given.
         State copy = s;
         ASSERT_TRUE(NextGoodsPicJob(copy));
         EXPECT_EQ(copy.curPicJob.sid, "bad");
         // With both fetchable jobs done, only the one with the empty sid1 remains, so the next
         // call must find nothing.
         copy.picJobs[0].done = copy.picJobs[1].done = true;
         EXPECT_FALSE(NextGoodsPicJob(copy));  // the empty sid1 is never taken
         EXPECT_EQ(copy.picJobCount, 0);
       }},
      {"a picture name that is not a plain file name is neither read nor fetched",
       Catalogue(Items(
           R"(<i1 id="1" na="a" des="" un="" sid1="../cigarette" qlt="1" exchange="0" price1="1"/>)"
           R"(<i2 id="2" na="b" des="" un="" sid1="x/y" qlt="1" exchange="0" price1="1"/>)",
           2)),
       1, true,
       [](const State& s, const Pictures& p) {
         EXPECT_TRUE(p.loaded.empty());
         EXPECT_TRUE(s.picJobs.empty());
       }},
      {"pictures come only from a web address",
       Catalogue(Items(R"(<i1 id="1" na="a" des="" un="" sid1="gone" qlt="1" exchange="0" )"
                       R"(price1="1"/>)",
                       1),
                 "file:///etc/"),
       1, true, [](const State& s, const Pictures&) { EXPECT_TRUE(s.picJobs.empty()); }},
      {"a missing quality child stays empty",
       R"(<c><download res="http://h/"/><quality n="2"><q2 id="7" color="1" des="x"/></quality></c>)",
       1, true,
       [](const State& s, const Pictures&) {
         // Unlike items, a missing quality is tolerated: n="2" with only q2 gives two entries, the
         // first left at its default id of 0.
         ASSERT_EQ(s.goodsQualities.size(), 2u);
         EXPECT_EQ(s.goodsQualities[0].id, 0);
         EXPECT_EQ(s.goodsQualities[1].id, 7);
       }},
      {"a picture address of spaces only", Catalogue(Items(kItem, 1), "   "), 1, false, {}},
      {"no download element", R"(<c><item n="0"/></c>)", 1, false, {}},
      {"a download element without res", R"(<c><download/></c>)", 1, false, {}},
      {"not XML", "iteminfo", 1, false, {}},
      {"no document element", R"(<?xml version="1.0"?>)", 1, false, {}},
      {"an item element without n", Catalogue("<item/>"), 1, false, {}},
      {"a missing child", Catalogue(Items(kItem, 2)), 1, false, {}},
      {"i01 is not i1",
       Catalogue(Items(R"(<i01 id="1" na="" des="" un="" sid1="a" qlt="1" exchange="0" )"
                       R"(price1="1"/>)",
                       1)),
       1, false, {}},
      {"of two children of one name the first counts",
       Catalogue(Items(std::string(kItem) +
                           R"(<i1 id="9" na="" des="" un="" sid1="a" qlt="1" exchange="0" )"
                           R"(price1="1"/>)",
                       1)),
       1, true, [](const State& s, const Pictures&) { EXPECT_EQ(s.AllGoods[0].id, 3); }},
      {"no price for this site", Catalogue(Items(kItem, 1)), 3, false, {}},
      {"a quality id that is not a number",
       Catalogue(Items(R"(<i1 id="1" na="" des="" un="" sid1="a" qlt="x" exchange="0" )"
                       R"(price1="1"/>)",
                       1)),
       1, false, {}},
      {"a price beyond 32 bits",
       Catalogue(Items(R"(<i1 id="1" na="" des="" un="" sid1="a" qlt="1" exchange="0" )"
                       R"(price1="3000000000"/>)",
                       1)),
       1, false, {}},
      {"a quality without n", R"(<c><download res="http://h/"/><quality/></c>)", 1, false, {}},
      {"a quality child without des",
       R"(<c><download res="http://h/"/><quality n="1"><q1 id="1" color="1"/></quality></c>)", 1,
       false, {}},
  };
  // All cases share one State, so each read must replace what the previous case left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pictures pictures;
    EXPECT_EQ(ReadGoodsCatalogue(st, uikit::ToGbk(c.xml), c.site, pictures.loader()), c.ok);
    if (c.check) c.check(st, pictures);
    // A refusal must also drop goods read earlier: "no price for this site" follows a case that
    // left one item, and the count must still be 0.
    if (!c.ok) {
      EXPECT_EQ(st.AllGoodsNum(), 0);
      EXPECT_TRUE(st.picJobs.empty());
    }
    // Jobs and the picture address are cleared by hand so that no case can pass or fail on those
    // of the one before.
    st.picJobs.clear();
    st.picJobCount = 0;
    st.goodsPicUrl.clear();
  }
}

// Pictures are fetched only from addresses the downloads can request; the catalogue still reads.
TEST_F(CatalogueTest, PicturesComeOnlyFromAddressesTheDownloadsCanRequest) {
  // Its picture is not on disk, so a usable address would queue a job; an empty queue is therefore
  // due to the address.
  const std::string gone =
      Items(R"(<i1 id="1" na="a" des="" un="" sid1="gone" qlt="1" exchange="0" price1="1"/>)", 1);
  // In turn: a port above 65535, a port with a letter, a space in the host, a percent sign without
  // hex digits, an unclosed IPv6 bracket, and a host that begins and ends with a hyphen.
  for (const char* res : {"http://h:99999/", "http://h:80x/", "http://a b/", "http://h%/",
                          "http://[::1/", "http://-h-/"}) {
    st.picJobs.clear();
    Pictures pictures;
    // A bad address still lets the catalogue read, whereas one made of spaces only refuses it.
    ASSERT_TRUE(ReadGoodsCatalogue(st, uikit::ToGbk(Catalogue(gone, res)), 1, pictures.loader()))
        << res;
    EXPECT_TRUE(st.picJobs.empty()) << res;
  }
  // The counter-check: the same item with a valid port does queue its job.
  st.picJobs.clear();
  Pictures pictures;
  ASSERT_TRUE(ReadGoodsCatalogue(st, uikit::ToGbk(Catalogue(gone, "http://h:8080/")), 1,
                                 pictures.loader()));
  ASSERT_EQ(st.picJobs.size(), 1u);
  EXPECT_EQ(st.picJobs[0].url, "http://h:8080/gone.gif");
}

// Items are found by name, whatever their order; every look-up stays inside the catalogue at the
// largest count the 16-bit index holds, which the reader takes, and a larger count is refused.
TEST_F(CatalogueTest, TheLargestCatalogueReadsAndLooksUpSafely) {
  constexpr int kLargest = 32767;  // the 16-bit index
  std::string body;
  // Written from last to first, so an item's position in the file never stands in for the number
  // in its name.
  for (int k = kLargest; k >= 1; --k) {
    // Item k has id 100 + k and price k: id 101 costs 1, and id 32867 sits at index 32767. No id
    // is below 101, so 7 is surely absent.
    body += "<i" + std::to_string(k) + " id=\"" + std::to_string(100 + k) +
            R"(" na="n" des="" un="" sid1="cigarette" qlt="1" exchange="0" price1=")" +
            std::to_string(k) + "\"/>";
  }
  Pictures pictures;
  ASSERT_TRUE(ReadGoodsCatalogue(st, uikit::ToGbk(Catalogue(Items(body, kLargest))), 1,
                                 pictures.loader()));
  EXPECT_EQ(st.AllGoodsNum(), kLargest);
  EXPECT_EQ(FindGoodsIndex(st, 100 + kLargest), kLargest);
  EXPECT_EQ(GetGoodsPrice(st, 101), 1);
  // An absent id makes the look-up pass every entry, up to the last value a signed 16-bit index
  // can hold, and it must still end.
  EXPECT_EQ(FindGoodsIndex(st, 7), 0);
  EXPECT_EQ(FindGoods(st, 7), nullptr);
  // The children stay the same; only the declared count goes past the bound.
  for (const int n : {kLargest + 1, 99999}) {
    EXPECT_FALSE(
        ReadGoodsCatalogue(st, uikit::ToGbk(Catalogue(Items(body, n))), 1, pictures.loader()))
        << n;
    EXPECT_EQ(FindGoodsIndex(st, 7), 0) << n;
  }
}

TEST_F(CatalogueTest, EveryAttributeOfAnItemIsNeeded) {
  for (const char* attribute : {"id", "na", "des", "un", "sid1", "qlt", "exchange", "price1"}) {
    std::string item = kItem;
    // Turns ` id="3"` into ` xid="3"`. The leading space and the "=" make the search match a whole
    // attribute name, so "id" cannot hit "sid1". For price1, the price2 that remains must not
    // serve in its place.
    item.insert(item.find(std::string(" ") + attribute + "=") + 1, "x");  // renamed away
    Pictures pictures;
    EXPECT_FALSE(ReadGoodsCatalogue(st, uikit::ToGbk(Catalogue(Items(item, 1))), 1,
                                    pictures.loader()))
        << attribute;
  }
}

TEST_F(CatalogueTest, TheHallsFolderGivesPathsAndTheFile) {
  EXPECT_EQ(st.goodsPicFolder, folder + "/res/");
  EXPECT_EQ(st.goodsXmlPath, folder + "/site1/iteminfo.xml");
  Pictures pictures;
  // The failed read must leave the State usable, as the same one reads the file successfully
  // below.
  EXPECT_FALSE(GetAllGoods(st, 1, pictures.loader()));  // no file
  std::filesystem::create_directories(folder + "/site1");
  // Binary mode keeps the GBK bytes exactly as converted.
  std::ofstream(st.goodsXmlPath, std::ios::binary) << uikit::ToGbk(Catalogue(Items(kItem, 1)));
  ASSERT_TRUE(GetAllGoods(st, 1, pictures.loader()));
  EXPECT_EQ(st.AllGoods[0].na, "香烟");
}

TEST(Catalogue, TheLocalHallFolderReads) {
  State st;
  InitGoodsPic(st, economy_test::HallFolder(), 1);
  std::set<std::string> loaded;
  // Accepts every picture without decoding it; only the paths asked for matter here.
  ASSERT_TRUE(GetAllGoods(st, 1, [&](int, const std::string& path) {
    loaded.insert(path);
    return true;
  }));
  EXPECT_EQ(GetGoodsPrice(st, kCigaretteId), 200);
  EXPECT_EQ(FindGoods(st, kCertificateId)->na, "参赛证");
  // A set drops repeats, so equal sizes mean that every item's picture was found on disk and no
  // two items share one.
  EXPECT_EQ(loaded.size(), static_cast<size_t>(st.AllGoodsNum()));
  EXPECT_TRUE(st.picJobs.empty());
}

// A single dot is fine, but two in a row are refused even inside a name, as in "a..b", and so are
// both kinds of slash.
TEST(Catalogue, PlainFileNames) {
  for (const char* name : {"a", "cig_1", "x.y"}) EXPECT_TRUE(IsPlainFileName(name)) << name;
  for (const char* name : {"", "..", "a/b", "a\\b", "../a", "a..b"}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
}

}  // namespace
}  // namespace economy
