#!/usr/bin/env python3
"""The client's cost in a real window, with its web engine's helper processes.

Runs the client in a virtual X server (Xvfb) against the local test server and the stand-in
hall, all on loopback, and reports:
  - start-up: from the client's start to its first window on the screen, and the CPU the
    process took until then (less moved by the machine's load than the wall time);
  - seated and idle: CPU share of a core, how often the client's main thread woke (its
    voluntary context switches) and resident memory, with no advertisement page, and with a
    page from the test server's loopback responder that changes once a second;
  - whole hands played by the server's bots (deal, tribute, plays, results, ready), without
    and with the page: CPU per hand as a share of the hand's wall time, from the second hand on
    (the web engine starts during the first), resident memory after the first and the last
    hand.
"client" is the client process alone; "+helpers" adds the processes it started (the web
engine's). Memory is given as the sum of resident sizes (RSS) and of proportional sizes (PSS,
shared pages split between the processes that map them).

In the same run it measures the baselines of build/tools/baseline/: a bare Qt window linked with
Qt Widgets alone (luodui_bare_window: start-up, idle) and a bare web view showing the same page
at the advertisement panel's size (luodui_bare_page: idle), and gives each figure of the client as a ratio to its baseline: start-up and idle
without a page to the bare window, idle and the whole hand with the page to the bare page, and
what the page adds to idle and to a hand (with less without) to the bare page.

  tools/window_cost.py <builddir> [--client PROGRAM] [--idle SECONDS] [--hands N]
                       [--bot-delay MS] [--page-size WxH] [--startups N] [--lobby SCRIPT]
                       [--compare-startup PROGRAM]

--startups N measures only start-ups: the bare window and the client in turn, N times each.
--lobby measures the client idle, with no page, once more at the lobby that a script of the test
server gives (tools/server/script.h), such as tools/lobby_members.txt, against the bare window.
--client measures another build of the client with this build's server and hall.
--compare-startup measures another program's start-up to its first mapped window after each
start of the bare window (kpat, a card game of comparable size, for instance). It runs on a
session bus and in a home folder of its own, which one start not counted fills with its
settings and caches, so that every counted start finds the same. It stops by itself: every
wait is bounded, and everything it started is ended on the way out.
"""
import argparse
import ctypes
import functools
import http.server
import os
import queue
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

# A page that changes once a second, in place of the test server's advertisement.
AD_PAGE = """<html><body style='margin:0;background:#f0c040;font:bold 13px sans-serif;
text-align:center'>广告<br><span id='n'>0</span><script>
var n = 0; setInterval(function () { document.getElementById('n').textContent = ++n; }, 1000);
</script></body></html>"""

HZ = os.sysconf("SC_CLK_TCK")


class Failed(Exception):
    pass


def die(message):
    raise Failed(message)


# --- processes -----------------------------------------------------------------------------


def read(path):
    try:
        with open(path) as f:
            return f.read()
    except OSError:
        return ""


def program(pid):
    """The process's program file, or None once it has ended."""
    try:
        return os.path.realpath(f"/proc/{pid}/exe")
    except OSError:
        return None


def parent_of(pid):
    stat = read(f"/proc/{pid}/stat")
    return int(stat[stat.rfind(")") + 2:].split()[1]) if stat else None


def tree(root):
    """root and every process under it."""
    parents = {}
    for name in os.listdir("/proc"):
        if name.isdigit():
            parent = parent_of(int(name))
            if parent is not None:
                parents[int(name)] = parent
    found, todo = [root], [root]
    while todo:
        p = todo.pop()
        children = [c for c, parent in parents.items() if parent == p]
        found += children
        todo += children
    return [p for p in found if os.path.exists(f"/proc/{p}")]


def cpu_ns(pid):
    """Nanoseconds on the CPU of each of the process's threads, by thread id: a thread that ends
    between two samples must not take its time out of the sum."""
    ns = {}
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            ns[task] = int(read(f"/proc/{pid}/task/{task}/schedstat").split()[0] or 0)
    except (OSError, IndexError, ValueError):
        pass
    return ns


