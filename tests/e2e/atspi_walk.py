# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader reads it, through AT-SPI.

Starts a private X server, a private D-Bus session with the AT-SPI bus and
registry, and the real program with accessibility on; then reads the tree
with pyatspi as Orca would: every tab stop is named after its panel, focus
events follow Tab in the window's order, each spinner's Increase action
steps its box and renews its plot's name (and, for a coefficient, its
description of the key points; with their events), Decrease steps back, and a value set out of range is clamped.
Prints the walk of the parabola's panel.

    atspi_walk.py PROGRAM
Exit status 0 when all holds, 1 on a failure, 77 when the AT-SPI registry
cannot start here.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"

# The window's tab stops, panel by panel, as the layout orders them.
PANELS = [
    ("Кубическая функция", ["масштаб h", "ползунок масштаба", "коэффициент a", "коэффициент b",
                            "коэффициент c", "коэффициент d", "название функции"]),
    ("Функция прямой", ["коэффициент a", "коэффициент b", "масштаб h", "ползунок масштаба",
                        "название функции"]),
    ("Парабола", ["масштаб h", "ползунок масштаба", "коэффициент a", "коэффициент b",
                  "коэффициент c", "название функции"]),
    ("Гипербола", ["масштаб h", "ползунок масштаба", "коэффициент a", "коэффициент b",
                   "название функции"]),
    ("Показательная функция", ["масштаб h", "ползунок масштаба", "коэффициент a", "коэффициент b",
                               "название функции"]),
    ("Логарифмическая функция", ["масштаб h", "ползунок масштаба", "коэффициент a", "коэффициент b",
                                 "название функции"]),
]
TAB_ORDER = [f"{panel}: {role}" for panel, roles in PANELS for role in roles] + ["О программе"]


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def start_x(scratch):
    """A private Xvfb; returns (process, display name)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        # -noreset: the AT-SPI bus launcher connects to publish its address
        # on the root window and leaves; without it the server would reset
        # as its last client goes, and a program connecting then fails.
        ["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=open(os.path.join(scratch, "xvfb.log"), "w"))
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 20
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    check(number.strip(), "Xvfb gave no display number")
    return server, ":" + number.decode().strip()


def start_bus(scratch):
    """A private session bus; returns (process, address)."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=open(os.path.join(scratch, "dbus.log"), "w"))
    address = bus.stdout.readline().decode().strip()
    check(address, "dbus-daemon gave no address")
    return bus, address


