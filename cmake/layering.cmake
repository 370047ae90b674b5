# Checks every library folder's #includes against the allowed edges below:
#   cmake -DROOT=<source folder> -P cmake/layering.cmake
# A folder may include itself, the folders listed for it, and the bottom layer (bottom_layer.cmake),
# which anyone may include. Besides, a state.h of the bottom layer includes of the project only
# cards/ headers, session/record.h and those headers of its own folder that are in the bottom
# layer; and table/controls.h, the table window's controls, is table/'s own: no file outside
# table/ includes it, nor a header that reaches it through other headers, nor names
# table::Writable, which a file could declare for itself without the header. Tests and benchmarks
# are not checked. Fails with one line per forbidden include or name.

# The allowed edges: each folder and the folders it includes. The build holds to them too: a
# folder's headers are found only by targets that link one of its targets.
set(edges
  "platform:"
  "cards:"
  "uikit: platform"
  # uikit: the exit dialogs' pictures, the GBK text of records
  "session: platform uikit"
  # session: the neighbours' calls and the hall window
  "table: platform uikit cards session"
  "hand: platform uikit cards session table"
  # table: the chat bar, bubbles and phrase window sit on the table window; hand: social plays
  # the sounds the hand flow asks for (hand/sound_calls.h)
  "social: platform uikit session table hand"
  # hand: the score board the economy shows after its own displays of a hand; social: the
  # ticker, and the plug-in bridge answers the chat's calls of the plug-in
  "economy: platform uikit session table hand social"
  # social: the ticker; economy: the goods catalogue, the economy's records its decoder passes on
  "tournament: platform uikit session table social economy"
  "dispatch: platform uikit cards session table hand social economy tournament"
  # flow: the session's life (start-up, countdowns, leaving, the exit dialogs, reconnection)
  # drives the windows and the engine below it; dispatch and table reach it through
  # table/session_life.h
  "flow: platform uikit cards session table hand social economy tournament dispatch"
  "app: platform uikit session table hand social economy tournament dispatch flow"
  # plugin: the tools' log of repeated lines
  "plugin: tools"
  # The test server's game and the sound generator: record readers and writers, the tribute
  # rule, the chat record, the phrases and voices.
  "tools: platform uikit cards session hand social dispatch")

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P layering.cmake")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/bottom_layer.cmake)
luodui_bottom_layer(${ROOT} bottom)

set(folders "")
foreach(edge IN LISTS edges)
  string(REGEX MATCH "^[a-z_]+" folder "${edge}")
  string(REGEX REPLACE "^[a-z_]+:" "" allowed "${edge}")
  string(STRIP "${allowed}" allowed)
  string(REPLACE " " ";" allowed "${allowed}")
  set(allowed_${folder} ${folder} ${allowed})
  list(APPEND folders ${folder})
endforeach()

set(private_header "table/controls.h")
set(forbidden "")
set(checked 0)
set(headers "")  # every header checked, each with its project includes in includes_<header>
set(outside "")  # the files outside table/
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    file(RELATIVE_PATH where "${ROOT}" "${source}")
    set(includes_${where} "")
    if(where MATCHES "\\.h$")
      list(APPEND headers ${where})
    endif()
    if(NOT folder STREQUAL "table")
      list(APPEND outside ${where})
      # The table's writable state: a declaration of it links as well as the header's.
      file(STRINGS "${source}" lines REGEX "Writable")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "//.*" "" code "${line}")
        if(code MATCHES "(^|[^A-Za-z0-9_])Writable([^A-Za-z0-9_]|$)")
          string(APPEND forbidden "  ${where}: only table may name table::Writable\n")
          break()
        endif()
      endforeach()
    endif()
    set(bottom_state FALSE)
    if(where MATCHES "^[a-z_]+/state\\.h$" AND where IN_LIST bottom)
      set(bottom_state TRUE)
    endif()
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      if(NOT header MATCHES "^([a-z_]+)/")
        continue()
      endif()
      set(target "${CMAKE_MATCH_1}")
      if(NOT target IN_LIST folders)
        continue()  # not one of the project's folders (tests, generated files)
      endif()
      list(APPEND includes_${where} ${header})
      if(bottom_state)
        if(NOT (target STREQUAL "cards" OR header STREQUAL "session/record.h"
                OR (target STREQUAL folder AND header IN_LIST bottom)))
          string(APPEND forbidden "  ${where}: a state.h may not include ${header}\n")
        endif()
      elseif(header STREQUAL private_header AND NOT folder STREQUAL "table")
        string(APPEND forbidden "  ${where}: only table may include ${header}\n")
      elseif(NOT header IN_LIST bottom AND NOT target IN_LIST allowed_${folder})
        string(APPEND forbidden "  ${where}: ${folder} may not include ${header}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

# The headers that reach the controls through other headers, grown until no header joins.
set(reaching "")
set(grew TRUE)
while(grew)
  set(grew FALSE)
  foreach(header IN LISTS headers)
    if(header IN_LIST reaching)
      continue()
    endif()
    foreach(included IN LISTS includes_${header})
      if(included STREQUAL private_header OR included IN_LIST reaching)
        list(APPEND reaching ${header})
        set(grew TRUE)
        break()
      endif()
    endforeach()
  endforeach()
endwhile()
foreach(where IN LISTS outside)
  foreach(included IN LISTS includes_${where})
    if(included IN_LIST reaching)
      string(APPEND forbidden
        "  ${where}: only table may reach ${private_header}, here through ${included}\n")
    endif()
  endforeach()
endforeach()

if(forbidden)
  message(FATAL_ERROR "Against the layering:\n${forbidden}")
endif()
message(STATUS "layering: ${checked} files, every include allowed")
