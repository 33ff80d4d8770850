# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text box of the window read through the real AT-SPI registry.

For every box (value boxes, name boxes, the credit line), every offset from
before the text to past its end and every boundary a reader asks for
(character, word start and end, sentence start and end, line start and
end), the text at, before and after the offset must come back, each call
within a second: the AT-SPI calls run with a one-second timeout, so a
program that hangs on a question fails the test. Four texts are checked
against pieces worked out by hand ("20", "-10", "Кубическая функция" and an
emptied name box); every answer for every box is checked to be the text
between the offsets it names. Text attributes run over the whole text.

    atspi_text.py PROGRAM
Exit status 0 when all holds, 1 on a failure, 77 when the AT-SPI registry
cannot start here.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_walk  # noqa: E402  (the private session, shared)
from atspi_walk import Failure, Skip, check  # noqa: E402

# Offsets before the text and past its end, besides 0..length.
OUTSIDE = (-5, 1)  # -5, and length + 1

# By hand: the characters and the words of each text, as (start, end).
# A word runs to the next word's first character; a sentence and a line are
# the whole text. At the end, the character is the empty one there and the
# word, sentence or line the last one; before the first piece and after
# the last the answer is empty at that edge.
HAND = {
    "20": {"chars": [(0, 1), (1, 2)], "words": [(0, 2)]},
    "-10": {"chars": [(0, 1), (1, 2), (2, 3)], "words": [(0, 3)]},
    "Кубическая функция": {"chars": [(i, i + 1) for i in range(18)], "words": [(0, 11), (11, 18)]},
    "": {"chars": [], "words": []},
}


def expected(text, unit, which, offset):
    """(text, start, end) the hand-made pieces give."""
    length = len(text)
    if offset < 0 or offset > length:
        return ("", -1, -1)
    if unit == "char":
        pieces = HAND[text]["chars"]
    elif unit == "word":
        pieces = HAND[text]["words"]
    else:
        pieces = [(0, length)] if length else []
    if offset < length:
        index = next(i for i, (start, end) in enumerate(pieces) if start <= offset < end)
    else:
        index = len(pieces) if unit == "char" or not pieces else len(pieces) - 1
    index += {"at": 0, "before": -1, "after": 1}[which]
    if index < 0:
        return ("", 0, 0)
    if index >= len(pieces):
        return ("", length, length)
    start, end = pieces[index]
    return (text[start:end], start, end)


def run(walk, Atspi):
    pyatspi = walk.pyatspi
    walk.wait_until(lambda: walk.application() is not None and walk.application().childCount > 0, 90,
                    "the program on the AT-SPI bus")
    # From here on, any question left unanswered for a second fails.
    Atspi.set_timeout(1000, 1000)
    window = walk.application().getChildAtIndex(0)
    objects = walk.all_objects(window)
    boxes = [n for n in objects if ": изменить " not in n.name and n.getRole() in (
        pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_PASSWORD_TEXT)]
    check(len(boxes) == 28, f"{len(boxes)} text boxes: {[b.name for b in boxes]}")
    by_name = {b.name: b for b in boxes}

    # Texts worked out by hand: a coefficient at -10, an emptied name box.
    spinner = next(n for n in objects if n.name == "Кубическая функция: изменить коэффициент a")
    spinner.queryValue().currentValue = -10
    walk.wait_until(lambda: walk.text_of(by_name["Кубическая функция: коэффициент a"]) == "-10", 10,
                    "the cubic's a to read -10")
    emptied = by_name["Парабола: название функции"]
    emptied.queryEditableText().setTextContents("")
    walk.wait_until(lambda: walk.text_of(emptied) == "", 10, "the parabola's name box to empty")

    kinds = [("char", pyatspi.TEXT_BOUNDARY_CHAR),
             ("word", pyatspi.TEXT_BOUNDARY_WORD_START), ("word", pyatspi.TEXT_BOUNDARY_WORD_END),
             ("sentence", pyatspi.TEXT_BOUNDARY_SENTENCE_START),
             ("sentence", pyatspi.TEXT_BOUNDARY_SENTENCE_END),
             ("line", pyatspi.TEXT_BOUNDARY_LINE_START), ("line", pyatspi.TEXT_BOUNDARY_LINE_END)]
    checked_by_hand = set()
    questions = 0
    for box in boxes:
        text_face = box.queryText()
        text = walk.text_of(box)
        length = len(text)
        offsets = [OUTSIDE[0]] + list(range(length + 1)) + [length + OUTSIDE[1]]
        for unit, boundary in kinds:
            for offset in offsets:
                for which, call in (("at", text_face.getTextAtOffset), ("before", text_face.getTextBeforeOffset),
                                    ("after", text_face.getTextAfterOffset)):
                    try:
                        answer = tuple(call(offset, boundary))
                    except Exception as error:
                        raise Failure(f"{box.name} «{text}»: no answer within a second to the {unit} "
                                      f"{which} offset {offset} ({error})")
                    questions += 1
                    piece, start, end = answer
                    if start >= 0:
                        check(0 <= start <= end <= length and piece == text[start:end],
                              f"{box.name} «{text}»: {unit} {which} {offset} gave {answer}")
                    if text in HAND:
                        want = expected(text, unit, which, offset)
                        check(answer == want, f"«{text}»: {unit} {which} offset {offset} gave {answer}, "
                                              f"not {want}")
                        checked_by_hand.add(text)
        # One run of attributes over the whole text, wherever asked.
        for offset in range(length + 1):
            attributes, start, end = text_face.getAttributeRun(offset, True)
            check((start, end) == (0, length),
                  f"{box.name} «{text}»: the attributes at {offset} run over ({start}, {end})")
    check(checked_by_hand == set(HAND), f"texts checked by hand: {sorted(checked_by_hand)}")
    print(f"{len(boxes)} boxes, {questions} questions answered, each within a second")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    for tool in ("Xvfb", "dbus-daemon", "dbus-send", "xdotool"):
        if not shutil.which(tool):
            print(f"atspi_text: {tool} is missing", file=sys.stderr)
            return 1
    started = []
    scratch = tempfile.mkdtemp(prefix="krivogram-atspi-text-")
    try:
        environment = atspi_walk.start_session(scratch, started)
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        import pyatspi

        krivogram = subprocess.Popen([sys.argv[1]], env=environment, stdout=subprocess.DEVNULL,
                                     stderr=open(os.path.join(scratch, "krivogram.log"), "w"))
        started.append(krivogram)
        try:
            run(atspi_walk.Walk(pyatspi, GLib, krivogram.pid, environment), Atspi)
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            print("the program wrote: " + atspi_walk.log_tail(os.path.join(scratch, "krivogram.log")),
                  file=sys.stderr)
            print("the bus launcher wrote: " + atspi_walk.log_tail(os.path.join(scratch, "launcher.log")),
                  file=sys.stderr)
            return 1
        return 0
    except Skip as reason:
        print(f"atspi_text skipped: {reason}")
        return atspi_walk.SKIP
    finally:
        atspi_walk.stop(started)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
