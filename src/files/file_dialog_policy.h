// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QFileIconProvider;

// What every file dialog of the program shares: the save dialog's and the
// print dialog's choice of a file.

// Qt's own file dialogs keep their history, last folder and layout in the
// user's QtProject.conf, shared by every Qt program, reading it when made
// and writing it when destroyed. The program keeps nothing between runs:
// from this call on, no file dialog reads or writes a settings file (the
// user's settings are looked for where no file can be made). Called before
// the first file dialog is made.
void keepNoDialogSettings();

// An icon provider for file dialogs that tells a file's type and icon from
// its name alone. Qt's own reads the start of every file a dialog lists,
// and some files never answer a read: in /proc, /proc/kmsg would hang the
// whole window. It lives as long as the program: a dialog's file list asks
// it from a thread of its own too, which may outlive the dialog.
QFileIconProvider* fileTypesByName();
