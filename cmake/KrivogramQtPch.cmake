# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt's headers are most of what a Krivogram translation unit parses: every
# test includes <QtTest>, and with it the whole of Qt Core. They are
# precompiled once per build folder and the one result is shared by the
# targets that use Qt Widgets (GCC takes a precompiled header only under the
# flags it was made with, and Krivogram's targets all compile with the same).
# Only Qt's headers go in, never the project's own; the header check
# compiles without it, so a header that leaves out a Qt include it needs
# still fails the build. Qt Test stays out: it defines the test's own
# folders as macros, different in every test folder.
# Off by default under ccache, which without extra settings (sloppiness
# pch_defines,time_macros) compiles every file that uses a precompiled header
# afresh instead of taking it from its cache.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(pch_by_default OFF)
else()
  set(pch_by_default ON)
endif()
option(KRIVOGRAM_QT_PCH "Precompile Qt's headers once for the targets that use them" ${pch_by_default})

if(KRIVOGRAM_QT_PCH)
  set(unit ${PROJECT_BINARY_DIR}/krivogram_qt_pch.cpp)
  file(CONFIGURE OUTPUT ${unit} CONTENT "// Carries the precompiled Qt headers that other targets reuse.\n")
  add_library(krivogram_qt_pch OBJECT ${unit})
  target_link_libraries(krivogram_qt_pch PRIVATE Qt6::Widgets)
  set_target_properties(krivogram_qt_pch PROPERTIES AUTOMOC OFF)
  target_precompile_headers(krivogram_qt_pch PRIVATE
    <QtCore>
    <QColor> <QImage> <QKeyEvent> <QMouseEvent> <QPainter>
    <QAbstractButton> <QApplication> <QFileDialog> <QLineEdit> <QMenu> <QMessageBox> <QWidget>)
endif()

# krivogram_use_qt_pch(<target>)
# Compiles <target>'s sources with the shared precompiled Qt headers if the
# libraries it links so far bring Qt Widgets (GCC refuses the header where
# a Qt module's macro it was made with, such as QT_WIDGETS_LIB, is missing).
# The file that gathers moc's output is left out: mostly near empty, it
# would only pay for loading the headers.
function(krivogram_use_qt_pch target)
  if(NOT TARGET krivogram_qt_pch)
    return()
  endif()
  get_target_property(todo ${target} LINK_LIBRARIES)
  set(seen "")
  set(widgets FALSE)
  while(todo)
    list(POP_FRONT todo library)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
    if(library STREQUAL "Qt6::Widgets")
      set(widgets TRUE)
      break()
    endif()
    if(library IN_LIST seen OR NOT TARGET "${library}")
      continue()
    endif()
    list(APPEND seen ${library})
    get_target_property(libraries ${library} INTERFACE_LINK_LIBRARIES)
    if(libraries)
      list(APPEND todo ${libraries})
    endif()
  endwhile()
  if(NOT widgets)
    return()
  endif()
  set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM krivogram_qt_pch)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
