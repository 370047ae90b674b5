// Chat end to end: the whole client on the fake clock against the test server and the
// stand-in hall, with the program's chat.ini and voices. A typed line, a phrase and an emoticon go
// out, come back relayed and show; a bot's phrase shows in its bubble and speaks.
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "social/chat_record.h"
#include "social/phrases.h"
#include "social/sound_files.h"
#include "table/controls.h"
#include "tests/flow/client_e2e_fixture.h"
#include "uikit/program_folder.h"

namespace session_test {
namespace {

const std::string kProgram = LUODUI_PROGRAM_DIR;

class ChatEndToEnd : public ClientEndToEnd {
 protected:
  ChatEndToEnd() : ClientEndToEnd("chat_e2e", kProgram) {}
  bool Logged(const std::string& line) {
    if (!client.chat->Talk.Loaded()) return false;
    platform::ListBox& log = client.chat->Talk.Text1();
    for (int i = 0; i < log.ListCount(); ++i) {
      if (log.List(i) == line) return true;
    }
    return false;
  }
  bool Played(const std::string& call) {
    return std::find(sound.calls.begin(), sound.calls.end(), call) != sound.calls.end();
  }
  // The chat records the server received with this kind.
  int ReceivedChat(uint8_t kind) {
    return static_cast<int>(std::count_if(
        srv->Received().begin(), srv->Received().end(), [kind](const session::Record& r) {
          return r[session::kCmdOffset] == session::kCmdChat && r[session::kChatKindOffset] == kind;
        }));
  }
};

TEST_F(ChatEndToEnd, LinesPhrasesAndEmoticonsGoOutComeBackAndShow) {
  ASSERT_TRUE(StartServerAndHall("login accept\nseat\nauto\n"));
  srv->game().phrases = social::LoadPhrases(uikit::ProgramPath(kProgram, "chat.ini"));
  ASSERT_EQ(srv->game().phrases.size(), 20u);
  srv->game().botChatMs = 6000;
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Drive([&] {
    return std::none_of(client.cards.custom.begin(), client.cards.custom.end(),
                        [](const cards::SeatRecord& s) { return s.name.empty(); });
  }));
  social::InitSoundFiles(client.social, kProgram);
  const std::string voices = client.social.gameSoundPath;
  table::MainForm& form = *client.mainForm;
  social::Chat& chat = *client.chat;

  // A typed line comes back as the player's own.
  table::Ui(form).Chat.SetText("你好");
  QTest::keyClick(table::Ui(form).Chat.Widget(), Qt::Key_Return);
  ASSERT_TRUE(Drive([&] { return Logged("你说道： 你好"); }));
  EXPECT_EQ(ReceivedChat(social::kChatLine), 1);

  // A phrase: the own bubble and the own echo's voice once it comes back.
  table::Ui(form).imgword2.Click();
  chat.huifu.List1().SetListIndex(1);
  chat.huifu.List1().DblClick();
  ASSERT_TRUE(Drive([&] { return Logged("你说道： 快点出牌吧！"); }));
  ASSERT_NE(chat.bubbles.Body(0), nullptr);
  EXPECT_EQ(chat.bubbles.Label(0)->Caption(), "快点出牌吧！");
  const std::string ownVoice = "v2710130202.wav";  // dialect 1, sex 1, the own phrase 2
  EXPECT_TRUE(Played("PlaySeatSound " + voices + ownVoice + " 0"));
  EXPECT_TRUE(std::filesystem::exists(voices + ownVoice));

  // An emoticon shows at once; its relayed copy adds the cost line.
  table::Ui(form).imgword1.Click();
  chat.frmBiaoqing.ucAni_DBQ(4).Click();
  EXPECT_GT(table::Ui(form).ucAni_BBQS[0].FrameCount(), 0);
  ASSERT_TRUE(Drive([&] { return Logged("您使用动态表情，消耗50金币!"); }));
  EXPECT_EQ(ReceivedChat(social::kChatEmoticon), 1);

  // The first bot (seat bit 1, the partner of seat bit 4) says phrase 1 in its bubble and its
  // voice: dialect 2, sex 0.
  ASSERT_TRUE(Drive([&] { return chat.bubbles.Body(2) != nullptr; }));
  EXPECT_EQ(chat.bubbles.Label(2)->Caption(), "大家好！");
  EXPECT_TRUE(chat.bubbles.Body(2)->Visible());
  EXPECT_TRUE(Logged("机器人1说道： 大家好！"));
  const std::string botVoice = "v2720020201.wav";
  EXPECT_TRUE(Played("PlaySeatSound " + voices + botVoice + " 2"));
  EXPECT_TRUE(std::filesystem::exists(voices + botVoice));
  EXPECT_FALSE(srv->Failed()) << srv->Failure();
}

}  // namespace
}  // namespace session_test
