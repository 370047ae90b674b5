#pragma once
// The whole client, windows and all, on a fake socket, a fake hall, fake downloads and the fake
// clock, started from the hall's command line; with helpers that seat it at the table and read
// what it sent.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/client.h"
#include "cards/notation.h"
#include "dispatch/records.h"
#include "hand/hand_records.h"
#include "platform/sound.h"
#include "platform/web.h"
#include "session/records.h"
#include "tests/economy/hall_folder.h"
#include "tests/support/fake_proxy.h"
#include "tests/support/fake_web_page.h"
#include "tests/support/scripted_plugin.h"
#include "tests/support/test_client.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace app::testing {

constexpr uint8_t kOwnSeat = 4;
constexpr session::SessionTagBytes kTag = {0x5A, 0xA5};
// The hall folder is the local one, with its goods catalogue for site 1.
const std::string kLine = "player1$k3y$127.0.0.1$5000$北京$0$$0$$$1$测试大厅$摞对$0$0$1$" +
                          economy_test::HallFolder() + "$";
// The same with the hall's plug-in switch (field 14) on and 7 for the plug-in (field 15).
const std::string kPluginLine = "player1$k3y$127.0.0.1$5000$北京$0$$0$$$1$测试大厅$摞对$1$7$1$" +
                                economy_test::HallFolder() + "$";
// The same through a SOCKS5 proxy (field 6 is 5) at 127.0.0.1:1080, without a user name.
const std::string kProxyLine =
    "player1$k3y$127.0.0.1$5000$北京$5$127.0.0.1$1080$$$1$测试大厅$摞对$0$0$1$" +
    economy_test::HallFolder() + "$";
// A line in watch mode: no "$" at its end, the number after field 5 (and so no hall caption).
// Its last pieces name the hall folder and the site: the location and the port.
const std::string kWatchLine = "player1$k3y$127.0.0.1$1$" + economy_test::HallFolder() + "$12.5";

inline session::Record Tagged(session::Record r) {
  session::WriteTag(r, kTag);
  return r;
}

// A record of one command with bytes 6 and 15, tagged.
inline session::Record Command(uint8_t cmd, uint8_t byte6 = 0, uint8_t byte15 = 0) {
  session::Record r{};
  r[session::kCmdOffset] = cmd;
  r[6] = byte6;
  r[15] = byte15;
  return Tagged(r);
}

// A player-info record as the server sends it to the own seat.
inline dispatch::PlayerInfo PlayerAt(uint8_t seat, const std::string& nickname,
                                     const std::string& account) {
  dispatch::PlayerInfo info;
  info.receiverSeat = kOwnSeat;
  info.describedSeat = seat;
  info.detail.username = nickname;
  info.detail.avatarCode = "m1";
  info.detail.sex = 1;
  info.detail.gold = 1000;
  info.detail.uid = account;
  return info;
}

inline session::Record Player(uint8_t seat, const std::string& nickname,
                              const std::string& account) {
  return Tagged(dispatch::WritePlayerInfo(PlayerAt(seat, nickname, account)));
}

// A full deal for a seat bit: the first 27 cards of the notation, all three levels `level`,
// the level the seat's own.
inline session::Record DealRecordOf(std::string_view notation, int level, uint8_t seat) {
  hand::DealRecord deal;
  deal.seatBit = seat;
  deal.dealCount = cards::kHandSize;
  deal.dealLevel = deal.dealOurLevel = deal.dealTheirLevel = static_cast<uint8_t>(level);
  deal.dealLevelOwner = seat;
  const std::vector<cards::CardCode> dealt = cards::Cards(notation, level);
  for (size_t k = 0; k < dealt.size() && k < deal.dealCards.size(); ++k)
    deal.dealCards[k] = dealt[k];
  return Tagged(hand::WriteDeal(deal));
}

// Whether a picture control shows the numbered picture (same pixels, whatever format it keeps).
inline bool ShowsPicture(const platform::Image& image, int number) {
  return image.GetPicture().convertToFormat(QImage::Format_ARGB32) ==
         uikit::GetGifResPicture(number, uikit::kPictureResourceType)
             .convertToFormat(QImage::Format_ARGB32);
}

// The program folder the tests give the client, the sound folders beside it; the scripted props
// plug-in lies under it.
constexpr const char* kProgramFolder = "/prog";
constexpr const char* kGameFolder = "/prog/../common/pelovan/";
constexpr const char* kClickFolder = "/prog/../common/pk/";

inline session::Record Left(const std::string& account, bool tenSeconds = false,
                            bool antiCheat = false) {
  return Tagged(dispatch::WritePlayerLeft({antiCheat, tenSeconds, account}));
}

// The players the tests seat: the own account first, then east, north and west of it.
// The rows of a list box, top to bottom.
inline std::vector<std::string> ListRows(const platform::ListBox& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
  return rows;
}

// Whether control a is stacked in front of control b, its sibling.
inline bool InFront(const platform::Control& a, const platform::Control& b) {
  const QObjectList& stack = a.Widget()->parentWidget()->children();  // back to front
  return stack.indexOf(a.Widget()) > stack.indexOf(b.Widget());
}

