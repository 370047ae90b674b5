/*
 * Reads the goods catalogue from XML into State and answers look-ups on it. InitGoodsPic sets the
 * paths and empties the queue, so it has to run before GetAllGoods, which reads the file and
 * passes its bytes on to be converted and parsed. An item's picture is loaded from disk at once or
 * becomes a job in picJobs, and NextGoodsPicJob later hands the jobs out one by one. Goods and job
 * numbers count from 1, with 0 for none, while the vectors count from 0.
 */
#include "economy/goods.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <optional>
#include <pugixml.hpp>

#include "platform/web_address.h"
#include "uikit/file_bytes.h"
#include "uikit/gbk.h"
#include "uikit/text_utils.h"

namespace economy {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPictureExt = ".gif";
static_assert(kMaxGoods == std::numeric_limits<int16_t>::max(), "the count is read as 16-bit");

// Strips spaces only, not tabs or line breaks. Text made of spaces alone becomes empty, which
// ReadDocument then refuses as a picture address.
std::string Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// Reading stops at the first missing piece: every reader gives nullopt then.
std::optional<std::string> Text(pugi::xml_node node, const char* name) {
  const pugi::xml_attribute a = node.attribute(name);
  // Only a missing attribute gives nullopt; one that is present but empty passes as an empty
  // string.
  if (!a) return std::nullopt;
  return std::string(a.value());
}

template <typename Int>
std::optional<Int> Number(pugi::xml_node node, const char* name) {
  const std::optional<std::string> text = Text(node, name);
  if (!text) return std::nullopt;
  return uikit::Whole<Int>(uikit::LeadingNumber(*text));
}

// The quality id: the whole text must be a number.
std::optional<int16_t> Quality(pugi::xml_node node) {
  const std::optional<std::string> text = Text(node, "qlt");
  if (!text || !uikit::IsNumeric(*text)) return std::nullopt;
  return uikit::Whole<int16_t>(uikit::LeadingNumber(*text));
}

// The children named prefix + k for k = 1..n (k decimal, no leading zero), the first of each
// name, found in one walk over the children: looking each up by name would walk them once per k.
std::vector<pugi::xml_node> NumberedChildren(pugi::xml_node parent, char prefix, size_t n) {
  std::vector<pugi::xml_node> out(n);
  for (const pugi::xml_node child : parent.children()) {
    const std::string_view name = child.name();
    // A leading zero is refused because from_chars would read "i01" as 1, and it could then take
    // the place of "i1".
    if (name.size() < 2 || name[0] != prefix || name[1] == '0') continue;
    size_t k = 0;
    const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), k);
    // The digits must fill the rest of the name: "i5x" stops early and is skipped, as is a number
    // too large for size_t or above n.
    if (ec != std::errc() || end != name.data() + name.size() || k < 1 || k > n) continue;
    if (!out[k - 1]) out[k - 1] = child;
  }
  return out;
}

bool ReadQualities(pugi::xml_node quality, State& st) {
  const auto n = Number<int16_t>(quality, "n");
  if (!n) return false;
  // A negative count is taken as 0. Sizing the list first keeps quality k at place k - 1 even when
  // others are missing.
  st.goodsQualities.assign(static_cast<size_t>(std::max<int16_t>(*n, 0)), {});
  const std::vector<pugi::xml_node> children =
      NumberedChildren(quality, 'q', st.goodsQualities.size());
  for (size_t k = 1; k <= st.goodsQualities.size(); ++k) {
    const pugi::xml_node q = children[k - 1];
    if (!q) continue;  // a missing quality stays empty
    const auto id = Number<int32_t>(q, "id");
    const auto color = Number<int32_t>(q, "color");
    const auto des = Text(q, "des");
    // A quality that is present but incomplete fails the whole catalogue, unlike one that is
    // absent.
    if (!id || !color || !des) return false;
    st.goodsQualities[k - 1] = {*id, *color, *des};
  }
  return true;
}

