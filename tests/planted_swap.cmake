# Swaps two cells of one row in a copy of a table's file (session/fate.h): in the row of the case
# ROW of TABLE, the cells of the pieces FIRST and SECOND (each ".<piece> = <fate>") change places.
# With SWAP=0 the copy is the file as it stands. Run at build time:
#   cmake -DROOT=<source folder> -DOUT=<folder> -DSWAP=<0 or 1> -DTABLE=... -DROW=...
#         -DFIRST=... -DSECOND=... -P planted_swap.cmake
# It writes the copy under OUT, at the file's path. Where the row no longer holds both cells, the
# copy starts with an #error that says so.
file(READ ${ROOT}/${TABLE} table)
if(SWAP)
  string(REGEX REPLACE "(case ${ROW}:[^;]*)(\\.${FIRST} = [A-Z])([^;]*)(\\.${SECOND} = [A-Z])"
         "\\1\\4\\3\\2" swapped "${table}")
  if(swapped STREQUAL table)
    set(unfit "no .${FIRST} and .${SECOND} in the row of ${ROW}")
    set(swapped "#error \"the planted swap no longer fits: ${unfit}\"\n${table}")
  endif()
  set(table "${swapped}")
endif()
file(WRITE ${OUT}/${TABLE} "${table}")
