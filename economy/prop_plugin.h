#pragma once
// The props plug-in as the client calls it: a shared library, plugin/tools/libpropdll.so under
// the program folder, that exports three C functions (its interface version, a factory and its
// counterpart) and hands out one object of this class. One virtual per member the client calls,
// arguments in the member's order. Plain C++, so that the library is built without Qt; the
// interface version changes with any change here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace economy {

constexpr int32_t kPropPluginAbi = 1;
constexpr const char* kPropPluginFile = "plugin/tools/libpropdll.so";
// extern "C" int32_t PropDllAbiVersion();
constexpr const char* kPropAbiSymbol = "PropDllAbiVersion";
// extern "C" economy::PropPlugin* PropDllCreate();  null when it cannot make one
constexpr const char* kPropCreateSymbol = "PropDllCreate";
// extern "C" void PropDllDestroy(economy::PropPlugin*);
constexpr const char* kPropDestroySymbol = "PropDllDestroy";

constexpr int kChestCount = 15;  // three groups of five
constexpr int kChestsPerSeat = 5;

// The plug-in's score information for the end-of-hand display, by relative seat: extra score
// board lines (names), the gold won in the chest round (values), and for each seat the text that
// opens its amount line (texts[0]) and further lines separated by "|" (texts[1]).
struct PropScoreInfo {
  std::array<std::string, 4> names;
  std::array<double, 4> values{};
  std::array<std::array<std::string, 4>, 2> texts;
};

// The chest layout (GetBaoInfo), in pixels of the table. Pictures are encoded bytes (GIF, JPEG
// or BMP).
struct ChestLayout {
  std::array<std::array<int32_t, 2>, kChestCount> chestPos{};  // left, top of chest i
  std::array<int32_t, 2> chestCentre{};                        // where opened chests fly
  std::array<int32_t, 8> seatPoints{};     // x of relative seats 0 to 3, then their y
  std::array<int32_t, 2> chestLabelPos{};  // centre x and top of the round's label
  std::array<int16_t, 2> chestTiming{};    // count-up tick interval in ms, number of ticks
  std::vector<uint8_t> chestPicture;       // a closed chest
  std::array<int32_t, 2> chestSize{};      // width, height of a chest image
  std::vector<uint8_t> prizePicture;       // flown to each opener
  std::array<int32_t, 2> prizeSize{};
};

// One request from the plug-in's queue (GetSendBuff); kind -1 when it gave none.
struct PropRequest {
  std::vector<uint8_t> picture;  // not used
  std::string text;              // kinds 0, 1 the text; 3, 4, 5 a number
  std::vector<uint8_t> record;   // kind 2: a whole 272-byte record to send
  int16_t kind = -1;
  std::vector<int32_t> geometry;  // kind 1: width, height, left, top
  std::vector<int32_t> style;     // kind 1: tick ms, ticks, font size, colour, alignment
};

// A seated player as SetUserinfo hands him over.
struct PropUser {
  std::string username;  // nickname
  std::string account;
  uint8_t seatBit = 0;
  int16_t seat = 0;  // relative seat
  bool member = false;
  uint8_t sex = 0;
  std::string nameTag;
  std::string avatarCode;
  bool operator==(const PropUser&) const = default;
};

class PropPlugin {
 public:
  // Starts the plug-in for the account; false when it cannot run. mainWindow is the table
  // window's native handle (0 before it has one); scaleKind 1 at the full scale, else 2.
  virtual bool Initdll(const std::string& userName, const std::string& sessionKey,
                       const std::string& mode, uint64_t mainWindow, const std::string& tag,
                       int16_t scaleKind, int16_t arg15) = 0;
  // Fills the chest layout; false when the plug-in runs without chest rounds.
  virtual bool GetBaoInfo(ChestLayout& layout) = 0;
  virtual int16_t CheckSendBuff() = 0;  // requests waiting
  virtual void GetSendBuff(PropRequest& request) = 0;
  virtual int16_t GetScoreInfo(PropScoreInfo& info) = 0;  // 1: filled
  virtual void InitShowNext(bool show) = 0;
  virtual void InitShowEnd() = 0;
  virtual void ShowGif(int16_t which, bool show) = 0;
  virtual void InitExit(int16_t mode) = 0;  // 1 when the program ends
  virtual void Rec_MSG(const std::array<uint8_t, 272>& record) = 0;
  virtual bool SetUserinfo(const PropUser& user) = 0;  // false: the player is refused
  virtual void ClearUser(int16_t seat) = 0;
  // Kind 3: connected (value) or not; kind 1: the sound switch.
  virtual void rec_state(int16_t kind, bool value) = 0;
  virtual void SetKeyDown(int16_t keyCode) = 0;
  virtual void setbankstate(int16_t state) = 0;
  virtual void FixBuffPos() = 0;
  virtual void UpdataMyProp(bool update) = 0;
  // Shows or closes the video window of a relative seat; true when one is shown.
  virtual bool ShowQxVideo(int16_t seat, bool show, int16_t extra) = 0;

 protected:
  // Only the library's PropDllDestroy deletes it.
  virtual ~PropPlugin() = default;
};

using PropAbiVersionFn = int32_t (*)();
using PropCreateFn = PropPlugin* (*)();
using PropDestroyFn = void (*)(PropPlugin*);

}  // namespace economy
