# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca speaks in the window, from Orca's own transcript.

A pupil tabs to the parabola's coefficient a: Orca names it and speaks its
value whole (the scale box before it, "20", as "20", not "2"). End, then
Ctrl+Left: Orca asks for the word at the end of the text, which once froze
the program; it must answer, and Orca speak the value "1". Then + twice
and − once: Orca speaks each new value, "2", "3", "2", as the focused spin
button's value changes.

    orca_speech.py PROGRAM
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

    for key, value in (("plus", "2"), ("plus", "3"), ("minus", "2")):
        orca.settle()
        mark = orca.mark()
        orca.key(key)
        orca.expect(rf"^{value}$", f"the new value {value} after {key}", since=mark)

    orca.settle()
    print("Orca's transcript from the parabola's scale box on:")
    heard = orca.transcript()
    start = max(i for i, t in enumerate(heard) if t.startswith("Парабола: масштаб h")) - 2
    for text in heard[start:]:
        print(f"  SPEECH OUTPUT: '{text}'")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    scratch = tempfile.mkdtemp(prefix="krivogram-orca-")
    try:
        with OrcaSession(sys.argv[1], scratch) as orca:
            run(orca)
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
