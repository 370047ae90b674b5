#pragma once
// The props plug-in in this process, scripted by the test: it notes every call, answers what the
// test sets, and can throw from any member. InstallPlugin puts it behind a fake library under a
// program folder, so that the bridge finds it as it would the real one.
#include <QBuffer>
#include <QImage>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/prop_plugin.h"
#include "session/record.h"
#include "tests/support/fake_library.h"

namespace economy_test {

class ScriptedPlugin : public economy::PropPlugin {
 public:
  ~ScriptedPlugin() override = default;

  bool Initdll(const std::string& userName, const std::string&, const std::string& mode, uint64_t,
               const std::string& tag, int16_t scaleKind, int16_t arg15) override {
    Note("Initdll " + userName + " " + mode + " " + tag + " " + std::to_string(scaleKind) + " " +
         std::to_string(arg15));
    return initResult;
  }
  bool GetBaoInfo(economy::ChestLayout& layout) override {
    Note("GetBaoInfo");
    layout = this->layout;
    return chests;
  }
  // Asked every tick: not noted.
  int16_t CheckSendBuff() override {
    if (throwFrom == "CheckSendBuff") throw std::runtime_error(throwFrom);
    return static_cast<int16_t>(queue.size());
  }
  void GetSendBuff(economy::PropRequest& request) override {
    Note("GetSendBuff");
    if (queue.empty()) return;
    request = queue.front();
    queue.pop_front();
  }
  int16_t GetScoreInfo(economy::PropScoreInfo& info) override {
    Note("GetScoreInfo");
    if (scoreReady != 1) return scoreReady;
    info = score;
    return 1;
  }
  void InitShowNext(bool show) override { Note(std::string("InitShowNext ") + (show ? "1" : "0")); }
  void InitShowEnd() override { Note("InitShowEnd"); }
  void ShowGif(int16_t which, bool show) override {
    Note("ShowGif " + std::to_string(which) + " " + (show ? "1" : "0"));
  }
  void InitExit(int16_t mode) override { Note("InitExit " + std::to_string(mode)); }
  void Rec_MSG(const std::array<uint8_t, 272>& record) override {
    Note("Rec_MSG " + std::to_string(record[3]));
  }
  bool SetUserinfo(const economy::PropUser& user) override {
    Note("SetUserinfo " + std::to_string(user.seat) + " " + user.account);
    return acceptsUsers;
  }
  void ClearUser(int16_t seat) override { Note("ClearUser " + std::to_string(seat)); }
  void rec_state(int16_t kind, bool value) override {
    Note("rec_state " + std::to_string(kind) + " " + (value ? "1" : "0"));
  }
  void SetKeyDown(int16_t keyCode) override { Note("SetKeyDown " + std::to_string(keyCode)); }
  void setbankstate(int16_t state) override { Note("setbankstate " + std::to_string(state)); }
  void FixBuffPos() override { Note("FixBuffPos"); }
  // Saving the props queues their record for the client to send, as the real plug-in does.
  void UpdataMyProp(bool update) override {
    Note(std::string("UpdataMyProp ") + (update ? "1" : "0"));
    if (saveRequest) queue.push_back(*saveRequest);
  }
  bool ShowQxVideo(int16_t seat, bool show, int16_t) override {
    Note("ShowQxVideo " + std::to_string(seat) + " " + (show ? "1" : "0"));
    return false;
  }

  // The calls of one member, in order.
  std::vector<std::string> CallsOf(const std::string& member) const {
    std::vector<std::string> out;
    for (const std::string& c : calls) {
      if (c == member || c.rfind(member + " ", 0) == 0) out.push_back(c);
    }
    return out;
  }

  bool initResult = true;
  bool chests = true;
  economy::ChestLayout layout;
  bool acceptsUsers = true;
  std::deque<economy::PropRequest> queue;
  std::optional<economy::PropRequest> saveRequest;  // queued at each UpdataMyProp
  int16_t scoreReady = 0;
  economy::PropScoreInfo score;
  std::string throwFrom;  // a member that throws, by name
  std::vector<std::string> calls;

 private:
  void Note(const std::string& call) {
    calls.push_back(call);
    const std::string member = call.substr(0, call.find(' '));
    if (member == throwFrom) throw std::runtime_error(member);
  }
};

// The own props' save as the plug-in queues it when told to save (saveRequest): a plug-in record
// for the server, of an item the client sends at once.
inline economy::PropRequest PropsSave() {
  economy::PropRequest save;
  save.kind = 2;
  save.record.assign(session::kRecordSize, 0);
  save.record[session::kCmdOffset] = session::kCmdPlugin;
  save.record[session::kArgsOffset + 1] = 8;
  return save;
}

// The fake library's exports: its interface version, and a factory that hands out `created`
// (null: it makes none). Destroy counts. Either throws when `created` throws from "Create" or
// "Destroy".
struct PluginExports {
  static inline int32_t abi = economy::kPropPluginAbi;
  static inline ScriptedPlugin* created = nullptr;
  static inline int destroyed = 0;
  static int32_t Abi() { return abi; }
  static economy::PropPlugin* Create() {
    ThrowFrom("Create");
    return created;
  }
  static void Destroy(economy::PropPlugin*) {
    ++destroyed;
    ThrowFrom("Destroy");
  }

 private:
  static void ThrowFrom(const std::string& member) {
    if (created && created->throwFrom == member) throw std::runtime_error(member);
  }
};

// The library under programFolder: every export, or all but one.
inline void InstallPlugin(platform::FakeLibraryLoader& loader, const std::string& programFolder,
                          ScriptedPlugin* plugin, const std::string& missingSymbol = "") {
  PluginExports::abi = economy::kPropPluginAbi;
  PluginExports::created = plugin;
  PluginExports::destroyed = 0;
  platform::FakeLibraryLoader::Symbols symbols = {
      {economy::kPropAbiSymbol, reinterpret_cast<void*>(&PluginExports::Abi)},
      {economy::kPropCreateSymbol, reinterpret_cast<void*>(&PluginExports::Create)},
      {economy::kPropDestroySymbol, reinterpret_cast<void*>(&PluginExports::Destroy)},
  };
  symbols.erase(missingSymbol);
  loader.libraries[programFolder + "/" + economy::kPropPluginFile] = symbols;
}

// A picture of one colour as BMP bytes.
inline std::vector<uint8_t> BmpBytes(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// A layout that fits the full-scale table: chests of 40 x 30 in three rows, the centre at
// (500, 300), the seats at the table's edges, a count-up of 4 ticks of 100 ms.
inline economy::ChestLayout UsableLayout() {
  economy::ChestLayout l;
  for (int i = 0; i < economy::kChestCount; ++i) {
    l.chestPos[i] = {300 + 60 * (i % 5), 400 - 100 * (i / 5)};
  }
  l.chestCentre = {500, 300};
  l.seatPoints = {500, 900, 500, 100, 650, 350, 50, 350};
  l.chestLabelPos = {500, 120};
  l.chestTiming = {100, 4};
  l.chestSize = {40, 30};
  l.chestPicture = BmpBytes(40, 30, qRgb(139, 69, 19));
  l.prizeSize = {20, 20};
  l.prizePicture = BmpBytes(20, 20, qRgb(255, 215, 0));
  return l;
}

}  // namespace economy_test
