# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca speaks in the window, from Orca's own transcript.

A pupil tabs to the parabola's coefficient a: Orca names it and speaks its
value whole (the scale box before it, "20", as "20", not "2"). End, then
Ctrl+Left: Orca asks for the word at the end of the text, which once froze
the program; it must answer, and Orca speak the value "1". Then + twice
and − once: Orca speaks each new value, "2", "3", "2", as the focused spin
button's value changes, then the parabola's new formula ("Парабола: y =
2x² + x + 1"). Ctrl+I opens the key-point list, read as a text, and Escape
gives the keyboard back. F6 and Shift+F6 go to the next panel and back;
Shift+F10 opens the plot's menu, which is named, with its first item;
"Отмечать особые точки" is heard off and on; Ctrl+S and a typed file name
save the plot, and Orca says where ("Сохранено в …"). Last, F11 opens the
parabola's large view, a frame named after it, its box of a focused, where
+ is heard as in the main window: the value, then the new formula.

    orca_speech.py PROGRAM [TRANSCRIPT]
With TRANSCRIPT, Orca's spoken lines of its debug log are written there.
Exit status 0 when all holds, 1 on a failure, 77 when Orca or the AT-SPI
registry cannot start here (the reason is printed).
"""

import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_walk import Failure, Skip, SKIP, check  # noqa: E402
from orca_driver import OrcaSession  # noqa: E402

TARGET = "Парабола: коэффициент a"


def run(orca):
    # From the cubic's scale box, where the window opens, Tab by Tab: each
    # focus is announced before the next Tab goes.
    orca.expect(r"Кубическая функция: масштаб h", "the first box on the window's focus", timeout=30)
    orca.settle()
    said = []  # (the control Orca named, all it said) after each Tab
    for _ in range(30):
        mark = orca.mark()
        orca.key("Tab")
        spoken = orca.expect(r": ", "a control's name after Tab", since=mark)
        orca.settle(quiet=0.3)
        said.append((spoken, orca.spoken_since(mark)))
        if TARGET in spoken:
            break
    else:
        raise Failure(f"Tab never reached «{TARGET}»")
    orca.settle()
    # Each value whole: the scale as "20" (once "2"), a as "1" (once nothing).
    for name, value in (("Парабола: масштаб h", "20"), (TARGET, "1")):
        group = next((texts for named, texts in said if named.startswith(name)), [])
        check(any(re.search(rf"(^| ){value}( |\.|$)", text) for text in group),
              f"«{name}» was announced as {group}, without its value {value}")
    mark = orca.mark()
    orca.key("End")
    orca.settle()
    orca.key("ctrl+Left")
    # The word at the caret, the whole value.
    orca.expect(r"^1$", "the value «1» after Ctrl+Left", since=mark)

    # The value at once, then, once the steps pause, the new formula.
    for key, value in (("plus", "2"), ("plus", "3"), ("minus", "2")):
        orca.settle()
        mark = orca.mark()
        orca.key(key)
        orca.expect(rf"^{value}$", f"the new value {value} after {key}", since=mark)
        orca.expect(rf"Парабола: y = {value}x² \+ x \+ 1", f"the new formula after {key}", since=mark)
    window_and_menu(orca)


def heard_after(orca, key, pattern, what, timeout=10):
    """Presses key and waits for pattern among what Orca says next."""
    orca.settle()
    mark = orca.mark()
    orca.key(key)
    return orca.expect(pattern, what, since=mark, timeout=timeout)


def marks_item(orca):
    """Opens the plot's menu and goes down to the marks' item; what Orca said of it."""
    heard_after(orca, "shift+F10", r"Копировать рисунок", "the menu's first item")
    for _ in range(8):
        mark = orca.mark()
        orca.key("Down")
        spoken = orca.expect(r".", "the next item", since=mark)
        orca.settle(quiet=0.3)
        said = " ".join(orca.spoken_since(mark))
        if "Отмечать особые точки" in said:
            return said
    raise Failure(f"the menu has no «Отмечать особые точки»; last heard {spoken!r}")


def window_and_menu(orca):
    # The key-point list: a text Orca reads, closed by Escape.
    heard_after(orca, "ctrl+i", r"Список особых точек", "the key-point list's name")
    orca.expect(r"^Парабола y = 2x² \+ x \+ 1", "the list's first line")
    # Line by line down to the vertex, past the empty line under the title.
    mark = orca.mark()
    for _ in range(3):
        orca.key("Down")
        orca.settle(quiet=0.3)
        if any("Вершина" in text for text in orca.spoken_since(mark)):
            break
    orca.expect(r"Вершина", "the vertex's line", since=mark, timeout=1)
    heard_after(orca, "Escape", r"Парабола: коэффициент a", "the box that had the keyboard")
    # F6 leaves the parabola's panel; Shift+F6 comes back to its first box.
    spoken = heard_after(orca, "F6", r"^[А-Яа-я ]+: (масштаб|коэффициент)", "the next panel's box")
    check(not spoken.startswith("Парабола"), f"F6 stayed on the parabola: {spoken!r}")
    heard_after(orca, "shift+F6", r"^Парабола: масштаб h", "the parabola's first box")
    # The plot's menu from the panel's track bar, named as it opens.
    heard_after(orca, "Tab", r"^Парабола: ползунок масштаба", "the parabola's track bar")
    heard_after(orca, "shift+F10", r"Парабола: меню графика", "the menu's name")
    orca.key("Escape")
    # The marks' item, heard off, then on.
    said = marks_item(orca)
    check(re.search(r"не отмечено|not checked", said), f"the marks' item off was heard as {said!r}")
    orca.key("Return")
    said = marks_item(orca)
    check(re.search(r"(^| )(отмечено|checked)", said) and not re.search(r"не отмечено|not checked", said),
          f"the marks' item on was heard as {said!r}")
    orca.key("Return")
    # Saved: the file dialog's name typed whole, then where it went.
    path = os.path.join(orca.scratch, "parabola.png")
    heard_after(orca, "ctrl+s", r"Сохранить", "the save dialog")
    orca.settle()
    orca.key("ctrl+a")
    orca.type(path)
    orca.settle()
    mark = orca.mark()
    orca.key("Return")
    # The dialog closes; a window manager would give the main window the
    # keyboard back, and here nothing does: the session does it instead.
    orca.wait(lambda: os.path.isfile(path), 10)
    orca.focus_window()
    orca.expect("Сохранено в " + re.escape(path), "where the plot was saved", since=mark)
    check(os.path.isfile(path), f"no file at {path}")
    # The parabola's large view, opened from its track bar: a frame named
    # after the panel, where a step is heard as in the main window (a is 2).
    orca.settle()
    mark = orca.mark()
    orca.key("F11")
    orca.expect(r"Парабола (рамка|frame)", "the large view, named after its panel", since=mark)
    orca.expect(TARGET, "the view's box of a, its first", since=mark)
    orca.settle()
    mark = orca.mark()
    orca.key("plus")
    orca.expect(r"Парабола: y = 3x² \+ x \+ 1", "the formula after + in the large view", since=mark)
    check("3" in orca.spoken_since(mark), f"after + in the view Orca spoke {orca.spoken_since(mark)}")
    orca.key("Escape")


def write_transcript(orca, path):
    """Orca's spoken lines, as its debug log has them, from the parabola on."""
    lines = [line for line in orca.log_lines() if " - SPEECH OUTPUT: " in line]
    start = next((i for i, line in enumerate(lines) if "Парабола: масштаб h" in line), 0)
    with open(path, "w") as out:
        out.write("\n".join(lines[max(start - 2, 0):]) + "\n")
    with open(path + ".debug.log", "w") as out:
        out.write("\n".join(orca.log_lines()) + "\n")


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    scratch = tempfile.mkdtemp(prefix="krivogram-orca-")
    try:
        with OrcaSession(sys.argv[1], scratch, language="ru") as orca:
            try:
                run(orca)
            finally:
                if len(sys.argv) == 3:
                    write_transcript(orca, sys.argv[2])
        return 0
    except Skip as reason:
        print(f"orca_speech skipped: {reason}")
        return SKIP
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
