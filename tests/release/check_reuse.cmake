# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DSOURCE_DIR=<source> -DBUILD_DIR=<build> -P check_reuse.cmake
#
# `reuse lint` over the source tree: every file carries its copyright and
# licence, and every licence named has its text in LICENSES/. reuse leaves
# out what git ignores, build folders (/build*/) among them. Outside a git
# checkout it would read a build folder inside the tree as source, so there
# the check is skipped.
cmake_minimum_required(VERSION 3.25)

find_program(reuse reuse)
if(NOT reuse)
  message(FATAL_ERROR "reuse is not installed (Debian package reuse; ./dev installs it)")
endif()

execute_process(COMMAND git -C ${SOURCE_DIR} rev-parse --is-inside-work-tree
                RESULT_VARIABLE not_git OUTPUT_QUIET ERROR_QUIET)
cmake_path(IS_PREFIX SOURCE_DIR ${BUILD_DIR} NORMALIZE build_inside)
if(NOT not_git EQUAL 0 AND build_inside)
  message("reuse_lint skipped: ${SOURCE_DIR} is not a git checkout and holds this build")
  return()
endif()

execute_process(COMMAND ${reuse} --root ${SOURCE_DIR} lint
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
  message(FATAL_ERROR "reuse lint failed:\n${said}")
endif()
string(REGEX MATCH "Files with license information: [0-9]+ / [0-9]+" files "${said}")
message(STATUS "reuse lint: compliant (${files})")
