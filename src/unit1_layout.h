// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "unit1.h"

#include <QRect>

#include <span>

enum class ControlKind { Panel, Label, ValueBox, NameBox, UpDown, TrackBar, PlotImage, FormulaPicture };

// A panel colour that is not a 0xBBGGRR value: the platform's colour of
// highlighted menu items.
inline constexpr quint32 kMenuHighlight = 0xFF000000;

// One control of the stored layout. Places are in pixels from the top-left
// corner of the parent's client area.
struct ControlRow {
    ControlKind kind;
    const char* name;
    void (*bind)(TForm1& form, QWidget* control);  // stores the control in its member
    controls::TPanel* TForm1::*parent = nullptr;              // none: the window itself
    QRect place;                                    // left, top, width, height
    const char* text = "";  // UTF-8 caption or start text; a formula picture's resource
    // What the control is for, as a screen reader says it: a panel's family,
    // or a control's role within its panel (a spinner's comes from its box).
    const char* role = "";
    int tabOrder = -1;      // among the parent's tab stops; -1: not a tab stop
    int charHeight = 0;     // a label's character height in pixels; 0: the default font
    quint32 color = 0;      // a panel's colour
    int min = 0;            // spinners and track bars
    int max = 0;
    int position = 0;
    controls::TEdit* TForm1::*associate = nullptr;  // a spinner's box
    void (TForm1::*onClick)(controls::TUpDown::Button) = nullptr;
    void (TForm1::*onChange)() = nullptr;
};

// The window's controls, each panel followed by its own.
std::span<const ControlRow> formLayout();

// Creates every control of the layout on the form, binds the spinners to
// their boxes, sets the tab sequence and connects the handlers, in that
// order, so no handler runs while the window is being built.
void buildForm(TForm1& form, std::span<const ControlRow> layout);