def memory_kb(pid):
    """(RSS, PSS) in kilobytes."""
    rss = re.search(r"VmRSS:\s+(\d+)", read(f"/proc/{pid}/status"))
    pss = re.search(r"^Pss:\s+(\d+)", read(f"/proc/{pid}/smaps_rollup"), re.M)
    return (int(rss.group(1)) if rss else 0, int(pss.group(1)) if pss else 0)


def main_thread_wakes(pid):
    """How often the process's main thread has slept and woken: its voluntary context
    switches."""
    status = read(f"/proc/{pid}/task/{pid}/status")
    wakes = re.search(r"^voluntary_ctxt_switches:\s+(\d+)", status, re.M)
    return int(wakes.group(1)) if wakes else 0


class Sample:
    """CPU and memory of the client and of the client with its helpers, and its main thread's
    wakes, at one moment."""

    def __init__(self, client):
        self.time = time.monotonic()
        pids = tree(client)
        self.helpers = len(pids) - 1
        self.cpu = {(p, t): ns for p in pids for t, ns in cpu_ns(p).items()}
        self.client = client
        self.wakes = main_thread_wakes(client)
        mem = {p: memory_kb(p) for p in pids}
        self.client_rss = mem.get(client, (0, 0))[0]
        self.all_rss = sum(m[0] for m in mem.values())
        self.all_pss = sum(m[1] for m in mem.values())

    def memory(self):
        return (f"client {self.client_rss / 1024:.0f} MB; +helpers ({self.helpers}) "
                f"RSS {self.all_rss / 1024:.0f} MB, PSS {self.all_pss / 1024:.0f} MB")


def cpu_share(before, after):
    """Share of a core in percent, for the client and with its helpers, between two samples.
    A helper or a thread that ended in between is left out, with its last slice."""
    wall = (after.time - before.time) * 1e9
    ran = {key: ns - before.cpu.get(key, 0) for key, ns in after.cpu.items()}
    client = sum(ns for (p, _), ns in ran.items() if p == after.client)
    everything = sum(ran.values())
    return 100 * client / wall, 100 * everything / wall


# --- the window system ------------------------------------------------------------------------


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XServer:
    """The tool's own connection to the X server. Asking it costs microseconds, where a process
    per question (xwininfo, xprop) costs tens of milliseconds under load; and while it stays
    open the server never resets between the programs measured."""

    IS_VIEWABLE = 2
    XA_CARDINAL = 6

    def __init__(self):
        x = self.x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 4
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
        x.XGetWindowProperty.argtypes = ([ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                          ctypes.c_long, ctypes.c_long, ctypes.c_int,
                                          ctypes.c_ulong] + [ctypes.c_void_p] * 5)
        x.XFree.argtypes = [ctypes.c_void_p]
        # A window that goes away between two questions is an error to ignore, not an exit.
        self.ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(
            lambda *_: 0)
        x.XSetErrorHandler(self.ignore)
        self.display = x.XOpenDisplay(None)
        if not self.display:
            die("no X server")
        self.root = x.XDefaultRootWindow(self.display)
        self.pid_atom = x.XInternAtom(self.display, b"_NET_WM_PID", False)

    def mapped_window(self, pid):
        """A viewable top-level window of the process, or None."""
        x, d = self.x, self.display
        root, parent, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_uint()
        children = ctypes.POINTER(ctypes.c_ulong)()
        if not x.XQueryTree(d, self.root, ctypes.byref(root), ctypes.byref(parent),
                            ctypes.byref(children), ctypes.byref(count)):
            return None
        try:
            for window in children[:count.value]:
                attributes = XWindowAttributes()
                if (x.XGetWindowAttributes(d, window, ctypes.byref(attributes)) and
                        attributes.map_state == self.IS_VIEWABLE and
                        self.window_pid(window) == pid):
                    return window
            return None
        finally:
            if children:
                x.XFree(children)

    def window_pid(self, window):
        kind, size, items, left = (ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(),
                                   ctypes.c_ulong())
        value = ctypes.POINTER(ctypes.c_ulong)()
        if self.x.XGetWindowProperty(self.display, window, self.pid_atom, 0, 1, False,
                                     self.XA_CARDINAL, ctypes.byref(kind), ctypes.byref(size),
                                     ctypes.byref(items), ctypes.byref(left),
                                     ctypes.byref(value)) != 0 or not value:
            return None
        try:
            return value[0] if items.value else None
        finally:
            self.x.XFree(value)


