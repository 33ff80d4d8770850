// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/repeat_timer.h"
#include "plot/curve_trace.h"
#include "plot/function_panel.h"
#include "plot/key_points.h"
#include "window/comparison_state.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace controls {
class TEdit;
class TImage;
class TPanel;
class TTrackBar;
class TUpDown;
}  // namespace controls

namespace window {

class CoefficientPlay;
class KeyPointWindow;
class ValueTableWindow;

// What one panel's plot shows, as its own controls give it: the plot image's
// size, the scale and the coefficients, a first. The frame is this panel's
// own, whichever panel drew last.
struct PlotValues {
    plot::Family family;
    QSize size;
    std::int32_t scale = 0;
    std::vector<int> coefficients;
};

// One redraw as the panel's listeners hear of it: the values the plot was
// just drawn from and their key points, worked out once for all of them;
// while another panel's curve is drawn on the plot, the points the two
// graphs share are among them (comparison.h).
struct Redraw {
    const PlotValues& values;
    const plot::KeyPoints& keyPoints;
};

// Who hears of a panel's redraw, in the order they hear it. What draws on
// the plot comes first: the trace under the current curve, another panel's
// curve over the trace (a pale trace must not hide it) and under the
// current curve, and the marks over it all, since they finish the picture;
// whatever follows describes the plot as it now is. A feature that follows
// the plot adds its line here.
enum class Listener {
    Trace,           // the earlier curves under the current one
    Compare,         // another panel's curve under the curve; the plots compared with this one follow
    Marks,           // the key points marked over the curve
    KeyPointWindow,  // the list of the key points, while it is open
    ValueTableWindow,  // the table of values, while it is open
    SavedNote,       // the file the plot went to is no longer this plot's
    Speech,          // the plot's and the formula's names for screen readers
    LargeView,       // the panel's plot large, while it is open and shows this panel
    StepSpeech,      // the new formula told after the pupil's step, last
};
// Counted from the last line of the list, so that a line added in the middle
// has its place; one added at the end names itself here.
inline constexpr std::size_t kListenerCount = static_cast<std::size_t>(Listener::StepSpeech) + 1;

// The controls one panel is made of.
struct PanelControls {
    controls::TPanel* panel;
    controls::TImage* plot;
    controls::TImage* formula;  // the formula's picture
    controls::TEdit* scaleBox;
    controls::TTrackBar* trackBar;
    std::vector<controls::TEdit*> coefficientBoxes;  // a first
    std::vector<controls::TUpDown*> spinners;        // one per coefficient box, then the scale's
};

// What the window's features keep of one panel between redraws.
struct PanelState {
    bool marking = false;                     // the key points are marked over the plot
    QPointer<KeyPointWindow> keyPointWindow;  // the list of its key points, while open
    bool tracing = false;                     // earlier curves stay under the current one
    plot::CurveTrace trace;                   // those curves, while tracing
    QPointer<ValueTableWindow> valueTableWindow;  // its table of values, while open
    QPointer<CoefficientPlay> play;               // a coefficient played, while it plays
    Comparison comparison;                        // another panel's curve drawn on this plot
    QString savedTo;  // the file the plot was last saved or printed to, until the next redraw
    bool stepped = false;  // a coefficient stepped by the pupil, its redraw still to be told
    std::unique_ptr<controls::RepeatTimer> stepPause;  // paces the telling of held steps
};

// One function panel of the window as its features know it: its family,
// its controls, its redraw, the names it goes by and what the features keep
// of it. It lives as long as its coloured panel.
class Panel final : public QObject {
public:
    Panel(plot::Family family, const char* slug, const QString& name, PanelControls controls,
          std::function<void()> routines);

    plot::Family family() const { return family_; }
    // Plain ASCII, the start of a saved file's name: "parabola".
    const char* slug() const { return slug_; }
    // Russian, as a screen reader names the panel: "Парабола".
    const QString& name() const { return name_; }
    const PanelControls& controls() const { return controls_; }
    controls::TImage* plot() const { return controls_.plot; }

    // The values the panel's boxes show now. Throws std::invalid_argument
    // when a box holds no number.
    PlotValues values() const;

    // Whether a control lies on this panel (or is the panel itself).
    bool holds(const QWidget* control) const;

    // Runs the panel's axes and curve routines, then tells the listeners.
    void redraw();

    // Tells the listeners that the panel's routines have just redrawn its
    // plot: the values are read and their key points worked out once, then
    // each listener runs in the order Listener gives.
    void drawn();

    // Sets the one listener of that place; it replaces any earlier one.
    void listen(Listener place, std::function<void(const Redraw&)> listener);

    PanelState state;

private:
    plot::Family family_;
    const char* slug_;
    QString name_;
    PanelControls controls_;
    std::function<void()> routines_;
    std::array<std::function<void(const Redraw&)>, kListenerCount> listeners_;
};

// The window's six panels, in the order the window draws them first: cubic,
// straight line, parabola, hyperbola, exponential, logarithmic.
class Panels {
public:
    Panels() = default;
    explicit Panels(std::vector<Panel*> panels) : panels_(std::move(panels)) {}

    auto begin() const { return panels_.begin(); }
    auto end() const { return panels_.end(); }
    std::size_t size() const { return panels_.size(); }

    // The panel of a family; every family has one.
    Panel& of(plot::Family family) const;

    // The panel a control lies on; none for a control outside the six
    // panels (the credit line) or for none at all.
    Panel* holding(const QWidget* control) const;

private:
    std::vector<Panel*> panels_;
};

}  // namespace window
