// The repository's own props plug-in, built as plugin/tools/libpropdll.so beside the program. It
// logs every call in order (for tests through PropDllCallLog, and to standard error, where a call
// repeated in a row is said once with its count: tools/repeated_lines.h), greets the server with
// a record once started, arms a chest round when the server announces one (command 46) and
// answers it after the hand's result, and gives a chest layout with small generated pictures.
// Built twice more, broken: without its factory, and with a wrong interface version.
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "economy/prop_plugin.h"
#include "tools/repeated_lines.h"

namespace {

using economy::ChestLayout;
using economy::PropRequest;
using economy::PropScoreInfo;
using economy::PropUser;

constexpr uint8_t kChestCommand = 46;
constexpr uint8_t kGreetingCommand = 45;
// Stands in when the announced prize reads as 0.
constexpr uint32_t kDefaultPrize = 500;

// Never emptied, so it holds the calls of every StandIn made. PropDllCallLog hands out a pointer
// into this string, and the next Log can invalidate it when the string grows.
std::string& CallLog() {
  static std::string log;
  return log;
}

void Log(const std::string& line) {
  CallLog() += line + "\n";
  // Static, because it has to remember the lines before; the log above gets repeats in full.
  static tools::RepeatedLines repeats;
  for (const std::string& said : repeats.Take(line)) {
    std::fprintf(stderr, "propdll: %s\n", said.c_str());
  }
}

// A 24-bit bottom-up BMP of w x h pixels, pixel(x, y) giving 0xRRGGBB.
template <typename Pixel>
std::vector<uint8_t> Bmp(int w, int h, Pixel pixel) {
  // BMP rows are padded to a multiple of 4 bytes: w = 37 gives 111 bytes of pixels and a row of
  // 112.
  const int row = (w * 3 + 3) / 4 * 4;
  const uint32_t size = 54 + static_cast<uint32_t>(row * h);
  std::vector<uint8_t> b(size, 0);
  auto put32 = [&b](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[28] = 24;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The file holds the bottom row first, so file row 0 asks pixel for y = h - 1 and callers
      // can count y from the top.
      const uint32_t rgb = pixel(x, h - 1 - y);
      uint8_t* p = &b[54 + static_cast<size_t>(y * row + x * 3)];
      p[0] = static_cast<uint8_t>(rgb);
      p[1] = static_cast<uint8_t>(rgb >> 8);
      p[2] = static_cast<uint8_t>(rgb >> 16);
    }
  }
  return b;
}

// A brown chest with a gold band and lock.
std::vector<uint8_t> ChestPicture(int w, int h) {
  return Bmp(w, h, [w, h](int x, int y) -> uint32_t {
    // The first match wins: the band crosses the whole width, edges included, and hides the lock's
    // upper part. At 48 x 40 the band takes rows 16 to 19, and the lock shows in rows 20 to 23,
    // columns 21 to 26.
    if (y >= h * 2 / 5 && y < h / 2) return 0xE0B000;
    if (x >= w / 2 - 3 && x < w / 2 + 3 && y >= h * 2 / 5 && y < h * 3 / 5) return 0xFFE060;
    if (x == 0 || y == 0 || x == w - 1 || y == h - 1) return 0x402000;
    return 0x8B4513;
  });
}

// A gold coin on black.
std::vector<uint8_t> PrizePicture(int w, int h) {
  return Bmp(w, h, [w, h](int x, int y) -> uint32_t {
    // Distances from the centre in half pixels, which keeps them whole. At 32 x 32 the limit is
    // 1024: the middle of an edge gives 31 * 31 + 1 = 962 and is gold, a corner gives 1922 and is
    // black.
    const int dx = 2 * x - w + 1, dy = 2 * y - h + 1;
    return dx * dx + dy * dy <= w * h ? 0xFFD700 : 0x000000;
  });
}

// A round pays only in this order: Rec_MSG arms it, InitShowEnd marks the hand as over,
// GetScoreInfo gives the prize and disarms it. Requests wait in queue_ until the host takes them
// one by one.
class StandIn : public economy::PropPlugin {
 public:
  ~StandIn() override = default;

  bool Initdll(const std::string& userName, const std::string& sessionKey, const std::string& mode,
               uint64_t, const std::string& tag, int16_t scaleKind, int16_t arg15) override {
    // The session key is the account's secret: only whether one came is noted.
    Log("Initdll " + userName + " key " + (sessionKey.empty() ? "none" : "given") + " " + mode +
        " " + tag + " " + std::to_string(scaleKind) + " " + std::to_string(arg15));
    // Scales what GetBaoInfo reports: 512 stays 512 for kind 1 and becomes 400 for any other.
    scale_ = scaleKind == 1 ? 1.0 : 0.78125;
    user_ = userName;
    PropRequest hello;
    hello.kind = 0;
    hello.text = "道具插件已启动";
    queue_.push_back(hello);
    PropRequest greet;
    greet.kind = 2;
    greet.record.assign(272, 0);
    greet.record[3] = kGreetingCommand;
    greet.record[16] = 1;
    // The name fills bytes 17 to 59, so at most its first 43 bytes go out.
    for (size_t i = 0; i < userName.size() && 17 + i < 60; ++i) greet.record[17 + i] = userName[i];
    queue_.push_back(greet);
    return true;
  }

