// What the player sends from the table: typed lines, quick phrases and emoticons, on the whole
// client with fakes, seated at bit 4 (east bit 8, north bit 1, west bit 2).
#include <gtest/gtest.h>

#include "economy/goods.h"
#include "tests/app/chat_fixture.h"

namespace app::testing {
namespace {

using session::Record;
using session::testing::Dump;
using session::testing::Golden;

// chat.ini with Windows line ends.
constexpr const char* kPhrasesCrlf =
    "[Phrase1]\r\nnum=3\r\n1=大家好！\r\n2=快点出牌吧！\r\n3=合作愉快！\r\n";
constexpr const char* kAccountHex = "70 6C 61 79 65 72 31";  // player1

class ChatSend : public ChatClient {};

TEST_F(ChatSend, TheThreeWritersAgainstGoldenRecords) {
  WriteChatIni(kPhrasesCrlf);
  ASSERT_TRUE(SitDown());
  Sent();

  Type("你好");
  Enter();
  auto sent = ChatSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Dump(sent[0]), Dump(Golden({{2, "00 13"},
                                        {6, "04"},
                                        {16, "CD E6 BC D2 CB B5 B5 C0 A3 BA 20 C4 E3 BA C3"},
                                        {260, "5A A5"}})))
      << "a typed line: the nickname, 说道： and the text; no name at 217";

  platform::ListBox& phrases = chat().huifu.List1();
  ASSERT_EQ(phrases.ListCount(), 3);
  phrases.SetListIndex(1);
  phrases.DblClick();
  sent = ChatSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(
      Dump(sent[0]),
      Dump(Golden({{2, "00 13"},
                   {6, "04"},
                   {9, "01"},
                   {15, "02"},
                   {16, "CD E6 BC D2 CB B5 B5 C0 A3 BA 20 BF EC B5 E3 B3 F6 C5 C6 B0 C9 A3 A1"},
                   {217, kAccountHex},
                   {260, "5A A5"}})))
      << "phrase 2 with the account name";

  chat().frmBiaoqing.ucAni_DBQ(0).Click();
  sent = ChatSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Dump(sent[0]), Dump(Golden({{2, "00 13"},
                                        {6, "04"},
                                        {8, "00 03"},
                                        {14, "00 01"},
                                        {217, kAccountHex},
                                        {260, "5A A5"}})))
      << "emoticon 1: kind 3 in bytes 8-9, the number in 14-15, byte 16 empty";
}

TEST_F(ChatSend, EnterSendsAtMostOnceIn800Ms) {
  ASSERT_TRUE(SitDown());
  Sent();
  Type("一");
  Enter();
  clock.Advance(500);
  Type("二");
  Enter();  // too soon: dropped, said so, the box emptied
  EXPECT_EQ(ui().Chat.Text(), "");
  EXPECT_EQ(LogLines().back(), "（发送消息太快！）");
  auto sent = ChatSent();  // 800 ms after the first Enter
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(social::ReadChatRecord(sent[0]).chatBody, "玩家说道： 一");

  // An Enter on an empty box sends nothing but locks all the same; the send button does not
  // look at the lock.
  Enter();
  Type("三");
  Enter();
  EXPECT_EQ(ui().Chat.Text(), "");
  Type("四");
  ui().AnNiu[0].Click();
  sent = ChatSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(social::ReadChatRecord(sent[0]).chatBody, "玩家说道： 四");
  clock.Advance(500);
  Type("五");
  Enter();
  ASSERT_EQ(ChatSent().size(), 1u);
}

TEST_F(ChatSend, EmptyAndSpaceOnlyLinesSendNothing) {
  ASSERT_TRUE(SitDown());
  Sent();
  for (const char* box : {"", "   "}) {
    Type(box);
    ui().AnNiu[0].Click();
    EXPECT_EQ(ui().Chat.Text(), "") << '"' << box << '"';
  }
  EXPECT_TRUE(ChatSent().empty());
}

