#include "hand/score_windows.h"

#include <QPainter>
#include <filesystem>

#include "uikit/file_bytes.h"
#include "uikit/ini.h"
#include "uikit/pictures.h"
#include "uikit/text_utils.h"

namespace hand {
namespace {

constexpr double kTwips = platform::kTwipsPerPixel;
constexpr platform::Color kListBack = 0x004A7295;
constexpr platform::Color kLightYellow = 0x0080FFFF;
constexpr platform::Color kYellow = 0x0000FFFF;
constexpr double kCloseSize = 270;
constexpr double kScoreLowerOnFullTable = 450;  // twips: 30 pixels
constexpr int kNumRowWidth = 9;                 // the history's hand numbers, padded

const QColor kFrame(214, 170, 92);
const QColor kPanel(96, 52, 28);

QImage Blank(double widthTwips, double heightTwips) {
  QImage img(static_cast<int>(widthTwips / kTwips), static_cast<int>(heightTwips / kTwips),
             QImage::Format_ARGB32_Premultiplied);
  img.fill(kPanel);
  QPainter p(&img);
  p.setPen(QPen(kFrame, 3));
  p.drawRect(img.rect().adjusted(1, 1, -2, -2));
  return img;
}

void Title(QPainter& p, int width, const QString& text) {
  p.setPen(QColor(255, 230, 140));
  p.setFont(platform::ToQFont({"宋体", 16, true}));
  p.drawText(QRect(0, 4, width, 34), Qt::AlignCenter, text);
}

// Draws a box given in twips.
void Box(QPainter& p, double left, double top, double width, double height) {
  p.setPen(QPen(kFrame, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(
      QRectF(left / kTwips - 3, top / kTwips - 3, width / kTwips + 6, height / kTwips + 6), 4, 4);
}

// The board's background: its title and, per seat, the avatar box, the list and the total box.
QImage ScoreBackground(const double (&lefts)[4]) {
  QImage img = Blank(8700, 6120);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Title(p, img.width(), QStringLiteral("战绩"));
  for (double left : lefts) {
    Box(p, left, 630, 1935, 570);
    Box(p, left, 1395, 1950, 2910);
    Box(p, left, 4575, 1935, 1290);
  }
  return img;
}

QImage HeroBackground(const double (&lefts)[4]) {
  QImage img = Blank(9105, 5355);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Title(p, img.width(), QStringLiteral("历史"));
  p.setPen(QColor(255, 230, 140));
  p.setFont(platform::ToQFont({"宋体", 12, true}));
  p.drawText(QRectF(195 / kTwips, 900 / kTwips, 1665 / kTwips, 300 / kTwips), Qt::AlignCenter,
             QStringLiteral("局数"));
  p.drawText(QRectF(195 / kTwips, 4560 / kTwips, 1665 / kTwips, 300 / kTwips), Qt::AlignCenter,
             QStringLiteral("总分"));
  Box(p, 195, 1275, 1665, 3180);
  for (double left : lefts) Box(p, left, 1275, 1665, 3180);
  return img;
}

QImage CloseButton(bool hover) {
  const int n = static_cast<int>(kCloseSize / kTwips);
  QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(hover ? QColor(220, 80, 40) : QColor(150, 60, 30));
  p.setPen(QPen(kFrame, 1));
  p.drawEllipse(QRectF(0.5, 0.5, n - 1, n - 1));
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(QPointF(5, 5), QPointF(n - 5, n - 5));
  p.drawLine(QPointF(n - 5, 5), QPointF(5, n - 5));
  return img;
}

void SetUpClose(platform::ControlArray<platform::Image>& close, double left) {
  for (int i = 0; i < 2; ++i) {
    platform::Image& b = close[i];
    b.Move(left, 150, kCloseSize, kCloseSize);
    b.SetStretch(true);
    b.SetPicture(CloseButton(i == 1));
    b.SetMousePointer(platform::kPointerCustom);
    b.SetVisible(i == 0);  // the windows' load: the normal picture
  }
}

void SetUpList(platform::ListBox& list, double left, double top, double width, double height,
               double fontSize) {
  list.Move(left, top, width, height);
  list.SetBackColor(kListBack);
  list.SetFont({"宋体", fontSize, true});
  list.SetVisible(true);
}

// A seat's column head: its avatar, stretched, and its name beside it.
void SetUpSeatHead(platform::Image& tou, platform::Label& id, double touLeft, double touTop,
                   double touSize, double idLeft, double idTop) {
  tou.Move(touLeft, touTop, touSize, touSize);
  tou.SetStretch(true);
  tou.SetVisible(true);
  id.Move(idLeft, idTop);
  id.SetBackStyle(0);
  id.SetAutoSize(true);
  id.SetForeColor(kLightYellow);
  id.SetFont({"宋体", 10.5, true});
  id.SetVisible(true);
}

void SetUpWindow(platform::Form& form, const std::string& caption, double width, double height) {
  form.SetCaption(caption);
  form.SetBorderless(true);
  form.SetShowInTaskbar(false);
  form.Move(0, 0, width, height);
}

constexpr double kScoreLefts[4] = {210, 2325, 4455, 6540};
constexpr double kScoreLowerLefts[4] = {195, 2325, 4455, 6540};
constexpr double kScoreIdLefts[4] = {840, 2880, 5040, 7080};
constexpr double kGradeLefts[4] = {1980, 3750, 5505, 7260};
constexpr double kTotalLefts[4] = {2040, 3720, 5520, 7320};

}  // namespace

ScoreForm::ScoreForm(platform::Clock& clock)
    : platform::Form(platform::ScaleMode::Twips, &clock),
      Tou(*this, 4),
      ID(*this, 4),
      State(*this, 8),
      Image1(*this, 2) {
  SetUpWindow(*this, "战绩板", 8700, 6120);
  SetPicture(ScoreBackground(kScoreLefts));
  for (int s = 0; s < 4; ++s) {
    SetUpSeatHead(Tou[s], ID[s], kScoreLefts[s], 630, 570, kScoreIdLefts[s], 840);
    SetUpList(State[s], kScoreLefts[s], 1395, s == 1 ? 1950 : 1935, 2910, 9);
    SetUpList(State[s + 4], kScoreLowerLefts[s], 4575, 1935, 1290, 9);
  }
  SetUpClose(Image1, 8280);
}

HeroForm::HeroForm(platform::Clock& clock)
    : platform::Form(platform::ScaleMode::Twips, &clock),
      Num(*this),
      Grade(*this, 4),
      sunScore(*this, 4),
      Tou(*this, 4),
      ID(*this, 4),
      Image1(*this, 2) {
  SetUpWindow(*this, "英雄榜", 9105, 5355);
  SetPicture(HeroBackground(kGradeLefts));
  SetUpList(Num, 195, 1275, 1665, 3180, 10.5);
  for (int s = 0; s < 4; ++s) {
    SetUpList(Grade[s], kGradeLefts[s], 1275, 1665, 3180, 10.5);
    platform::Label& total = sunScore[s];
    total.Move(kTotalLefts[s], 4560, 1560, 330);
    total.SetAlignment(2);
    total.SetBackStyle(0);
    total.SetForeColor(kYellow);
    total.SetFont({"宋体", 12, false});
    total.SetVisible(true);
    SetUpSeatHead(Tou[s], ID[s], kGradeLefts[s] + 60, 615, 540, kGradeLefts[s] + 660, 900);
  }
  SetUpClose(Image1, 8625);
}

ScoreWindows::ScoreWindows(ScoreWindowsContext ctx) : ctx_(std::move(ctx)) {}

ScoreForm& ScoreWindows::Score() {
  if (!score_) {
    score_ = std::make_unique<ScoreForm>(ctx_.clock);
    WireClose(*score_, score_->Image1);
  }
  return *score_;
}

HeroForm& ScoreWindows::Hero() {
  if (!hero_) {
    hero_ = std::make_unique<HeroForm>(ctx_.clock);
    WireClose(*hero_, hero_->Image1);
    WireHistory(*hero_);
  }
  return *hero_;
}

void ScoreWindows::WireClose(platform::Form& form, platform::ControlArray<platform::Image>& close) {
  close.Wire([&close, &form](int i, platform::Image& b) {
    b.MouseMove = [&close](int, int, double, double) {
      if (!close[0].Visible()) return;
      close[1].SetVisible(true);
      close[0].SetVisible(false);
    };
    b.Click = [&form] { form.Hide(); };
    (void)i;
  });
  form.MouseMove = [&close](int, int, double, double) {
    if (!close[1].Visible()) return;
    close[0].SetVisible(true);
    close[1].SetVisible(false);
  };
  form.MouseDown = [&form](int button, int, double, double) {
    if (button == platform::kLeftButton) form.StartWindowDrag();
  };
}

void ScoreWindows::WireHistory(HeroForm& hero) {
  hero.Num.Click = [this] { FollowNum(); };
  hero.Num.DblClick = [this, &hero] { OpenHand(hero.Num.ListIndex()); };
  hero.Grade.Wire([this, &hero](int k, platform::ListBox& grade) {
    grade.Click = [this, k] { FollowGrade(k); };
    grade.DblClick = [this, &hero, k] { OpenHand(hero.Grade[k].ListIndex()); };
  });
}

void ScoreWindows::FollowNum() {
  HeroForm& hero = Hero();
  const int row = hero.Num.ListIndex(), top = hero.Num.TopIndex();
  // The top row first: a list that follows raises its own Click, which passes its top on.
  for (int s = 0; s < 4; ++s) {
    hero.Grade[s].SetTopIndex(top);
    hero.Grade[s].SetListIndex(row);
  }
}

void ScoreWindows::FollowGrade(int k) {
  HeroForm& hero = Hero();
  platform::ListBox& from = hero.Grade[k];
  const int row = from.ListIndex(), top = from.TopIndex();
  hero.Num.SetTopIndex(top);
  hero.Num.SetListIndex(row);
  for (int c = 0; c < 4; ++c) {
    if (c == k) continue;
    hero.Grade[c].SetTopIndex(top);
    hero.Grade[c].SetListIndex(row);
  }
}

void ScoreWindows::OpenHand(int row) {
  LoadHandRecord(static_cast<int16_t>(row + 1));
  ShowScore();
  Score().ZOrder(0);
}

void ScoreWindows::SaveHandRecord(int16_t hand) {
  ScoreForm& score = Score();
  BoardCopy board;
  for (int i = 0; i < 4; ++i) {
    board.name[i] = ctx_.dispatch.seatAvatar[i].name;
    board.picIndex[i] = ctx_.dispatch.seatAvatar[i].PicIndex;
    board.colour[i] = score.State[i].ForeColor();
  }
  for (int k = 0; k < 8; ++k) {
    platform::ListBox& list = score.State[k];
    for (int j = 0; j < list.ListCount(); ++j) board.lists[k].push_back(list.List(j));
  }
  // The per-user data folder is made on first use.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(ctx_.recordsPath).parent_path(), ec);
  uikit::SetAsideOversizedFile(ctx_.recordsPath);
  uikit::ClassIniFile file;
  file.INIFileName = ctx_.recordsPath;
  file.WriteIniKeys(HandRecordSection(hand), HandRecordKeys(board));
}

void ScoreWindows::LoadHandRecord(int16_t hand) {
  if (hand < 1 || hand > ctx_.hand.handNo) return;
  uikit::SetAsideOversizedFile(ctx_.recordsPath);
  uikit::ClassIniFile file;
  file.INIFileName = ctx_.recordsPath;
  const LoadedBoard board = ReadHandRecordKeys(file.GetIniSection(HandRecordSection(hand)));
  ScoreForm& score = Score();
  for (int i = 0; i < 4; ++i) {
    score.ID[i].SetCaption(board.name[i]);
    if (board.avatar[i]) LoadAvatar(score.Tou[i], *board.avatar[i]);
  }
  for (int k = 0; k < board.listsRead; ++k) {
    platform::ListBox& list = score.State[k];
    list.Clear();
    for (const std::string& row : board.lists[k]) list.AddItem(row);
  }
  for (int i = 0; i < 4; ++i) {
    if (board.colour[i]) score.State[i].SetForeColor(*board.colour[i]);
  }
}

void ScoreWindows::CentreScore() {
  const table::MainForm& main = ctx_.mainForm;
  ScoreForm& score = Score();
  double top = (main.Height() - score.Height()) / 2 + main.Top();
  if (main.TableScale().y >= 1.0) top += kScoreLowerOnFullTable;
  score.Move((main.Width() - score.Width()) / 2 + main.Left(), top);
}

void ScoreWindows::ShowScore() { Score().Show(0, &ctx_.mainForm); }

void ScoreWindows::LoadAvatar(platform::Image& picture, int avatar) {
  if (avatar < 0 || avatar >= kAvatarCount) return;
  // The table window keeps the avatars it has decoded; the seat panels show the same ones.
  ctx_.mainForm.LoadGifRes(uikit::PicNumber(ctx_.picIds.AvatarPicId[avatar]), picture);
}

void ScoreWindows::AddHistoryRow(int16_t hand, const std::array<std::string, 4>& grade,
                                 const std::array<std::string, 4>& total) {
  HeroForm& hero = Hero();
  for (int s = 0; s < 4; ++s) {
    hero.Grade[s].AddItem(grade[s]);
    hero.sunScore[s].SetCaption(total[s]);
  }
  hero.Num.AddItem(uikit::PadRight(std::to_string(hand), kNumRowWidth));
}

void ScoreWindows::ShowBoardHeads() {
  ScoreForm& score = Score();
  for (int s = 0; s < 4; ++s) {
    const dispatch::SeatPic& pic = ctx_.dispatch.seatAvatar[s];
    score.ID[s].SetCaption(pic.name);
    if (const auto avatar = AvatarIndex(pic.PicIndex)) LoadAvatar(score.Tou[s], *avatar);
  }
}

void ScoreWindows::ShowSeatPlayer(int seat, const std::string& name, int avatar) {
  if (seat < 0 || seat > 3) return;
  ScoreForm& score = Score();
  HeroForm& hero = Hero();
  score.ID[seat].SetCaption(name);
  hero.ID[seat].SetCaption(name);
  LoadAvatar(score.Tou[seat], avatar);
  LoadAvatar(hero.Tou[seat], avatar);
  score.Tou[seat].SetTag(std::to_string(avatar));
}

// A window not built yet is empty and hidden: clearing it builds nothing.
void ScoreWindows::ClearHeroSeat(int seat) {
  if (seat < 0 || seat > 3 || !hero_) return;
  hero_->Tou[seat].SetPicture({});
  hero_->ID[seat].SetCaption("");
}

void ScoreWindows::ClearHistoryTotals() {
  if (!hero_) return;
  for (int s = 0; s < 4; ++s) hero_->sunScore[s].SetCaption("");
}

void ScoreWindows::ClearScoreSeat(int seat) {
  if (seat < 0 || seat > 3 || !score_) return;
  score_->Tou[seat].SetPicture({});
  score_->ID[seat].SetCaption("");
}

void ScoreWindows::ClearSeat(int seat) {
  if (seat < 0 || seat > 3) return;
  ClearHeroSeat(seat);
  if (hero_) {
    hero_->Num.Clear();
    hero_->Grade[seat].Clear();
    hero_->sunScore[seat].SetCaption("");
    hero_->Hide();
  }
  ClearScoreSeat(seat);
  if (score_) {
    score_->State[seat].Clear();
    score_->State[seat + 4].Clear();
    score_->Hide();
  }
}

void ScoreWindows::HideWindows() {
  if (score_) score_->Hide();
  if (hero_) hero_->Hide();
}

}  // namespace hand