bool ReadItem(pugi::xml_node item, const std::string& priceName, GoodsInfo& out) {
  const auto id = Number<int32_t>(item, "id");
  auto na = Text(item, "na"), des = Text(item, "des"), un = Text(item, "un");
  auto sid = Text(item, "sid1");
  const auto qlt = Quality(item);
  const auto exchange = Number<int16_t>(item, "exchange");
  const auto price = Number<int32_t>(item, priceName.c_str());
  // Everything is checked before out is written, so a failed item leaves it untouched.
  if (!id || !na || !des || !un || !sid || !qlt || !exchange || !price) return false;
  // The values are matched to the fields of GoodsInfo by position, so a change in their order
  // there must be followed here.
  out = {*id, std::move(*na), std::move(*des), std::move(*sid), kPictureExt, *price,
         std::move(*un), *qlt, *exchange, false};
  return true;
}

// The picture of entry k from the hall's folder, or a download job when it is not there or
// does not decode. Only a plain file name is read, and only a web address is fetched from.
void FindPicture(State& st, int k, const GoodsPictureLoader& loadPicture) {
  GoodsInfo& goods = st.AllGoods[static_cast<size_t>(k - 1)];
  // A name that is not plain gets neither a load nor a job. An empty one passes this test, but
  // NextGoodsPicJob skips the job it may leave.
  if (!goods.sid.empty() && !IsPlainFileName(goods.sid)) return;
  const std::string path = st.goodsPicFolder + goods.sid + goods.ext;
  std::error_code ec;
  if (!goods.sid.empty() && fs::is_regular_file(path, ec) && loadPicture(k, path)) {
    goods.loaded = true;
    return;
  }
  std::string url = st.goodsPicUrl + goods.sid + goods.ext;
  if (!platform::IsWebAddress(url)) return;
  // The job carries k, so that the finished download can find its catalogue entry again.
  st.picJobs.push_back({goods.id, std::move(url), goods.sid, goods.ext, false,
                        static_cast<int16_t>(k)});
  // An entry adds at most one job, so starting from an empty queue the count stays within 16 bits.
  st.picJobCount = static_cast<int16_t>(st.picJobs.size());
}

bool ReadDocument(const pugi::xml_document& doc, State& st, int16_t siteNo,
                  const GoodsPictureLoader& loadPicture) {
  const pugi::xml_node root = doc.document_element();
  if (!root) return false;
  if (const pugi::xml_node download = root.child("download")) {
    const std::optional<std::string> res = Text(download, "res");
    if (!res) return false;
    st.goodsPicUrl = Trim(*res);
  }
  // The download element may be absent as long as State already holds an address; only an empty
  // one fails.
  if (st.goodsPicUrl.empty()) return false;
  if (const pugi::xml_node quality = root.child("quality")) {
    if (!ReadQualities(quality, st)) return false;
  }
  const pugi::xml_node items = root.child("item");
  if (!items) return true;  // a catalogue without goods
  const auto n = Number<int16_t>(items, "n");
  if (!n) return false;  // also a count beyond kMaxGoods, which no 16-bit number holds
  // The price attribute is named after the site: site 5 reads "price5", and an item without it
  // fails the read.
  const std::string priceName = "price" + std::to_string(siteNo);
  // The list gets its full size before the loop, so entry numbers passed to the loader and stored
  // in jobs already match their final places.
  st.AllGoods.assign(static_cast<size_t>(std::max<int16_t>(*n, 0)), {});
  const std::vector<pugi::xml_node> children = NumberedChildren(items, 'i', st.AllGoods.size());
  for (int k = 1; k <= st.AllGoodsNum(); ++k) {
    const pugi::xml_node item = children[static_cast<size_t>(k - 1)];
    // A gap in the numbering fails the read here, while the qualities allow one.
    if (!item || !ReadItem(item, priceName, st.AllGoods[static_cast<size_t>(k - 1)])) return false;
    FindPicture(st, k, loadPicture);
  }
  return true;
}

}  // namespace

