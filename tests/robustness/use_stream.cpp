// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "use_stream.h"

#include "sample_texts.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <QStringList>

namespace {

using Kind = UseAction::Kind;

// Draws an endless sequence of user actions from a seeded source and can put an action into words.
// next() either carries on the run of actions kept in burst_, all on one spinner or track bar in
// one direction, or turns to otherAction() for something unrelated that leaves the run as it was.
// The functions that build an action fill in the fields its kind needs and leave the others at
// UseAction's defaults. They all draw from random_, so adding, dropping or reordering a draw
// changes everything a seed yields after it. describe() works from a finished action alone and
// draws nothing.
struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Keys that edit or move within a box. Left out on purpose: Tab (a stream
// action of its own), and the Menu key and Shift+F10, whose context menu
// would wait for a choice in a nested loop.
const std::vector<KeyChoice>& editKeys()
{
    const auto none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    // Built on the first call and kept for the life of the program, so callers may hold references
    // into it. Each entry is equally likely to be picked; listing a key twice would double its
    // share.
    static const std::vector<KeyChoice> keys = {
        {Qt::Key_Backspace, none}, {Qt::Key_Delete, none},    {Qt::Key_Home, none},
        {Qt::Key_End, none},       {Qt::Key_Left, none},      {Qt::Key_Right, none},
        {Qt::Key_Up, none},        {Qt::Key_Down, none},      {Qt::Key_PageUp, none},
        {Qt::Key_PageDown, none},  {Qt::Key_Insert, none},    {Qt::Key_Return, none},
        {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Escape, none}, {Qt::Key_F2, none},
        {Qt::Key_Left, shift},     {Qt::Key_Right, shift},    {Qt::Key_Home, shift},
        {Qt::Key_End, shift},      {Qt::Key_Left, ctrl},      {Qt::Key_Right, ctrl},
        {Qt::Key_Backspace, ctrl}, {Qt::Key_Delete, ctrl},    {Qt::Key_Insert, ctrl},
        {Qt::Key_Insert, shift},   {Qt::Key_Delete, shift},   {Qt::Key_A, ctrl},
        {Qt::Key_C, ctrl},         {Qt::Key_X, ctrl},         {Qt::Key_V, ctrl},
        {Qt::Key_Z, ctrl},         {Qt::Key_Y, ctrl},         {Qt::Key_Z, ctrl | shift},
        {Qt::Key_K, ctrl},         {Qt::Key_U, ctrl},         {Qt::Key_H, ctrl},
        {Qt::Key_D, ctrl},         {Qt::Key_E, ctrl},         {Qt::Key_B, ctrl},
    };
    return keys;
}

// The text a keyboard sends with a key: a control character for Ctrl and a
// letter, as terminals and X11 do.
QString keyText(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Qt numbers the letter keys in alphabetical order, so A gives 1, H gives 8 and Z gives 26.
    // Shift makes no difference: Ctrl+Shift+Z also gives 26.
    if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key - Qt::Key_A + 1));
    switch (key) {
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Delete: return QStringLiteral("\x7f");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    // Arrows, Home, F2 and the like send no text, so the action's text stays empty.
    default: return {};
    }
}

// Picks a key that moves a track bar in the given direction; Down and PageDown count as towards
// the maximum. The two arrays run in parallel with the weights, so all three must keep the same
// order and length. A draw of 62 passes 35 and 25, leaving 2, and so picks index 2: PageDown or
// PageUp.
Qt::Key trackKey(UseRandom& random, int direction)
{
    const int choice = random.weighted({35, 25, 35, 5});
    static const Qt::Key up[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End};
    static const Qt::Key down[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Home};
    return direction > 0 ? up[choice] : down[choice];
}

}  // namespace

// Every count in shape must be positive, since otherAction() draws an index below each of them and
// UseRandom::below() needs a positive bound.
RandomUseStream::RandomUseStream(std::uint64_t seed, StreamShape shape)
    : random_(seed)
    , shape_(shape)
{
}

UseAction RandomUseStream::next()
{
    // The second draw happens only between bursts. Then about 64 calls in 100 (85% of 75%) return
    // the first action of a new burst.
    if (burst_.left == 0 && random_.chance(75))
        startBurst();
    if (burst_.left > 0 && random_.chance(85)) {
        // Counted down only when the burst supplies the action. An interruption costs it nothing,
        // and it resumes with the same target and direction.
        --burst_.left;
        return burst_.onSpinner ? spinnerAction(burst_.target, burst_.direction)
                                : trackBarAction(burst_.target, burst_.direction, false);
    }
    return otherAction();
}

