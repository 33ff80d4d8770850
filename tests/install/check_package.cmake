# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DCPACK=<cpack> -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DVERSION=<version>
#       -DAPP_ID=<reverse-DNS id> -DCONTACT=<"Name <address>"> -P check_package.cmake
#
# Makes the Debian package of the build as `cpack -G DEB` does, into a
# scratch folder, and checks it as a distribution would: lintian reports no
# error and no warning; the control fields name the contact, the version and
# the libraries dpkg-shlibdeps found; the package holds the program and its
# documents, and its AppStream metadata validates against what it installs.
cmake_minimum_required(VERSION 3.25)
set(problems "")
macro(problem text)
  string(APPEND problems "\n  ${text}")
endmacro()

foreach(tool lintian dpkg-deb appstreamcli)
  string(MAKE_C_IDENTIFIER ${tool} variable)
  find_program(${variable} ${tool})
  if(NOT ${variable})
    message(FATAL_ERROR "${tool} is not installed (./dev installs what the tests need)")
  endif()
endforeach()

set(scratch ${WORK_DIR}/package)
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${scratch}
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
file(GLOB packages ${scratch}/*.deb)
list(LENGTH packages count)
if(failed OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages (result ${failed}):\n${said}")
endif()
set(package ${packages})
cmake_path(GET package FILENAME name)
if(NOT name STREQUAL "krivogram_${VERSION}_amd64.deb")
  problem("the package is ${name}, expected krivogram_${VERSION}_amd64.deb")
endif()

# Lintian's tags, one a line, "E: " for errors and "W: " for warnings; it
# also warns on standard error when run as root, which does not matter here.
execute_process(COMMAND ${lintian} --fail-on error,warning ${package}
                RESULT_VARIABLE lintian_failed OUTPUT_VARIABLE tags ERROR_VARIABLE lintian_said)
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" bad_tags "${tags}")
if(lintian_failed OR bad_tags)
  problem("lintian (result ${lintian_failed}):\n${tags}${lintian_said}")
endif()

# The control fields. The library dependencies are dpkg-shlibdeps's, read
# from what the program links; Debian 12 names their packages so (libxcb1's
# shlibs file asks for no version).
execute_process(COMMAND ${dpkg_deb} --field ${package} Maintainer Version Depends
                OUTPUT_VARIABLE fields)
foreach(expected "Maintainer: ${CONTACT}" "Version: ${VERSION}")
  string(FIND "${fields}" "${expected}\n" at)
  if(at EQUAL -1)
    problem("the control fields lack '${expected}':\n${fields}")
  endif()
endforeach()
foreach(library libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6
                libjpeg62-turbo libxcb1)
  if(NOT fields MATCHES "Depends: ([^\n]*, )?${library}( \\(>= [^)]+\\))?(,|\n)")
    problem("Depends does not name ${library}, as dpkg-shlibdeps would:\n${fields}")
  endif()
endforeach()

execute_process(COMMAND ${dpkg_deb} --contents ${package} OUTPUT_VARIABLE contents)
foreach(path bin/krivogram share/applications/${APP_ID}.desktop
             share/metainfo/${APP_ID}.metainfo.xml share/man/man1/krivogram.1.gz
             share/doc/krivogram/copyright share/doc/krivogram/changelog.gz
             share/icons/hicolor/256x256/apps/krivogram.png)
  string(FIND "${contents}" " ./usr/${path}\n" at)
  if(at EQUAL -1)
    problem("the package does not hold /usr/${path}")
  endif()
endforeach()

# The metadata against the files beside it: the desktop entry it launches and
# the icon that entry names.
set(tree ${scratch}/tree)
execute_process(COMMAND ${dpkg_deb} --extract ${package} ${tree})
execute_process(COMMAND ${appstreamcli} validate-tree --no-color --no-net --strict ${tree}
                RESULT_VARIABLE tree_failed OUTPUT_VARIABLE tree_said ERROR_VARIABLE tree_said)
if(tree_failed)
  problem("appstreamcli validate-tree on the package's files:\n${tree_said}")
endif()

if(problems)
  message(FATAL_ERROR "Package check failed for ${name}:${problems}")
endif()
file(REMOVE_RECURSE ${scratch})
message(STATUS "${name}: lintian reports no error and no warning; control fields, contents "
               "and AppStream tree are in order")
