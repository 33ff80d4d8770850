# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DVERSION=<version>
#       -DAPP_ID=<reverse-DNS id> -DCONTACT=<"Name <address>"> -P check_install.cmake
#
# Runs `DESTDIR=<stage> cmake --install <build> --prefix <probe>/usr` and
# checks the program, its desktop entry, its hicolor icons and the licence of
# its font, then its documents (check_documents.cmake). The prefix is a fresh
# path outside the stage, so anything that ignored DESTDIR shows up there;
# the stage must hold exactly what the install manifest names.
cmake_minimum_required(VERSION 3.25)
string(RANDOM LENGTH 10 ALPHABET abcdefghijklmnopqrstuvwxyz0123456789 token)
set(stage ${WORK_DIR}/stage-${token})
set(probe /tmp/krivogram-install-probe-${token})
set(prefix ${probe}/usr)
set(root ${stage}${prefix})
set(problems "")

macro(problem text)
  string(APPEND problems "\n  ${text}")  # a string, not a list: values hold ';'
endmacro()

# Whole lines of the [Desktop Entry] group; semicolons in values stay intact.
function(desktop_value content key out)
  string(REPLACE "[" "\\[" key_regex "${key}")
  string(REPLACE "]" "\\]" key_regex "${key_regex}")
  if(content MATCHES "(^|\n)${key_regex}=([^\n]*)")
    set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  else()
    set(${out} "<missing>" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB earlier_stages ${WORK_DIR}/stage-*)  # left by an interrupted run
if(earlier_stages)
  file(REMOVE_RECURSE ${earlier_stages})
endif()
file(MAKE_DIRECTORY ${stage})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage}
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE install_result
  OUTPUT_VARIABLE install_output ERROR_VARIABLE install_output)
if(NOT install_result EQUAL 0)
  problem("cmake --install failed (${install_result}):\n${install_output}")
endif()

# Nothing outside the stage.
if(EXISTS ${probe})
  problem("files were written to ${probe}, outside DESTDIR")
  file(REMOVE_RECURSE ${probe})
endif()
# The manifest names what was installed as seen without DESTDIR: all of it
# belongs under the prefix, and the stage holds exactly those files.
file(STRINGS ${BUILD_DIR}/install_manifest.txt manifest)
set(expected_staged "")
foreach(path IN LISTS manifest)
  string(FIND "${path}" "${prefix}/" at)
  if(NOT at EQUAL 0)
    problem("installed outside the prefix: ${path}")
  endif()
  list(APPEND expected_staged ${stage}${path})
endforeach()
file(GLOB_RECURSE staged LIST_DIRECTORIES false ${stage}/*)
list(SORT staged)
list(SORT expected_staged)
if(NOT staged STREQUAL expected_staged)
  problem("the stage holds [${staged}], the manifest names [${expected_staged}]")
endif()

# The program: an ELF executable in bin.
set(program ${root}/bin/krivogram)
if(NOT EXISTS ${program})
  problem("no program at ${program}")
else()
  file(READ ${program} magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    problem("${program} is not an ELF file")
  endif()
  execute_process(COMMAND test -x ${program} RESULT_VARIABLE not_executable)
  if(NOT not_executable EQUAL 0)
    problem("${program} is not executable")
  endif()
endif()

# The export module (SVG and printing), in the program's library folder.
file(GLOB_RECURSE modules ${root}/lib*/krivogram-export.so)
list(LENGTH modules module_count)
if(NOT module_count EQUAL 1)
  problem("expected one krivogram-export.so under ${root}/lib*, found [${modules}]")
else()
  file(READ ${modules} magic LIMIT 4 HEX)
  get_filename_component(module_folder ${modules} DIRECTORY)
  get_filename_component(module_folder ${module_folder} NAME)
  if(NOT magic STREQUAL "7f454c46" OR NOT module_folder STREQUAL "krivogram")
    problem("${modules} is not an ELF module in a folder of the program's own")
  endif()
endif()

# The desktop entry.
set(entry ${root}/share/applications/${APP_ID}.desktop)
if(NOT EXISTS ${entry})
  problem("no desktop entry at ${entry}")
