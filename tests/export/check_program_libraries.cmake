# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DPROGRAM=<krivogram> -DMODULE=<krivogram-export.so> -P check_program_libraries.cmake
#
# Saving as SVG and printing are loaded with their module on first use: the
# program itself must not bring Qt Svg or Qt PrintSupport in at start-up,
# and the module must.
cmake_minimum_required(VERSION 3.25)
foreach(file IN ITEMS PROGRAM MODULE)
  execute_process(COMMAND ldd ${${file}} RESULT_VARIABLE failed OUTPUT_VARIABLE libraries ERROR_VARIABLE libraries)
  if(failed)
    message(FATAL_ERROR "ldd ${${file}} failed:\n${libraries}")
  endif()
  set(${file}_LIBRARIES "${libraries}")
endforeach()
foreach(library IN ITEMS libQt6Svg libQt6PrintSupport)
  if(PROGRAM_LIBRARIES MATCHES "${library}")
    message(FATAL_ERROR "the program loads ${library} at start-up:\n${PROGRAM_LIBRARIES}")
  endif()
  if(NOT MODULE_LIBRARIES MATCHES "${library}")
    message(FATAL_ERROR "the export module does not load ${library}:\n${MODULE_LIBRARIES}")
  endif()
endforeach()