def wait_for_accessibility_bus(environment, timeout):
    """Asks the session bus for the AT-SPI bus until it answers."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        answer = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=environment, capture_output=True, timeout=10)
        if answer.returncode == 0 and b"string" in answer.stdout:
            return True
        time.sleep(0.2)
    return False


class Walk:
    def __init__(self, pyatspi, GLib, program_pid, environment):
        self.pyatspi = pyatspi
        self.GLib = GLib
        self.pid = program_pid
        self.environment = environment
        self.events = []
        for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
                     "object:property-change:accessible-description"):
            pyatspi.Registry.registerEventListener(self.events.append, kind)

    def pump(self, seconds):
        """Lets AT-SPI deliver what it has for a while."""
        context = self.GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not context.iteration(False):
                time.sleep(0.01)

    def wait_until(self, condition, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump(0.05)
            if condition():
                return
        raise Failure("timed out waiting for " + what)

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def all_objects(self, root):
        found, stack = [], [root]
        while stack:
            node = stack.pop()
            found.append(node)
            for i in range(node.childCount - 1, -1, -1):
                child = node.getChildAtIndex(i)
                if child is not None:
                    stack.append(child)
        return found

    def text_of(self, node):
        text = node.queryText()
        return text.getText(0, text.characterCount)

    def key(self, name):
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=self.environment, check=True,
                       timeout=10)


def describe(walk, node):
    role = node.getRoleName()
    line = f"  {role}: {node.name}"
    if role in ("spin button", "slider"):
        line += f" = {node.queryValue().currentValue:g}"
    elif role in ("text", "entry"):
        line += f" = «{walk.text_of(node)}»"
    return line


def run(walk):
    pyatspi = walk.pyatspi
    # A sanitized build on a busy machine takes a while to build its window.
    walk.wait_until(lambda: walk.application() is not None and walk.application().childCount > 0, 90,
                    "the program on the AT-SPI bus")
    app = walk.application()
    window = app.getChildAtIndex(0)
    check(window.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
          f"the main window's role is {window.getRoleName()}, not a frame or window")
    objects = walk.all_objects(window)
    by_name = {}
    for node in objects:
        by_name.setdefault(node.name, node)

    # Every tab stop has a name that names its panel.
    focusable = [n for n in objects if n.getState().contains(pyatspi.STATE_FOCUSABLE)]
    names = sorted(n.name for n in focusable)
    check(names == sorted(TAB_ORDER), f"the focusable objects are named {names}")
    for node in objects:
        check(node.name == node.name.strip(), f"the name «{node.name}» has blanks around it")

    # Focus events follow Tab from the first stop around to it again.
    xwindow = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(walk.pid)],
                             env=walk.environment, capture_output=True, text=True, timeout=30).stdout.split()
    check(xwindow, "no X window of the program")
    subprocess.run(["xdotool", "windowfocus", "--sync", xwindow[-1]], env=walk.environment, timeout=10)
    walk.pump(0.5)
    walk.events.clear()
    focused = []
    for _ in TAB_ORDER:
        walk.key("Tab")
        expected = len(focused) + 1
        walk.wait_until(lambda: len([e for e in walk.events
                                     if e.type.startswith("object:state-changed:focused") and e.detail1 == 1])
                        >= expected, 10, f"a focus event after Tab number {expected}")
        focused = [e.source.name for e in walk.events
                   if e.type.startswith("object:state-changed:focused") and e.detail1 == 1]
    # The window opens in the cubic's scale box, so Tab starts from its next.
    check(focused == TAB_ORDER[1:] + TAB_ORDER[:1], f"focus followed Tab as {focused}")

    # Each spinner's Increase steps its box once and renames its plot.
    # The value boxes are spin buttons too (the one a pupil works); these
    # are the spinners beside them.
    spinners = [n for n in objects if n.getRole() == pyatspi.ROLE_SPIN_BUTTON and ": изменить " in n.name]
    check(len(spinners) == 21, f"{len(spinners)} spinners")
    plots = {}
    for node in objects:
        if node.getRole() == pyatspi.ROLE_IMAGE and ", масштаб " in node.name:
            plots[node.name.split(":")[0]] = node
    check(len(plots) == 6, f"plots named {sorted(plots)}")
    walk_lines = []
    for spinner in spinners:
        panel = spinner.name.split(":")[0]
        box = by_name[spinner.name.replace(": изменить ", ": ")]
        plot = plots[panel]
        value = spinner.queryValue()
        start, top = value.currentValue, value.maximumValue
        check(walk.text_of(box) == f"{start:g}", f"{box.name} shows {walk.text_of(box)}, not {start:g}")
        actions = spinner.queryAction()
        names = [actions.getName(i).lower() for i in range(actions.nActions)]
        check("increase" in names and "decrease" in names, f"{spinner.name} offers {names}")
        name_before, description_before = plot.name, plot.description
        walk.events.clear()
        actions.doAction(names.index("increase"))
        walk.wait_until(lambda: walk.text_of(box) == f"{start + 1:g}", 10, f"{box.name} to step up")
        walk.wait_until(lambda: any(e.type.startswith("object:property-change:accessible-name")
                                    and e.source == plot for e in walk.events), 10,
                        f"the name event of {panel}'s plot")
        check(value.currentValue == start + 1, f"{spinner.name} reads {value.currentValue}")
        check(plot.name != name_before, f"{panel}'s plot still says «{plot.name}»")
        # The description tells the function's key points: a coefficient
        # changes it, with its event; the scale leaves it as it was.
        if "коэффициент" in spinner.name:
            walk.wait_until(lambda: any(e.type.startswith("object:property-change:accessible-description")
                                        and e.source == plot for e in walk.events), 10,
                            f"the description event of {panel}'s plot")
            check(plot.description != description_before, f"{panel}'s plot is still described «{plot.description}»")
        else:
            check(plot.description == description_before, f"the scale changed {panel}'s description")
        if spinner.name == "Парабола: изменить коэффициент a":
            walk_lines = [describe(walk, by_name[name]) for name in TAB_ORDER if name.startswith("Парабола:")]
            walk_lines += [f"  after Increase on «{spinner.name}»:",
                           f"  plot name: {plot.name}", f"  plot description: {plot.description}"]
        actions.doAction(names.index("decrease"))
        walk.wait_until(lambda: walk.text_of(box) == f"{start:g}", 10, f"{box.name} to step back")
        walk.wait_until(lambda: plot.name == name_before, 10, f"{panel}'s plot to be named back")

        # A value set far out of range stops at the end of the range.
        value.currentValue = top + 1000
        walk.wait_until(lambda: walk.text_of(box) == f"{top:g}", 10, f"{box.name} to clamp at {top:g}")
        value.currentValue = start
        walk.wait_until(lambda: walk.text_of(box) == f"{start:g}", 10, f"{box.name} back at {start:g}")

    print("The parabola's panel as a screen reader reads it, in Tab order:")
    print(f"  {window.getRoleName()}: {window.name}")
    print("\n".join(walk_lines))


def start_session(scratch, started):
    """A private X server, session bus and AT-SPI registry; returns the
    environment a program and a reader use there. The processes started go
    into started, to be ended by stop(). Raises Skip when the registry
    cannot start, and connects this process's pyatspi to it."""
    server, display = start_x(scratch)
    started.append(server)
    bus, address = start_bus(scratch)
    started.append(bus)
    environment = dict(os.environ, DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=address,
                       XDG_RUNTIME_DIR=scratch, QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NO_AT_BRIDGE="0")
    environment.pop("AT_SPI_BUS_ADDRESS", None)
    os.chmod(scratch, 0o700)

    # The registry: the AT-SPI bus launcher starts the accessibility bus
    # and the registry daemon on it.
    if not os.access(LAUNCHER, os.X_OK) or not os.access(REGISTRY, os.X_OK):
        raise Skip(f"{LAUNCHER} or {REGISTRY} is missing")
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], env=environment,
                                stdout=subprocess.DEVNULL,
                                stderr=open(os.path.join(scratch, "launcher.log"), "w"))
    started.append(launcher)
    if not wait_for_accessibility_bus(environment, 20):
        raise Skip("the AT-SPI bus launcher did not answer on the session bus")

    os.environ.update(environment)  # before pyatspi connects
    os.environ.pop("AT_SPI_BUS_ADDRESS", None)
    # The registry daemon starts on the first question asked of it. Ask now,
    # so that the program finds it answering when it embeds itself: a program
    # whose embedding times out on a busy machine never joins the desktop.
    check(wait_for_registry(20), "the AT-SPI registry did not answer on the accessibility bus")
    return environment


