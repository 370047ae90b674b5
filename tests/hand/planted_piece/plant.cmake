# Plants a new piece into copies of the hand's interruption table: a value of hand::Piece before
# its kCount, a cell in every row of the table and a name; with EFFECT=1 also its end, a case in
# the applier's switch (Game::EndPiece). Run at build time:
#   cmake -DROOT=<source folder> -DOUT=<folder> -DEFFECT=<0 or 1> -P plant.cmake
# It writes OUT/hand/interruptions.h and OUT/hand/game_interruptions.cpp. Where the real files no
# longer have the shape it plants into, the copy starts with an #error that says which part.
file(READ ${ROOT}/hand/interruptions.h header)
file(READ ${ROOT}/hand/game_interruptions.cpp source)
set(unfit "")

string(REGEX REPLACE "(enum class Piece[^}]*\n)(  kCount,)" "\\1  kPlanted,\n\\2" planted_header
       "${header}")
if(planted_header STREQUAL header)
  string(APPEND unfit " the value of Piece;")
endif()

string(REGEX REPLACE "(RowOf\\(what,[^)]*)\\)" "\\1, C)" planted "${source}")
if(planted STREQUAL source)
  string(APPEND unfit " the cells;")
endif()
set(before "${planted}")
string(REGEX REPLACE "(kPieceNames = {[^}]*)}" "\\1, \"a planted piece\"}" planted "${planted}")
if(planted STREQUAL before)
  string(APPEND unfit " the name;")
endif()
if(EFFECT)
  set(before "${planted}")
  string(REPLACE "switch (piece) {" "switch (piece) {\n    case Piece::kPlanted:\n      break;"
         planted "${planted}")
  if(planted STREQUAL before)
    string(APPEND unfit " the end;")
  endif()
endif()

if(unfit)
  set(planted "#error \"the planted piece no longer fits:${unfit}\"\n${planted}")
endif()
file(WRITE ${OUT}/hand/interruptions.h "${planted_header}")
file(WRITE ${OUT}/hand/game_interruptions.cpp "${planted}")
