#pragma once
// The goods catalogue: iteminfo.xml in the hall's folder for this site, read once at start-up
// (GBK, through pugixml), with the goods pictures of the hall's res folder; a picture that is
// missing there goes into the download queue. Look-ups by id take the first entry with that id.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "economy/state.h"

namespace economy {

constexpr int32_t kCigaretteId = 3;    // the bet's stake
constexpr int32_t kCertificateId = 4;  // the entry certificate of the other tournament
constexpr int kMaxGoods = 32767;       // goods indexes are 16-bit; more goods fail the read

// Loads the picture of catalogue entry `index` (1..) from the file; false when it does not
// decode. The windows keep the pictures.
using GoodsPictureLoader = std::function<bool(int index, const std::string& path)>;

// Sets the folders and the catalogue's path, creates the picture folder when missing, and
// empties the download queue.
void InitGoodsPic(State& st, const std::string& hallFolder, int16_t siteNo);

// Reads the catalogue at goodsXmlPath. False, with an empty catalogue, when the file is missing
// or not XML, gives no picture address, lacks an item, a quality or an attribute the reading
// needs, or counts more than kMaxGoods goods; nothing is thrown.
bool GetAllGoods(State& st, int16_t siteNo, const GoodsPictureLoader& loadPicture);
// The same on the file's bytes (GBK).
bool ReadGoodsCatalogue(State& st, std::string_view gbkBytes, int16_t siteNo,
                        const GoodsPictureLoader& loadPicture);

// Takes the next download job into curPicJob; false when none is left (picJobCount becomes 0).
bool NextGoodsPicJob(State& st);

// The first catalogue entry with that id, 1..AllGoodsNum; 0 when there is none.
int16_t FindGoodsIndex(const State& st, int32_t id);
const GoodsInfo* FindGoods(const State& st, int32_t id);
// The price of one unit of that goods; 0 when the catalogue has none.
int32_t GetGoodsPrice(const State& st, int32_t id);
// How many of that goods the props bag holds; 0 when none.
int32_t GetMyGoodsCount(const State& st, int32_t id);

// True for a name that can only name a file inside its folder: not empty, no separator, no "..".
bool IsPlainFileName(std::string_view name);

}  // namespace economy