TEST_F(ChatSend, APortraitClickMakesTheLinePrivateWhereverThePrefixStands) {
  ASSERT_TRUE(SitDown());
  Sent();
  const std::string toEast = social::PrivatePrefix("东"), toWest = social::PrivatePrefix("西");
  Type("嗯");
  ui().Tou[1].Click();
  EXPECT_EQ(ui().Chat.Text(), toEast + "嗯");
  EXPECT_EQ(ui().Chat.SelStart(), 7);  // at the end
  ui().Tou[3].Click();                 // the second replaces the first
  EXPECT_EQ(ui().Chat.Text(), toWest + "嗯");
  ui().Tou[0].Click();  // the own portrait changes nothing
  EXPECT_EQ(client.social.chatReplyPrefix, toWest);

  Type("好的，" + toWest + "你好");  // typed before the prefix too: nothing is lost
  Enter();
  auto sent = ChatSent();
  ASSERT_EQ(sent.size(), 1u);
  const social::ChatRecord line = social::ReadChatRecord(sent[0]);
  EXPECT_EQ(line.chatBody, "好的，你好");
  EXPECT_EQ(line.chatTarget, 2);
  EXPECT_EQ(client.social.chatReplyPrefix, "");

  // The prefix alone sends nothing and stays the prefix; a box without it goes to everyone.
  ui().Tou[2].Click();
  clock.Advance(1000);
  Enter();
  EXPECT_EQ(client.social.chatReplyPrefix, social::PrivatePrefix("北"));
  Type("大家好");
  ui().AnNiu[0].Click();
  sent = ChatSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(social::ReadChatRecord(sent[0]).chatTarget, 0);
  EXPECT_EQ(social::ReadChatRecord(sent[0]).chatBody, "玩家说道： 大家好");
}

TEST_F(ChatSend, WatchModeTakesOnlyTheButtonAndOfflineNothingGoes) {
  ASSERT_TRUE(SitDown());
  Sent();
  client.session.cmdLine.watchMode = true;
  Type("看");
  Enter();
  EXPECT_EQ(ui().Chat.Text(), "看");
  ui().AnNiu[0].Click();
  EXPECT_EQ(ChatSent().size(), 1u);

  client.session.cmdLine.watchMode = false;
  client.session.isOnline = false;
  Type("离线");
  Enter();
  ui().AnNiu[0].Click();
  ui().Tou[1].Click();
  EXPECT_EQ(ui().Chat.Text(), "离线");
  EXPECT_TRUE(ChatSent().empty());
}

// The chat box holds 100 characters; the record's text takes 100 characters too.
TEST_F(ChatSend, TheTextIsCutAt100Characters) {
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += i < 94 ? "甲" : "乙";
  WriteChatIni("[Phrase1]\nnum=1\n1=" + hundred + "\n");
  ASSERT_TRUE(SitDown());
  Sent();
  // Public: the nickname and 说道： take six of the 100, so the end of the line is lost.
  Type(hundred);
  ui().AnNiu[0].Click();
  // A private phrase goes alone: 100 double-byte characters fill bytes 16 to 215.
  ui().Tou[1].Click();
  chat().huifu.List1().SetListIndex(0);
  chat().huifu.List1().DblClick();
  const auto sent = ChatSent();
  ASSERT_EQ(sent.size(), 2u);
  std::string cut = "玩家说道： ";
  for (int i = 0; i < 94; ++i) cut += "甲";
  EXPECT_EQ(social::ReadChatRecord(sent[0]).chatBody, cut);
  EXPECT_EQ(social::ReadChatRecord(sent[1]).chatBody, hundred);
  EXPECT_EQ(sent[1][11], 8);      // to the east
  EXPECT_EQ(sent[1][214], 0xD2);  // 乙 is D2 D2
  EXPECT_EQ(sent[1][215], 0xD2);
  EXPECT_EQ(sent[1][216], 0);
}

