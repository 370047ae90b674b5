#pragma once
// What an event does to a piece of pending work: the vocabulary and the scaffolding of both tables
// of events and pieces, the session's (flow/session_table.h) and the hand's (hand/interruptions.h).
// In each, a row holds one cell per piece in a struct of cells, one member per piece, written with
// designated initializers: a cell out of its piece's place or given twice does not build, and a
// row that leaves a piece's cell out is named, with the piece, by EveryCellGiven. `CellOf`, a
// switch over the pieces, is the one way from a piece to its member; `RowFor` builds an event's
// row, `RowOf` looks it up, `FateOf` reads a cell. The names the docs give the events and the
// pieces are switches too, so that the compiler names an event or a piece without its name.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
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

// A row's cell for one piece, made from its fate unnamed, so that a row reads `.online = C`. A
// cell left out of a row holds no fate (kCount), which EveryCellGiven refuses.
struct Cell {
  constexpr Cell() = default;
  constexpr Cell(Fate f) : fate(f) {}
  Fate fate = Fate::kCount;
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

// A table: each event's row, in the order of the events, built by the table's RowFor.
template <typename Event, size_t kEvents, typename Row>
constexpr std::array<Row, kEvents> RowsInOrder(Row (*rowFor)(Event)) {
  return [rowFor]<size_t... kEvent>(std::index_sequence<kEvent...>) {
    return std::array<Row, kEvents>{rowFor(static_cast<Event>(kEvent))...};
  }(std::make_index_sequence<kEvents>());
}

// Refuses a cell left out: the compiler's message names the row's event and the piece, as in
// "In instantiation of '... CellGiven() [with auto kEvent = ...::kKick; auto kPiece = ...]'".
template <auto kEvent, auto kPiece, bool kGiven>
constexpr bool CellGiven() {
  static_assert(kGiven, "a row leaves out the cell of a piece (named above, with its event)");
  return kGiven;
}

// The first cell a table leaves out, counted row by row; the table's size in cells when none.
template <typename Piece, size_t kPieces, typename Row, size_t kEvents>
constexpr size_t FirstCellLeftOut(const std::array<Row, kEvents>& table) {
  for (size_t cell = 0; cell < kEvents * kPieces; ++cell) {
    const Piece piece = static_cast<Piece>(cell % kPieces);
    if (table[cell / kPieces].FateOf(piece) == Fate::kCount) return cell;
  }
  return kEvents * kPieces;
}

// Whether every row of kTable gives every piece its cell: where one does not, the first such cell
// is refused by name (CellGiven).
template <typename Piece, size_t kPieces, const auto& kTable>
constexpr bool EveryCellGiven() {
  constexpr size_t kCell = FirstCellLeftOut<Piece, kPieces>(kTable);
  if constexpr (kCell == kTable.size() * kPieces) {
    return true;
  } else {
    return CellGiven<kTable[kCell / kPieces].event, static_cast<Piece>(kCell % kPieces), false>();
  }
}

// A table as the docs show it, in Markdown: a row per event, a column per piece, and after them
// the column `last` adds where the table has one (its header, each row's cell).
template <typename Row>
struct LastColumn {
  const char* header;
  const char* (*cell)(const Row&);
};
template <typename Piece, size_t kPieces, typename Event, typename Row, size_t kEvents>
std::string TableMarkdown(const char* corner, const std::array<Row, kEvents>& rows,
                          const char* (*eventName)(Event), const char* (*pieceName)(Piece),
                          const LastColumn<Row>* last = nullptr) {
  const auto cell = [](const char* text) { return std::string(" ") + text + " |"; };
  std::string out = "|" + cell(corner);
  for (size_t p = 0; p < kPieces; ++p) out += cell(pieceName(static_cast<Piece>(p)));
  if (last) out += cell(last->header);
  out += "\n|---|";
  for (size_t p = 0; p < kPieces + (last ? 1 : 0); ++p) out += "---|";
  out += "\n";
  for (const Row& row : rows) {
    out += "|" + cell(eventName(row.event));
    for (size_t p = 0; p < kPieces; ++p) out += cell(FateName(row.FateOf(static_cast<Piece>(p))));
    if (last) out += cell(last->cell(row));
    out += "\n";
  }
  return out;
}

}  // namespace session
