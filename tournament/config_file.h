#pragma once
// The tournament configuration file: match types with their fees and prize rows, and the
// room-chip table. An XML file; one declared in GBK is read as GBK.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tournament/state.h"
#include "uikit/text_utils.h"

namespace tournament {

// The goods names that fees and prizes refer to by id.
struct GoodsNames {
  std::string na;  // name
  std::string un;  // unit
};
class GoodsLookup {
 public:
  virtual ~GoodsLookup() = default;
  // The first goods item with this id; nullopt when the catalogue has none.
  virtual std::optional<GoodsNames> FindGoods(int32_t id) const = 0;
};

// Reads the file into AllMatch and, when it has room_chip, roomChip. False, with AllMatch
// empty, when the file is missing or not XML, or a match type, its count or one of its
// attributes is missing or out of range, or its prize rows (pz) are empty.
bool GetAllMatch(const std::string& path, const GoodsLookup& goods, State& st);
// The same on the file's bytes.
bool ReadMatchConfig(std::string_view bytes, const GoodsLookup& goods, State& st);

// The entry fee in words from ex, for example g:500;7:1 gives 500金币+1X for goods 7 named X.
std::string BuildFeeText(std::string_view ex, const GoodsLookup& goods);
// The prize table from pz, for example 1;g:1000;1:50|2-3;g:500. Jade stays the placeholder
// "翡翠奖励×" & factor. Reading stops at a malformed row; the rows after it stay empty.
PrizeTable BuildPrizeTable(std::string_view pz, const GoodsLookup& goods);

// Gives the match instance with this CId the prize table of its match type, with every jade
// placeholder replaced by the whole part of c × factor and "个翡翠"; c is multiplier, or the
// instance's own when 0. With a start given, only when the instance's current session starts
// then. False, changing nothing, when the instance, its start or its type does not fit.
bool ApplyPrizeMultiplier(State& st, int32_t id, int32_t multiplier, std::optional<int32_t> start);

using uikit::LeadingNumber;

}  // namespace tournament
