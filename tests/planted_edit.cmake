# Plants one edit into a copy of a table's file (flow/session_table.cpp or
# hand/game_interruptions.cpp), as a newcomer's slip:
#   swap       in the row of the case ROW, the cells of the pieces FIRST and SECOND change places
#   drop_cell  the row of the case ROW leaves out the cell of the piece FIRST
#   drop_name  the names' switch of the function NAMES leaves out the case of FIRST
#   move_name  in that switch, the name of FIRST goes to the case of SECOND
#   none       the copy is the file unedited
# Cells are the row's designated members (".<piece> = <fate>"), names the cases of the switch
# ("case <enumerator>:"). Run at build time:
#   cmake -DROOT=<source folder> -DOUT=<folder> -DTABLE=<file> -DEDIT=<edit> [-DROW=...]
#         [-DFIRST=...] [-DSECOND=...] [-DNAMES=...] -P planted_edit.cmake
# It writes the copy under OUT, at the file's path. Where the file lacks the shape the edit needs,
# the copy starts with an #error that says so.
file(READ ${ROOT}/${TABLE} table)
set(names "(${NAMES}\\([^)]*\\) {[^}]*)")  # the names' function up to its switch's end
if(EDIT STREQUAL "swap")
  set(regex "(case ${ROW}:[^;]*)(\\.${FIRST} = [A-Z])([^;]*)(\\.${SECOND} = [A-Z])")
  set(replacement "\\1\\4\\3\\2")
elseif(EDIT STREQUAL "drop_cell")
  set(regex "(case ${ROW}:[^;]*)\\.${FIRST} = [A-Z],? ?")
  set(replacement "\\1")
elseif(EDIT STREQUAL "drop_name")
  set(regex "${names}case ${FIRST}:\n *return \"[^\"]*\";\n")
  set(replacement "\\1")
elseif(EDIT STREQUAL "move_name")
  set(regex "${names}case ${FIRST}:")
  set(replacement "\\1case ${SECOND}:")
elseif(NOT EDIT STREQUAL "none")
  message(FATAL_ERROR "no edit ${EDIT}")
endif()
if(regex)
  string(REGEX REPLACE "${regex}" "${replacement}" planted "${table}")
  if(planted STREQUAL table)
    set(planted "#error \"the planted ${EDIT} no longer fits ${TABLE}\"\n${table}")
  endif()
  set(table "${planted}")
endif()
file(WRITE ${OUT}/${TABLE} "${table}")
