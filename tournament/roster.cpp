#include "tournament/roster.h"

#include "tournament/records.h"

namespace tournament {

void MsgDecode_47(const session::Record& message, State& st, cards::State& cards,
                  int16_t& playerInfoCount, MatchInfoBar& bar) {
  const std::optional<TableRoster> roster = ReadTableRoster(message);
  if (!roster) return;
  for (size_t k = 0; k < roster->rows.size(); ++k) {
    const RosterRow& row = roster->rows[k];
    st.tableRoster[k] = {row.name, row.score, row.rank};
  }
  bar.SetMatchInfoCaption(2, std::to_string(roster->head));
  playerInfoCount = 0;
  for (cards::SeatRecord& seat : cards.custom) seat.seat = 0;  // no seat's bit is known
}

}  // namespace tournament
