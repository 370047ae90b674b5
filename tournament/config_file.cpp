/*
 * Reads the tournament configuration from XML into the state and words its fees and prizes for
 * display. GetAllMatch loads the bytes, ReadMatchConfig settles the encoding and parses, and
 * ReadDocument walks the tree, building each match type with its fee text and prize table. Jade
 * prizes keep a placeholder at this stage, because their amount depends on a multiplier;
 * ApplyPrizeMultiplier later copies a type's table into a match instance and fills the amounts in
 * there.
 */
#include "tournament/config_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <pugixml.hpp>
#include <vector>

#include "tournament/match_data.h"
#include "uikit/file_bytes.h"
#include "uikit/gbk.h"

namespace tournament {
namespace {

// ReadPrizeRow writes this text followed by the factor, and ApplyPrizeMultiplier searches for
// exactly that pair, so both must keep using the same constant.
constexpr std::string_view kJadePlaceholder = "翡翠奖励×";

// Strips spaces but not tabs or line ends; the result is a view into the argument.
std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Empty pieces are kept: "1;;2" gives three pieces and an empty text gives one, so the result has
// at least one element. The pieces are views into s.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> pieces;
  for (size_t at = 0;;) {
    const size_t next = s.find(sep, at);
    pieces.push_back(s.substr(at, next - at));
    if (next == std::string_view::npos) return pieces;
    at = next + 1;
  }
}

using uikit::ReplaceAllNoCase;
using uikit::Whole;

// The goods item that a key read as a number names.
std::optional<GoodsNames> FindGoodsByKey(const GoodsLookup& goods, std::string_view key) {
  const std::optional<double> v = LeadingNumber(key);
  // Fractions and values outside int32_t are refused before the cast, which would be undefined for
  // a number that does not fit.
  if (!v || *v != std::trunc(*v) || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
  return goods.FindGoods(static_cast<int32_t>(*v));
}

void AppendPart(std::string& text, std::string_view part) {
  if (!text.empty()) text += '+';
  text += part;
}

// Reading of a prize row: whether the next row may still be read.
enum class RowEnd { kNextRow, kStopType };

// For example 1;g:1000;1:50 gives the label 第1名, the text 1000金币+翡翠奖励×50 and the jade factor 50.
// An empty row, or one without a rank or a first prize, ends the whole table; the label may
// already be set by then.
RowEnd ReadPrizeRow(std::string_view row, const GoodsLookup& goods, PrizeRow& out) {
  row = Trim(row);
  if (row.empty()) return RowEnd::kStopType;
  const std::vector<std::string_view> pieces = Split(row, ';');
  if (pieces.size() < 2 || pieces[0].empty()) return RowEnd::kStopType;
  out.rankLabel = "第" + std::string(pieces[0]) + "名";
  out.prizeText.clear();
  if (pieces[1].empty()) return RowEnd::kStopType;
  for (size_t p = 1; p < pieces.size(); ++p) {
    const std::vector<std::string_view> pair = Split(pieces[p], ':');
    // A piece without exactly one colon ends just this row: the parts gathered so far stay, and
    // the next row is still read.
    if (pair.size() != 2) return RowEnd::kNextRow;
    const std::string_view key = pair[0], value = pair[1];
    // An amount that is zero, negative or no number drops this prize alone.
    if (LeadingNumber(value).value_or(0) <= 0) continue;
    if (key == "g") {
      AppendPart(out.prizeText, std::string(value) + "金币");
    } else if (LeadingNumber(key) == 1.0) {
      AppendPart(out.prizeText, std::string(kJadePlaceholder) + std::string(value));
      out.jadeFactor = value;
    } else if (const auto item = FindGoodsByKey(goods, key)) {
      AppendPart(out.prizeText, std::string(value) + item->un + item->na);
    }
  }
  return RowEnd::kNextRow;
}

// The whole part of a finite number in decimal digits, never in exponent form.
std::string WholeDigits(double v) {
  // The largest double has 309 digits before the point, so the buffer holds any finite value.
  // Without trunc, %.0f would round 2.7 up to 3.
  char text[400];
  std::snprintf(text, sizeof text, "%.0f", std::trunc(v));
  return text;
}

// XML reading.

bool DeclaresGbk(std::string_view bytes) {
  // The declaration must start at the first byte. Its text is lowered first, so "GBK" and "gbk"
  // both match.
  if (bytes.substr(0, 5) != "<?xml") return false;
  std::string decl(bytes.substr(0, bytes.find("?>")));
  for (char& c : decl) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t enc = decl.find("encoding");
  if (enc == std::string::npos) return false;
  const size_t quote = decl.find_first_of("\"'", enc);
  if (quote == std::string::npos) return false;
  const std::string name = decl.substr(quote + 1, decl.find(decl[quote], quote + 1) - quote - 1);
  return name == "gbk" || name == "gb2312" || name == "gb18030" || name == "cp936";
}

pugi::xml_node Child(pugi::xml_node parent, const std::string& name) {
  // The name is evaluated as an XPath expression, so it must be a plain element name; without a
  // match the node is empty and tests false.
  return parent.select_node(name.c_str()).node();
}

// Tells a missing attribute from an empty one, which value() alone would not. The view points into
// the document and lives no longer than it.
std::optional<std::string_view> Attribute(pugi::xml_node node, const char* name) {
  const pugi::xml_attribute a = node.attribute(name);
  if (!a) return std::nullopt;
  return std::string_view(a.value());
}

bool IsDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// Step 4: the room-chip rows. False, leaving roomChip as it was, for numbers out of range.
bool ReadRoomChip(pugi::xml_node roomChip, State& st) {
  const auto n = Whole<int16_t>(LeadingNumber(roomChip.attribute("n").value()));
  if (!n) return false;
  // The rows are gathered aside, so a failure midway leaves st alone. A negative n counts as 0.
  // With n 3 and no roomchipnum2, the table still has three rows, the middle one in its default
  // state.
  std::vector<NameNum> rows(static_cast<size_t>(std::max<int16_t>(*n, 0)));
  for (size_t i = 1; i <= rows.size(); ++i) {
    const pugi::xml_node row = Child(roomChip, "roomchipnum" + std::to_string(i));
    if (!row) continue;
    const auto num = Whole<int32_t>(LeadingNumber(row.attribute("num").value()));
    if (!num) return false;
    rows[i - 1] = {row.attribute("id").value(), *num};
  }
  st.roomChip = std::move(rows);
  return true;
}

// Step 6: one match type; false when an attribute is missing or out of range.
bool ReadMatchType(pugi::xml_node m, const GoodsLookup& goods, MatchTypeInfo& out) {
  // The indexes into a below follow this order, so a name inserted in the middle shifts them.
  const char* names[] = {"id", "na", "rm", "mtype", "ex", "ut", "utl", "des", "rl", "pz"};
  std::string_view a[std::size(names)];
  for (size_t k = 0; k < std::size(names); ++k) {
    const auto value = Attribute(m, names[k]);
    if (!value) return false;
    a[k] = *value;
  }
  const auto id = Whole<int32_t>(LeadingNumber(a[0]));
  // mtype must consist of digits alone, so a sign or a trailing letter refuses the match type.
  const auto mtype = IsDigits(a[3]) ? Whole<int16_t>(LeadingNumber(a[3])) : std::nullopt;
  const auto ut = Whole<int32_t>(LeadingNumber(a[5]));
  const auto utl = Whole<int32_t>(LeadingNumber(a[6]));
  if (!id || !mtype || !ut || !utl || a[9].empty()) return false;
  out.MId = *id;
  out.MName = a[1];
  out.rm = a[2];
  out.mtype = *mtype;
  out.ex = a[4];
  out.feeText = BuildFeeText(out.ex, goods);
  out.ut = *ut;
  out.utl = *utl;
  out.des = a[7];
  out.rl = a[8];
  out.pz = a[9];
  out.prizeTable = BuildPrizeTable(out.pz, goods);
  return true;
}

// room_chip may be absent, but a bad one fails the document. Once read, it stays in st even if the
// match types then fail. AllMatch is assigned after every type has been read, so it never holds
// part of a list.
bool ReadDocument(const pugi::xml_document& doc, const GoodsLookup& goods, State& st) {
  const pugi::xml_node root = doc.document_element();
  if (!root) return false;
  if (const pugi::xml_node roomChip = Child(root, "room_chip")) {
    if (!ReadRoomChip(roomChip, st)) return false;
  }
  const pugi::xml_node matchInfo = Child(root, "matchinfo");
  const auto n = matchInfo ? Attribute(matchInfo, "n") : std::nullopt;
  const auto count = n ? Whole<int16_t>(LeadingNumber(*n)) : std::nullopt;
  if (!count || *count < 1) return false;
  std::vector<MatchTypeInfo> types(static_cast<size_t>(*count));
  for (size_t i = 1; i <= types.size(); ++i) {
    const pugi::xml_node m = Child(matchInfo, "m" + std::to_string(i));
    if (!m || !ReadMatchType(m, goods, types[i - 1])) return false;
  }
  st.AllMatch = std::move(types);
  return true;
}

}  // namespace


// Stops at the first empty or malformed part and keeps what came before: g:500;;7:1 gives just
// 500金币. Unknown goods are skipped, and amounts are copied as written, without the check for a
// positive number that prizes get.
std::string BuildFeeText(std::string_view ex, const GoodsLookup& goods) {
  std::string fee;
  for (std::string_view part : Split(ex, ';')) {
    part = Trim(part);
    if (part.empty()) break;
    const std::vector<std::string_view> pair = Split(part, ':');
    if (pair.size() != 2) break;
    if (pair[0] == "g") {
      AppendPart(fee, std::string(pair[1]) + "金币");
    } else if (const auto item = FindGoodsByKey(goods, pair[0])) {
      AppendPart(fee, std::string(pair[1]) + item->na);
    }
  }
  return fee;
}

PrizeTable BuildPrizeTable(std::string_view pz, const GoodsLookup& goods) {
  const std::vector<std::string_view> rows = Split(pz, '|');
  // Sized for all rows up front, so a row keeps its position even when reading stops before it.
  PrizeTable table(rows.size());
  for (size_t f = 0; f < rows.size(); ++f) {
    if (ReadPrizeRow(rows[f], goods, table[f]) == RowEnd::kStopType) break;
  }
  return table;
}

bool ReadMatchConfig(std::string_view bytes, const GoodsLookup& goods, State& st) {
  st.AllMatch.clear();
  pugi::xml_document doc;
  std::string utf8;
  pugi::xml_parse_result parsed;
  if (DeclaresGbk(bytes)) {
    utf8 = uikit::FromGbk(bytes);
    // The text is UTF-8 by now although its declaration still names the old encoding, so the
    // encoding is passed explicitly.
    parsed = doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8);
  } else {
    parsed = doc.load_buffer(bytes.data(), bytes.size());
  }
  return parsed && ReadDocument(doc, goods, st);
}

