# Plants a new piece into copies of a table's files (flow/session_table.h and .cpp, or
# hand/interruptions.h and hand/game_interruptions.cpp): a value kPlanted of the enumeration ENUM
# before its kCount, its cell, the last member of the struct <ENUM>Cells, and its case in CellOf
# (all three in HEADER), its cell in every row of TABLE (after each row's last designated cell)
# and its name, a case in the switch of the function NAMES (in TABLE); with
# EFFECT=1 also its case in the applier's switch, "switch (SWITCH) {" in APPLIER (which may be
# TABLE, where no other switch takes the same variable). Run at build time:
#   cmake -DROOT=<source folder> -DOUT=<folder> -DEFFECT=<0 or 1> -DENUM=... -DNAMES=...
#         -DSWITCH=... -DHEADER=... -DTABLE=... -DAPPLIER=... -P planted_piece.cmake
# It writes the copies under OUT, at the files' paths. Where the real files no longer have the
# shape it plants into, each copy starts with an #error that says which part.
set(unfit "")
# Replaces in the variable `text`; a part that finds nothing to replace is named in `unfit`.
function(plant text regex replacement part)
  string(REGEX REPLACE "${regex}" "${replacement}" planted "${${text}}")
  if(planted STREQUAL "${${text}}")
    set(unfit "${unfit} ${part};" PARENT_SCOPE)
  endif()
  set(${text} "${planted}" PARENT_SCOPE)
endfunction()

file(READ ${ROOT}/${HEADER} header)
plant(header "(enum class ${ENUM}[^}]*\n)(  kCount,)" "\\1  kPlanted,\n\\2" "the value")
plant(header "(struct ${ENUM}Cells {[^}]*\n)(};)" "\\1  Cell planted;\n\\2" "the member")
plant(header "(CellOf\\(${ENUM} [a-z]+\\) {\n  switch \\([a-z]+\\) {)"
      "\\1\n    case ${ENUM}::kPlanted:\n      return &${ENUM}Cells::planted;" "the cell's case")
file(READ ${ROOT}/${TABLE} table)
plant(table "(\\.[A-Za-z]+ = [A-Z])}" "\\1, .planted = C}" "the cells")
plant(table "(${NAMES}\\([^)]*\\) {[^}]*switch \\([a-z]+\\) {)"
      "\\1\n    case ${ENUM}::kPlanted:\n      return \"a planted piece\";" "the name")
set(applier "${table}")
if(NOT APPLIER STREQUAL TABLE)
  file(READ ${ROOT}/${APPLIER} applier)
endif()
if(EFFECT)
  plant(applier "switch \\(${SWITCH}\\) {"
        "switch (${SWITCH}) {\n    case ${ENUM}::kPlanted:\n      break;" "the case")
endif()

foreach(file IN ITEMS HEADER TABLE APPLIER)
  string(TOLOWER ${file} text)
  if(unfit)
    set(${text} "#error \"the planted piece no longer fits:${unfit}\"\n${${text}}")
  endif()
  file(WRITE ${OUT}/${${file}} "${${text}}")
endforeach()
