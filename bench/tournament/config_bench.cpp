// The configuration file of a large tournament table read and built: 200 match types with 20
// prize rows each, in GBK, with goods in fees and prizes and a room-chip table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tournament/config_file.h"
#include "uikit/gbk.h"

namespace tournament {
namespace {

// Writes one generated match table to a temporary file, then times GetAllMatch reading that file
// on each pass. The stub class here answers the goods lookups from a fixed id range, so no real
// catalogue is needed. The text is built once, before the timed loop.
class Goods : public GoodsLookup {
 public:
  std::optional<GoodsNames> FindGoods(int32_t id) const override {
    if (id < 2 || id > 40) return std::nullopt;
    return GoodsNames{"道具" + std::to_string(id), "个"};
  }
};

std::string LargeConfig() {
  std::string xml = "<?xml version=\"1.0\" encoding=\"gbk\"?>\n<match>\n<room_chip n=\"20\">";
  for (int i = 1; i <= 20; ++i)
    xml += "<roomchipnum" + std::to_string(i) + " id=\"" + std::to_string(100 + i) + "\" num=\"" +
           std::to_string(50 * i) + "\"/>";
  xml += "</room_chip>\n<matchinfo n=\"200\">\n";
  for (int m = 1; m <= 200; ++m) {
    std::string pz;
    for (int row = 1; row <= 20; ++row) {
      if (row > 1) pz += "|";
      // Row 3 gives "3;g:3333;1:15;5:3". The last id runs from 3 to 22 over the twenty rows,
      // inside the range FindGoods knows.
      pz += std::to_string(row) + ";g:" + std::to_string(10000 / row) +
            ";1:" + std::to_string(row * 5) + ";" + std::to_string(2 + row % 30) + ":" +
            std::to_string(row);
    }
    xml += "<m" + std::to_string(m) + " id=\"" + std::to_string(1000 + m) + "\" na=\"第" +
           std::to_string(m) +
           "场翡翠争霸赛\" rm=\"每晚开赛\" mtype=\"2\" ex=\"g:500;7:1;9:2\" "
           "ut=\"256\" utl=\"4\" des=\"比赛说明：前二十名均有奖励，按积分排名。\" "
           "rl=\"比赛规则：每局结束按得分累计积分。\" pz=\"" +
           pz + "\"/>\n";
  }
  xml += "</matchinfo>\n</match>\n";
  // Converted last, so that the bytes agree with the gbk encoding the XML header declares.
  return uikit::ToGbk(xml);
}

void BM_GetAllMatch(benchmark::State& state) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "bench_tournament_config.xml").string();
  // The temporary stream closes at the end of this statement, so the file is flushed before the
  // first read.
  std::ofstream(path, std::ios::binary) << LargeConfig();
  const Goods goods;
  // One state serves all passes, so each pass after the first reads into a state already used.
  State st;
  for (auto _ : state) {
    if (!GetAllMatch(path, goods, st)) state.SkipWithError("the file did not read");
    benchmark::DoNotOptimize(st.AllMatch.data());
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_GetAllMatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tournament