@functools.cache
def x_server():
    return XServer()


def mapped_window(pid):
    """A viewable top-level window of the process, or None."""
    return x_server().mapped_window(pid)


def uptime():
    return float(read("/proc/uptime").split()[0])


def started_at(pid):
    """The process's start, in seconds since boot."""
    stat = read(f"/proc/{pid}/stat")
    return int(stat[stat.rfind(")") + 2:].split()[19]) / HZ


def cpu_so_far(pid):
    """The process's CPU seconds, user and system, with its threads that have ended."""
    fields = read(f"/proc/{pid}/stat")
    fields = fields[fields.rfind(")") + 2:].split()
    return (int(fields[11]) + int(fields[12])) / HZ


def startup(pid, born):
    """(wall, CPU) seconds from the process's start, as its window shows."""
    return uptime() - born, cpu_so_far(pid)


# --- one run: test server, hall, client --------------------------------------------------------


class Run:
    def __init__(self, args, work, name, script, ad, timeout_s):
        self.deadline = time.monotonic() + timeout_s
        self.name = name
        self.lines = queue.Queue()
        self.procs = []
        self.client = None
        self.args, self.work, self.script, self.ad = args, work, script, ad

    def launch(self):
        args, work, script, ad, name = self.args, self.work, self.script, self.ad, self.name
        folder = os.path.join(work, name)
        os.makedirs(folder)
        with open(os.path.join(folder, "ad.html"), "w") as f:
            f.write(AD_PAGE)
        with open(os.path.join(folder, "script.txt"), "w") as f:
            f.write(script + "http /ad.html 200 ad.html\n")
        build = args.build
        self.server = self.start([f"{build}/tools/server/luodui_server", "--port", "0",
                                  "--script", os.path.join(folder, "script.txt"), "--ad", ad,
                                  "--bot-delay", str(args.bot_delay),
                                  "--client-timeout", str(2 * args.bot_delay)],
                                 subprocess.PIPE, open(os.path.join(folder, "server.err"), "w"))
        threading.Thread(target=self.read_lines, daemon=True).start()
        port = self.wait_line(r"listening on 127\.0\.0\.1:(\d+)").group(1)
        self.hall_out = os.path.join(folder, "hall.out")
        env = dict(os.environ, LUODUI_HALL_DIR=os.path.join(folder, "hall"))
        self.hall = self.start([f"{build}/tools/hall/luodui_hall", "--port", port,
                                "--account", "player1", "--key", "bench",
                                "--folder", f"{build}/hall", "--client", args.client],
                               open(self.hall_out, "w"), subprocess.STDOUT, env)
        self.client = self.wait(lambda: next(
            (p for p in tree(self.hall.pid)[1:] if program(p) == os.path.realpath(args.client)),
            None), "the client to start")
        born = started_at(self.client)
        self.wait(lambda: mapped_window(self.client), "the client's window", poll=0.005)
        self.startup = startup(self.client, born)
        # Two 771s: two lines, or one and its repeat's count ("recv 771 ×2").
        self.wait(lambda: read(self.hall_out).count("recv 771") >= 2 or None, "the login")

    def start(self, command, stdout, stderr, env=None):
        p = subprocess.Popen(command, stdout=stdout, stderr=stderr, env=env,
                             start_new_session=True, text=True)
        self.procs.append(p)
        return p

    def read_lines(self):
        for line in self.server.stdout:
            self.lines.put(line.strip())

    def wait(self, found, what, poll=0.05):
        while time.monotonic() < self.deadline:
            value = found()
            if value:
                return value
            time.sleep(poll)
        die(f"{self.name}: timed out waiting for {what}")

    def wait_line(self, pattern):
        while time.monotonic() < self.deadline:
            try:
                line = self.lines.get(timeout=max(0.0, self.deadline - time.monotonic()))
            except queue.Empty:
                break
            match = re.match(pattern, line)
            if match:
                return match
        die(f"{self.name}: timed out waiting for the server to say {pattern}")

    def settle(self, seconds):
        time.sleep(min(seconds, max(0.0, self.deadline - time.monotonic())))

    def stop(self):
        pids = tree(self.client) if self.client else []
        for p in self.procs:
            try:
                os.killpg(p.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for pid in pids:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for p in self.procs:
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, signal.SIGKILL)