void RandomUseStream::startBurst()
{
    // One draw covers both sorts, so each control is equally likely. With 3 spinners and 2 track
    // bars it gives 0 to 4, where 4 means track bar 1.
    const int control = random_.below(shape_.spinners + shape_.trackBars);
    burst_.onSpinner = control < shape_.spinners;
    burst_.target = burst_.onSpinner ? control : control - shape_.spinners;
    burst_.direction = random_.sign();
    burst_.left = random_.between(1, 40);
}

UseAction RandomUseStream::spinnerAction(int spinner, int direction)
{
    UseAction action;
    action.target = spinner;
    action.direction = direction;
    switch (random_.weighted({70, 8, 10, 12})) {
    case 0: action.kind = Kind::ArrowClick; break;
    case 1: action.kind = Kind::ArrowDoubleClick; break;
    case 2:
        action.kind = Kind::ArrowSlipOff;
        // The bound must match the number of SlipTarget values, which are numbered from 0.
        action.slipTo = UseAction::SlipTarget(random_.below(3));
        break;
    default:
        action.kind = Kind::ArrowHold;
        // One phase or three, so the last is always spent over the arrow. If releaseOver is then
        // false, the pointer leaves just for the release.
        action.holdPhasesMs.push_back(random_.between(100, 6000));
        if (random_.chance(40)) {
            action.holdPhasesMs.push_back(random_.between(50, 1500));  // off the arrow
            action.holdPhasesMs.push_back(random_.between(0, 2500));   // back on it
        }
        action.releaseOver = random_.chance(80);
        break;
    }
    return action;
}

UseAction RandomUseStream::trackBarAction(int trackBar, int direction, bool anyKey)
{
    UseAction action;
    action.target = trackBar;
    action.direction = direction;
    switch (random_.weighted({55, 30, 15})) {
    case 0:
        action.kind = Kind::TrackKey;
        // With anyKey, End or Home comes up in about 24 of 100 keys: 20 here and 5% of the other
        // 80 from trackKey(). Bursts pass false and get 5, so they reach the end mostly by smaller
        // steps.
        action.key = anyKey && random_.chance(20) ? (direction > 0 ? Qt::Key_End : Qt::Key_Home)
                                                  : trackKey(random_, direction);
        break;
    case 1: action.kind = Kind::TrackPage; break;
    default:
        // The sign carries the direction, so -300 is a long drag towards the minimum.
        action.kind = Kind::TrackDrag;
        // Now and then far enough to pass the end of the channel.
        action.dragPixels = direction * (random_.chance(15) ? 300 : random_.between(3, 60));
        action.dragMoves = random_.between(1, 4);
        break;
    }
    return action;
}

UseAction RandomUseStream::otherAction()
{
    UseAction action;
    // These weights add up to 88, not 100, so a wheel action (4) has a chance of about 4.5%. Each
    // weight's place is its case number, and the last one falls to default.
    switch (random_.weighted({14, 8, 10, 10, 12, 12, 10, 5, 4, 3})) {
    // The control and direction are drawn afresh, so this may hit the burst's own control and push
    // it the other way.
    case 0: return spinnerAction(random_.below(shape_.spinners), random_.sign());
    case 1: return trackBarAction(random_.below(shape_.trackBars), random_.sign(), true);
    case 2:
        action.kind = Kind::TabKey;
        action.direction = random_.chance(70) ? 1 : -1;
        return action;
    case 3:
        action.kind = Kind::FocusClick;
        action.target = random_.below(shape_.boxes);
        return action;
    case 4:
        action.kind = Kind::TypeText;
        action.text = typedText(random_);
        return action;
    case 5: return editKey();
    case 6:
        action.kind = Kind::Paste;
        action.target = random_.below(shape_.boxes);
        action.text = pastedText(random_);
        action.pasteByShiftInsert = random_.chance(25);
        return action;
    case 7:
        action.kind = Kind::InputMethodText;
        action.text = random_.chance(20) ? pastedText(random_) : typedText(random_);
        return action;
    case 8: {
        action.kind = Kind::Wheel;
        // The weights follow the order of WheelOver: track bar, spinner, box.
        action.wheelOver = UseAction::WheelOver(random_.weighted({60, 20, 20}));
        // The target must be an index into the list that wheelOver names, so the bound is chosen
        // to match.
        const int count = action.wheelOver == UseAction::OverTrackBar ? shape_.trackBars
                          : action.wheelOver == UseAction::OverSpinner ? shape_.spinners
                                                                       : shape_.boxes;
        action.target = random_.below(count);
        action.direction = random_.sign();
        action.notches = random_.between(1, 3);
        if (random_.chance(15))
            action.modifiers = Qt::ControlModifier;  // still a step a notch
        return action;
    }
    default:
        action.kind = Kind::ContextMenu;
        action.target = random_.below(shape_.boxes);
        // Drawn without knowing how many items the menu has, so the number may exceed its length
        // and has to be wrapped by whoever uses it.
        action.menuItem = random_.below(10);
        return action;
    }
}