inline const char* const kNames[] = {"玩家", "东", "北", "西"};
inline const char* const kAccounts[] = {"player1", "bot1", "bot2", "bot3"};
inline const uint8_t kSeats[] = {kOwnSeat, 8, 1, 2};

// The four result records of a hand, the own seat's first: the own team (the own seat and the
// one opposite) won `change` gold each, the two others lost it and still hold `left` cards;
// every seat is at level 5 and finished in seat order.
inline std::array<session::Record, 4> ResultsOf(uint64_t change, int32_t stake = 100,
                                                std::string_view left = "3d 4c") {
  std::array<session::Record, 4> out;
  for (int s = 0; s < 4; ++s) {
    hand::HandResult r;
    r.seatBit = kSeats[s];
    r.baseStake = stake;
    r.moneyUnit = 1;
    const bool won = s % 2 == 0;
    r.outcome = won ? hand::kOutcomeWon : hand::kOutcomeLost;
    r.subtotal = r.finalChange = change;
    r.seatLevel = 5;
    r.place = static_cast<uint8_t>(s + 1);
    if (!won) {
      r.cards = cards::Cards(left, 2);
      r.cardCount = static_cast<uint8_t>(r.cards.size());
    }
    out[s] = Tagged(hand::WriteHandResult(r));
  }
  return out;
}

// A client in a fresh data folder of its own.
class ClientOnFakes : public ClientFakes {
 public:
  // programFolder: where chat.ini is read, beside which the sound folders lie and under which
  // the props plug-in is: the scripted one's fake library, or `loader`'s. The web panels show
  // their pages on fake engines (webPages), or on `engine`'s. The message boxes and the end go
  // to `shell`, or to the recording one.
  explicit ClientOnFakes(const std::string& dataDir,
                         const std::string& programFolder = kProgramFolder,
                         platform::LibraryLoader* loader = nullptr,
                         const platform::WebPageFactory& engine = {}, flow::Shell* shell = nullptr)
      : client(OnFakes(*this, {.dataDir = dataDir,
                               .programFolder = programFolder,
                               .shell = shell,
                               .pluginLoader = loader,
                               .webPages = engine})) {
    OnTestScreen(client);
    plugin.layout = economy_test::UsableLayout();
    economy_test::InstallPlugin(pluginLoader, programFolder, &plugin);
  }

  bool Start(const std::string& commandLine = kLine) {
    std::string line = commandLine;
    char program[] = "luodui";
    char* argv[] = {program, line.data(), nullptr};
    return client.Start(2, argv);
  }

  // The records the client has sent since the last call, one per 272 bytes, after the proxy (when
  // there is one) has answered and taken out its handshake; the socket forgets what it hands
  // out, so a long run keeps no log.
  std::vector<session::Record> Sent() {
    if (proxy) proxy->Answer(socket);
    std::vector<session::Record> out;
    size_t taken = 0;
    for (; taken + session::kRecordSize <= socket.sent.size(); taken += session::kRecordSize) {
      session::Record r;
      std::copy_n(socket.sent.begin() + static_cast<long>(taken), session::kRecordSize, r.begin());
      out.push_back(r);
    }
    socket.sent.erase(socket.sent.begin(), socket.sent.begin() + static_cast<long>(taken));
    return out;
  }

  // Starts, answers the login and seats the four players; true once they all sit.
  bool SitDown(const std::string& commandLine = kLine) {
    if (!Start(commandLine)) return false;
    clock.Advance(300);  // the login step sends the login once the socket stands
    const auto login = Sent();
    if (login.size() != 1 || !session::ReadLoginMsg(login[0])) return false;
    socket.Deliver(Tagged(dispatch::WriteLoginReply({15, 1, adPageUrl})));
    for (int i = 0; i < 4; ++i) socket.Deliver(Player(kSeats[i], kNames[i], kAccounts[i]));
    clock.Advance(1000);  // one record a tick
    for (const cards::SeatRecord& seat : client.cards.custom) {
      if (seat.name.empty()) return false;
    }
    return client.session.LoggedIn;
  }

  // Straight into the dispatcher, as the main loop hands a record over.
  void Dispatch(session::Record r) { client.dispatcher->JieMa_Ctrl(r); }

  bool Ended() const { return shell.ends > 0; }

  // The engines of the two web panels: the advertisement's and the shuffle page's.
  platform::FakeWebPage& AdPage() { return *webPages.at(0); }
  platform::FakeWebPage& ShufflePage() { return *webPages.at(1); }

  std::string adPageUrl = "http://ad.example/p";  // the advertisement SitDown's login names
  // The SOCKS5 proxy between the client and the server, for a line through one (kProxyLine).
  std::optional<platform::FakeProxy> proxy;
  // The props plug-in behind the fakes' loader: it starts only with the hall's switch on
  // (kPluginLine).
  economy_test::ScriptedPlugin plugin;
  Client client;
};

class WholeClient : public ::testing::Test, public ClientOnFakes {
 protected:
  WholeClient() : ClientOnFakes(TestDataFolder()) {}
  // A program folder the test writes into: its data folder.
  struct ProgramInDataFolder {};
  explicit WholeClient(ProgramInDataFolder) : WholeClient(TestDataFolder()) {}

 private:
  explicit WholeClient(const std::string& folder) : ClientOnFakes(folder, folder) {}
};

}  // namespace app::testing
