// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plot_saved.h"

#include "window/announcer.h"
#include "window/plot_speech.h"

#include <QDir>

namespace window {

QString savedText(const QString& path)
{
    return QStringLiteral("Сохранено в ") + QDir::toNativeSeparators(path);
}

void tellSaved(Panel& panel, const QString& path, QWidget* context)
{
    // The path must be stored before renewPlotSpeech runs, because plotDescription reads savedTo
    // from the panel's state. The same field feeds the tooltip's last line, and attachSavedNotes
    // empties it at the next redraw.
    panel.state.savedTo = path;
    renewPlotSpeech(panel);
    announce(context, savedText(path));
}

void attachSavedNotes(const Panels& panels)
{
    for (Panel* panel : panels)
        panel->listen(Listener::SavedNote, [panel](const Redraw&) { panel->state.savedTo.clear(); });
}

}  // namespace window
