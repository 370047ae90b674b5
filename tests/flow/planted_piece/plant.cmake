# Plants a new piece into copies of the session's table and its applier: a value of flow::Pending
# before its kCount, a cell in every row and a name; with EFFECT=1 also its effect, a case in the
# applier's switch (Flow::Apply). Run at build time:
#   cmake -DROOT=<source folder> -DOUT=<folder> -DEFFECT=<0 or 1> -P plant.cmake
# It writes OUT/flow/session_table.h, session_table.cpp and session_events.cpp. Where the real
# files no longer have the shape it plants into, the copies start with an #error that says which
# part.
file(READ ${ROOT}/flow/session_table.h header)
file(READ ${ROOT}/flow/session_table.cpp table)
file(READ ${ROOT}/flow/session_events.cpp applier)
set(unfit "")

string(REGEX REPLACE "(enum class Pending[^}]*\n)(  kCount,)" "\\1  kPlanted,\n\\2" planted_header
       "${header}")
if(planted_header STREQUAL header)
  string(APPEND unfit " the value of Pending;")
endif()

string(REGEX REPLACE "(return Row\\(e, [^;]*)\\);" "\\1, C);" planted_table "${table}")
if(planted_table STREQUAL table)
  string(APPEND unfit " the cells;")
endif()
set(before "${planted_table}")
string(REGEX REPLACE "(kPendingNames = {[^}]*)}" "\\1, \"a planted piece\"}" planted_table
       "${planted_table}")
if(planted_table STREQUAL before)
  string(APPEND unfit " the name;")
endif()

set(planted_applier "${applier}")
if(EFFECT)
  string(REPLACE "switch (p) {" "switch (p) {\n    case Pending::kPlanted:\n      return;"
         planted_applier "${applier}")
  if(planted_applier STREQUAL applier)
    string(APPEND unfit " the effect;")
  endif()
endif()

if(unfit)
  set(error "#error \"the planted piece no longer fits:${unfit}\"\n")
  string(PREPEND planted_table "${error}")
  string(PREPEND planted_applier "${error}")
endif()
file(WRITE ${OUT}/flow/session_table.h "${planted_header}")
file(WRITE ${OUT}/flow/session_table.cpp "${planted_table}")
file(WRITE ${OUT}/flow/session_events.cpp "${planted_applier}")
