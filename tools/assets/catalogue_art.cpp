/*
 * Maps a catalogue number to its picture, drawn at the entry's width and height. DrawPicture picks
 * out the few animated numbers and gives them their frames and a delay; every other number goes to
 * Single, a chain of tests in which the first match returns. Most branches turn the number's
 * offset within its range into a caption, a button state or a direction, and hand over to a
 * drawing function. Numbers that match no test get a plain panel, so a number without art still
 * yields an image.
 */
#include "tools/assets/catalogue_art.h"

#include <QPainterPath>

#include "tools/assets/cards_art.h"
#include "tools/assets/figures_art.h"
#include "tools/assets/panels_art.h"
#include "tools/assets/sheets_art.h"

namespace assets {
namespace {

using S = ButtonState;

// Indexed by half the offset, because each caption covers a normal and a lit picture: 150 and 151
// take the first, 168 and 169 the last. The order must therefore follow the numbering.
const char* const kRowCaptions[] = {"发送", "聊天", "开始", "继续", "设置",
                                    "托管", "战绩", "历史", "规则", "退出"};
// Pressed pictures of the row, in the order of the pressed table; the small set hides
// instead of playing automatically.
const char* const kPressedCaptions[] = {"发送", "聊天", "继续", "设置", "托管",
                                        "战绩", "历史", "规则", "退出", "开始"};
const char* const kSortCaptions[] = {"上一轮", "同花色", "大小", "张数", "恢复"};
const char* const kPrizeTitles[] = {
    "手机话费-10元", "手机话费-10元", "电压力锅",     "微波炉",          "平板电脑-16G",
    "42寸液晶电视",  "智能手机",      "游戏点卡10元", "手机话费-20元",   "手机话费-30元",
    "手机话费-50元", "游戏点卡15元",  "小胡鸭30元",   "小胡鸭138元礼盒", "小胡鸭238元礼盒",
    "不锈钢保温杯",  "1.5L电水壶",    "电话机",       "大容量闪存盘",    "高速优盘"};

// Even is normal and odd is lit. Callers whose range starts on an even number can pass the number
// itself; those starting on an odd one, such as 181, subtract the start first or the two states
// would swap.
S Pair(int offset) { return offset % 2 ? S::kLit : S::kNormal; }

// Normal, lit and a third state (pressed or disabled) by offset 0, 1, 2.
S Triple(int offset, S third) { return offset == 0 ? S::kNormal : offset == 1 ? S::kLit : third; }

// An empty-caption button with an arrow laid over it. The arrow is inset by 22% of the shorter
// side and moves down a pixel when pressed; its grey when disabled matches the caption grey of a
// disabled button.
QImage ArrowButton(int w, int h, int direction, S state, const Tone& tone) {
  QImage img = Button(w, h, "", state, tone);
  QPainter p(&img);
  QColor c = state == S::kDisabled ? QColor(200, 200, 200) : tone.text;
  double inset = std::min(w, h) * 0.22;
  QImage arrow = Arrow(direction, int(w - 2 * inset), int(h - 2 * inset), c);
  p.drawImage(QPointF(inset, inset + (state == S::kPressed ? 1 : 0)), arrow);
  return img;
}

// lit is 0 for no highlighted arrow, 1 for the left and 2 for the right.
QImage PageBar(int w, int h, int lit) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  DrawPanel(p, QRectF(0.5, 0.5, w - 1, h - 1), QColor(90, 60, 30), QColor(50, 30, 10),
            QColor(220, 180, 90), h * 0.4);
  for (int side = 0; side < 2; ++side) {
    QColor c = lit == side + 1 ? QColor(255, 240, 120) : QColor(220, 190, 120);
    QImage a = Arrow(side == 0 ? 1 : 3, h - 10, h - 10, c);
    // The arrow is h - 10 square with a 5-pixel margin, so the right one starts at w - (h - 10) -
    // 5, which is w - h + 5.
    p.drawImage(QPointF(side == 0 ? 5 : w - h + 5, 5), a);
  }
  return img;
}

QImage BottomBar(int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  DrawPanel(p, QRectF(0.5, 0.5, w - 1, h - 1), QColor(110, 72, 40), QColor(56, 32, 14),
            QColor(200, 160, 90), 8);
  return img;
}

QImage ListRow(int w, int h, bool lit) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  DrawPanel(p, QRectF(0.5, 0.5, w - 1, h - 1), lit ? QColor(70, 110, 170) : QColor(40, 70, 120),
            lit ? QColor(30, 60, 110) : QColor(16, 34, 70), QColor(120, 160, 220), 6);
  return img;
}

