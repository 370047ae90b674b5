/*
 * Shows the winners' list on a picture box and passes server replies into it. The records live in
 * the shared State, not here: replies are inserted there whether or not the board is visible, and
 * each drawing reads the rows back from it. Opening therefore shows at once what is already held,
 * while a request sent through send94 brings the rest, and its reply triggers a redraw.
 */
#include "economy/big_prize_board.h"

#include <QPainter>
#include <cmath>

#include "economy/big_prize_list.h"

namespace economy {
namespace {

constexpr int kEscape = 27;
constexpr uint8_t kListReply = 4;
// In pixels; the headings and the rows both use these centres, which keeps them aligned.
constexpr std::array<double, 6> kColumnCentres = {60, 180, 310, 415, 555, 675};
constexpr const char* kHeadings[] = {"时间", "昵称", "奖品", "金币", "物品", "香烟"};
constexpr platform::Color kBoardBack = 0x00281810;
constexpr platform::Color kTitleColour = 0x0032CCFF;
constexpr platform::Color kHeadingColour = 0x00DDDDDD;
const platform::FontSpec kRowFont{"宋体", 10};

// The board's background: its title and the six column headings above the rows.
platform::Picture Background() {
  QImage image(717, 293, QImage::Format_RGB32);
  image.fill(platform::ToQColor(kBoardBack));
  QPainter p(&image);
  p.setPen(QColor(200, 160, 60));
  p.drawRect(image.rect().adjusted(1, 1, -2, -2));
  p.setFont(platform::ToQFont({"宋体", 18, true}));
  p.setPen(platform::ToQColor(kTitleColour));
  p.drawText(QRect(0, 10, image.width(), 36), Qt::AlignCenter, QStringLiteral("大奖榜"));
  p.setFont(platform::ToQFont({"宋体", 10, true}));
  p.setPen(platform::ToQColor(kHeadingColour));
  for (size_t c = 0; c < kColumnCentres.size(); ++c) {
    // Each heading gets a cell 120 wide around its centre: centre 60 spans 0 to 120.
    const QRect cell(static_cast<int>(kColumnCentres[c]) - 60, 68, 120, 20);
    p.drawText(cell, Qt::AlignCenter, QString::fromUtf8(kHeadings[c]));
  }
  return image;
}

}  // namespace

// The state, the controls and the colours are held by reference and must outlive the board; the
// handlers capture this, so the board must not move either.
BigPrizeBoard::BigPrizeBoard(State& st, BetBarControls& bar,
                             const std::array<uint32_t, 4>& rankColors,
                             std::function<void(int32_t)> send94)
    : st_(st), bar_(bar), rankColors_(rankColors), send94_(std::move(send94)) {
  platform::PictureBox& board = bar_.Pic_prizesort;
  board.KeyDown = [this](int keyCode, int) {
    if (keyCode == kEscape && bar_.Pic_prizesort.Visible()) bar_.Pic_prizesort.SetVisible(false);
  };
  platform::Image& button = bar_.bt_prizesort;
  button.SetMousePointer(platform::kPointerCustom);
  button.Click = [this] { ListButtonClick(); };
  LightOnHover(button, kPrizeListPictures);
}

void BigPrizeBoard::ReadBigPrizeList(const BigPrizeReply& reply) {
  if (reply.subKind != kListReply) return;
  // The mark is only raised here; PrizeListRequest clears it at the next opening.
  if (reply.stale) st_.prizeNeedUpdate = true;
  for (const BigPrizeInfo& record : reply.records) InsertBigPrize(st_, record);
  if (bar_.Pic_prizesort.Visible()) DrawBigPrizeList();
}

void BigPrizeBoard::ListButtonClick() {
  platform::PictureBox& board = bar_.Pic_prizesort;
  if (board.Visible()) {
    board.SetVisible(false);
    return;
  }
  if (const std::optional<int32_t> newest = PrizeListRequest(st_)) send94_(*newest);
  // Its background is drawn at its first show: most tables never open it.
  if (board.GetPicture().isNull()) board.SetPicture(Background());
  DrawBigPrizeList();
  board.SetVisible(true);
  board.ZOrder(0);
  // The Esc handler sits on the board itself, so the board needs the keyboard focus.
  board.SetFocus();
}

void BigPrizeBoard::DrawBigPrizeList() {
  platform::PictureBox& board = bar_.Pic_prizesort;
  board.Cls();
  board.SetFont(kRowFont);
  int row = 0;
  for (const BigPrizeRow& r : BigPrizeRows(st_, rankColors_)) {
    ++row;
    board.SetForeColor(r.colour);
    for (size_t c = 0; c < r.texts.size(); ++c) {
      // Half the text's width is taken off the centre: a text 50 wide at centre 180 starts at 155.
      board.SetCurrentX(kColumnCentres[c] - std::round(board.TextWidth(r.texts[c])) / 2);
      // Row 1 lands at 99, just under the headings, and row 9 at 259, inside the picture's height
      // of 293.
      board.SetCurrentY(20 * row + 79);
      board.Print(r.texts[c]);
    }
  }
  board.Refresh();
}

}  // namespace economy
