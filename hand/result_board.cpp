/*
 * Collects the hand results of the four seats and turns them into the score board's text rows,
 * colours and amounts. GatherResult stores one record per call and returns true at the fourth;
 * DecideResult then works on the four together. Seats are counted relative to the own seat, with
 * rows[s] the upper and rows[s + 4] the lower list of seat s. DecideResult also adds wins, losses
 * and gold to the figures passed in, so it must run once per hand or the hand counts twice.
 */
#include "hand/result_board.h"

#include <algorithm>

#include "hand/records_file.h"
#include "uikit/gbk.h"
#include "uikit/number_text.h"
#include "uikit/text_utils.h"

namespace hand {
namespace {

constexpr size_t kColourChars = 8;  // a plug-in line ends in its colour, eight characters

using uikit::NumberText;

int SeatOf(const session::Record& r, uint8_t ownSeatBit) {
  return cards::RelativeSeat(r[session::kSeatOffset], ownSeatBit);
}

// Where each character of a UTF-8 text begins.
std::vector<size_t> CharStarts(std::string_view text) {
  std::vector<size_t> starts;
  for (size_t at = 0; at < text.size(); at += uikit::Utf8CharLength(text.substr(at))) {
    starts.push_back(at);
  }
  return starts;
}

// Empty parts are kept: "a||b" gives three lines, and a text ending in the separator gives a last
// empty one.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + 1) {
    parts.push_back(text.substr(from, at - from));
  }
  parts.push_back(text.substr(from));
  return parts;
}

// The plug-in's lines of one seat: each line's colour suffix taken off (and applied when it is a
// colour), the lines added, then an empty row. Returns the lines added with that row.
int AddPluginLines(const std::string& names, std::vector<std::string>& rows, uint32_t& colour) {
  if (names.empty()) return 0;
  const std::vector<std::string> lines = Split(names, '|');
  for (const std::string& line : lines) {
    const std::vector<size_t> starts = CharStarts(line);
    const bool suffixed = starts.size() >= kColourChars;
    // Counted in characters, so a multi-byte one is not cut in half: Win16711680 has 11, the cut
    // is at 3, the row becomes Win and the colour 16711680. A line of fewer than eight is kept
    // whole and tried as a colour from its start.
    const size_t cut = suffixed ? starts[starts.size() - kColourChars] : 0;
    const auto c = uikit::WholeNumber<int64_t>(std::string_view(line).substr(cut));
    if (c && *c >= 0 && *c <= kMaxColour) colour = static_cast<uint32_t>(*c);
    rows.push_back(suffixed ? line.substr(0, cut) : line);
  }
  rows.emplace_back();
  return static_cast<int>(lines.size()) + 1;
}

void AddBlank(std::vector<std::string>& rows, int n) { rows.insert(rows.end(), n, std::string()); }

// The rows of one seat's record above its figures.
void AddMarks(const HandResult& r, std::vector<std::string>& rows) {
  // This mark gives way when the team has passed A, and so do the level rows in case 1 below.
  rows.push_back(r.passedA != 1 && r.doubleDown == 1 ? "双下" : "");
  const std::string n = std::to_string(r.levelSteps);
  switch (r.levelChange) {
    case 0:
      AddBlank(rows, 2);
      break;
    case 1:
      if (r.passedA == 1) {
        AddBlank(rows, 2);
      } else {
        rows.insert(rows.end(), {"×" + n, "升" + n + "级", ""});
      }
      break;
    case 2:
      rows.insert(rows.end(), {"退" + n + "级", ""});
      break;
    default:
      break;
  }
  static const char* const kPlaces[] = {"头游", "二游", "三游", "末游"};
  if (r.place >= 1 && r.place <= 4) rows.insert(rows.end(), {kPlaces[r.place - 1], ""});
  const std::string times = std::to_string(r.streakLength) + "次";
  switch (r.streakKind) {
    case 0:
      AddBlank(rows, 2);
      break;
    case 1:
      rows.insert(rows.end(), {"头游" + times, ""});
      break;
    case 2:
      rows.insert(rows.end(), {"末游" + times, ""});
      break;
    default:
      break;
  }
  if (r.passedA == 1) {
    rows.insert(rows.end(), {"打过了A", ""});
  } else {
    AddBlank(rows, 3);
  }
}

}  // namespace

std::optional<std::string> SeatLevelCaption(int level) {
  static const char* const kDigits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  if (level < 1 || level > 40) return std::nullopt;
  const int tens = level / 10, ones = level % 10;
  std::string number;
  // Ten itself has no leading digit: 12 gives 十二, 35 gives 三十五, and 20 stops at 二十 because digit 0
  // is empty.
  if (tens > 1) number += kDigits[tens];
  if (tens > 0) number += "十";
  number += kDigits[ones];
  return "第" + number + "级";
}

bool GatherResult(State& hand, const session::Record& record, uint8_t ownSeatBit) {
  const int seat = SeatOf(record, ownSeatBit);
  // If seats 0 and 1 are in and seat 1 comes again, both are dropped and the new record goes to
  // slot 0, so an unfinished hand does not mix with the next.
  for (int i = 0; i < hand.Num_4; ++i) {
    if (SeatOf(hand.resultMsg[i], ownSeatBit) == seat) {
      hand.Num_4 = 0;  // a seat already gathered: a new hand's records begin
      break;
    }
  }
  hand.resultMsg[hand.Num_4] = record;
  if (++hand.Num_4 < 4) return false;
  hand.Num_4 = 0;
  return true;
}