bool GetAllMatch(const std::string& path, const GoodsLookup& goods, State& st) {
  // Cleared here as well, since ReadMatchConfig does not run when the file cannot be read.
  st.AllMatch.clear();
  const std::optional<std::string> bytes = uikit::ReadFileBytes(path);
  return bytes && ReadMatchConfig(*bytes, goods, st);
}

bool ApplyPrizeMultiplier(State& st, int32_t id, int32_t multiplier, std::optional<int32_t> start) {
  if (id <= 0) return false;
  MatchInstance* match = CurMatchAt(st, FindCurMatchIndex(st, id));
  if (!match) return false;
  if (start && (match->StratTime.empty() || match->StratTimeNum != *start)) return false;
  const MatchTypeInfo* type = MatchTypeAt(st, match->typeIndex);
  if (!type) return false;
  // Starting from the type's table brings the placeholders back, so a second call replaces the
  // earlier amounts instead of finding nothing to replace.
  match->prizeTable = type->prizeTable;
  const double c = multiplier != 0 ? multiplier : match->multiplier;
  for (PrizeRow& row : match->prizeTable) {
    const double f = LeadingNumber(row.jadeFactor).value_or(0);
    // With multiplier 3 and factor 50, 翡翠奖励×50 becomes 150个翡翠. A row without a positive factor, or
    // with a product that is not finite, keeps its text.
    const double jade = c * f;
    if (f <= 0 || !std::isfinite(jade)) continue;
    row.prizeText = ReplaceAllNoCase(row.prizeText, std::string(kJadePlaceholder) + row.jadeFactor,
                                     WholeDigits(jade) + "个翡翠");
  }
  return true;
}

}  // namespace tournament