TEST_F(ChatSend, AKeyInTheChatBoxClearsALogOfMoreThan100Lines) {
  ASSERT_TRUE(SitDown());
  platform::ListBox& log = chat().Talk.Text1();
  for (int i = 0; i < 100; ++i) log.AddItem("行");
  QTest::keyClick(ui().Chat.Widget(), Qt::Key_A);
  EXPECT_EQ(log.ListCount(), 100);
  log.AddItem("行");
  QTest::keyClick(ui().Chat.Widget(), Qt::Key_A);
  EXPECT_EQ(log.ListCount(), 0);
}

class QuickPhrases : public ChatClient {};

TEST_F(QuickPhrases, PrivateWithThePrefixAndNeverHeldBack) {
  WriteChatIni(kPhrasesCrlf);
  ASSERT_TRUE(SitDown());
  Sent();
  client.session.cmdLine.watchMode = true;
  Type("你好");
  Enter();  // not sent in watch mode, but the phrase does not care about the lock either
  ui().imgword2.Click();
  EXPECT_TRUE(chat().huifu.Visible());
  ui().Tou[2].Click();
  platform::ListBox& list = chat().huifu.List1();
  list.SetListIndex(0);
  list.DblClick();
  EXPECT_FALSE(chat().huifu.Visible());
  EXPECT_EQ(ui().Chat.Text(), "");
  EXPECT_EQ(client.social.chatReplyPrefix, "");
  const auto sent = ChatSent();
  ASSERT_EQ(sent.size(), 1u);
  const social::ChatRecord phrase = social::ReadChatRecord(sent[0]);
  EXPECT_EQ(phrase.chatBody, "大家好！");
  EXPECT_EQ(phrase.chatTarget, 1);
  EXPECT_EQ(phrase.chatNumber, 1);
}

TEST_F(QuickPhrases, NoChatIniNoPhrasesAndNoSelectionNothingSent) {
  ASSERT_TRUE(SitDown());
  Sent();
  ui().imgword2.Click();
  platform::ListBox& list = chat().huifu.List1();
  EXPECT_EQ(list.ListCount(), 0);
  list.DblClick();
  ui().imgword2.Click();  // the second click closes it
  EXPECT_FALSE(chat().huifu.Visible());
  EXPECT_TRUE(ChatSent().empty());
}

class Emoticons : public ChatClient {};

TEST_F(Emoticons, GoldIntervalEmptySquaresAndThePrefix) {
  ASSERT_TRUE(SitDown());
  Sent();
  social::EmoticonPicker& picker = chat().frmBiaoqing;
  ui().imgword1.Click();
  ASSERT_TRUE(picker.Visible());

  client.dispatch.Detail[0].gold = 999.5;
  picker.ucAni_DBQ(2).Click();
  EXPECT_EQ(LogLines().back(), "您的金币低于1000，不能发送表情!");
  EXPECT_EQ(Ticker(1), "您的金币低于1000，不能发送表情!");
  EXPECT_TRUE(picker.Visible());
  EXPECT_TRUE(ChatSent().empty());

  client.dispatch.Detail[0].gold = 1000;
  const uint32_t first = clock.TickMs();
  picker.ucAni_DBQ(2).Click();
  EXPECT_FALSE(picker.Visible());
  EXPECT_TRUE(ui().ucAni_BBQS[0].Visible()) << "the own emoticon shows at once";
  EXPECT_GT(ui().ucAni_BBQS[0].FrameCount(), 0);
  auto sent = ChatSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][15], 3);

  clock.Advance(6699);  // 6999 ms after the first: ignored
  picker.ucAni_DBQ(0).Click();
  clock.Advance(1);  // 7000 ms after it: sent
  ASSERT_EQ(clock.TickMs() - first, 7000u);
  ui().Tou[3].Click();
  picker.ucAni_DBQ(0).Click();
  sent = ChatSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][11], 2) << "the prefix's addressee";
  EXPECT_EQ(client.social.chatReplyPrefix, "");

  // An empty square of page 3 sends nothing but starts the interval again.
  picker.NextPage();
  picker.NextPage();
  clock.Advance(7000);
  picker.ucAni_DBQ(5).Click();
  picker.ucAni_DBQ(0).Click();
  EXPECT_TRUE(ChatSent().empty());
}

