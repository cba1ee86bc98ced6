#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Actions of the real program as a user feels them, beside their floors.

    felt.py BUILD [--catalogue FONTS_CONF] [--runs 3] [--only a,b,...]
                  [--pages 100] [--peer] [--cpus 2,3]

Starts BUILD/src/app/kvfont16 as a user would (an empty folder, an Xvfb
server of its own with openbox, the xcb platform), on the machine's fonts
or on the fontconfig configuration FONTS_CONF (for example one written by
gencatalogue.py), resizes its window to 1920 x 1050 and drives it with
input the X server takes as a keyboard's or a mouse's (XTest). Every
action is timed from outside, "as felt": from the moment its input is sent
to the X server until the window has gone quiet, that is until neither the
program (the CPU of every one of its threads, /proc/PID/task/*/schedstat,
in nanoseconds) nor the X server has run, and no part of the screen has
been drawn (the DAMAGE extension on the root window), for QUIET ms; the
quiet time is not counted. So work the program leaves for its idle time
(rows measured in slices, a paint after a timer) counts, as the user sees
it go on. Printed per action: the median and the largest felt time, the
program's CPU time in that span, and its resident memory where it matters.

Beside each figure, in the same run, its floor:
  - the empty Qt window (BUILD/bench/bench_qtfloor), started and driven the
    same way, on the machine's fonts: the cost of a start and of a key
    through X and Qt to a quiet window;
  - the bare FreeType + HarfBuzz program of ours (BUILD/bench/bench_bare),
    which does the least work the action needs with the two libraries
    alone, on the same catalogue (see bare_bench.cpp);
  - with --peer, the peer font viewers from Debian that do the same job
    (gnome-font-viewer, font-manager): their start-up to a quiet window.

The actions (--only picks some): ready (start-up: a first start with no
face metrics kept, then later starts, which read those the first kept, in
the user's cache folder), pagedown (--pages Page
Downs at angle 0 into rows never drawn, and the resident memory after them
beside the memory at ready), typeahead (one letter of a search in the
grid), size (Ctrl+Plus and Ctrl+Minus), sample450 (a new sample text taken
with Ctrl+Enter at angle 450, until every row is measured), firstturn (the
first turn of a level sample after a new text: Up in the angle box), filter
(the grid menu's "draws every character of the sample" filter, by its key
Ctrl+Shift+F: its first use, then each use, on and off), print (every row printed to a PDF
file through the print button, bench_mainprint, the second print of the
process, beside bench_qtprint, the same families printed with Qt alone, a
QFont per family into a QPdfWriter: the time and the file's size; both are
timed inside their processes).
The program and the X server are bound to the cores --cpus names (default:
two cores), this script to none of them.
"""
import argparse
import ctypes
import ctypes.util
import os
import re
import signal
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
READY = re.compile(rb"kv-ready seconds=(\S+) cpu=(\S+) rss-kib=(\S+)(.*)")
QUIET = 0.12
POLL = 0.0005
WINDOW = (1920, 1050)


# --- X through ctypes: XTest for input, DAMAGE for what is drawn -----------

class X:
    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self.xdamage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XPending.argtypes = [ctypes.c_void_p]
        self.x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                       ctypes.POINTER(ctypes.c_int)]
        self.xdamage.XDamageCreate.restype = ctypes.c_ulong
        self.xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display %s" % display)
        event, error = ctypes.c_int(), ctypes.c_int()
        if not self.xdamage.XDamageQueryExtension(self.dpy, ctypes.byref(event), ctypes.byref(error)):
            raise RuntimeError("no DAMAGE extension")
        self.damage_event = event.value  # + XDamageNotify (0)
        root = self.x11.XDefaultRootWindow(self.dpy)
        # Raw rectangles: an event for every drawing, nothing to subtract.
        self.xdamage.XDamageCreate(self.dpy, root, 0)
        self.x11.XSync(self.dpy, 0)
        self.buffer = ctypes.create_string_buffer(192)

    def drain(self):
        """How many drawings the server reported since the last call."""
        drawn = 0
        while self.x11.XPending(self.dpy):
            self.x11.XNextEvent(self.dpy, self.buffer)
            if ctypes.c_int.from_buffer(self.buffer).value == self.damage_event:
                drawn += 1
        return drawn

    def keycode(self, name):
        code = self.x11.XKeysymToKeycode(self.dpy, self.x11.XStringToKeysym(name.encode()))
        if not code:
            raise RuntimeError("no key %s" % name)
        return code

    def key(self, combo):
        """A chord such as "ctrl+plus" or "Next": pressed and released."""
        codes = [self.keycode(part) for part in combo.replace("ctrl", "Control_L").replace(
            "shift", "Shift_L").split("+")]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self.x11.XFlush(self.dpy)

    def click(self, x, y, button=1):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.xtst.XTestFakeButtonEvent(self.dpy, button, 1, 0)
        self.xtst.XTestFakeButtonEvent(self.dpy, button, 0, 0)
        self.x11.XFlush(self.dpy)


# --- the processes --------------------------------------------------------

def cpu_ns(pid):
    """Run time of every thread of a process so far, in nanoseconds."""
    total = 0
    try:
        for task in os.listdir("/proc/%d/task" % pid):
            try:
                with open("/proc/%d/task/%s/schedstat" % (pid, task)) as stat:
                    total += int(stat.read().split()[0])
            except (OSError, ValueError, IndexError):
                pass
    except OSError:
        pass
    return total


def rss_mib(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return 0.0


class Desktop:
    """An Xvfb server with openbox, bound to the given cores."""

    def __init__(self, cpus):
        self.cpus = cpus
        read, write = os.pipe()
        self.server = subprocess.Popen(self.pinned(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                                    "1920x1080x24", "-nolisten", "tcp", "-noreset"]),
                                       pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        for name in ("FONTCONFIG_FILE", "KV_READY_REPORT", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.home = tempfile.TemporaryDirectory(prefix="kv-felt-home-")
        self.env["HOME"] = self.home.name
        self.env["XDG_CONFIG_HOME"] = os.path.join(self.home.name, ".config")
        self.env["XDG_CACHE_HOME"] = os.path.join(self.home.name, ".cache")
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        self.x = X(self.display)
        self.programs = []

    def pinned(self, command):
        return ["taskset", "-c", self.cpus] + command if self.cpus and shutil.which("taskset") else command

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool"] + list(arguments), env=self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL).stdout.decode().strip()

    def settle(self, pid, begin, limit=120.0):
        """Waits until the program, the server and the screen are quiet;
        gives (felt seconds from begin, CPU seconds of the program)."""
        cpu0 = cpu_ns(pid) if begin is not None else None
        server0 = cpu_ns(self.server.pid)
        last = time.monotonic() if begin is None else begin
        seen, seen_server = cpu_ns(pid), server0
        start_cpu = seen if cpu0 is None else cpu0
        deadline = time.monotonic() + limit
        self.drawn = 0
        while True:
            now = time.monotonic()
            busy = False
            cpu = cpu_ns(pid)
            if cpu != seen:
                seen, busy = cpu, True
            server = cpu_ns(self.server.pid)
            if server != seen_server:
                seen_server, busy = server, True
            drawn = self.x.drain()
            if drawn:
                self.drawn += drawn
                busy = True
            if busy:
                last = now
            elif now - last >= QUIET or now > deadline:
                break
            time.sleep(POLL)
        origin = begin if begin is not None else last
        return max(0.0, last - origin), (seen - start_cpu) / 1e9

    def close(self):
        for program in list(self.programs):
            program.close()
        for process in (self.wm, self.server):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.home.cleanup()


class Program:
    """The viewer (or the Qt floor) started in an empty folder."""

    def __init__(self, desktop, program, conf, ini=None, timeout=180):
        self.desktop = desktop
        self.folder = tempfile.TemporaryDirectory(prefix="kv-felt-")
        if ini:
            with open(os.path.join(self.folder.name, "kvfont16.ini"), "w", encoding="cp1252") as f:
                f.write(ini)
        env = dict(desktop.env, KV_READY_REPORT="1")
        if conf:
            env["FONTCONFIG_FILE"] = conf
        begin = time.monotonic()
        self.process = subprocess.Popen(desktop.pinned([program]), cwd=self.folder.name, env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.pid = self.process.pid
        desktop.programs.append(self)
        self.ready = None
        deadline = begin + timeout
        while time.monotonic() < deadline:
            line = self.process.stderr.readline()
            if not line:
                break
            match = READY.search(line)
            if match:
                self.ready = time.monotonic() - begin
                self.ready_cpu = float(match.group(2))
                break
        if self.ready is None:
            raise RuntimeError("%s reported no ready window" % program)
        # Standard error is not read again: send it nowhere.
        self.window = ""
        for _ in range(200):
            self.window = desktop.xdotool("search", "--onlyvisible", "--pid", str(self.pid)).split("\n")[0]
            if self.window:
                break
            time.sleep(0.02)
        self.settle()
        self.ready_rss = rss_mib(self.pid)

    def settle(self):
        return self.desktop.settle(self.pid, None)

    def resize(self, width, height):
        self.desktop.xdotool("windowsize", self.window, str(width), str(height))
        self.desktop.xdotool("windowactivate", "--sync", self.window)
        self.settle()

    def origin(self):
        # xwininfo's absolute corner: xdotool's adds the frame's offset twice
        # under a reparenting window manager.
        out = subprocess.run(["xwininfo", "-id", self.window], env=self.desktop.env,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.decode()
        x = re.search(r"Absolute upper-left X:\s+(-?\d+)", out)
        y = re.search(r"Absolute upper-left Y:\s+(-?\d+)", out)
        return (int(x.group(1)), int(y.group(1))) if x and y else (0, 0)

    def click(self, x, y, button=1):
        ox, oy = self.origin()
        self.desktop.x.click(ox + x, oy + y, button)
        self.settle()

    def felt(self, action):
        """Sends the input that action() sends; gives (felt s, CPU s)."""
        self.desktop.x.drain()
        begin = time.monotonic()
        action()
        return self.desktop.settle(self.pid, begin)

    def close(self):
        if self in self.desktop.programs:
            self.desktop.programs.remove(self)
        self.process.kill()
        self.process.wait()
        self.process.stderr.close()
        self.folder.cleanup()


# --- the floors -----------------------------------------------------------

def bare(build, conf, mode, *arguments):
    """The bare FreeType + HarfBuzz program's figures: key=value words."""
    env = dict(os.environ)
    env.pop("FONTCONFIG_FILE", None)
    if conf:
        env["FONTCONFIG_FILE"] = conf
    out = subprocess.run([os.path.join(build, "bench", "bench_bare"), mode] + list(arguments), env=env,
                         stdout=subprocess.PIPE, check=True).stdout.decode()
    figures = {}
    for word in out.split():
        if "=" in word:
            key, value = word.split("=", 1)
            try:
                figures[key] = float(value)
            except ValueError:
                pass
    return figures


# --- printing -------------------------------------------------------------

PRINTED = re.compile(r"print 2 .*?(\d+) ms .*?file\s+(\d+) KiB")
QT_PRINTED = re.compile(r"qt reference .*? (\d+) ms\s+file\s+(\d+) KiB")


def print_both(build, conf):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    env.pop("FONTCONFIG_FILE", None)
    if conf:
        env["FONTCONFIG_FILE"] = conf
    with tempfile.TemporaryDirectory(prefix="kv-felt-print-") as folder:
        # The viewer's families: the first family name of every face.
        names = subprocess.run(["fc-list", ":", "family"], env=env, stdout=subprocess.PIPE).stdout.decode()
        families = sorted({line.split(",")[0].strip() for line in names.splitlines() if line.strip()})
        with open(os.path.join(folder, "names.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(families) + "\n")
        ours = subprocess.run([os.path.join(build, "bench", "bench_mainprint"), "machine", "all", "1",
                               os.path.join(folder, "ours.pdf")], env=env, cwd=folder,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.decode()
        theirs = subprocess.run([os.path.join(build, "bench", "bench_qtprint"), os.path.join(folder, "qt.pdf"),
                                 os.path.join(folder, "names.txt")], env=env, cwd=folder,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.decode()
    a, b = PRINTED.search(ours), QT_PRINTED.search(theirs)
    if not a or not b:
        print("print: no figures (%s / %s)" % (ours.strip(), theirs.strip()))
        return
    ms, kib, qms, qkib = int(a.group(1)), int(a.group(2)), int(b.group(1)), int(b.group(2))
    print("%-34s %d families: %d ms, %d KiB; Qt reference %d ms, %d KiB; ratio time %.2fx, size %.2fx" % (
        "print every row to PDF", len(families), ms, kib, qms, qkib, ms / max(qms, 1), kib / max(qkib, 1)))
    sys.stdout.flush()


# --- the actions ----------------------------------------------------------

def ini(angle=0, size=10):
    return "[TMainForm]\r\nAngleEdit_Value=%d\r\nSizeEdit_Value=%d\r\n" % (angle, size)


# Client-area places of the controls at the window's design layout.
MEMO = (70, 30)
ANGLE = (360, 62)
GRID_ROW1 = (80, 112)

SAMPLES = ["Zwei Boxkämpfer jagen Eva", "Quer durch Bayern", "Franz jagt im Taxi", "Sylt Wörter",
           "The quick brown fox", "Jeder wackere Bayer", "Victor jagt zwölf", "Polyfon zwitschernd"]


def type_text(program, text):
    program.desktop.x.key("ctrl+a")
    program.desktop.xdotool("type", "--delay", "0", text)
    program.settle()


def report(name, felts, floor=None, floor_name="", extra=""):
    times = [f[0] * 1000 for f in felts]
    cpus = [f[1] * 1000 for f in felts]
    line = "%-34s felt median %8.2f ms, largest %8.2f ms, CPU median %8.2f ms (n=%d)" % (
        name, statistics.median(times), max(times), statistics.median(cpus), len(times))
    if floor:
        line += "; %s %.2f ms, ratio %.2fx" % (floor_name, floor, statistics.median(times) / floor)
    print(line + extra)
    sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--catalogue", default=None, help="a fonts.conf; the machine's fonts without")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--pages", type=int, default=100)
    parser.add_argument("--only", default="ready,pagedown,typeahead,size,sample450,firstturn,filter,print")
    parser.add_argument("--cpus", default="2,3")
    parser.add_argument("--peer", action="store_true")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    viewer = os.path.join(build, "src", "app", "kvfont16")
    floor = os.path.join(build, "bench", "bench_qtfloor")
    only = set(args.only.split(","))
    conf = os.path.abspath(args.catalogue) if args.catalogue else None
    # A terminated run still ends its X server and programs.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    desktop = Desktop(args.cpus)
    try:
        print("catalogue: %s, runs %d, load average %s" % (conf or "the machine's fonts", args.runs,
                                                           " ".join(open("/proc/loadavg").read().split()[:3])))
        # The floor of a key: the empty Qt window.
        # The empty window's own figures do not depend on the catalogue
        # beyond Qt's font database, which grows with every family
        # installed (28 s to a first paint at 20,000): it runs on the
        # machine's fonts.
        qt = Program(desktop, floor, None)
        qt_key = [qt.felt(lambda: desktop.x.key("Next")) for _ in range(10)]
        qt_ready, qt_rss = qt.ready, qt.ready_rss
        qt.close()
        report("empty Qt window, one key", qt_key)
        key_floor = statistics.median(f[0] for f in qt_key) * 1000

        if "ready" in only:
            # A first start measures every face (none is in the face metrics
            # cache); a later one takes what the first kept, once the first
            # has written it (when the user first pauses).
            metrics = os.path.join(desktop.env["XDG_CACHE_HOME"], "kvfont16", "face-metrics")
            firsts = []
            for _ in range(args.runs):
                if os.path.exists(metrics):
                    os.unlink(metrics)
                p = Program(desktop, viewer, conf)
                firsts.append((p.ready, p.ready_cpu, p.ready_rss))
                deadline = time.monotonic() + 30
                while not os.path.exists(metrics) and time.monotonic() < deadline:
                    time.sleep(0.05)
                p.close()
            starts = []
            for _ in range(args.runs):
                p = Program(desktop, viewer, conf)
                starts.append((p.ready, p.ready_cpu, p.ready_rss))
                p.close()
            floors = []
            for _ in range(args.runs):
                p = Program(desktop, floor, None)
                floors.append((p.ready, p.ready_cpu, p.ready_rss))
                p.close()
            ours, theirs = statistics.median(s[0] for s in starts), statistics.median(s[0] for s in floors)
            first = statistics.median(s[0] for s in firsts)
            print("%-34s ready %.3f s, CPU %.3f s, resident %.1f MiB; empty Qt window %.3f s; "
                  "ratio %.2fx" % ("first start (no face metrics kept)", first,
                                   statistics.median(s[1] for s in firsts),
                                   statistics.median(s[2] for s in firsts), theirs, first / theirs))
            print("%-34s ready %.3f s, CPU %.3f s, resident %.1f MiB; empty Qt window %.3f s, %.1f MiB; "
                  "ratio %.2fx" % ("start-up", ours, statistics.median(s[1] for s in starts),
                                   statistics.median(s[2] for s in starts), theirs,
                                   statistics.median(s[2] for s in floors), ours / theirs))
            sys.stdout.flush()

        if "pagedown" in only:
            figures = bare(build, conf, "page")
            p = Program(desktop, viewer, conf, ini(0))
            p.resize(*WINDOW)
            p.click(*GRID_ROW1)
            ready_rss = rss_mib(p.pid)
            felts = []
            for _ in range(args.pages):
                felt = p.felt(lambda: desktop.x.key("Next"))
                if not desktop.drawn:
                    break  # the last page: nothing moves any more
                felts.append(felt)
            after = rss_mib(p.pid)
            time.sleep(2.0)
            idle = rss_mib(p.pid)
            report("Page Down into rows never drawn", felts, figures.get("page_ms"), "bare page",
                   extra="; resident at ready %.1f MiB, after %d pages %.1f MiB (%.2fx), 2 s later %.1f MiB (%.2fx)"
                   % (ready_rss, len(felts), after, after / ready_rss, idle, idle / ready_rss))
            p.close()

        if "typeahead" in only:
            p = Program(desktop, viewer, conf, ini(0))
            p.resize(*WINDOW)
            p.click(*GRID_ROW1)
            felts = []
            for word in ("kolvex synth 19", "dejavu s", "noto sans", "liberation"):
                for ch in word:
                    name = "space" if ch == " " else ch
                    felts.append(p.felt(lambda: desktop.x.key(name)))
                time.sleep(1.1)  # the search ends after a pause
            report("type-ahead, one key", felts, key_floor, "empty Qt window's key")
            p.close()

        if "size" in only:
            p = Program(desktop, viewer, conf, ini(0, 10))
            p.resize(*WINDOW)
            p.click(*GRID_ROW1)
            felts = []
            for i in range(20):
                felts.append(p.felt(lambda: desktop.x.key("ctrl+plus" if i % 2 == 0 else "ctrl+minus")))
            report("size step (Ctrl+Plus, Ctrl+Minus)", felts, key_floor, "empty Qt window's key")
            p.close()

        if "sample450" in only:
            figures = bare(build, conf, "warm", *SAMPLES[:4])
            p = Program(desktop, viewer, conf, ini(450))
            p.resize(*WINDOW)
            p.click(*MEMO)
            felts = []
            for text in SAMPLES[:args.runs + 1]:
                type_text(p, text)
                felts.append(p.felt(lambda: desktop.x.key("ctrl+Return")))
            report("new sample at 450, every row", felts[1:], figures.get("warm_ms"), "warm floor")
            p.close()

        if "firstturn" in only:
            figures = bare(build, conf, "warm", *SAMPLES[:4])
            p = Program(desktop, viewer, conf, ini(0))
            p.resize(*WINDOW)
            felts = []
            for text in SAMPLES[:args.runs + 1]:
                p.click(*MEMO)
                type_text(p, text)
                p.felt(lambda: desktop.x.key("ctrl+Return"))
                p.click(*ANGLE)
                felts.append(p.felt(lambda: desktop.x.key("Up")))
                p.felt(lambda: desktop.x.key("Down"))
            report("first turn after a new text", felts[1:], figures.get("warm_ms"), "warm floor")
            p.close()

        if "filter" in only:
            p = Program(desktop, viewer, conf, ini(0))
            p.resize(*WINDOW)
            p.click(*GRID_ROW1)
            felts = []
            for _ in range(2 * args.runs + 1):
                # The filter's key (the grid menu's "Nur Schriften, die den
                # Beispieltext darstellen"): on, then off, each timed.
                felts.append(p.felt(lambda: desktop.x.key("ctrl+shift+f")))
            report("coverage filter, first use", felts[:1], key_floor, "empty Qt window's key")
            report("coverage filter, each use after", felts[1:], key_floor, "empty Qt window's key")
            p.close()

        if "print" in only:
            print_both(build, conf)
    finally:
        desktop.close()


if __name__ == "__main__":
    main()
