#pragma once
// What an event does to a piece of pending work: the vocabulary of both tables of events and
// pieces, the session's (flow/session_table.h) and the hand's (hand/interruptions.h). In each,
// a row holds one cell per piece in a struct of cells, one member per piece, written with
// designated initializers: a cell out of its piece's place or given twice does not build, nor a
// row without a piece's cell (a Cell has no default). `CellOf`, a switch over the pieces, is the
// one way from a piece to its member; `RowFor` builds an event's row, `RowOf` looks it up,
// `FateOf` reads a cell.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace session {

// Every piece takes kEnds or kCarriesOn (the hand's take nothing else); the send queue's records
// also wait for the link, and what is held (the queue, the plug-in's records and a player-left
// record kept during a result) may go out.
enum class Fate : uint8_t {
  kEnds,       // stopped, dropped or cleared: nothing of it is left
  kCarriesOn,  // untouched
  kWaits,      // kept, and nothing of it goes out until the link is back
  kGoesOut,    // what was held goes out
  kCount,
};
constexpr size_t kFateCount = static_cast<size_t>(Fate::kCount);

// Names as the docs' tables give them.
constexpr const char* FateName(Fate fate) {
  switch (fate) {
    case Fate::kEnds:
      return "ends";
    case Fate::kCarriesOn:
      return "carries on";
    case Fate::kWaits:
      return "waits";
    case Fate::kGoesOut:
      return "goes out";
    case Fate::kCount:
      break;
  }
  return "no fate";
}

// A row's cell for one piece. It has no default, so that a row without the piece's cell does not
// build; it is made from its fate unnamed, so that a row reads `.online = C`.
struct Cell {
  constexpr Cell(Fate f) : fate(f) {}
  Fate fate;
};

// Whether a table's CellOf gives each of its pieces a cell of its own, and every cell to a piece.
template <typename Piece, typename Cells, size_t kPieces>
constexpr bool OneCellPerPiece(Cell Cells::* (*cellOf)(Piece)) {
  if (sizeof(Cells) != kPieces * sizeof(Cell)) return false;
  for (size_t p = 0; p < kPieces; ++p) {
    if (cellOf(static_cast<Piece>(p)) == nullptr) return false;
    for (size_t q = 0; q < p; ++q) {
      if (cellOf(static_cast<Piece>(p)) == cellOf(static_cast<Piece>(q))) return false;
    }
  }
  return true;
}

// A table: each event's row, in the order of the events, built by the table's RowFor. A row has
// no default (its cells have none), so the rows are built in place.
template <typename Event, size_t kEvents, typename Row>
constexpr std::array<Row, kEvents> RowsInOrder(Row (*rowFor)(Event)) {
  return [rowFor]<size_t... kEvent>(std::index_sequence<kEvent...>) {
    return std::array<Row, kEvents>{rowFor(static_cast<Event>(kEvent))...};
  }(std::make_index_sequence<kEvents>());
}

}  // namespace session
