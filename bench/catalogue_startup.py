#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up of the real program on large catalogues, beside a Qt floor.

    catalogue_startup.py BUILD [--sizes 1000,5000,20000] [--runs 3]
                         [--work DIR] [--offscreen] [--with-system]
                         [--timeout SECONDS]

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
Up to --naive-up-to families the viewer also runs on one fontconfig
configuration for Qt and the list alike (KV_ONE_FONTCONFIG=1, "one conf"),
the path whose start-up grows quadratically.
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


def median_of(program, env, runs, timeout):
    results = [r for r in (run_once(program, env, timeout) for _ in range(runs)) if r]
    if not results:
        return None
    wall = statistics.median(r[0] for r in results)
    own = statistics.median(r[1] for r in results)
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

    catalogues = [("machine", None, 0)]
    for size in [int(s) for s in args.sizes.split(",") if s]:
        folder = os.path.join(args.work, "%d%s" % (size, "-system" if args.with_system else ""))
        command = [sys.executable, os.path.join(HERE, "gencatalogue.py"), folder, str(size)]
        if args.with_system:
            command.append("--with-system")
        conf = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout.decode().strip()
        catalogues.append(("%d synthetic%s" % (size, " + machine" if args.with_system else ""), conf, size))

    print("platform: %s, runs: %d (medians)" % (base["QT_QPA_PLATFORM"], args.runs))
    print("%-26s %-8s %8s %8s %8s %12s  %s" % ("catalogue", "program", "wall s", "own s", "cpu s",
                                               "resident MiB", "rows"))
    try:
        for name, conf, size in catalogues:
            env = dict(base)
            if conf:
                env["FONTCONFIG_FILE"] = conf
            ours = median_of(viewer, env, args.runs, args.timeout)
            qt = median_of(floor, env, args.runs, args.timeout)
            rows = [("viewer", ours), ("qt floor", qt)]
            if size <= args.naive_up_to:
                rows.insert(1, ("one conf", median_of(viewer, dict(env, KV_ONE_FONTCONFIG="1"), args.runs,
                                                      args.timeout)))
            for label, figures in rows:
                if figures:
                    print("%-26s %-8s %8.3f %8.3f %8.3f %12.1f  %s" % (
                        name, label, figures[0], figures[1], figures[4], figures[2], figures[3]))
                else:
                    print("%-26s %-8s %10s" % (name, label, "no report within %.0f s" % args.timeout))
            if ours and qt:
                print("%-26s ratio viewer / floor: wall %.2fx, cpu %.2fx, resident %.2fx" % (
                    name, ours[0] / qt[0], ours[4] / max(qt[4], 0.001), ours[2] / qt[2]))
            sys.stdout.flush()
    finally:
        if server:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