  bool GetBaoInfo(ChestLayout& l) override {
    Log("GetBaoInfo");
    auto at = [this](int v) { return static_cast<int32_t>(v * scale_); };
    for (int i = 0; i < economy::kChestCount; ++i) {
      const int group = i / economy::kChestsPerSeat, k = i % economy::kChestsPerSeat;
      l.chestPos[i] = {at(362 + 62 * k), at(group == 0 ? 430 : group == 1 ? 200 : 300)};
    }
    l.chestCentre = {at(512), at(330)};
    l.seatPoints = {at(512), at(900), at(512), at(120), at(600), at(350), at(100), at(350)};
    l.chestLabelPos = {at(512), at(150)};
    l.chestTiming = {100, 10};
    l.chestSize = {at(48), at(40)};
    // Drawn at the scaled size, so chestSize has to be set first; the same goes for the prize.
    l.chestPicture = ChestPicture(l.chestSize[0], l.chestSize[1]);
    l.prizeSize = {at(32), at(32)};
    l.prizePicture = PrizePicture(l.prizeSize[0], l.prizeSize[1]);
    return true;
  }

  int16_t CheckSendBuff() override {
    if (!queue_.empty()) Log("CheckSendBuff " + std::to_string(queue_.size()));
    return static_cast<int16_t>(queue_.size());
  }

  void GetSendBuff(PropRequest& request) override {
    // With nothing queued the caller's request stays as it was.
    if (queue_.empty()) return;
    request = queue_.front();
    queue_.pop_front();
    Log("GetSendBuff " + std::to_string(request.kind));
  }

  int16_t GetScoreInfo(PropScoreInfo& info) override {
    // Until both flags are set, info is left alone; clearing them below makes each announcement
    // pay once.
    if (!armed_ || !handOver_) return 0;
    Log("GetScoreInfo " + std::to_string(prize_));
    const std::string amount = std::to_string(prize_);
    info = {};
    info.names[0] = "宝箱奖励 " + amount + "金币00000255";
    info.values[0] = prize_;
    info.texts[0][0] = "宝箱";
    info.texts[1][0] = "恭喜" + user_ + "获得宝箱奖励|明日再来";
    armed_ = handOver_ = false;
    return 1;
  }

  void InitShowNext(bool show) override { Log(std::string("InitShowNext ") + (show ? "1" : "0")); }
  void InitShowEnd() override {
    Log("InitShowEnd");
    handOver_ = true;
  }
  void ShowGif(int16_t which, bool show) override {
    Log("ShowGif " + std::to_string(which) + " " + (show ? "1" : "0"));
  }
  void InitExit(int16_t mode) override {
    Log("InitExit " + std::to_string(mode));
    // Drops requests not yet fetched and, below, an unpaid round; name and scale stay.
    queue_.clear();
    armed_ = handOver_ = false;
  }
  void Rec_MSG(const std::array<uint8_t, 272>& record) override {
    Log("Rec_MSG " + std::to_string(record[3]));
    if (record[3] != kChestCommand) return;
    // The prize is stored low byte first: F4 01 00 00 is 500. The top byte is made unsigned before
    // the shift, as 0x80 or more shifted by 24 would not fit a signed int.
    const uint32_t prize =
        record[16] | record[17] << 8 | record[18] << 16 | static_cast<uint32_t>(record[19]) << 24;
    prize_ = prize ? prize : kDefaultPrize;
    armed_ = true;
    // A hand that ended before the announcement does not release this prize; the next InitShowEnd
    // does.
    handOver_ = false;
  }
  bool SetUserinfo(const PropUser& u) override {
    Log("SetUserinfo " + std::to_string(u.seat) + " " + u.account + " " + u.username);
    return true;
  }
  void ClearUser(int16_t seat) override { Log("ClearUser " + std::to_string(seat)); }
  void rec_state(int16_t kind, bool value) override {
    Log("rec_state " + std::to_string(kind) + " " + (value ? "1" : "0"));
  }
  void SetKeyDown(int16_t keyCode) override { Log("SetKeyDown " + std::to_string(keyCode)); }
  void setbankstate(int16_t state) override { Log("setbankstate " + std::to_string(state)); }
  void FixBuffPos() override { Log("FixBuffPos"); }
  void UpdataMyProp(bool update) override {
    Log(std::string("UpdataMyProp ") + (update ? "1" : "0"));
  }
  bool ShowQxVideo(int16_t seat, bool show, int16_t) override {
    Log("ShowQxVideo " + std::to_string(seat) + " " + (show ? "1" : "0"));
    return false;  // no video windows here
  }

 private:
  double scale_ = 1.0;
  std::string user_;
  std::deque<PropRequest> queue_;
  bool armed_ = false;
  bool handOver_ = false;
  uint32_t prize_ = kDefaultPrize;
};

}  // namespace

#define PROPDLL_EXPORT extern "C" __attribute__((visibility("default")))

PROPDLL_EXPORT int32_t PropDllAbiVersion() {
#ifdef PROPDLL_WRONG_ABI
  return economy::kPropPluginAbi + 1;
#else
  return economy::kPropPluginAbi;
#endif
}

#ifndef PROPDLL_NO_FACTORY
// The caller owns the result and gives it back through PropDllDestroy, so that the library that
// allocated it also frees it.
PROPDLL_EXPORT economy::PropPlugin* PropDllCreate() {
  Log("PropDllCreate");
  return new StandIn;
}
#endif

PROPDLL_EXPORT void PropDllDestroy(economy::PropPlugin* p) {
  Log("PropDllDestroy");
  // The cast holds only for pointers from PropDllCreate, which are StandIn objects; deleting null
  // does nothing.
  delete static_cast<StandIn*>(p);
}

// Every call so far, one a line.
PROPDLL_EXPORT const char* PropDllCallLog() { return CallLog().c_str(); }