class Baseline:
    """One run of a program measured beside the client (a baseline of tools/baseline/ or the
    compared program), in the same X server."""

    def __init__(self, work, name, command, timeout_s, env=None):
        self.deadline = time.monotonic() + timeout_s
        self.name = name
        out = open(os.path.join(work, name.replace(" ", "_") + ".err"), "a")
        self.proc = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT, env=env,
                                     start_new_session=True)
        self.client = self.proc.pid

    def launch(self):
        born = started_at(self.client)
        while time.monotonic() < self.deadline:
            if self.proc.poll() is not None:
                die(f"{self.name}: the baseline program ended ({self.proc.returncode})")
            if mapped_window(self.client):
                self.startup = startup(self.client, born)
                return
            time.sleep(0.005)
        die(f"{self.name}: timed out waiting for the window")

    settle = Run.settle

    def stop(self):
        try:
            os.killpg(self.proc.pid, signal.SIGTERM)
            self.proc.wait(timeout=10)
        except ProcessLookupError:
            pass
        except subprocess.TimeoutExpired:
            os.killpg(self.proc.pid, signal.SIGKILL)


class PageServer:
    """The advertisement page on a loopback port, for the bare web view."""

    def __init__(self):
        page = AD_PAGE.encode()

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(page)))
                self.end_headers()
                self.wfile.write(page)

            def log_message(self, *_):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/ad.html"


class Figures:
    """What one run measured, by name: (client, +helpers) CPU shares, memory samples and
    start-ups (wall, CPU)."""

    def __init__(self):
        self.cpu, self.memory, self.startups = {}, {}, {}


def measure_idle(run, args, figures, name):
    run.settle(5)  # seated, and the page loaded
    before = Sample(run.client)
    run.settle(args.idle)
    after = Sample(run.client)
    figures.cpu[name] = cpu_share(before, after)
    figures.memory[name] = after
    client, everything = figures.cpu[name]
    wakes = (after.wakes - before.wakes) / (after.time - before.time)
    print(f"seated and idle, {name}: client {client:.2f} % of a core, +helpers "
          f"{everything:.2f} %, its main thread woke {wakes:.1f} times a second; "
          f"{after.memory()}", flush=True)


def baseline(args, work, figures, name, command, idle=True):
    command = [f"{args.build}/tools/baseline/{command[0]}"] + command[1:]
    run = Baseline(work, name, command, args.idle + 60)
    try:
        run.launch()
        figures.startups.setdefault(name, []).append(run.startup)
        if idle:
            measure_idle(run, args, figures, name)
    finally:
        run.stop()


def bare_window(args, work, figures, compared):
    """The bare window's start-up, and the compared program's after it when there is one."""
    baseline(args, work, figures, "bare window", ["luodui_bare_window"], idle=False)
    if compared:
        compared.start(figures)


class Compared:
    """The program of --compare-startup, on a session bus and in a home folder of its own."""

    def __init__(self, args, work):
        self.command = args.compare_startup.split()
        self.name = os.path.basename(self.command[0])
        self.work = work
        home = os.path.join(work, "compared-home")
        os.mkdir(home)
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], capture_output=True, text=True, check=True)
        address, pid = bus.stdout.split()
        self.bus = int(pid)
        self.env = dict(os.environ, HOME=home, DBUS_SESSION_BUS_ADDRESS=address)
        self.start(None)  # its first start writes its settings and caches: not counted

    def start(self, figures):
        run = Baseline(self.work, self.name, self.command, 60, self.env)
        try:
            run.launch()
            if figures:
                figures.startups.setdefault(self.name, []).append(run.startup)
        finally:
            run.stop()

    def stop(self):
        try:
            os.kill(self.bus, signal.SIGTERM)
        except ProcessLookupError:
            pass