TEST_F(Emoticons, ThePickerPagesThroughEighteen) {
  ASSERT_TRUE(SitDown());
  social::EmoticonPicker& picker = chat().frmBiaoqing;
  ui().imgword1.Click();
  EXPECT_EQ(picker.Lbl_Dcp().Caption(), "1");
  EXPECT_FALSE(picker.Cmd_Dpp().Enabled());
  picker.Cmd_Dnp().Click();
  picker.Cmd_Dnp().Click();
  EXPECT_EQ(picker.bqPage(), 3);
  EXPECT_EQ(picker.Lbl_Dcp().Caption(), "3");
  EXPECT_FALSE(picker.Cmd_Dnp().Enabled());
  EXPECT_GT(picker.ucAni_DBQ(1).FrameCount(), 0);
  for (int i = 2; i < 8; ++i) EXPECT_EQ(picker.ucAni_DBQ(i).FrameCount(), 0) << i;
  picker.Cmd_Dpp().Click();
  EXPECT_EQ(picker.bqPage(), 2);
  EXPECT_TRUE(picker.Cmd_Dpp().Enabled() && picker.Cmd_Dnp().Enabled());

  // A second click on the button closes it; opened again it shows the page it had. Opening it
  // hides the chat log and the phrase window.
  ui().imgword1.Click();
  EXPECT_FALSE(picker.Visible());
  chat().ToggleChatLog();
  ui().imgword2.Click();
  ui().imgword1.Click();
  EXPECT_TRUE(picker.Visible());
  EXPECT_FALSE(chat().Talk.Visible());
  EXPECT_FALSE(chat().huifu.Visible());
  EXPECT_EQ(picker.bqPage(), 2);

  // A new entry certificate's announcement hides it.
  client.economyModule->OnPropsItem({economy::kCertificateId, 1, 0});
  ASSERT_TRUE(client.economyModule->pic_chly_back.Visible());
  EXPECT_FALSE(picker.Visible());
}

// The picker's eight animations run only while it is shown: closed, none of their frame timers
// fires and each keeps its frame; opened again, each plays on from that frame.
TEST_F(Emoticons, AClosedPickersAnimationsStopAndResume) {
  ASSERT_TRUE(SitDown());
  social::EmoticonPicker& picker = chat().frmBiaoqing;
  ui().imgword1.Click();
  ASSERT_TRUE(picker.Visible());
  clock.Advance(100);  // past the deferred decoding: the frame timers run
  int fired = 0;
  for (int i = 0; i < 8; ++i) {
    platform::Timer& timer = picker.ucAni_DBQ(i).FrameTimer();
    timer.OnTimer = [&fired, step = timer.OnTimer] {
      ++fired;
      step();
    };
  }
  auto frames = [&] {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(picker.ucAni_DBQ(i).CurrentFrame());
    return out;
  };
  clock.Advance(1000);
  EXPECT_GE(fired, 8 * 5) << "each animation steps several times a second";
  const std::vector<int> shown = frames();

  ui().imgword1.Click();
  ASSERT_FALSE(picker.Visible());
  fired = 0;
  clock.Advance(1000);
  EXPECT_EQ(fired, 0);
  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(picker.ucAni_DBQ(i).FrameTimer().Running()) << i;
    EXPECT_EQ(picker.ucAni_DBQ(i).Action(), 2) << i;
  }
  EXPECT_EQ(frames(), shown);

  ui().imgword1.Click();
  ASSERT_TRUE(picker.Visible());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(picker.ucAni_DBQ(i).Action(), 1) << i;
  EXPECT_EQ(frames(), shown);
  clock.Advance(200);
  EXPECT_NE(frames(), shown);
}

}  // namespace
}  // namespace app::testing
