// The client's own files at their largest: a full score board saved into the hand records file
// beside earlier hands, and the goods catalogue read at the largest count it takes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "economy/goods.h"
#include "hand/records_file.h"
#include "uikit/gbk.h"
#include "uikit/ini.h"

namespace {

namespace fs = std::filesystem;

hand::BoardCopy FullBoard() {
  hand::BoardCopy b;
  b.name = {"玩家", "东家", "北家", "西家"};
  for (auto& list : b.lists) {
    for (int j = 0; j < hand::kMaxBoardRows; ++j)
      list.push_back("第" + std::to_string(j) + "行：+300");
  }
  return b;
}

// Saving hand n + 1 into a file that holds hands 1..n (state.range(0)).
void BM_SaveHandRecord(benchmark::State& state) {
  const std::string path = (fs::temp_directory_path() / "bench_files_info.qx").string();
  fs::remove(path);
  uikit::ClassIniFile file;
  file.INIFileName = path;
  const hand::IniKeys keys = hand::HandRecordKeys(FullBoard());
  const int earlier = static_cast<int>(state.range(0));
  for (int h = 1; h <= earlier; ++h) file.WriteIniKeys(hand::HandRecordSection(h), keys);
  for (auto _ : state) {
    if (!file.WriteIniKeys(hand::HandRecordSection(static_cast<int16_t>(earlier + 1)), keys))
      state.SkipWithError("the save failed");
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(path));
  fs::remove(path);
}
BENCHMARK(BM_SaveHandRecord)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_ReadGoodsCatalogue(benchmark::State& state) {
  std::string xml =
      R"(<?xml version="1.0" encoding="GBK"?><c><download res="http://h/"/><item n=")" +
      std::to_string(economy::kMaxGoods) + "\">";
  for (int k = 1; k <= economy::kMaxGoods; ++k) {
    xml += "<i" + std::to_string(k) + " id=\"" + std::to_string(k) +
           R"(" na="香烟" des="下注用" un="根" sid1="c" qlt="1" exchange="0" price1="200"/>)";
  }
  xml += "</item></c>";
  const std::string gbk = uikit::ToGbk(xml);
  economy::State st;
  for (auto _ : state) {
    st.picJobs.clear();
    if (!economy::ReadGoodsCatalogue(st, gbk, 1, [](int, const std::string&) { return true; }))
      state.SkipWithError("the catalogue did not read");
    benchmark::DoNotOptimize(economy::FindGoodsIndex(st, -1));
  }
}
BENCHMARK(BM_ReadGoodsCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
