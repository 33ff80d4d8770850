# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs both generators into SCRATCH and fails unless every file they write
# matches the committed one under COMMITTED: the formula pictures byte for
# byte, the icon image by image through ICON_COMPARER (its antialiased edges
# may round one step apart on another processor).
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/formulas" "${SCRATCH}/icons")

foreach(command IN ITEMS "${FORMULA_GENERATOR};${SCRATCH}/formulas"
                         "${ICON_GENERATOR};${SCRATCH}/icons/krivogram.ico")
  execute_process(COMMAND ${command} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${command} failed: ${failed}")
  endif()
endforeach()

file(GLOB_RECURSE made RELATIVE "${SCRATCH}" "${SCRATCH}/*")
list(LENGTH made count)
if(NOT count EQUAL 7)
  message(FATAL_ERROR "expected 7 generated files, got ${count}: ${made}")
endif()
foreach(file IN LISTS made)
  if(file MATCHES "\\.ico$")
    set(compare "${ICON_COMPARER}")
  else()
    set(compare ${CMAKE_COMMAND} -E compare_files)
  endif()
  execute_process(COMMAND ${compare} "${SCRATCH}/${file}" "${COMMITTED}/${file}"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "resources/${file} is not what the generator makes; "
                        "remake it (see tools/README.md) and commit it")
  endif()
endforeach()