void ForgetResults(State& hand) { hand.Num_4 = 0; }

ResultBoard DecideResult(const std::array<session::Record, 4>& records, const ResultInputs& in,
                         ResultFigures& f) {
  ResultBoard b;
  std::array<HandResult, 4> res;
  std::array<int, 4> seat{};
  for (int i = 0; i < 4; ++i) {
    // A record that is no hand result counts as an empty one, with neither win nor loss; its seat
    // is still taken from the raw bytes.
    res[i] = ReadHandResult(records[i]).value_or(HandResult{});
    seat[i] = SeatOf(records[i], in.ownSeatBit);
  }
  // Stake and money unit are taken from the fourth record and hold for all four seats.
  const HandResult& last = res[3];

  // Seats 1..3 show what they still hold; only cards of the deck can be drawn.
  for (int i = 0; i < 4; ++i) {
    if (seat[i] == 0) continue;
    for (cards::CardCode c : res[i].cards) {
      if (cards::IsDeckCard(c)) b.revealed[seat[i]].push_back(c);
    }
  }

  // The opening rows: the stake, the gold at the start, the plug-in's lines; the seats' rows
  // below them start level, as far as the seats handled so far go.
  int tallest = 0;
  for (int s = 0; s < 4; ++s) {
    std::vector<std::string>& rows = b.rows[s];
    rows.push_back("房间底金：" + std::to_string(last.baseStake) + "金币");
    rows.push_back("初始：" + NumberText(in.handStartGold[s]) + "金币");
    b.colour[s] = b.colour[s + 4] = kBlack;
    const int n = AddPluginLines(in.scoreNames[s], rows, b.colour[s]);
    // With 0, 3, 2 and 0 plug-in rows the seats get 0, 0, 1 and 3 empty rows.
    tallest = std::max(tallest, n);
    AddBlank(rows, tallest - n);
  }
  for (int s = 0; s < 4; ++s) b.rows[s].emplace_back();

  const auto multiple = uikit::WholeNumber<int64_t>(in.wealthMultipleText);
  const bool multiplied = multiple && *multiple != 0 && in.isWealthMutiple != 0;
  for (int i = 0; i < 4; ++i) {
    const HandResult& r = res[i];
    const int s = seat[i];
    std::vector<std::string>& rows = b.rows[s];
    std::vector<std::string>& lower = b.rows[s + 4];
    const bool won = r.outcome == kOutcomeWon;
    // Overrides a colour set by the plug-in's lines.
    if (won) b.colour[s] = b.colour[s + 4] = kDarkRed;
    AddMarks(r, rows);
    if (r.passedA == 1) {
      b.anyPassedA = true;
      if (s == 1) b.passedA = true;
    }

    const double subtotal = static_cast<double>(r.subtotal);
    if (won) f.score[s] = subtotal;
    if (r.outcome == kOutcomeLost) f.score[s] = -subtotal;
    if (multiplied) {
      // Written before the multiplication: a loss of 500 with multiple 2 shows the subtotal for
      // -500, then f.score becomes -1000 for the total.
      rows.push_back("小计:" + NumberText(f.score[s]) + "金币");
      f.score[s] *= static_cast<double>(*multiple);
      rows.push_back("财富加倍 ×" + in.wealthMultipleText);
    }
    // A loss with subtotal 0 leaves a negative zero in the score, so a plain 0 is passed instead.
    rows.push_back("总分： " + NumberText(r.subtotal != 0 ? f.score[s] : 0) + "金币");
    rows.push_back("-----------");
    rows.push_back(r.goldCapped == 1 ? "     金币封顶" : "");

    const double change = static_cast<double>(r.finalChange);
    const std::string F = NumberText(change);
    if (won) {
      // Each winner's note uses the percentage of the first record.
      const std::string note = in.noPercentLine == 1
                                   ? in.winnerNote
                                   : in.winnerNote + std::to_string(res[0].winnerPercent) + "%";
      rows.insert(rows.end(), {"", note, "", "总分：" + F + "金币"});
      lower.push_back("最终分：" + F + "金币");
      b.grade[s] = F;
      b.amount[s] += change;
    } else {
      // Three empty rows and the total make four, as for a winner, so this block is equally tall
      // for both.
      AddBlank(rows, 3);
      // F has no sign, so the minus is added as text, and not for a change of 0.
      if (change != 0) {
        rows.push_back("总分：- " + F + "金币");
        lower.push_back("最终分：- " + F + "金币");
        b.grade[s] = "-" + F;
      } else {
        rows.push_back("总分： " + F + "金币");
        lower.push_back("最终分： " + F + "金币");
        b.grade[s] = F;
      }
      b.amount[s] -= change;
    }
    b.sunScore[s] = NumberText(in.sessionScore[s] + b.amount[s]);

    if (won) {
      ++f.wins[s];
      f.gold[s] = std::max(f.gold[s] + change, 0.0);
    } else if (r.outcome == kOutcomeLost) {
      ++f.losses[s];
      // Gold stops at 0: holding 300 and losing 500 leaves 0, while b.amount still falls by the
      // full 500.
      f.gold[s] = std::max(f.gold[s] - change, 0.0);
    }
    b.level[s] = SeatLevelCaption(r.seatLevel);
  }
  const std::string unit = last.moneyUnit == 1 ? "金币" : "金条";
  for (int s = 0; s < 4; ++s) b.cash[s] = NumberText(f.gold[s]) + unit;
  return b;
}

}  // namespace hand