else()
  file(READ ${entry} content)
  if(NOT content MATCHES "^\\[Desktop Entry\\]\n")
    problem("${entry} does not start with [Desktop Entry]")
  endif()
  foreach(pair "Type=Application" "Name=Krivogram" "Name[ru]=Кривограм"
               "Exec=krivogram" "Icon=krivogram" "Terminal=false"
               "StartupWMClass=krivogram" "Categories=Education;Math;")
    string(FIND "${pair}" "=" eq)
    string(SUBSTRING "${pair}" 0 ${eq} key)
    math(EXPR after "${eq} + 1")
    string(SUBSTRING "${pair}" ${after} -1 expected)
    desktop_value("${content}" "${key}" actual)
    if(NOT actual STREQUAL expected)
      problem("${entry}: ${key} is '${actual}', expected '${expected}'")
    endif()
  endforeach()
  # The high-contrast look, offered in the launcher's menu of the entry.
  desktop_value("${content}" "Actions" actions)
  if(NOT actions STREQUAL "high-contrast;"
     OR NOT content MATCHES "\n\\[Desktop Action high-contrast\\]\nName=High contrast\nName\\[ru\\]=Высокий контраст\nExec=krivogram --high-contrast\n")
    problem("${entry}: no action 'Высокий контраст' running krivogram --high-contrast")
  endif()
  desktop_value("${content}" "Comment" comment)
  desktop_value("${content}" "Comment[ru]" comment_ru)
  if(comment STREQUAL "<missing>" OR comment STREQUAL "")
    problem("${entry}: no English Comment")
  endif()
  if(NOT comment_ru MATCHES "[А-Яа-я]")
    problem("${entry}: Comment[ru] is not in Russian: '${comment_ru}'")
  endif()
  # The validator is optional here: the build must not depend on it.
  find_program(validator desktop-file-validate)
  if(validator)
    execute_process(COMMAND ${validator} ${entry}
                    RESULT_VARIABLE invalid OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT invalid EQUAL 0 OR NOT said STREQUAL "")
      problem("desktop-file-validate on ${entry}:\n${said}")
    endif()
  endif()
endif()

# The icons: 8-bit RGBA PNGs whose IHDR says the size of their folder.
foreach(size 16 32 48 64 128 256)
  set(icon ${root}/share/icons/hicolor/${size}x${size}/apps/krivogram.png)
  if(NOT EXISTS ${icon})
    problem("no icon at ${icon}")
    continue()
  endif()
  file(READ ${icon} head LIMIT 26 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 24 8 chunk)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
    problem("${icon} is not a PNG")
    continue()
  endif()
  string(SUBSTRING "${head}" 32 8 width_hex)
  string(SUBSTRING "${head}" 40 8 height_hex)
  string(SUBSTRING "${head}" 48 4 depth_and_colour)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    problem("${icon} is ${width}x${height}, expected ${size}x${size}")
  endif()
  if(NOT depth_and_colour STREQUAL "0806")
    problem("${icon} is not 8-bit RGBA (bit depth and colour type ${depth_and_colour})")
  endif()
endforeach()

# The licence of the font compiled into the program, with its copyright.
set(font_licence ${root}/share/doc/krivogram/LiberationSans-OFL.txt)
if(NOT EXISTS ${font_licence})
  problem("no licence of the bundled font at ${font_licence}")
else()
  file(READ ${font_licence} licence)
  foreach(needed "SIL OPEN FONT LICENSE" "Version 1.1" "Copyright (c) 2012 Red Hat, Inc."
                 "with Reserved Font Name Liberation")
    string(FIND "${licence}" "${needed}" at)
    if(at EQUAL -1)
      problem("${font_licence} does not say '${needed}'")
    endif()
  endforeach()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/check_documents.cmake)

file(REMOVE_RECURSE ${stage})
if(problems)
  message(FATAL_ERROR "Install check failed:${problems}")
endif()
list(LENGTH manifest installed)
message(STATUS "Installed ${installed} files under DESTDIR; program, desktop entry, icons, font licence, "
               "manual page, metadata, copyright and changelog are in place")