def wait_for_registry(timeout):
    """Asks the registry for its desktop until it answers."""
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            Atspi.get_desktop(0).get_child_count()
            return True
        except Exception:
            time.sleep(0.2)
    return False


def log_tail(path, lines=20):
    """The last lines a started process wrote, to say why it failed."""
    try:
        with open(path, errors="replace") as log:
            return "".join(log.readlines()[-lines:]).strip() or "(nothing)"
    except OSError as error:
        return f"(unreadable: {error})"


def stop(started):
    """Ends what start_session and the caller started, last first."""
    for process in reversed(started):
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = sys.argv[1]
    for tool in ("Xvfb", "dbus-daemon", "dbus-send", "xdotool"):
        if not shutil.which(tool):
            print(f"atspi_walk: {tool} is missing", file=sys.stderr)
            return 1
    started = []
    scratch = tempfile.mkdtemp(prefix="krivogram-atspi-")
    try:
        environment = start_session(scratch, started)
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi

        krivogram = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                                     stderr=open(os.path.join(scratch, "krivogram.log"), "w"))
        started.append(krivogram)
        try:
            run(Walk(pyatspi, GLib, krivogram.pid, environment))
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            with open(os.path.join(scratch, "krivogram.log")) as log:
                sys.stderr.write(log.read()[-2000:])
            return 1
        return 0
    except Skip as reason:
        print(f"atspi_walk skipped: {reason}")
        return SKIP
    finally:
        stop(started)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
