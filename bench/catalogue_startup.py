#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up of the real program on large catalogues, beside a Qt floor.

    catalogue_startup.py BUILD [--sizes 1000,5000,20000] [--runs 3]
                         [--work DIR] [--offscreen] [--with-system]
                         [--timeout SECONDS] [--peer]

For the machine's own catalogue and a synthetic catalogue of each size
(written by gencatalogue.py into DIR, by default /tmp/kv-catalogues, and
kept there for the next run), starts BUILD/src/app/kvfont16 as a user
would, in an empty folder, and BUILD/bench/bench_qtfloor (a Qt window with
one label), each --runs times, on an Xvfb server of its own (or Qt's
offscreen platform). Both report the end of their first paint
(KV_READY_REPORT=quit); for the viewer that is a mapped window whose rows
are all measured. Prints medians of the wall time from the start of the
process to that report, of the process's own count since its start, and
of its resident memory then, with the ratio of the viewer to the floor.
The viewer keeps the font files of its interface in the user's cache
folder between starts; each catalogue gets a cache folder of its own,
filled by one start that is not counted, and the row "no cache" starts the
viewer with an empty one every time (a first start, or one after fonts
changed). Up to --naive-up-to families the viewer also runs on one fontconfig
configuration for Qt and the list alike (KV_ONE_FONTCONFIG=1, "one conf"),
the path whose start-up grows quadratically.