// Any pair of dots is refused, so "a..b" fails too. A NUL is refused because system calls would
// end the path there.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

void InitGoodsPic(State& st, const std::string& hallFolder, int16_t siteNo) {
  const fs::path hall(hallFolder);
  // The slash is added because file names are later appended as plain text.
  st.goodsPicFolder = (hall / "res").string() + "/";
  std::error_code ec;
  // The error code form does not throw and its result is ignored, so start-up goes on even without
  // the folder.
  fs::create_directories(st.goodsPicFolder, ec);
  st.goodsXmlPath = (hall / ("site" + std::to_string(siteNo)) / "iteminfo.xml").string();
  st.curPicJob = {};
  st.curPicJobIndex = 0;
  st.picJobs.clear();
  st.picJobCount = 0;
  st.picDownloadState = 0;
}

bool ReadGoodsCatalogue(State& st, std::string_view gbkBytes, int16_t siteNo,
                        const GoodsPictureLoader& loadPicture) {
  st.AllGoods.clear();
  const std::string utf8 = uikit::FromGbk(gbkBytes);
  pugi::xml_document doc;
  // The encoding is given outright because the text has already been converted to UTF-8.
  // ReadDocument runs only if the XML parsed.
  const bool ok = doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default,
                                  pugi::encoding_utf8) &&
                  ReadDocument(doc, st, siteNo, loadPicture);
  if (!ok) {
    // A late failure, say at item 5, leaves earlier items filled and perhaps queued; goods and
    // jobs are dropped together so that no job points at a missing entry.
    st.AllGoods.clear();
    st.picJobs.clear();
    st.picJobCount = 0;
  }
  return ok;
}

bool GetAllGoods(State& st, int16_t siteNo, const GoodsPictureLoader& loadPicture) {
  st.AllGoods.clear();
  const std::optional<std::string> bytes = uikit::ReadFileBytes(st.goodsXmlPath);
  return bytes && ReadGoodsCatalogue(st, *bytes, siteNo, loadPicture);
}

// Scans from the front each time and passes over jobs that are done or lack a name or extension.
// The chosen job is copied, and its number is kept so the original can be marked done.
bool NextGoodsPicJob(State& st) {
  if (st.picJobCount == 0) return false;
  st.picDownloadState = 0;
  st.curPicJob = {};
  st.curPicJobIndex = 0;
  for (size_t k = 1; k <= st.picJobs.size(); ++k) {
    const PicJob& job = st.picJobs[k - 1];
    if (!job.sid.empty() && !job.done && !job.ext.empty()) {
      st.curPicJob = job;
      st.curPicJobIndex = static_cast<int16_t>(k);
      return true;
    }
  }
  // Until this point the count stays at the queue's full size however many jobs are done, so it
  // tells whether work may remain, not how much.
  st.picJobCount = 0;
  return false;
}

int16_t FindGoodsIndex(const State& st, int32_t id) {
  for (size_t i = 0; i < st.AllGoods.size(); ++i) {
    // The cast fits, as a catalogue read holds at most 32767 goods.
    if (st.AllGoods[i].id == id) return static_cast<int16_t>(i + 1);
  }
  return 0;
}

// The pointer leads into AllGoods and is invalid once the catalogue is read again.
const GoodsInfo* FindGoods(const State& st, int32_t id) {
  const int16_t i = FindGoodsIndex(st, id);
  return i > 0 ? &st.AllGoods[static_cast<size_t>(i - 1)] : nullptr;
}

// A result of 0 can also be the price of a listed entry; use FindGoods to tell the two apart.
int32_t GetGoodsPrice(const State& st, int32_t id) {
  const GoodsInfo* goods = FindGoods(st, id);
  return goods ? goods->price : 0;
}

int32_t GetMyGoodsCount(const State& st, int32_t id) {
  for (const PropsEntry& e : st.propsBag) {
    if (e.itemId == id) return e.quantity;
  }
  return 0;
}

}  // namespace economy
