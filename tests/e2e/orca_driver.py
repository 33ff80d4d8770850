# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca, the screen reader, against the program in a private session.

OrcaSession starts a private X server, session bus and AT-SPI registry (as
atspi_walk does), the program, and Orca with its debug log on. No
synthesizer is needed: Orca writes every text it would speak to that log
("SPEECH OUTPUT: '...'"), which is the transcript read here. Speech
Dispatcher is kept from starting (its spawn command points nowhere), so
nothing outlives the session. Orca buffers its log unless it goes to a
terminal, so it is given one: a pseudo-terminal whose other end is read
here as Orca writes.

    with OrcaSession(program, scratch) as orca:
        orca.key("Tab")
        orca.expect(r"Парабола: коэффициент a", "the box's name on focus")
        mark = orca.mark()
        orca.key("plus")
        orca.expect(r"^2$", "the new value", since=mark)

OrcaSession raises Skip when Orca or the registry cannot start, with why.
"""

import os
import re
import shutil
import subprocess
import threading
import time
import tty

from atspi_walk import Failure, Skip, start_session, stop

SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\{.*\})?\s*$")


class OrcaSession:
    def __init__(self, program, scratch, language=None):
        self.program = program
        self.language = language
        self.scratch = scratch
        self.started = []
        self.log = os.path.join(scratch, "orca-debug.log")
        self.lines = []
        self.lock = threading.Lock()
        self.terminal = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            stop(self.started)
            raise
        return self

    def __exit__(self, *exc):
        stop(self.started)
        if self.terminal:
            os.close(self.terminal)
        return False

    def _read_log(self, master):
        """Keeps Orca's log, line by line, as it comes through the terminal."""
        pending = b""
        with open(self.log, "wb") as copy:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    break
                if not chunk:
                    break
                copy.write(chunk)
                pending += chunk
                *complete, pending = pending.split(b"\n")
                with self.lock:
                    self.lines.extend(line.decode("utf-8", "replace").rstrip("\r") for line in complete)
        os.close(master)

    def _start(self):
        orca = shutil.which("orca")
        if not orca:
            raise Skip("orca is not installed (Debian's package orca)")
        environment = start_session(self.scratch, self.started)
        home = os.path.join(self.scratch, "home")
        os.makedirs(home, exist_ok=True)
        self.environment = dict(environment, HOME=home, LANG="C.UTF-8", GTK_A11Y="none",
                                SPEECHD_CMD=os.path.join(self.scratch, "no-speech-dispatcher"),
                                SPEECHD_ADDRESS="unix_socket:" + os.path.join(self.scratch, "no-speech.sock"))
        self.program_process = subprocess.Popen(
            [self.program], env=self.environment, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.scratch, "program.log"), "w"))
        self.started.append(self.program_process)
        windows = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                  str(self.program_process.pid)], env=self.environment,
                                 capture_output=True, text=True, timeout=90).stdout.split()
        if not windows:
            raise Failure("the program showed no window")
        self.window = windows[-1]
        master, self.terminal = os.openpty()
        tty.setraw(self.terminal)
        threading.Thread(target=self._read_log, args=(master,), daemon=True).start()
        orca_environment = dict(self.environment, LANGUAGE=self.language) if self.language else self.environment
        self.orca_process = subprocess.Popen(
            [orca, "--debug-file=" + os.ttyname(self.terminal), "-u", os.path.join(self.scratch, "orca-prefs")],
            env=orca_environment, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.scratch, "orca.err"), "w"))
        self.started.append(self.orca_process)
        if not self.wait(lambda: any("ORCA: Startup complete" in line for line in self.log_lines()), 20):
            with open(os.path.join(self.scratch, "orca.err"), errors="replace") as err:
                why = err.read().strip().splitlines()[-1:] or ["no word from it"]
            raise Skip(f"Orca did not start: {why[0]}")
        # The window takes the focus; Orca announces it.
        self.focus_window()

    def focus_window(self):
        """Gives the program's main window the keyboard, as a window manager would."""
        subprocess.run(["xdotool", "windowactivate", "--sync", self.window], env=self.environment,
                       timeout=10, capture_output=True)
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], env=self.environment, timeout=10)

    def log_lines(self):
        """Orca's debug log so far, line by line."""
        with self.lock:
            return list(self.lines)

    def transcript(self):
        """Every text Orca has spoken so far, in order."""
        return [m.group(1) for m in map(SPOKEN.search, self.log_lines()) if m]

    def mark(self):
        """Where the transcript stands now; expect(..., since=mark) looks after it."""
        return len(self.transcript())

    @staticmethod
    def wait(condition, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition():
                return True
            time.sleep(0.05)
        return False

    def key(self, name):
        """Presses a key as a pupil would (xdotool names: Tab, End, ctrl+Left, plus)."""
        if self.program_process.poll() is not None:
            raise Failure("the program has ended")
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=self.environment, check=True,
                       timeout=10)

    def type(self, text):
        """Types text into the focused control."""
        subprocess.run(["xdotool", "type", "--clearmodifiers", "--delay", "20", text], env=self.environment,
                       check=True, timeout=30)

    def spoken_since(self, mark):
        return self.transcript()[mark:]

    def expect(self, pattern, what, since=0, timeout=10):
        """Waits until Orca speaks a text matching pattern after since; returns it."""
        regex = re.compile(pattern)
        found = []

        def heard():
            found[:] = [text for text in self.spoken_since(since) if regex.search(text)]
            return bool(found)

        if not self.wait(heard, timeout):
            raise Failure(f"Orca did not speak {what} (/{pattern}/) within {timeout} s; it spoke "
                          f"{self.spoken_since(since)}")
        return found[0]

    def settle(self, quiet=0.6, timeout=10):
        """Waits until Orca has said nothing new for a while."""
        last = [self.mark(), time.monotonic()]

        def quiet_now():
            now = self.mark()
            if now != last[0]:
                last[:] = [now, time.monotonic()]
            return time.monotonic() - last[1] >= quiet

        self.wait(quiet_now, timeout)
