# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How Krivogram's tests are declared. Every test runs with the environment
# that its build needs, so a plain `ctest` in any build folder (the
# sanitized one included) runs the suite exactly as ./dev does.
#
# Labels: the folder of the test (plot, surface, controls, pictures, form,
# window, files, export, robustness, startup, install, release, e2e), plus
# `slow` for the long random-use run and `x11` for tests that start a
# private X server. `ctest -LE slow` leaves out the slow ones while iterating.

set(KRIVOGRAM_SANITIZER_ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# krivogram_test_environment(<test> [VAR=value...])
# Sets the given variables for the test, and the sanitizers' options in a
# sanitized build.
function(krivogram_test_environment test)
  set(environment ${ARGN})
  if(KRIVOGRAM_SANITIZE)
    list(APPEND environment ${KRIVOGRAM_SANITIZER_ENVIRONMENT})
  endif()
  if(environment)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${environment})
  endif()
endfunction()

# krivogram_add_qtest(<name>
#                     [SOURCES <file>...]      default: <name>.cpp
#                     [LIBRARIES <target>...]  besides Qt Test and the test support
#                     [LABELS <label>...]
#                     [TIMEOUT <seconds>]
#                     [ENVIRONMENT <VAR=value>...])
# A Qt Test executable and its CTest test of the same name, run on Qt's
# offscreen platform unless ENVIRONMENT says otherwise.
function(krivogram_add_qtest name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "SOURCES;LIBRARIES;LABELS;ENVIRONMENT")
  if(NOT arg_SOURCES)
    set(arg_SOURCES ${name}.cpp)
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} krivogram_test_support Qt6::Test)
  krivogram_use_qt_pch(${name})
  add_test(NAME ${name} COMMAND ${name})
  krivogram_test_environment(${name} QT_QPA_PLATFORM=offscreen ${arg_ENVIRONMENT})
  if(arg_LABELS)
    set_property(TEST ${name} PROPERTY LABELS ${arg_LABELS})
  endif()
  if(arg_TIMEOUT)
    set_property(TEST ${name} PROPERTY TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()