def idle(args, work, figures, name, ad, script="login accept\nseat\n"):
    run = Run(args, work, name, script, ad, args.idle + 60)
    try:
        run.launch()
        figures.startups.setdefault("client", []).append(run.startup)
        measure_idle(run, args, figures, name)
    finally:
        run.stop()


def hands(args, work, figures, name, ad):
    hand_s = 60 + args.bot_delay * 0.3  # about 150 moves and the results' pauses
    run = Run(args, work, name, "login accept\nseat\nauto\n", ad,
              60 + hand_s * (args.hands + 1))
    try:
        run.launch()
        # The first hand warms up (the web engine starts during it): measured from its end.
        run.wait_line(r"hand 1 ended")
        samples = [Sample(run.client)]
        for n in range(2, args.hands + 2):
            run.wait_line(rf"hand {n} ended")
            samples.append(Sample(run.client))
        shares = [cpu_share(a, b) + (b.time - a.time,) for a, b in zip(samples, samples[1:])]
        figures.cpu[name] = tuple(statistics.median(s[column] for s in shares)
                                  for column in (0, 1))
        figures.memory[name] = samples[-1]
        figures.startups.setdefault("client", []).append(run.startup)
        for column, what in ((0, "client"), (1, "+helpers")):
            values = [s[column] for s in shares]
            print(f"{name}, {what}: median {statistics.median(values):.2f} %, highest "
                  f"{max(values):.2f} % of the hand's wall time")
        print(f"{name}: hand wall time median {statistics.median(s[2] for s in shares):.1f} s "
              f"(bots move after {args.bot_delay} ms)")
        print(f"{name}: memory after hand 1: {samples[0].memory()}")
        print(f"{name}: memory after hand {args.hands + 1}: {samples[-1].memory()}", flush=True)
    finally:
        run.stop()


def startups(args, work, figures, compared):
    """Start-ups alone: the bare window (and the compared program) and the client in turn,
    --startups times each."""
    for n in range(args.startups):
        bare_window(args, work, figures, compared)
        run = Run(args, work, f"start-up {n + 1}", "login accept\nseat\n", "0", 60)
        try:
            run.launch()
            figures.startups.setdefault("client", []).append(run.startup)
        finally:
            run.stop()


def ratio(value, base):
    return f"{value / base:.1f} x" if base > 0.005 else "n/a (baseline ~0)"


def report(figures):
    """Each figure of the client beside its baseline of the same run, and their ratio; and what
    the page adds to the client, beside the bare page."""
    print("\nratios to the baselines of this run (client / +helpers):")
    lobby = (("lobby, no page", "bare window"),) if "lobby, no page" in figures.cpu else ()
    for name, base in (("no page", "bare window"), *lobby, ("page", "bare page"),
                       ("whole hand, page", "bare page")):
        (client, everything), (base_client, base_everything) = figures.cpu[name], figures.cpu[base]
        print(f"  CPU, {name}: {client:.2f} / {everything:.2f} % against {base} "
              f"{base_client:.2f} / {base_everything:.2f} %: {ratio(client, base_client)} / "
              f"{ratio(everything, base_everything)}")
        mem, base_mem = figures.memory[name], figures.memory[base]
        print(f"  memory (PSS with helpers), {name}: {mem.all_pss / 1024:.0f} MB against {base} "
              f"{base_mem.all_pss / 1024:.0f} MB: {ratio(mem.all_pss, base_mem.all_pss)}")
    base_client, base_everything = figures.cpu["bare page"]
    for page, without in (("page", "no page"), ("whole hand, page", "whole hand, no page")):
        client = figures.cpu[page][0] - figures.cpu[without][0]
        everything = figures.cpu[page][1] - figures.cpu[without][1]
        print(f"  CPU the page adds, {page} less {without}: {client:.2f} / {everything:.2f} % "
              f"against the bare page: {ratio(client, base_client)} / "
              f"{ratio(everything, base_everything)}")
    report_startups(figures)