QImage Single(const uikit::PictureEntry& e) {
  const int n = e.number, w = e.width, h = e.height;
  if (n >= 3 && n <= 63) {
    // Sixteen numbers per suit with the rank in the remainder: 61 is 3 * 16 + 13, the king of
    // spades. Remainders 0 to 2 are no rank, which leaves 16, 17 and 18 free for the jokers and
    // the back; they must be tested before CardFace.
    int suit = n / 16, pos = n % 16;
    if (n == 16 || n == 17) return Joker(n == 17, w, h);
    if (n == 18) return CardBack(w, h);
    return CardFace(suit, pos, w, h);
  }
  if (n >= 301 && n <= 352) {
    // A second numbering with thirteen cards per suit, ace first. CardFace wants ace and two as 14
    // and 15, so they are moved: 315 gives k = 14, suit 1 and m = 2, the two of clubs.
    int k = n - 301, m = k % 13 + 1;
    return CardFace(k / 13, m == 1 ? 14 : m == 2 ? 15 : m, w, h);
  }
  if (n == 353 || n == 354) return Joker(n == 354, w, h);
  if (n == 127) return Banner("等待其他玩家进贡", w, h);
  if (n == 128) return Banner("等待其他玩家还贡", w, h);
  if (n >= 150 && n <= 169) return Button(w, h, kRowCaptions[(n - 150) / 2], Pair(n), kBlue);
  if (n == 524 || n == 525) return Button(w, h, kRowCaptions[0], Pair(n), kBlue);
  // Counting from 281 although the range starts at 283 skips the first caption, so 283 takes the
  // second one. The first caption's pair is 524 and 525.
  if (n >= 283 && n <= 300) return Button(w, h, kRowCaptions[(n - 281) / 2], Pair(n - 281), kBlue);
  if ((n >= 400 && n <= 409) || (n >= 420 && n <= 429)) {
    // Both sets share the table through the last digit; only 424 swaps in another caption.
    int i = n % 10;
    QString caption = n >= 420 && i == 4 ? "隐藏" : kPressedCaptions[i];
    return Button(w, h, caption, S::kPressed, kBlue);
  }
  if (n >= 170 && n <= 173) return Button(w, h, n < 172 ? "确定" : "取消", Pair(n), kGreen);
  if (n == 174) return Button(w, h, "普通话", S::kNormal, kGreen);
  if (n >= 1109 && n <= 1116) {
    const char* const captions[] = {"开启", "关闭", "蓝底", "绿底"};
    return Button(w, h, captions[(n - 1109) / 2], Pair(n - 1109), kGreen);
  }
  if (n == 178 || n == 179)
    return Button(w, h, "出牌", n == 178 ? S::kDisabled : S::kNormal, kOrange);
  if (n == 181 || n == 182) return Button(w, h, "提示", Pair(n - 181), kOrange);
  if (n == 184 || n == 185) return Button(w, h, "过", Pair(n - 184), kOrange);
  if (n >= 685 && n <= 689) {
    // The remainder by 3 is 1 for 685 and 688, the first number of each caption, and those are the
    // disabled ones; 686, 687 and 689 are normal.
    return Button(w, h, n < 688 ? "进贡" : "还贡", n % 3 == 1 ? S::kDisabled : S::kNormal, kOrange);
  }
  // Two sets of ten, 700 to 709 and 710 to 719, use the same five captions because only the last
  // digit counts.
  if (n >= 700 && n <= 719) return Button(w, h, kSortCaptions[(n % 10) / 2], Pair(n), kWood);
  if (n >= 720 && n <= 723) return Button(w, h, "同花顺", Pair(n), kRed);
  if (n >= 730 && n <= 755) return Digit(n - 730, w, h);
  if (n == 801) return GapBadge("连续末游", 77, 26, "次", w, h);
  if (n == 802) return GapBadge("连续头游", 77, 26, "次", w, h);
  if (n == 803) return GapBadge("剩", 48, 26, "张", w, h);
  if (n >= 201 && n <= 204) return Arrow(n % 2 ? 2 : 0, w, h, QColor(120, 240, 140));
  if (n >= 240 && n <= 259) return Avatar(n - 240, w, h);
  if (n >= 280 && n <= 282) return ReadyMark(w, h);
  if (n == 600 || n == 601) return Button(w, h, "道具", Pair(n), kBlue);
  if (n == 876) return BottomBar(w, h);
  if (n == 910 || n == 911) return Button(w, h, "开通VIP", Pair(n), kPurple);
  if (n == 912 || n == 913) return Button(w, h, "开通VIP会员", Pair(n), kPurple);
  if (n == 914 || n == 915) return Button(w, h, "", Pair(n), kPurple);
  if (n == 916 || n == 917) return Button(w, h, "比赛排名", Pair(n), kPurple);
  if (n == 918 || n == 919 || n == 943 || n == 944 || n == 1107 || n == 1108) {
    // These pairs do not all start on an even number, so the lit ones are listed instead of using
    // Pair.
    bool lit = n == 919 || n == 944 || n == 1108;
    return RoundButton(w, h, lit ? S::kLit : S::kNormal, kRed, CloseSymbol);
  }
  if (n == 920) return Button(w, h, "", S::kNormal, kPurple);
  if (n == 921 || n == 922) return ListRow(w, h, n == 922);
  if (n == 923) return MatchListPanel(w, h);
  if (n == 924) return RankingPanel(w, h);
  if (n == 954) return LastSessionCard(w, h);
  if (n == 925) return Stamp("已报名", QColor(220, 30, 30), w, h);
  if (n == 940) return Stamp("比赛中", QColor(240, 120, 0), w, h);
  if (n == 941) return Stamp("已截止", QColor(130, 130, 130), w, h);
  if (n == 926 || n == 927 || n == 942) {
    return Button(w, h, "报名", n == 942 ? S::kPressed : Pair(n - 926), kOrange);
  }
  if (n >= 928 && n <= 933) {
    // Two directions with three states each: 928 to 930 are normal, lit and disabled for direction
    // 2, and 931 to 933 repeat that for direction 0.
    return ArrowButton(w, h, n < 931 ? 2 : 0, Triple((n - 928) % 3, S::kDisabled), kPurple);
  }
  if (n >= 934 && n <= 939) {
    return ArrowButton(w, h, n < 937 ? 1 : 3, Triple((n - 934) % 3, S::kDisabled), kPurple);
  }
  if (n >= 945 && n <= 947) return Button(w, h, "刷新", Triple(n - 945, S::kDisabled), kPurple);
  if (n == 948 || n == 949) return Button(w, h, "翡翠兑换", Pair(n), kGreen);
  if (n >= 950 && n <= 953) return ArrowButton(w, h, n < 952 ? 3 : 1, Pair(n), kPurple);
  if (n == 962 || n == 963)
    return RoundButton(w, h, n == 962 ? S::kLit : S::kNormal, kOrange, QuestionSymbol);
  if (n == 964 || n == 965) return Button(w, h, "大奖榜", Pair(n), kRed);
  if (n >= 966 && n <= 971) return VipPanel(n - 965, w, h);
  if (n >= 972 && n <= 975) return Button(w, h, n < 974 ? "上一页" : "下一页", Pair(n), kWood);
  if (n == 976 || n == 977) return RoundButton(w, h, Pair(n), kOrange, CigaretteSymbol);
  if (n >= 980 && n <= 983)
    return RoundButton(w, h, Pair(n), kGreen, n < 982 ? PlusSymbol : MinusSymbol);
  if (n >= 984 && n <= 986)
    return Button(w, h, n == 986 ? "已下注" : "下注", Triple(n - 984, S::kDisabled), kOrange);
  if (n == 988 || n == 989) return Button(w, h, "购买", Pair(n), kOrange);
  if (n == 992 || n == 993) return RoundButton(w, h, Pair(n), kOrange, SmileySymbol);
  if (n == 996 || n == 997) return RoundButton(w, h, Pair(n), kBlue, SpeechSymbol);
  if (n >= 1018 && n <= 1023) {
    // The third state is pressed in this range, not disabled as in the other ranges that use
    // Triple.
    return Button(w, h, n < 1021 ? "充值记录" : "在线充值", Triple((n - 1018) % 3, S::kPressed),
                  kOrange);
  }
  if (n == 1030 || n == 1031) return Button(w, h, "去兑换", Pair(n), kGreen);
  if (n >= 1032 && n <= 1060) {
    // The clamp matters for 1032, where n - 1033 is -1 and would give a negative remainder. The
    // second one keeps the first argument at 1 or more; 1060 gives k = 27, so 6 and 3.
    int k = std::max(0, n - 1033);
    return VipBadge(std::max(1, k / 4), k % 4, w, h);
  }
  if (n >= 1072 && n <= 1091) return PrizeTile(kPrizeTitles[n - 1072], n - 1072, w, h);
  if (n >= 1092 && n <= 1099) {
    // This range has its own state order, with pressed before lit: 1097 has offset 5, remainder 1,
    // and is the pressed "下页".
    const S states[] = {S::kNormal, S::kPressed, S::kLit, S::kDisabled};
    return Button(w, h, n < 1096 ? "上页" : "下页", states[(n - 1092) % 4], kWood);
  }
  if (n >= 1100 && n <= 1102) return PageBar(w, h, n - 1100);
  if (n >= 1103 && n <= 1106)
    return Button(w, h, n < 1105 ? "-100" : "+100", Pair(n - 1103), kGreen);
  if (n == 1117 || n == 1118) return Button(w, h, "兑换", Pair(n - 1117), kGreen);
  if (n >= 1120 && n <= 1123) return Arrow(n - 1120, w, h, QColor(255, 210, 40));
  if (n == 960 || n == 961) return Scenery(n - 960, w, h);
  if (n == 1025 || n == 1028) return DigitColumn(w, h, n == 1025);
  if (n == 1026) return LotteryBanner(w, h);
  if (n == 1027) return TaskFinished(w, h);
  if (n == 1029) return JadeFrame(w, h);
  return PlainPanel(w, h);
}

}  // namespace

// The animated numbers have to be caught here, as Single has no branch for them and would return
// the plain panel. A still picture becomes a single frame with delay 0.
Art DrawPicture(const uikit::PictureEntry& e) {
  const int n = e.number;
  if (n == 198) return {TurnClock(e.width, e.height), 8};
  if (n >= 810 && n <= 813) return {SpecialPlay(n, e.width, e.height), 12};
  if (n >= 845 && n <= 847) return {WarningLamp(e.width, e.height), 25};
  if (n >= 1000 && n <= 1017) return {Emoticon(n - 1000, e.width, e.height), 15};
  return {{Single(e)}, 0};
}

}  // namespace assets
