# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later

# krivogram_check_headers(<name> <include root> <library>...)
# Compiles every header in the current source folder on its own, as the first
# and only include of a translation unit, with the libraries' usage
# requirements; a header that leans on what its includer happened to include
# first breaks the build. Headers are named relative to <include root>, as
# the code includes them. Left out of sanitized builds: the check is the same
# there and would only cost time.
function(krivogram_check_headers name include_root)
  if(KRIVOGRAM_SANITIZE)
    return()
  endif()
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(units "")
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH included ${include_root} ${header})
    string(MAKE_C_IDENTIFIER ${included} unit)
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/header_check/${unit}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${included}\"\n")
    list(APPEND units ${unit})
  endforeach()
  add_library(${name}_header_check OBJECT ${units})
  target_include_directories(${name}_header_check PRIVATE ${include_root})
  target_link_libraries(${name}_header_check PRIVATE ${ARGN})
  set_target_properties(${name}_header_check PROPERTIES AUTOMOC OFF)
endfunction()