UseAction RandomUseStream::editKey()
{
    const KeyChoice& choice = random_.pick(editKeys());
    UseAction action;
    action.kind = Kind::EditKey;
    action.key = choice.key;
    action.modifiers = choice.modifiers;
    action.text = keyText(choice.key, choice.modifiers);
    return action;
}

namespace {

// Long texts are shown by their length and first characters only.
QString shortText(const QString& text)
{
    // Cut before the replacement, so the pattern runs over 24 characters at most, however long a
    // paste is.
    QString shown = text.left(24);
    // Line breaks and other control characters become a visible dot each, which keeps the account
    // on one line.
    shown.replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")), QStringLiteral("·"));
    // The count is that of the whole text, not of the part shown. Both strings go into one arg()
    // call, which fills them in a single pass, so a "%3" within the text is left as it is.
    return QStringLiteral("%1 chars \"%2%3\"").arg(text.size()).arg(shown, text.size() > 24 ? "…" : "");
}

}  // namespace

QString describe(const UseAction& a)
{
    const QString dir = a.direction > 0 ? QStringLiteral("up") : QStringLiteral("down");
    // toString() defaults to the portable format, so key names do not vary with platform or
    // language.
    const QString key = QKeySequence(a.key | a.modifiers).toString();
    // There is no default label, so a compiler that checks enum switches can point out a new Kind
    // without a case here.
    switch (a.kind) {
    case Kind::ArrowClick: return QStringLiteral("click spinner %1 %2").arg(a.target).arg(dir);
    case Kind::ArrowDoubleClick: return QStringLiteral("double-click spinner %1 %2").arg(a.target).arg(dir);
    case Kind::ArrowSlipOff:
        // The slip target is printed as its number: 0 for the other arrow, 1 for beside the
        // spinner, 2 for another spinner.
        return QStringLiteral("press spinner %1 %2, release off it (%3)").arg(a.target).arg(dir).arg(int(a.slipTo));
    case Kind::ArrowHold: {
        QStringList phases;
        for (int ms : a.holdPhasesMs)
            phases << QString::number(ms);
        // Phases read alternately as over and off the arrow: "1200/300/800 ms" is 1200 over, 300
        // off, 800 over again.
        return QStringLiteral("hold spinner %1 %2 for %3 ms, release %4")
            .arg(a.target).arg(dir, phases.join(QStringLiteral("/")),
                 a.releaseOver ? QStringLiteral("over") : QStringLiteral("off"));
    }
    case Kind::TrackKey: return QStringLiteral("key %1 on track bar %2").arg(key).arg(a.target);
    case Kind::TrackPage: return QStringLiteral("click channel of track bar %1 %2").arg(a.target).arg(dir);
    case Kind::TrackDrag:
        return QStringLiteral("drag track bar %1 by %2 px in %3 moves").arg(a.target).arg(a.dragPixels).arg(a.dragMoves);
    case Kind::TabKey: return a.direction > 0 ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
    case Kind::FocusClick: return QStringLiteral("click into box %1").arg(a.target);
    case Kind::TypeText: return QStringLiteral("type %1").arg(shortText(a.text));
    case Kind::EditKey: return QStringLiteral("key %1").arg(key);
    case Kind::Paste:
        return QStringLiteral("paste %1 into box %2 by %3")
            .arg(shortText(a.text)).arg(a.target)
            .arg(a.pasteByShiftInsert ? QStringLiteral("Shift+Insert") : QStringLiteral("Ctrl+V"));
    case Kind::InputMethodText: return QStringLiteral("input method commits %1").arg(shortText(a.text));
    case Kind::Wheel:
        // Any modifier is reported as Ctrl, the only one otherAction() gives a wheel action.
        return QStringLiteral("wheel %1 %2 notches%3 over %4 %5")
            .arg(dir).arg(a.notches)
            .arg(a.modifiers ? QStringLiteral(" with Ctrl") : QString())
            .arg(a.wheelOver == UseAction::OverTrackBar  ? QStringLiteral("track bar")
                 : a.wheelOver == UseAction::OverSpinner ? QStringLiteral("spinner")
                                                         : QStringLiteral("box"))
            .arg(a.target);
    case Kind::ContextMenu: return QStringLiteral("context menu of box %1, item %2").arg(a.target).arg(a.menuItem);
    }
    return {};
}
