# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every message the manual page's ERRORS section quotes is one the program
# can show: each quotation, between \(lq and \(rq, is found in the program's
# sources. A variable part (a file or option name) is set in italics,
# \fI...\fR, and only the fixed text around it is looked for.
#   cmake -DMANUAL=packaging/krivogram.1.in -DSOURCE_DIR=src -P check_errors.cmake

file(READ ${MANUAL} manual)
string(REGEX REPLACE ".*\n\\.SH ERRORS\n" "" errors "${manual}")
if(errors STREQUAL manual)
  message(FATAL_ERROR "${MANUAL} has no ERRORS section")
endif()
string(REGEX REPLACE "\n\\.SH .*" "" errors "${errors}")

# All the program's texts, as one string.
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(program "")
foreach(source IN LISTS sources)
  file(READ ${source} text)
  string(APPEND program "${text}")
endforeach()

# Quotations may run over a line break of the roff source; apostrophes and
# minus signs are written as roff escapes.
string(REPLACE "\n" " " errors "${errors}")
string(REPLACE "\\(aq" "'" errors "${errors}")
string(REPLACE "\\-" "-" errors "${errors}")
string(REGEX MATCHALL "\\\\\\(lq[^\\]*(\\\\f[IRB][^\\]*)*\\\\\\(rq" quotations "${errors}")
list(LENGTH quotations count)
if(count EQUAL 0)
  message(FATAL_ERROR "the ERRORS section quotes no message")
endif()

set(missing "")
foreach(quotation IN LISTS quotations)
  string(REGEX REPLACE "^\\\\\\(lq(.*)\\\\\\(rq$" "\\1" message "${quotation}")
  # The fixed pieces between the variable parts.
  string(REGEX REPLACE "\\\\fI[^\\]*\\\\fR" ";" pieces "${message}")
  foreach(piece IN LISTS pieces)
    string(REGEX REPLACE "^[ \"]+|[ \"]+$" "" piece "${piece}")
    if(piece STREQUAL "")
      continue()
    endif()
    string(FIND "${program}" "${piece}" at)
    if(at EQUAL -1)
      list(APPEND missing "${piece}")
    endif()
  endforeach()
endforeach()

if(missing)
  list(JOIN missing "\n  " listed)
  message(FATAL_ERROR "the manual page quotes messages the program never shows:\n  ${listed}")
endif()
message(STATUS "${count} messages quoted under ERRORS, all found in the program")
