# Checks every library folder's #includes against the allowed edges below:
#   cmake -DROOT=<source folder> -P cmake/layering.cmake
# A folder may include itself, the folders listed for it, and the bottom layer, which anyone may
# include: every */state.h, session/record.h and cards/card_code.h. Tests and benchmarks are not
# checked. Fails with one line per forbidden include.

# The allowed edges, in link order: each folder and the folders it may include.
set(edges
  "platform:"
  "cards:"
  "uikit: platform"
  "session: platform uikit cards"
  "table: platform uikit cards session"
  "hand: platform uikit cards session table"
  "social: platform uikit cards session table hand"
  "economy: platform uikit cards session table hand social"
  "tournament: platform uikit cards session table hand social economy"
  "dispatch: platform uikit cards session table hand social economy tournament"
  "app: platform uikit cards session table hand social economy tournament dispatch"
  "plugin: economy"
  "tools: platform uikit cards session hand social economy tournament dispatch")

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P layering.cmake")
endif()

set(folders "")
foreach(edge IN LISTS edges)
  string(REGEX MATCH "^[a-z_]+" folder "${edge}")
  string(REGEX REPLACE "^[a-z_]+:" "" allowed "${edge}")
  string(STRIP "${allowed}" allowed)
  string(REPLACE " " ";" allowed "${allowed}")
  set(allowed_${folder} ${folder} ${allowed})
  list(APPEND folders ${folder})
endforeach()

set(forbidden "")
set(checked 0)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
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
      if(header MATCHES "^[a-z_]+/state\\.h$" OR header STREQUAL "session/record.h"
         OR header STREQUAL "cards/card_code.h")
        continue()
      endif()
      if(NOT target IN_LIST allowed_${folder})
        file(RELATIVE_PATH where "${ROOT}" "${source}")
        string(APPEND forbidden "  ${where}: ${folder} may not include ${header}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(forbidden)
  message(FATAL_ERROR "Includes against the layering:\n${forbidden}")
endif()
message(STATUS "layering: ${checked} files, every include allowed")
