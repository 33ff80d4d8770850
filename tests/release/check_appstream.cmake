# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DMETAINFO=<file> -P check_appstream.cmake
#
# The AppStream metadata as the build makes it, validated offline and
# strictly: an error, a warning or an info fails.
cmake_minimum_required(VERSION 3.25)

find_program(appstreamcli appstreamcli)
if(NOT appstreamcli)
  message(FATAL_ERROR "appstreamcli is not installed (Debian package appstream; ./dev installs it)")
endif()
execute_process(COMMAND ${appstreamcli} validate --no-color --no-net --strict --explain ${METAINFO}
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
message("${said}")
if(failed)
  message(FATAL_ERROR "appstreamcli validate failed on ${METAINFO}")
endif()