With --peer the same catalogues are also opened, --runs times each, in a
peer font viewer from Debian, gnome-font-viewer (package
gnome-font-viewer; the window is found with xdotool), which lists every
installed family with a preview. It cannot report readiness itself, so it
is measured from outside, the same way for every catalogue: "ready" is the
wall time from the spawn until its top-level window is mapped on the same
Xvfb server and its CPU time (user + system of all its threads, from
/proc/PID/stat) has then not grown for QUIET_SECONDS; the quiet period is
not counted, so ready is the last moment it was seen busy (or the mapping,
if it was idle from then on), to within POLL_SECONDS and the kernel's
clock tick. Its CPU time and resident memory (VmRSS) are read at that
point; then it is killed. It gets the viewer's FONTCONFIG_FILE, and an
empty temporary HOME and XDG folders of its own per run, no session bus
and the X11 backend. It reads every face's name in a thread of its own
before the list is shown, but draws the previews only for the items in
view (GTK's grid view makes widgets only for those), so for it ready means
a complete list with the visible previews. On Xvfb its default renderer
is OpenGL in software (Mesa's llvmpipe); the row "peer cairo" runs it
again with GSK_RENDERER=cairo, GTK's renderer without OpenGL.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
LINE = re.compile(rb"kv-ready seconds=(\S+) cpu=(\S+) rss-kib=(\S+)(.*)")
PEER = "gnome-font-viewer"
QUIET_SECONDS = 0.3
POLL_SECONDS = 0.02


def start_xvfb():
    if not shutil.which("Xvfb"):
        return None, None
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                              stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


def run_once(program, env, timeout):
    with tempfile.TemporaryDirectory(prefix="kv-start-") as folder:
        begin = time.monotonic()
        process = subprocess.Popen([program], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
        found = None
        deadline = begin + timeout
        while time.monotonic() < deadline:
            line = process.stderr.readline()
            if not line:
                break
            match = LINE.search(line)
            if match:
                found = (time.monotonic() - begin, float(match.group(1)), int(match.group(3)) / 1024.0,
                         match.group(4).decode().strip(), float(match.group(2)))
                break
        try:
            process.wait(timeout=max(1.0, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        return found


def process_cpu(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def process_rss_mib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def window_mapped(pid, env):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return found.returncode == 0 and found.stdout.strip() != b""


def run_peer_once(env, timeout, renderer):
    """Ready of the peer viewer as the module's docstring defines it."""
    with tempfile.TemporaryDirectory(prefix="kv-peer-") as home:
        peer_env = dict(env, HOME=home, GDK_BACKEND="x11")
        if renderer:
            peer_env["GSK_RENDERER"] = renderer
        else:
            peer_env.pop("GSK_RENDERER", None)
        for name, sub in (("XDG_CONFIG_HOME", ".config"), ("XDG_CACHE_HOME", ".cache"),
                          ("XDG_DATA_HOME", ".local/share"), ("XDG_STATE_HOME", ".local/state"),
                          ("XDG_RUNTIME_DIR", "runtime")):
            peer_env[name] = os.path.join(home, sub)
            os.makedirs(peer_env[name], mode=0o700)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "KV_READY_REPORT", "KV_ONE_FONTCONFIG"):
            peer_env.pop(name, None)
        begin = time.monotonic()
        process = subprocess.Popen([PEER], cwd=home, env=peer_env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        deadline = begin + timeout
        found = None
        mapped = None
        try:
            while time.monotonic() < deadline and process.poll() is None:
                now = time.monotonic()
                if mapped is None:
                    if window_mapped(process.pid, env):
                        mapped = time.monotonic()
                        busy, cpu = mapped, process_cpu(process.pid)
                else:
                    seen = process_cpu(process.pid)
                    if seen != cpu:
                        busy, cpu = now, seen
                    elif now - busy >= QUIET_SECONDS:
                        found = (busy - begin, None, process_rss_mib(process.pid),
                                 "window mapped at %.3f s" % (mapped - begin), cpu)
                        break
                time.sleep(POLL_SECONDS)
        finally:
            process.kill()
            process.wait()
        return found


def run_without_cache(program, env, timeout):
    with tempfile.TemporaryDirectory(prefix="kv-cache-") as cache:
        return run_once(program, dict(env, XDG_CACHE_HOME=cache), timeout)


def median_of(program, env, runs, timeout, renderer=None, cache=True):
    if program == PEER:
        results = [r for r in (run_peer_once(env, timeout, renderer) for _ in range(runs)) if r]
    elif not cache:
        results = [r for r in (run_without_cache(program, env, timeout) for _ in range(runs)) if r]
    else:
        results = [r for r in (run_once(program, env, timeout) for _ in range(runs)) if r]
    if not results:
        return None
    wall = statistics.median(r[0] for r in results)
    own = None if results[0][1] is None else statistics.median(r[1] for r in results)
    rss = statistics.median(r[2] for r in results)
    cpu = statistics.median(r[4] for r in results)
    return wall, own, rss, results[-1][3], cpu


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--sizes", default="1000,5000,20000")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--work", default="/tmp/kv-catalogues")
    parser.add_argument("--offscreen", action="store_true")
    parser.add_argument("--with-system", action="store_true",
                        help="synthetic catalogues on top of the machine's own fonts")
    parser.add_argument("--timeout", type=float, default=120)
    parser.add_argument("--naive-up-to", type=int, default=5000,
                        help="also run the viewer on one configuration (KV_ONE_FONTCONFIG=1) up to this size")
    parser.add_argument("--peer", action="store_true",
                        help="also open each catalogue in the peer viewer %s, measured from outside" % PEER)
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    viewer = os.path.join(args.build, "src", "app", "kvfont16")
    floor = os.path.join(args.build, "bench", "bench_qtfloor")
    for program in (viewer, floor):
        if not os.access(program, os.X_OK):
            sys.exit("catalogue_startup: %s is not built" % program)

    base = dict(os.environ, KV_READY_REPORT="quit", LC_ALL="C.UTF-8")
    base.pop("FONTCONFIG_FILE", None)
    server = None
    if args.offscreen:
        base["QT_QPA_PLATFORM"] = "offscreen"
    else:
        server, display = start_xvfb()
        if not server:
            sys.exit("catalogue_startup: no Xvfb; use --offscreen")
        base["DISPLAY"] = display
        base["QT_QPA_PLATFORM"] = "xcb"
    peer = args.peer
    if peer:
        missing = [p for p in (PEER, "xdotool") if not shutil.which(p)]
        if args.offscreen:
            print("catalogue_startup: the peer %s needs the Xvfb server; going on without it" % PEER)
            peer = False
        elif missing:
            print("catalogue_startup: no %s (Debian package%s of the same name); going on without the peer %s"
                  % (" and no ".join(missing), "s" if len(missing) > 1 else "", PEER))
            peer = False

    catalogues = [("machine", None, 0)]
    for size in [int(s) for s in args.sizes.split(",") if s]:
        folder = os.path.join(args.work, "%d%s" % (size, "-system" if args.with_system else ""))
        command = [sys.executable, os.path.join(HERE, "gencatalogue.py"), folder, str(size)]
        if args.with_system:
            command.append("--with-system")
        conf = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout.decode().strip()
        catalogues.append(("%d synthetic%s" % (size, " + machine" if args.with_system else ""), conf, size))

    print("platform: %s, runs: %d (medians)" % (base["QT_QPA_PLATFORM"], args.runs))
    print("%-26s %-10s %8s %8s %8s %12s  %s" % ("catalogue", "program", "wall s", "own s", "cpu s",
                                               "resident MiB", "rows"))
    try:
        for name, conf, size in catalogues:
            env = dict(base)
            if conf:
                env["FONTCONFIG_FILE"] = conf
            # A cache folder of the catalogue's own, filled by one start
            # that is not counted, as every start after the first finds it.
            cache = tempfile.TemporaryDirectory(prefix="kv-cache-")
            env["XDG_CACHE_HOME"] = cache.name
            run_once(viewer, env, args.timeout)
            ours = median_of(viewer, env, args.runs, args.timeout)
            uncached = median_of(viewer, env, args.runs, args.timeout, cache=False)
            qt = median_of(floor, env, args.runs, args.timeout)
            cache.cleanup()
            rows = [("viewer", ours), ("no cache", uncached), ("qt floor", qt)]
            if size <= args.naive_up_to:
                rows.insert(1, ("one conf", median_of(viewer, dict(env, KV_ONE_FONTCONFIG="1"), args.runs,
                                                      args.timeout)))
            peers = []
            if peer:
                peers = [("peer", median_of(PEER, env, args.runs, args.timeout)),
                         ("peer cairo", median_of(PEER, env, args.runs, args.timeout, "cairo"))]
            rows += peers
            for label, figures in rows:
                if figures:
                    own = "-" if figures[1] is None else "%.3f" % figures[1]
                    print("%-26s %-10s %8.3f %8s %8.3f %12.1f  %s" % (
                        name, label, figures[0], own, figures[4], figures[2], figures[3]))
                else:
                    print("%-26s %-10s %10s" % (name, label, "no report within %.0f s" % args.timeout))
            if ours and qt:
                print("%-26s ratio viewer / floor: wall %.2fx, cpu %.2fx, resident %.2fx" % (
                    name, ours[0] / qt[0], ours[4] / max(qt[4], 0.001), ours[2] / qt[2]))
            for label, theirs in peers:
                if ours and theirs:
                    print("%-26s ratio viewer / %s: wall %.2fx, cpu %.2fx, resident %.2fx" % (
                        name, label, ours[0] / theirs[0], ours[4] / max(theirs[4], 0.001),
                        ours[2] / theirs[2]))
            sys.stdout.flush()
    finally:
        if server:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