def report_startups(figures):
    """Each program's start-ups, wall and CPU, and their medians as ratios to the bare
    window's."""
    print("  start-up to a mapped window, ms (median; ratio of the medians to the bare window):")
    for column, what in ((0, "wall"), (1, "CPU")):
        bare = statistics.median(s[column] for s in figures.startups["bare window"])
        for name, runs in figures.startups.items():
            times = [s[column] for s in runs]
            median = statistics.median(times)
            print(f"    {what}, {name}: " + ", ".join(f"{t * 1000:.0f}" for t in times) +
                  f" ({median * 1000:.0f}; {ratio(median, bare)})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build")
    parser.add_argument("--client", help="the client program (default <build>/app/luodui)")
    parser.add_argument("--idle", type=float, default=30, help="seconds measured idle (30)")
    parser.add_argument("--hands", type=int, default=20,
                        help="hands measured, after a first one (20)")
    parser.add_argument("--bot-delay", type=int, default=100, help="the bots' pace in ms (100)")
    parser.add_argument("--page-size", default="79x78",
                        help="the bare page's size, the advertisement panel's at scale 1 (79x78)")
    parser.add_argument("--startups", type=int, default=0,
                        help="measure only start-ups, this many of each (0: everything)")
    parser.add_argument("--compare-startup", metavar="PROGRAM",
                        help="also measure this program's start-up after each bare window's "
                             "(a command line, e.g. /usr/games/kpat)")
    parser.add_argument("--lobby", help="a test server script: measure idle at its lobby too")
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    args.client = os.path.abspath(args.client or f"{args.build}/app/luodui")
    if args.hands < 1:
        die("--hands: at least 1")
    if args.lobby:
        args.lobby = os.path.abspath(args.lobby)
        if not read(args.lobby):
            die(f"--lobby: cannot read {args.lobby}")

    if "LUODUI_WINDOW_COST_X" not in os.environ:
        os.environ["LUODUI_WINDOW_COST_X"] = "1"
        os.environ.setdefault("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu")  # no GPU in Xvfb
        os.environ["QT_QPA_PLATFORM"] = "xcb"
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -noreset",
                               sys.executable, os.path.abspath(__file__)] + sys.argv[1:])

    print(f"{os.cpu_count()} cores, load average {os.getloadavg()[0]:.2f} at the start")
    x_server()  # connected before the first program starts
    with tempfile.TemporaryDirectory() as work:
        # A runtime folder of its own, for the client's one-instance lock: another client on the
        # machine does not stop this one.
        os.environ["XDG_RUNTIME_DIR"] = os.path.join(work, "runtime")
        os.mkdir(os.environ["XDG_RUNTIME_DIR"], 0o700)
        figures = Figures()
        page = PageServer()
        compared = None
        try:
            if args.compare_startup:
                compared = Compared(args, work)
            if args.startups:
                startups(args, work, figures, compared)
            else:
                for _ in range(2):
                    bare_window(args, work, figures, compared)
                baseline(args, work, figures, "bare window", ["luodui_bare_window"])
                idle(args, work, figures, "no page", "0")
                if args.lobby:
                    idle(args, work, figures, "lobby, no page", "0", read(args.lobby))
                baseline(args, work, figures, "bare page",
                         ["luodui_bare_page", "--page", page.url, "--size", args.page_size])
                idle(args, work, figures, "page", "1")
                hands(args, work, figures, "whole hand, no page", "0")
                hands(args, work, figures, "whole hand, page", "1")
        except Failed as failure:
            for folder, _, files in os.walk(work):
                for name in files:
                    if name.endswith((".err", ".out")):
                        lines = read(os.path.join(folder, name)).splitlines()[-10:]
                        print(f"--- {folder}/{name}", *lines, sep="\n", file=sys.stderr)
            print(failure, file=sys.stderr)
            sys.exit(1)
        finally:
            page.server.shutdown()
            if compared:
                compared.stop()
    (report_startups if args.startups else report)(figures)
    print(f"load average {os.getloadavg()[0]:.2f} at the end")


if __name__ == "__main__":
    main()
