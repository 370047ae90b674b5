// What the server relays shows at the table: lines in the chat log and the ticker, phrases in
// the speech bubbles with their voices, emoticons at the seats, dialect choices; on the whole
// client with fakes, seated at bit 4 (east bit 8, north bit 1, west bit 2).
#include <gtest/gtest.h>

#include <algorithm>

#include "social/sound_files.h"
#include "table/window_layout.h"
#include "tests/app/chat_fixture.h"
#include "tests/support/fake_clock.h"
#include "uikit/text_utils.h"

namespace app::testing {
namespace {

using social::ChatRecord;
using social::kChatEmoticon;
using social::kChatLine;
using social::kChatPhrase;

// Phrase numbers in the relayed records count from 1 in this list, so number 3 is 合作愉快！. Tests
// that need the local wording write the list before they sit down.
constexpr const char* kPhrases = "[Phrase1]\nnum=3\n1=大家好！\n2=快点出牌吧！\n3=合作愉快！\n";

class ChatShow : public ChatClient {
 protected:
  // Looks for one exact entry in the fake sound player's list of calls. That list grows for the
  // whole test, so a check that something was not played means most after the list has been
  // cleared.
  bool Played(const std::string& call) {
    return std::find(sound.calls.begin(), sound.calls.end(), call) != sound.calls.end();
  }
};

TEST_F(ChatShow, LinesGoToTheLogAndTheTickerAndAnotherPlayersLineBlinks) {
  ASSERT_TRUE(SitDown());
  // The fields run: sender's seat bit, kind, addressee's seat bit (0 for everyone), phrase or
  // emoticon number, text, account name, marker, choice. Here north, bit 1, speaks to the whole
  // table.
  Receive({1, kChatLine, 0, 0, "北说道： 一", "", 0, 0});
  EXPECT_EQ(LogLines().back(), "北说道： 一");
  EXPECT_TRUE(client.social.blinkOn);
  EXPECT_EQ(client.social.blinkCount, 8);
  Receive({4, kChatLine, 0, 0, "玩家说道： 二", "", 0, 0});
  // Addressee 4 is the player's own seat bit, which makes the line private: the log and the ticker
  // put 东对你说道： before the bare text.
  Receive({8, kChatLine, 4, 0, "三", "", 0, 0});
  EXPECT_EQ(LogLines().back(), "东对你说道： 三");
  // The lower ticker line holds the latest message and the upper one the message before it. The
  // player's own line is shown there with 你 in place of the nickname.
  EXPECT_EQ(Ticker(0), "你说道： 二");
  EXPECT_EQ(Ticker(1), "东对你说道： 三");
  clock.Advance(8 * 8 * 50 + 400);  // eight steps of eight ticks, then normal
  EXPECT_FALSE(client.social.blinkOn);
}

TEST_F(ChatShow, AtTheSmallScaleTheLogWrapsAt31ColumnsTheTickerStillTakes45) {
  ASSERT_TRUE(SitDown());
  // 800 x 600 is below 1024 x 768 in both directions, so ScaleForScreen returns kSmallTable, and
  // the log has to wrap for the narrower window.
  form().ApplyWindowLayout(table::LayoutForScreen(800, 600));
  std::string line;
  for (int i = 0; i < 50; ++i) line += "字";
  Receive({1, kChatLine, 0, 0, line, "", 0, 0});
  const std::vector<std::string> log = LogLines();
  const std::vector<std::string> wrapped = uikit::WrapText(line, 31);
  // Guards the test itself: if wrapping at 44 columns gave the same rows as wrapping at 31, the
  // comparison below could not tell which width the log had used.
  ASSERT_NE(wrapped, uikit::WrapText(line, 44));
  ASSERT_GE(log.size(), wrapped.size());
  // Only the tail of the log is compared, because rows may already stand there before this line
  // arrives.
  EXPECT_EQ(std::vector<std::string>(log.end() - static_cast<long>(wrapped.size()), log.end()),
            wrapped);
  // The ticker does not wrap. Of the 50 characters sent it shows the first 45, whatever the scale.
  std::string ticker;
  for (int i = 0; i < 45; ++i) ticker += "字";
  EXPECT_EQ(Ticker(1), ticker);
}

TEST_F(ChatShow, APhraseShowsInTheSendersBubbleAndSpeaksInTheSendersVoice) {
  WriteChatIni(kPhrases);
  ASSERT_TRUE(SitDown());
  social::InitSoundFiles(client.social, client.dataDir);
  const std::string voices = client.social.gameSoundPath;
  // The text carried differs on purpose from local phrase 3, so the checks can tell the two
  // sources apart: the bubble takes its words from chat.ini by number, the log takes the text of
  // the record.
  Receive({8, kChatPhrase, 0, 3, "东说道： 别的话", "bot1", 0, 0});
  social::SpeechBubbles& bubbles = chat().bubbles;
  ASSERT_NE(bubbles.Body(1), nullptr);
  EXPECT_TRUE(bubbles.Body(1)->Visible());
  EXPECT_EQ(bubbles.Tag(1), "speak1");
  EXPECT_EQ(bubbles.Label(1)->Caption(), "合作愉快！") << "the local phrase";
  EXPECT_EQ(LogLines().back(), "东说道： 别的话") << "the text carried";
  // In the expected calls the two digits before .wav follow the phrase number and the last figure
  // is the seat at the table: phrase 3 from the east gives 03 and seat 1.
  EXPECT_TRUE(Played("PlaySeatSound " + voices + "v2710130203.wav 1"));

  // The own phrase: the own bubble and the own echo's voice name.
  Receive({4, kChatPhrase, 0, 2, "玩家说道： 快点出牌吧！", "player1", 0, 0});
  ASSERT_NE(bubbles.Body(0), nullptr);
  EXPECT_EQ(bubbles.Label(0)->Caption(), "快点出牌吧！");
  EXPECT_TRUE(Played("PlaySeatSound " + voices + "v2710130202.wav 0"));

  // Minimised: the line only.
  sound.calls.clear();
  form().SetWindowState(1);
  Receive({1, kChatPhrase, 0, 1, "北说道： 大家好！", "bot2", 0, 0});
  // North has not spoken before in this test, so a null body shows that no bubble was even created
  // while the window was minimised.
  EXPECT_EQ(bubbles.Body(2), nullptr);
  EXPECT_FALSE(Played("PlaySeatSound " + voices + "v2710130201.wav 2"));
  EXPECT_EQ(LogLines().back(), "北说道： 大家好！");
}

TEST_F(ChatShow, EmoticonsShowAtTheSendersSeatAndGo60TicksAfterTheLatest) {
  ASSERT_TRUE(SitDown());
  Receive({2, kChatEmoticon, 0, 18, "", "bot3", 0, 0});
  uikit::UcAniGif& west = ui().ucAni_BBQS[3];
  EXPECT_TRUE(west.Visible());
  EXPECT_GT(west.FrameCount(), 0);
  EXPECT_EQ(west.Left(), 752);
  EXPECT_EQ(west.Top(), 262);
  EXPECT_EQ(ui().ucAni_BBQS[1].Left(), 197) << "all four placed";
  const size_t logLines = LogLines().size();
  // The emoticon's life is counted in ticks of 50 ms: 59 x 50 = 2950 leaves it in place, and the
  // next 50 ms bring the sixtieth tick, which empties it.
  clock.Advance(2950);  // 59 ticks
  EXPECT_GT(west.FrameCount(), 0);
  clock.Advance(50);
  EXPECT_EQ(west.FrameCount(), 0);
  EXPECT_TRUE(west.Visible()) << "emptied, still shown";
  EXPECT_FALSE(client.social.DBQS_flag);
  EXPECT_EQ(LogLines().size(), logLines) << "an emoticon writes no line";

  // The own emoticon comes back as the cost line alone; the own name from another seat is that
  // seat's emoticon, with no cost line.
  Receive({4, kChatEmoticon, 0, 5, "", "player1", 0, 0});
  EXPECT_EQ(LogLines().back(), "您使用动态表情，消耗50金币!");
  // The own emoticon is already shown when it is clicked in the picker, so its echo must not load
  // it a second time. The echo is recognised by seat and name together, as the next record shows.
  EXPECT_EQ(ui().ucAni_BBQS[0].FrameCount(), 0);
  Receive({8, kChatEmoticon, 0, 2, "", "player1", 0, 0});
  EXPECT_GT(ui().ucAni_BBQS[1].FrameCount(), 0);
  EXPECT_EQ(LogLines().size(), logLines + 1);
}

TEST_F(ChatShow, ADialectChoiceSetsTheSendersDialectCode) {
  ASSERT_TRUE(SitDown());
  // A choice is written as four digits, so 7 becomes 0007. Both 0 and 1234 fall back to 0010. The
  // sender's bit 1 is north, whose entry is Detail[2].
  const std::pair<uint32_t, const char*> cases[] = {{7, "0007"}, {0, "0010"}, {1234, "0010"}};
  for (const auto& [choice, code] : cases) {
    Receive({1, 0, 0, 0, "", "", social::kDialectChoiceMarker, choice});
    EXPECT_EQ(client.dispatch.Detail[2].dialectCode, code) << choice;
  }
}

TEST_F(ChatShow, APlugInRecordIsDroppedWhileThePlugInIsOff) {
  ASSERT_TRUE(SitDown());
  // Sitting down may already have put text in the ticker, so the record is judged by whether these
  // two lines change, not by whether they are empty.
  const std::string upper = Ticker(0), lower = Ticker(1);
  Receive({1, kChatLine, 0, 0, "北说道： 道具", "", 272, 0});
  EXPECT_FALSE(chat().Talk.Loaded());
  EXPECT_EQ(Ticker(0), upper);
  EXPECT_EQ(Ticker(1), lower);
  EXPECT_TRUE(plugin.CallsOf("Rec_MSG").empty());
}

// The fade of a bubble on the fake clock, 64 steps a second, its timer ticking every 15 ms:
// up by 8 to 208, held until step 276, down by 4 to 2, hidden at step 329 (5.14 s).
void CheckFade(platform::FakeClock& clock, social::SpeechBubbles& bubbles, int seat) {
  // The offsets below count from here, so the caller must not let the clock run between showing
  // the phrase and calling this function.
  const uint32_t start = clock.TickMs();
  // Moves the clock to an absolute offset from the start. The offsets must rise from call to call,
  // since the difference is unsigned and the clock only goes forward.
  auto at = [&](uint32_t ms) { clock.Advance(start + ms - clock.TickMs()); };
  at(15);  // step 0
  EXPECT_EQ(bubbles.Opacity(seat), 255) << "a new bubble is not yet translucent";
  // The step is the elapsed time x 64 / 1000, rounded down: 30 ms gives 1.92, so step 1, and 420
  // ms gives 26.88, so step 26 with opacity 26 x 8 = 208.
  at(30);  // step 1
  EXPECT_EQ(bubbles.Opacity(seat), 8);
  at(420);  // step 26
  EXPECT_EQ(bubbles.Opacity(seat), 208);
  at(4320);  // step 276
  EXPECT_EQ(bubbles.Opacity(seat), 208);
  at(4335);  // step 277
  // The descent counts from the requested maximum of 210, not from the 208 reached on the way up:
  // 210 - 4 = 206 at step 277, and 210 - 52 x 4 = 2 at step 328. One more step would go below
  // zero, so the bubble is hidden instead.
  EXPECT_EQ(bubbles.Opacity(seat), 206);
  at(5130);  // step 328
  EXPECT_EQ(bubbles.Opacity(seat), 2);
  EXPECT_TRUE(bubbles.Body(seat)->Visible());
  at(5145);  // step 329
  EXPECT_FALSE(bubbles.Body(seat)->Visible()) << "hidden, letting clicks through";
  EXPECT_EQ(bubbles.Label(seat)->Caption(), "");
  EXPECT_LT(bubbles.Body(seat)->Left(), 0);
  EXPECT_FALSE(bubbles.Fading(seat));
}

TEST_F(ChatShow, TheBubbleFadesOnTheClock) {
  WriteChatIni(kPhrases);
  ASSERT_TRUE(SitDown());
  Receive({1, kChatPhrase, 0, 1, "北说道： 大家好！", "bot2", 0, 0});
  CheckFade(clock, chat().bubbles, 2);

  // A phrase during the fade starts it again: the text at once, the opacity at the next step.
  Receive({1, kChatPhrase, 0, 1, "北说道： 大家好！", "bot2", 0, 0});
  // 4500 ms is step 288, twelve steps into the descent, so the opacity stands at 210 - 12 x 4 =
  // 162 when the new phrase arrives.
  clock.Advance(4500);
  Receive({1, kChatPhrase, 0, 3, "北说道： 合作愉快！", "bot2", 0, 0});
  EXPECT_EQ(chat().bubbles.Label(2)->Caption(), "合作愉快！");
  const int fading = chat().bubbles.Opacity(2);
  EXPECT_LT(fading, 208);
  clock.Advance(15);
  // The first tick after a restart is step 0, which leaves the old opacity alone. Only step 1, a
  // tick later, sets it to 8.
  EXPECT_EQ(chat().bubbles.Opacity(2), fading);
  clock.Advance(15);
  EXPECT_EQ(chat().bubbles.Opacity(2), 8);
}

// Where no top-level window can be placed, the bubbles are overlays of the table picture, at
// the same places and with the same fade.
TEST_F(ChatShow, OverlayBubblesStandWhereTheWindowsWouldAndFadeAlike) {
  ASSERT_TRUE(SitDown());
  social::SpeechBubbles windows(form(), social::SpeechBubbles::Mode::kWindows);
  social::SpeechBubbles overlays(form(), social::SpeechBubbles::Mode::kOverlays);
  // Both sets get the same calls with no clock time between them, so place and fade can be
  // compared directly. The box has to be made by NewSpeakBox first; 210, 8 and 4 are the highest
  // opacity and the steps up and down.
  for (auto* b : {&windows, &overlays}) {
    b->NewSpeakBox(3);
    b->showMe(3, 3, "加油！", 210, 8, 4, 2000);
  }
  platform::Control& window = *windows.Body(3);
  platform::Control& overlay = *overlays.Body(3);
  EXPECT_EQ(overlay.Parent(), &ui().Pic1);
  // An overlay is placed in pixels inside Pic1, a bubble window in twips on the screen. Taking off
  // the form's and the picture's offsets and counting 15 twips to the pixel makes the two
  // comparable.
  EXPECT_DOUBLE_EQ(overlay.Left() * 15, window.Left() - form().Left() - ui().Pic1.Left());
  EXPECT_DOUBLE_EQ(overlay.Top() * 15, window.Top() - form().Top() - ui().Pic1.Top());
  EXPECT_EQ(overlay.Width() * 15, window.Width());
  CheckFade(clock, overlays, 3);
}

TEST_F(ChatShow, MinimisingHidesTheBubblesAndRestoringLeavesThemHiddenAndClear) {
  WriteChatIni(kPhrases);
  ASSERT_TRUE(SitDown());
  Receive({1, kChatPhrase, 0, 1, "北说道： 大家好！", "bot2", 0, 0});
  social::SpeechBubbles& bubbles = chat().bubbles;
  // 200 ms is about step 12, well inside the rise, so the fade cannot have ended by itself before
  // the window is minimised and restored.
  clock.Advance(200);
  form().SetWindowState(1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(bubbles.Body(2)->Visible());
  EXPECT_TRUE(bubbles.Fading(2)) << "the fade runs on";
  form().SetWindowState(0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(bubbles.Body(2)->Visible());
  // Restoring ends the fade and clears the opacity, so an old phrase does not reappear. Only a new
  // phrase brings the bubble back.
  EXPECT_FALSE(bubbles.Fading(2));
  EXPECT_EQ(bubbles.Opacity(2), 0);
  // The next phrase of the seat shows it again.
  Receive({1, kChatPhrase, 0, 2, "北说道： 快点出牌吧！", "bot2", 0, 0});
  EXPECT_TRUE(bubbles.Body(2)->Visible());
  EXPECT_TRUE(bubbles.Fading(2));
}

TEST_F(ChatShow, ABubbleIsMadeOnceAndASeatOutsideTheTableLeavesItsPlace) {
  ASSERT_TRUE(SitDown());
  social::SpeechBubbles& bubbles = chat().bubbles;
  bubbles.NewSpeakBox(2);
  platform::Control* first = bubbles.Body(2);
  bubbles.showMe(2, 2, "一", 210, 8, 4, 2000);
  const double left = first->Left(), top = first->Top();
  bubbles.NewSpeakBox(2);
  EXPECT_EQ(bubbles.Body(2), first);
  EXPECT_EQ(bubbles.Label(2)->Caption(), "一") << "the second call touches nothing";
  // The first argument names the box and the second the seat whose place it takes. There is no
  // seat 7, so text and fade are renewed while the position stays as it was.
  bubbles.showMe(2, 7, "二", 210, 8, 4, 2000);
  EXPECT_EQ(bubbles.Label(2)->Caption(), "二");
  EXPECT_EQ(first->Left(), left);
  EXPECT_EQ(first->Top(), top);
  EXPECT_TRUE(bubbles.Fading(2));
  bubbles.Unload();
  EXPECT_EQ(bubbles.Body(2), nullptr);
}

TEST(BubbleShape, RunsOfTheBubbleToTheLastColumnAndNoBackgroundInside) {
  QImage picture(6, 3, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it must be filled before single pixels are set.
  picture.fill(Qt::transparent);
  for (int x = 2; x < 6; ++x) picture.setPixel(x, 1, qRgb(255, 255, 255));
  picture.setPixel(4, 1, qRgba(0, 0, 0, 0));  // the background colour inside the bubble
  const QRegion shape = social::BubbleShape(picture);
  // The row has bubble pixels at x = 2, 3 and 5. The run at 5 touches the right edge, where no
  // background pixel follows to end it, yet it must still be part of the region.
  EXPECT_EQ(shape, QRegion(2, 1, 2, 1) + QRegion(5, 1, 1, 1));
}

TEST_F(ChatShow, TheChatLogHidesOnAltThenCAndKeepsItsLast500Lines) {
  ASSERT_TRUE(SitDown());
  social::ChatLogWindow& talk = chat().Talk;
  ui().Lbchat.Click();
  ASSERT_TRUE(talk.Visible());
  platform::ListBox& log = talk.Text1();
  // The shortcut needs C directly after Alt: the X in between breaks the sequence and the log
  // stays open.
  for (int key : {18, 88, 67}) log.KeyDown(key, 0);  // Alt, X, C
  EXPECT_TRUE(talk.Visible());
  for (int key : {18, 67}) log.KeyDown(key, 0);
  EXPECT_FALSE(talk.Visible());
  ui().Sysmsg[1].Click();
  EXPECT_TRUE(talk.Visible());
  talk.Label1().Click();
  EXPECT_FALSE(talk.Visible());
  ui().imgword2.Click();
  ui().AnNiu[1].Click();  // the chat-window button: the log opens, the phrase window hides
  EXPECT_TRUE(talk.Visible());
  EXPECT_FALSE(chat().huifu.Visible());

  std::vector<std::string> lines;
  for (int i = 0; i < 520; ++i) lines.push_back(std::to_string(i));
  // Emptied first so that the count is exact: of 520 lines the oldest 20 are dropped, which leaves
  // 20 to 519.
  talk.Clear();
  talk.AddLines(lines);
  EXPECT_EQ(log.ListCount(), 500);
  EXPECT_EQ(log.List(0), "20");
  EXPECT_EQ(log.List(499), "519");
}

TEST_F(ChatShow, AtTheSmallScaleTheLogWindowTakesItsSmallSkin) {
  ASSERT_TRUE(SitDown());
  form().ApplyWindowLayout(table::LayoutForScreen(800, 600));
  social::ChatLogWindow& talk = chat().Talk;
  platform::Form& window = talk.Form();
  // The window is measured in twips and its picture in pixels: 251 x 15 = 3765 and 136 x 15 =
  // 2040, so the small skin fills the window exactly.
  EXPECT_EQ(window.Width(), 3765);
  EXPECT_EQ(window.Height(), 2040);
  EXPECT_EQ(window.GetPicture().size(), QSize(251, 136));
  EXPECT_EQ(talk.Text1().Left(), 5);
  EXPECT_EQ(talk.Text1().Top(), 17);
}

}  // namespace
}  // namespace app::testing
