#!/usr/bin/env python3
"""Soak test of Caelvex and Quarnis under Wine: seeded random input with a watchdog.

  soak.py run --program caelvex|quarnis --minutes M --seed S [--dpi D]
  soak.py replay LOG [--program caelvex|quarnis] [--times N] [--dpi D]

Runs on the current X display, which must be a virtual one of its own with a window manager
(`make soak` and `make soak-replay` start Xvfb at 1600x1200 with openbox): the input goes to the
whole screen through the X server, as a user's would.

`run` sends random input: clicks inside the program's visible windows, keys (Escape, Return, Tab,
arrows, Alt+letter, ...), F10 menu navigation and clicks on the menu bar, File > Open and a way out
of its dialog (Escape, Alt+F4, Tab Return, or Alt+C, which leaves it up) or a junk name typed
into it and Enter, typed junk ("1e309",
"-0", "inf", long strings, non-ASCII, device names such as "com1"), Escape and Alt+F4 on windows other than the main window,
window moves, resizes, minimize and restore. The random generator is seeded, but what the program
shows in answer depends on timing, so a run is repeated from its log, not from its seed.

Every event is logged as one line (wall clock, Unix time, event, the window's title and geometry
where it has one) to events.log of the run's folder under build/soak/runs/; `replay` sends such a
log again in its order and with its pauses, after giving the main window the geometry of the
log's first line that names it. An event finds the window it names by its title, or by the
title's kind (its part before " - ": a result window's title names its object, "Ephemeris Data -
1 Ceres", which a log may not); the replay fails when an event reaches no window of its own (its
window not there, or a click's window not holding its point) unless the log notes that it reached
none in the logged run either. It also sends the events other random-input tools log:
"field-type" (a click into a field, then its text typed over Ctrl+A), "tab-click" (a click on a
tab, then a key), "maximize-key" (the window menu's Maximize), "close ... with" several keys,
"posted-cmd" and "send-any" (a command posted or sent to a window of that title from another
process), "ask-box" (the file dialog's command posted to the main window, then IDCANCEL posted to
the dialog, "Open").

The programs run in a Wine prefix of the soak's own (build/soak/wineprefix-dpi<D>, a second run at
the same time takes wineprefix-dpi<D>-2, and so on), made by this script with no drive for the
host's root: Wine's file dialog deletes the selected folder on Delete and Yes, and the random input
reached that once. The prefix is made with only C: (its own drive_c) before any Wine program runs
in it, so Wine never makes Z: -> /, and without the "/" item (the Unix root) on the shell's
desktop; the fonts the programs draw with are reached by Wine's own paths. The run's folder, which
holds the copies of the program and the watchdog, its current folder and Quarnis's settings file,
is S:, the one drive beside C:; every drive is checked again before each start of the program.
Wine's shell folders (Desktop, Documents, Downloads, Music, Pictures, Videos, Templates), which it
makes as links to the host's home, are real folders inside the prefix (tools/shell_folders.py),
made so and checked again before each start of the program, as the drives are.
--dpi sets the prefix's screen scale (LogPixels of the current user's desktop settings). As a second guard,
no Delete key is sent while a file dialog of the program is on the screen.

The watchdog is tools/soak_ping.c under Wine: every few seconds it sends WM_NULL to the main
window with SendMessageTimeout (SMTO_ABORTIFHUNG, 5 s). Two missed answers in a row are a hang
(Quarnis: no answer for 75 s, since a query may hold its window for the minute it is allowed);
a watchdog that itself falls silent (no line for 12 s, or its process ended while the main window
was there) is a finding too, "watchdog-silent", since no hang could be seen after it;
the program's process ending with a failure status, or Wine's "Program Error" window, is a crash.
A finding keeps, in its own folder under build/soak/findings/: the last 100 events, every event
since that program started (replay.log), a screenshot, the main thread's backtrace from winedbg
and the processor time the program used meanwhile. The program is then ended and started again
and the soak goes on until its minutes are over. A program that ends with status 0 (File > Exit
reached by the random input) or by a signal from outside is started again without a finding. Standard library only.
"""
import argparse
import bisect
import collections
import fcntl
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

import shell_folders

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WIN64 = os.path.join(REPO, "build", "win64")
SOAK = os.path.join(REPO, "build", "soak")
PING_EXE = os.path.join(WIN64, "soak_ping.exe")
STANDIN = os.path.join(REPO, "tools", "mpc_standin.py")
FONTS_REG = os.path.join(REPO, "tools", "wine-fonts.reg")
PYTHON_SHIM = os.path.join(REPO, "tools", "install-python-shim.sh")
# The shell's desktop item for the Unix root ("/"), through which a file dialog browses the whole
# host whatever the drives.
UNIX_ROOT_ITEM = (r"HKLM\Software\Microsoft\Windows\CurrentVersion\Explorer\Desktop\Namespace"
                  r"\{9D20AAE8-0625-44B0-9CA7-71889C2254D9}")
RUN_DRIVE = "s:"  # the run's folder, the one drive beside C:

PING_INTERVAL_MS = 3000
PING_TIMEOUT_MS = 5000
# soak_ping writes a line at least every interval plus timeout (8 s); none for this long means the
# watchdog itself stopped (ended, stopped or stuck), and then a hang would go unseen: a finding.
PING_SILENCE_SECONDS = 12
EVENTS_KEPT = 100
START_SECONDS = 90  # from the start of Wine to the main window shown, on a loaded machine

PROGRAMS = {
    "caelvex": {
        "exe": os.path.join(WIN64, "caelvex", "main", "caelvex.exe"),
        "window_class": "Caelvex",
        "title": "Caelvex",
        "menu_script": os.path.join(REPO, "caelvex", "resources", "caelvex.rc"),
        # File > Open and Clear All are sent; Exit only ends the run's program.
        "menu_excluded": {"Exit"},
        "hang_seconds": 0,
    },
    "quarnis": {
        "exe": os.path.join(WIN64, "quarnis", "quarnis.exe"),
        "window_class": "WindowClass",
        "title": "Quarnis",
        "menu_script": os.path.join(REPO, "quarnis", "resources", "quarnis.rc"),
        "menu_excluded": {"Exit"},
        "hang_seconds": 75,
    },
}

KEYS = ["Escape", "Return", "Tab", "shift+Tab", "Up", "Down", "Left", "Right", "Home", "End", "Prior",
        "Next", "space", "BackSpace", "Delete", "F1", "F10", "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+z",
        "shift+Down", "shift+End"]
KEY_LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789"
JUNK = ["1e309", "-1e309", "-0", "inf", "-inf", "nan", "NaN", "0", "0000", "-90", "91", "181", "-181", "24",
        "31", "32", "60", "1899", "2101", "99999", "2147483648", "-2147483649", "18446744073709551616",
        "0x1F", "1P", "--5", "+-3", "1,5", "1.2.3", "0.0000000000000000001", "1e-400", "4e38", " ", "",
        "12 30 45", "é", "Ωμέγα", "日本語", "Ceres", "433", "1P/Halley", "C/2020 F3", "%s%s%n", "..\\..\\x",
        "9" * 40, "A" * 120, "x" * 260, "-" * 80, "1" + "0" * 308,
        # Device names, typed into a file dialog's name field as into any other.
        "com1", "COM1", "Com1.txt", "aux", "con.dat", "lpt9.dat", "CONIN$", "nul", "prn"]


def now_line(text):
    t = time.time()
    return f"{time.strftime('%H:%M:%S', time.localtime(t))} {t:.3f} {text}"


def run_quiet(args, timeout=15, **kw):
    try:
        return subprocess.run(args, capture_output=True, text=True, timeout=timeout, **kw).stdout
    except (subprocess.TimeoutExpired, OSError):
        return ""


def xdo(*args, timeout=15):
    return run_quiet(["xdotool", *[str(a) for a in args]], timeout=timeout)


# ---- the program's windows on the X display --------------------------------------------------

class Window:
    def __init__(self, wid, title, w, h, x, y):
        self.wid, self.title, self.w, self.h, self.x, self.y = wid, title, w, h, x, y

    def geometry(self):
        return f"{self.w}x{self.h}+{self.x}+{self.y}"

    def described(self):
        return f'"{self.title}" {self.geometry()}'


def window_info(wid):
    shell = xdo("getwindowgeometry", "--shell", wid)
    values = dict(line.split("=", 1) for line in shell.splitlines() if "=" in line)
    try:
        w, h, x, y = (int(values[k]) for k in ("WIDTH", "HEIGHT", "X", "Y"))
    except (KeyError, ValueError):
        return None
    title = xdo("getwindowname", wid).rstrip("\n")
    return Window(wid, title, w, h, x, y)


def visible_windows(pid):
    """The program's mapped top-level windows that have a title, main window first."""
    windows = []
    for wid in xdo("search", "--all", "--onlyvisible", "--pid", pid, "--name", ".").split():
        info = window_info(wid)
        if info and info.title and info.w > 1 and info.h > 1:
            windows.append(info)
    return windows


def wm_state(wid):
    text = run_quiet(["xprop", "-id", str(wid), "WM_STATE"])
    if "Iconic" in text:
        return "Iconic"
    if "Normal" in text:
        return "Normal"
    return "unmapped"


def find_windows_named(pid, title, visible_only=True):
    return search_windows(pid, "^" + re.escape(title) + "$", visible_only)


def search_windows(pid, pattern, visible_only=True):
    args = ["search", "--all"] + (["--onlyvisible"] if visible_only else []) + ["--pid", pid, "--name", pattern]
    return xdo(*args).split()


def title_kind(title):
    """The kind of window a title names: its part before " - " (a result window's title goes on
    with the object it shows, "Ephemeris Data - 1 Ceres"), the whole title when it has none."""
    return title.split(" - ", 1)[0]


def find_windows_of_kind(pid, title, visible_only=True):
    """The program's windows titled `title`, else those of its kind: a log recorded before a result
    window named its object, or for another object, still finds the window it names."""
    return find_windows_named(pid, title, visible_only) or \
        search_windows(pid, "^" + re.escape(title_kind(title)) + " - ", visible_only)


def crash_dialog_shown():
    """Wine's crash dialog (winedbg's "Program Error") on the display."""
    return bool(xdo("search", "--onlyvisible", "--name", "Program Error").split())


def screenshot(path):
    run_quiet(["import", "-window", "root", path], timeout=30)


def grab_gray(x, y, w, h):
    """Gray levels (0-255) of a part of the screen, as rows of bytes; None when it cannot be read."""
    data = b""
    try:
        data = subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                               "-colorspace", "gray", "-depth", "8", "gray:-"], capture_output=True,
                              timeout=20).stdout
    except (subprocess.TimeoutExpired, OSError):
        return None
    if len(data) != w * h:
        return None
    return [data[r * w:(r + 1) * w] for r in range(h)]


# ---- the soak's Wine prefix -----------------------------------------------------------------

def prefix_env(prefix):
    env = dict(os.environ)
    env["WINEPREFIX"] = prefix
    env.setdefault("WINEDEBUG", "-all")
    env.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=")
    return env


def run_status(args, env, timeout=300):
    """The exit status of a command of the prefix's making (None when it could not run or end)."""
    try:
        return subprocess.run(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=timeout).returncode
    except (subprocess.TimeoutExpired, OSError):
        return None


def make_prefix(prefix, dpi):
    """Makes the soak's prefix anew; None when made, else what failed. Its dosdevices folder, with
    C: alone, is made before Wine first runs in it: Wine makes the drives C: and Z: (the host's
    root) only in a prefix that has no such folder yet. Then Wine's own setup, its shell folders
    made real folders inside the prefix (not links to the home), the font replacements and the
    python shim as the build tree's prefix has them (the shim's /bin/sh as the link
    C:\\windows\\sh), the shell desktop's "/" item removed and, above 96 DPI, the screen scale."""
    shutil.rmtree(prefix, ignore_errors=True)
    os.makedirs(os.path.join(prefix, "drive_c"))
    os.makedirs(os.path.join(prefix, "dosdevices"))
    os.symlink("../drive_c", os.path.join(prefix, "dosdevices", "c:"))
    env = prefix_env(prefix)
    run_status(["wineboot", "-i"], env)
    run_status(["wineserver", "-w"], env)
    if not os.path.exists(os.path.join(prefix, "system.reg")):
        return "wineboot -i made no registry"
    wrong = keep_shell_folders_inside(prefix)
    if wrong:
        return wrong
    # The python shim's shell, which Wine reaches through a drive: a link to the one file.
    os.symlink("/bin/sh", os.path.join(prefix, "drive_c", "windows", "sh"))
    # regedit reads the font replacements from a copy on C:, the file's own folder being on no drive.
    shutil.copyfile(FONTS_REG, os.path.join(prefix, "drive_c", "wine-fonts.reg"))
    steps = [["wine", "regedit", "/S", "C:\\wine-fonts.reg"], ["wine", "reg", "delete", UNIX_ROOT_ITEM, "/f"],
             ["bash", PYTHON_SHIM]]
    if dpi != 96:
        steps.append(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                      "/d", str(dpi), "/f"])
    for command in steps:
        status = run_status(command, env)
        run_status(["wineserver", "-w"], env)
        if status != 0:
            return f"{' '.join(command)} ended with status {status}"
    os.remove(os.path.join(prefix, "drive_c", "wine-fonts.reg"))
    if run_status(["wine", "reg", "query", UNIX_ROOT_ITEM], env) == 0:
        return "the shell desktop's item for the host's root is still there"
    if run_status(["wine", "reg", "query", r"HKCU\Software\Wine\Fonts\Replacements", "/v", "Arial"], env) != 0:
        return "the font replacements were not imported"
    run_status(["wineserver", "-w"], env)
    open(os.path.join(prefix, "soak-prefix-made"), "w", encoding="utf-8").close()
    return None


def take_prefix(dpi):
    """The soak's prefix of the screen scale `dpi` that no other run holds (the first of
    wineprefix-dpi<dpi>, wineprefix-dpi<dpi>-2, ...), made when it is not, and the open file whose
    lock holds it for this run: runs side by side never share a Wine server, whose active window
    both would fight for."""
    os.makedirs(SOAK, exist_ok=True)
    lane = 1
    while True:
        prefix = os.path.join(SOAK, f"wineprefix-dpi{dpi}" + ("" if lane == 1 else f"-{lane}"))
        lock = open(prefix + ".in-use", "w", encoding="utf-8")
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            break
        except OSError:
            lock.close()
            lane += 1
    if not os.path.exists(os.path.join(prefix, "soak-prefix-made")):
        print(f"Making the soak's Wine prefix {prefix} (drives C: and the run's folder only)", flush=True)
        failure = make_prefix(prefix, dpi)
        if failure:
            sys.exit(f"The soak's Wine prefix could not be made: {failure}")
    elif run_status(["bash", PYTHON_SHIM], prefix_env(prefix)) != 0:
        # The shim and its reaper as this tree builds them (a prefix made earlier has older ones).
        sys.exit(f"The python shim could not be installed in {prefix}")
    return prefix, lock


def drives(prefix):
    """The drive entries of the prefix's dosdevices folder ("c:", "d::" ...) and where each leads."""
    folder = os.path.join(prefix, "dosdevices")
    return {name: os.path.realpath(os.path.join(folder, name)) for name in os.listdir(folder)
            if re.match(r"^[a-z]::?$", name)}


def give_run_drive(prefix, run_folder):
    """Makes the run's folder the drive S: of the prefix and removes any drive but C: and S: (Wine
    may add one for a device); None when the drives are then C: (the prefix's own drive_c) and S:
    alone, else what is wrong. Checked before each start of the program."""
    folder = os.path.join(prefix, "dosdevices")
    run_drive = os.path.join(folder, RUN_DRIVE)
    if os.path.realpath(run_drive) != os.path.realpath(run_folder):
        # A Wine server of an earlier run in this prefix would keep what it knew of the drives.
        run_status(["wineserver", "-k"], prefix_env(prefix), timeout=30)
        run_status(["wineserver", "-w"], prefix_env(prefix), timeout=30)
        if os.path.lexists(run_drive):
            os.remove(run_drive)
        os.symlink(os.path.realpath(run_folder), run_drive)
    for name in drives(prefix):
        if name not in ("c:", RUN_DRIVE):
            os.remove(os.path.join(folder, name))
    expected = {"c:": os.path.realpath(os.path.join(prefix, "drive_c")), RUN_DRIVE: os.path.realpath(run_folder)}
    found = drives(prefix)
    if found != expected:
        return f"the drives of {prefix} are {found}, not {expected}"
    return None


def keep_shell_folders_inside(prefix):
    """Replaces every shell folder of the prefix that Wine made as a link leading outside it
    (Desktop, Documents, ... to the host's home, where the random input's Save As and Delete + Yes
    reach) by a folder of its own, removing the link alone (tools/shell_folders.py); None when no
    link under its users' folders then leads outside, else what is wrong. Checked before each
    start of the program, as the drives are."""
    shell_folders.own_shell_folders(prefix)
    left = shell_folders.links_out(prefix)
    if left:
        return f"the shell folders of {prefix} lead outside it: " + ", ".join(f"{link} -> {target}" for link, target in left)
    return None


# ---- the menu bar --------------------------------------------------------------------------

def read_menu(script):
    """The menu bar of a resource script: [(title, [item or None for a separator, ...]), ...]."""
    menu = []
    depth = 0
    in_bar = False
    for line in open(script, encoding="latin-1"):
        words = line.strip()
        if not in_bar:
            in_bar = re.match(r"\w+\s+MENU\b", words) is not None
            continue
        if words == "BEGIN" or words == "{":
            depth += 1
        elif words == "END" or words == "}":
            depth -= 1
            if depth == 0:
                break
        elif words.startswith("POPUP") and depth == 1:
            menu.append((re.search(r'"([^"]*)"', words).group(1), []))
        elif words.startswith("MENUITEM SEPARATOR") and menu:
            menu[-1][1].append(None)
        elif words.startswith("MENUITEM") and menu:
            menu[-1][1].append(re.search(r'"([^"]*)"', words).group(1).replace("&", ""))
    return menu


def client_origin(window):
    """The top left corner of a window's X client area on the screen. xdotool reports a window's
    place with the window manager's frame counted twice (its left and top extents added to the
    client's real place); the logs keep xdotool's figures, the pixels need the real ones."""
    text = run_quiet(["xprop", "-id", str(window.wid), "_NET_FRAME_EXTENTS"])
    m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", text)
    left, top = (int(m.group(1)), int(m.group(3))) if m else (0, 0)
    return window.x - left, window.y - top


# Wine's menus here: a bar 19 pixels high at the top of the client area; a popup under it whose
# first item is centred 11 pixels below the bar, then 16 pixels an item and 9 a separator.
MENU_BAR_HEIGHT = 19


def menu_bar_centres(main, count):
    """The x centres of the menu bar's titles, measured on the screen: runs of dark columns in
    the bar's strip at the top of the main window, separated by gaps wider than a space."""
    x0, y0 = client_origin(main)
    strip = grab_gray(x0, y0 + 3, min(main.w, 900), 14)
    if not strip:
        return None
    dark = [any(row[c] < 110 for row in strip) for c in range(len(strip[0]))]
    runs, start, gap, end = [], None, 0, 0
    for c, d in enumerate(dark + [False] * 12):
        if d:
            if start is None:
                start = c
            gap = 0
            end = c
        elif start is not None:
            gap += 1
            if gap > 7:
                runs.append((start, end))
                start = None
    if len(runs) < count or runs[0][0] > 20:
        return None
    return [(x0 + (a + b) // 2, y0 + MENU_BAR_HEIGHT // 2) for a, b in runs[:count]]


def menu_item_y(main, entries, item):
    """The y centre of the item-th item (0 = first, separators not counted) of a popup."""
    y = client_origin(main)[1] + MENU_BAR_HEIGHT + 11
    for entry in entries:
        if entry is None:
            y += 9
            continue
        if item == 0:
            return y
        item -= 1
        y += 16
    return y


# ---- the watchdog ---------------------------------------------------------------------------

def ping_command(program, exe, ping_exe):
    """soak_ping (the copy ping_exe) under Wine, watching the main window of the program copy exe."""
    return ["wine", ping_exe, program["window_class"], os.path.basename(exe),
            str(PING_INTERVAL_MS), str(PING_TIMEOUT_MS)]


class Watchdog:
    """Runs soak_ping under Wine and keeps the state of its answers."""

    def __init__(self, command, env, log, clock=time.time):
        """command: soak_ping's command line (ping_command); clock: the seconds the silences are
        measured in (a test's own clock, so that its verdict is the watchdog's, not the machine's)."""
        self.clock = clock
        self.lock = threading.Lock()
        self.misses = 0
        self.found = False
        self.gone = False
        self.lines_read = 0
        self.last_answer = self.last_line = self.started = clock()
        self.heard = False
        self.stopped = False
        self.pid = self.tid = None
        self.lines = collections.deque(maxlen=60)
        self.stalls = []
        self.log = log
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            words = line.split()
            if not words:
                continue
            t = self.clock()
            with self.lock:
                self.last_line = t
                self.heard = True
                self.lines_read += 1
                self.lines.append(f"{t:.3f} {line.strip()}")
                if words[0] in ("ok", "miss", "gone") and len(words) >= 4:
                    self.found = True
                    self.pid, self.tid = words[2], words[3]
                if words[0] == "ok":
                    if self.misses:
                        stall = t - self.last_answer
                        self.stalls.append(stall)
                        self.log(f"watchdog: the main window answers again after {stall:.1f} s")
                    self.misses = 0
                    self.last_answer = t
                elif words[0] == "miss":
                    self.misses += 1
                    self.log(f"watchdog: ping {self.misses} missed ({words[4] if len(words) > 4 else '?'} ms)")
                elif words[0] == "gone" and not self.gone:
                    self.gone = t

    def hung(self, hang_seconds):
        with self.lock:
            return self.misses >= 2 and self.clock() - self.last_answer >= hang_seconds

    def silence(self):
        """Why the watchdog no longer watches (None while it does): its process ended without the
        main window gone, or no line for PING_SILENCE_SECONDS (its first line: START_SECONDS,
        as Wine may start slowly on a loaded machine)."""
        with self.lock:
            if self.stopped or self.gone:
                return None
            status = self.process.poll()
            if status is not None:
                return f"soak_ping ended (status {status}) while the main window was there"
            quiet = self.clock() - self.last_line
            if quiet >= (PING_SILENCE_SECONDS if self.heard else START_SECONDS):
                return f"soak_ping wrote no line for {quiet:.1f} s"
            return None

    def stop(self):
        with self.lock:
            self.stopped = True
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


# ---- one run of the program -----------------------------------------------------------------

class Session:
    """The program under test, its watchdog, its event log and its findings."""

    def __init__(self, name, folder, label, prefix):
        self.name = name
        self.program = PROGRAMS[name]
        self.folder = folder
        self.label = label
        os.makedirs(os.path.join(folder, "cwd"), exist_ok=True)
        self.events_file = open(os.path.join(folder, "events.log"), "a", encoding="utf-8")
        self.recent = collections.deque(maxlen=EVENTS_KEPT)
        self.since_start = []
        self.events_sent = 0
        self.last_input = ""
        self.crash_checked = 0.0
        self.titles = set()
        self.findings = []
        self.starts = 0
        self.prefix = prefix
        self.env = prefix_env(prefix)
        self.env.pop("QUARNIS_MPC_PASSWORD", None)
        self.standin = None
        if name == "quarnis":
            self._start_standin()
        self.process = None
        self.watchdog = None
        self.menu = read_menu(self.program["menu_script"])
        # The program runs as a copy of its own name, so that the watchdog never takes the window
        # of another copy in the same Wine prefix (a test's, make run's), and a kill of the
        # program by its name elsewhere does not end the soak's.
        self.exe = os.path.join(folder, f"{name}-soak.exe")
        shutil.copyfile(self.program["exe"], self.exe)
        # The watchdog too runs from the run's folder, the prefix's drive S:.
        self.ping_exe = os.path.join(folder, "soak_ping.exe")
        shutil.copyfile(PING_EXE, self.ping_exe)

    def windows_path(self, path):
        """The name under Wine of a path in the run's folder (on the drive S:)."""
        return RUN_DRIVE.upper() + "\\" + os.path.relpath(path, self.folder).replace("/", "\\")

    # -- logging
    def event(self, text):
        line = now_line(text)
        self.events_file.write(line + "\n")
        self.events_file.flush()
        self.recent.append(line)
        self.since_start.append(line)
        if not text.startswith("watchdog"):
            self.events_sent += 1
            self.last_input = line

    def note(self, text):
        """A line of the watchdog: in the log beside the events, never replayed."""
        self.event(text)

    # -- the local stand-in of the Minor Planet Center, for Quarnis
    def _start_standin(self):
        data = os.path.join(self.folder, "standin")
        os.makedirs(data, exist_ok=True)
        port_file = os.path.join(data, "port")
        mode_file = os.path.join(data, "mode")
        open(mode_file, "w", encoding="utf-8").close()
        self.standin_stop = os.path.join(data, "stop")
        self.standin = subprocess.Popen([sys.executable, STANDIN, "--port-file", port_file, "--lifetime", "86400",
                                         "--log", os.path.join(data, "requests.log"), "--mode-file", mode_file,
                                         "--stop-file", self.standin_stop], stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(data, "standin.err"), "w", encoding="utf-8"))
        for _ in range(100):
            if os.path.exists(port_file) and open(port_file, encoding="utf-8").read().strip():
                break
            time.sleep(0.1)
        port = open(port_file, encoding="utf-8").read().strip()
        url = f"http://127.0.0.1:{port}"
        ini = os.path.join(self.folder, "quarnis-soak.ini")
        with open(ini, "w", encoding="utf-8") as f:
            f.write("; Quarnis settings of a soak run: the local stand-in's addresses\n[service]\n"
                    f"orbit_service = {url}\nobservation_service = {url}\n"
                    f"ephemeris_service = {url}/cgi-bin/mpeph2.cgi\n")
        self.env["QUARNIS_INI"] = self.windows_path(ini)
        self.env["NO_PROXY"] = "127.0.0.1,localhost"

    # -- starting and ending the program
    def start(self):
        wrong = give_run_drive(self.prefix, self.folder) or keep_shell_folders_inside(self.prefix)
        if wrong:
            sys.exit(f"Not started: {wrong}")
        self.starts += 1
        self.since_start = []
        wine_log = open(os.path.join(self.folder, "wine.log"), "a", encoding="utf-8")
        self.process = subprocess.Popen(["wine", self.exe], cwd=os.path.join(self.folder, "cwd"),
                                        env=self.env, stdout=wine_log, stderr=wine_log)
        self.note(f"watchdog: {self.name} started (start {self.starts}, process {self.process.pid})")
        self.watchdog = Watchdog(ping_command(self.program, self.exe, self.ping_exe), self.env, self.note)
        deadline = time.time() + START_SECONDS
        while time.time() < deadline and self.process.poll() is None:
            if self.main_window() and self.watchdog.found:
                time.sleep(1)
                return True
            time.sleep(0.5)
        return False

    def stop(self):
        if self.watchdog:
            self.watchdog.stop()
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def close(self):
        self.stop()
        if self.standin:
            open(self.standin_stop, "w", encoding="utf-8").close()
            try:
                self.standin.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.standin.kill()
        self.events_file.close()

    # -- windows
    def windows(self):
        found = visible_windows(self.process.pid)
        for w in found:
            self.titles.add(w.title)
        main = [w for w in found if w.title == self.program["title"]]
        return main[:1] + [w for w in found if w.title != self.program["title"]]

    def main_window(self):
        wids = find_windows_named(self.process.pid, self.program["title"])
        return window_info(wids[0]) if wids else None

    def ensure_main_visible(self):
        """Brings the main window back when the random input left it minimized or hidden."""
        if self.main_window():
            return
        wids = find_windows_named(self.process.pid, self.program["title"], visible_only=False)
        state = wm_state(wids[0]) if wids else "unmapped"
        self.event(f"main window not visible ({state}); activating it")
        for wid in wids:
            xdo("windowactivate", wid)
        time.sleep(0.3)

    # -- the watchdog's verdict
    def verdict(self):
        """None while the program runs and answers; otherwise "hang", "crash" or "exit"."""
        if time.time() - self.crash_checked >= 2:  # a search of every window: not at each look
            self.crash_checked = time.time()
            if crash_dialog_shown():
                return "crash"
        status = self.process.poll()
        if status is not None:
            # A negative status is a signal from outside: the window manager's "End Process" on a
            # window that did not answer (a hang), otherwise someone's kill (not the program's doing).
            if status < 0:
                return "hang-ended" if self.watchdog.misses else "killed"
            return "exit" if status == 0 else "crash"
        if self.watchdog.hung(self.program["hang_seconds"]):
            return "hang"
        if self.watchdog.gone and time.time() - self.watchdog.gone > 10:
            return "window-gone"  # the main window destroyed, the process still there
        silence = self.watchdog.silence()
        if silence:
            self.note(f"watchdog: {silence}")
            return "watchdog-silent"
        return None

    def record_finding(self, kind, seed):
        """Keeps what tells the finding apart, in its own folder, and returns that folder."""
        stamp = time.strftime("%Y%m%d-%H%M%S")
        folder = os.path.join(SOAK, "findings", f"{stamp}-{self.name}-{self.label}-{kind}")
        os.makedirs(folder, exist_ok=True)
        screenshot(os.path.join(folder, "screenshot.png"))
        self.watchdog.stop()  # its later misses would only fill the log
        cpu = processor_seconds(self.process.pid, 2.0)
        backtrace = program_backtrace(self.env, self.watchdog.pid, self.watchdog.tid,
                                      self.exe) if self.process.poll() is None else ""
        with open(os.path.join(folder, "backtrace.txt"), "w", encoding="utf-8") as f:
            f.write(backtrace or "no backtrace: the process had ended or winedbg gave none\n")
        with open(os.path.join(folder, "last-events.log"), "w", encoding="utf-8") as f:
            f.write("\n".join(self.recent) + "\n")
        with open(os.path.join(folder, "replay.log"), "w", encoding="utf-8") as f:
            f.write("\n".join(self.since_start) + "\n")
        with open(os.path.join(folder, "pings.log"), "w", encoding="utf-8") as f:
            f.write("\n".join(self.watchdog.lines) + "\n")
        titles = [w.described() for w in visible_windows(self.process.pid)] if self.process.poll() is None else []
        status = self.process.poll()
        with open(os.path.join(folder, "summary.txt"), "w", encoding="utf-8") as f:
            f.write(f"{kind} of {self.name}, {self.label} (seed {seed}), start {self.starts} of the program\n")
            inputs = [line for line in self.since_start if " watchdog" not in line]
            f.write(f"events since that start: {len(inputs)}; events of the run so far: {self.events_sent}\n")
            f.write(f"Windows process {self.watchdog.pid}, main thread {self.watchdog.tid}; "
                    f"exit status {status if status is not None else 'none (still running)'}\n")
            if cpu is not None:
                f.write(f"processor time over 2 s while stopped: {cpu:.2f} s (1.0 = one core busy all the time)\n")
            f.write("windows shown: " + ("; ".join(titles) if titles else "none") + "\n")
            f.write("last events:\n" + "\n".join([line for line in self.recent if " watchdog" not in line][-8:]) + "\n")
            f.write("watchdog:\n" + "\n".join([line for line in self.recent if " watchdog" in line][-4:]) + "\n")
        self.findings.append((kind, folder))
        return folder


def processor_seconds(pid, seconds):
    """Processor time (all threads) a process uses over the given seconds, per second."""
    def ticks():
        try:
            fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])
        except (OSError, IndexError, ValueError):
            return None
    before = ticks()
    time.sleep(seconds)
    after = ticks()
    if before is None or after is None:
        return None
    return (after - before) / os.sysconf("SC_CLK_TCK") / seconds


def program_backtrace(env, pid, tid, exe):
    """winedbg's backtraces of the threads of one Windows process, the main window's thread
    first ("bt all" also walks every other process of the prefix: those are left out)."""
    if not pid or not shutil.which("winedbg"):
        return ""
    text = run_quiet(["winedbg", "--command", "bt all", "0x" + pid], timeout=90, env=env)
    sections, current = [], None
    for line in text.splitlines():
        m = re.match(r"Backtracing for thread (\w+) in process (\w+)", line)
        if m:
            current = [line] if int(m.group(2), 16) == int(pid, 16) else None
            if current is not None:
                sections.insert(0, current) if int(m.group(1), 16) == int(tid, 16) else sections.append(current)
        elif current is not None:
            current.append(line)
    text = "\n\n".join("\n".join(section) for section in sections) + "\n" if sections else text
    return name_program_frames(text, exe)


IMAGE_BASE = 0x140000000  # where MinGW links an x86-64 executable


def name_program_frames(text, exe):
    """Adds the function's name to each frame of the program's own code, which winedbg shows as
    an offset only ("in caelvex (+0x1f2f)"), from the executable's symbol table."""
    listing = run_quiet(["x86_64-w64-mingw32-nm", "-C", exe], timeout=60)
    symbols = []
    for line in listing.splitlines():
        m = re.match(r"([0-9a-f]+) [Tt] ([^.].*)$", line)
        if m:
            symbols.append((int(m.group(1), 16), m.group(2)))
    symbols.sort()
    if not symbols:
        return text
    module = os.path.splitext(os.path.basename(exe))[0]
    addresses = [a for a, _ in symbols]

    def named(m):
        address = IMAGE_BASE + int(m.group(1), 16)
        i = bisect.bisect_right(addresses, address) - 1
        if i < 0:
            return m.group(0)
        return f"{m.group(0)} {symbols[i][1]}+0x{address - symbols[i][0]:x}"
    return re.sub(r"in " + re.escape(module) + r" \(\+0x([0-9a-f]+)\)", named, text)


# ---- random events --------------------------------------------------------------------------

class RandomInput:
    def __init__(self, session, seed):
        self.s = session
        self.rng = random.Random(seed)
        size = xdo("getdisplaygeometry").split()
        self.screen = (int(size[0]), int(size[1])) if len(size) == 2 else (1600, 1200)

    def next_event(self):
        s, rng = self.s, self.rng
        s.ensure_main_visible()
        windows = s.windows()
        if not windows:
            time.sleep(0.5)
            return
        others = [w for w in windows if w.title != s.program["title"]]
        kinds = [("click", 34), ("type", 18), ("keys", 14), ("menu-keys", 14), ("menu-click", 5),
                 ("close", 8 if others else 0), ("move", 3), ("resize", 2), ("minimize", 1), ("file-dialog", 2)]
        kind = rng.choices([k for k, _ in kinds], [w for _, w in kinds])[0]
        getattr(self, "send_" + kind.replace("-", "_"))(windows, others)

    def pick_window(self, windows):
        # Dialogs are where the input matters: they are picked three times as often as the main window.
        weights = [1 if w.title == self.s.program["title"] else 3 for w in windows]
        return self.rng.choices(windows, weights)[0]

    def send_click(self, windows, others):
        # A point of the window's part on the screen (a window may have been moved partly off it).
        w = self.pick_window(windows)
        left, top = max(w.x, 0), max(w.y, 0)
        right, bottom = min(w.x + w.w, self.screen[0]), min(w.y + w.h, self.screen[1])
        if right <= left or bottom <= top:
            return self.send_move([w], others)
        x = left + self.rng.randrange(right - left)
        y = top + self.rng.randrange(bottom - top)
        button = self.rng.choices(["1", "3", "double"], [75, 10, 15])[0]
        send(self.s, f"click {button} at ({x},{y}) in {w.described()}")

    def send_type(self, windows, others):
        text = self.rng.choice(JUNK)
        if self.rng.random() < 0.3:
            text = "".join(self.rng.choice("0123456789.-+e ") for _ in range(self.rng.randint(1, 12)))
        after = " (after ctrl+a)" if self.rng.random() < 0.6 else ""
        enter = " + Return" if self.rng.random() < 0.5 else ""
        send(self.s, f"type{after} '{text}'{enter}")

    def send_keys(self, windows, others):
        keys = []
        for _ in range(self.rng.randint(1, 3)):
            r = self.rng.random()
            if r < 0.7:
                keys.append(self.rng.choice(KEYS))
            elif r < 0.85:
                keys.append("alt+" + self.rng.choice(KEY_LETTERS[:26]))
            else:
                keys.append(self.rng.choice(KEY_LETTERS))
        send(self.s, "keys " + " ".join(keys))

    def menu_choices(self):
        """(bar index, item index) of every menu item the random input may choose."""
        excluded = self.s.program["menu_excluded"]
        return [(b, i) for b, (_, items) in enumerate(self.s.menu)
                for i, item in enumerate([x for x in items if x is not None]) if item not in excluded]

    def send_menu_keys(self, windows, others):
        bar, item = self.rng.choice(self.menu_choices())
        keys = ["F10"] + ["Right"] * bar + ["Down"] * (item + 1) + ["Return"]
        send(self.s, "menu-keys " + " ".join(keys))

    def send_menu_click(self, windows, others):
        # The bar is measured each time: the main window may have moved, or its bar wrapped.
        main = windows[0] if windows[0].title == self.s.program["title"] else None
        centres = menu_bar_centres(main, len(self.s.menu)) if main else None
        if not centres:
            return self.send_menu_keys(windows, others)
        bar, item = self.rng.choice(self.menu_choices())
        x, y = centres[bar]
        item_y = menu_item_y(main, self.s.menu[bar][1], item)
        send(self.s, f"menu-click bar={bar} ({x},{y}) item={item} ({x + 20},{item_y})")

    def send_file_dialog(self, windows, others):
        # File > Open, then a way out of its dialog; Alt+C is no way out of Wine's, so the dialog
        # then stays up under the input that follows. Or a name typed into it and Enter, as a user
        # names a file (a device name among the junk).
        if self.rng.random() < 0.3:
            send(self.s, "menu-keys " + " ".join(FILE_OPEN_KEYS[self.s.name]))
            send(self.s, f'dlg-type "{FILE_DIALOG_TITLE}" \'{self.rng.choice(JUNK)}\' + Return')
            return
        how = self.rng.choice(["Escape", "alt+F4", "Tab Return", "alt+c"])
        send(self.s, f"file-open-cancel with {how}")

    def send_close(self, windows, others):
        w = self.rng.choice(others)
        how = self.rng.choices(["Escape", "alt+F4"], [70, 30])[0]
        send(self.s, f'close "{w.title}" with {how}')

    def send_move(self, windows, others):
        # Anywhere that leaves at least half of the window and its title bar on the screen.
        w = self.pick_window(windows)
        x = self.rng.randint(-w.w // 4, max(self.screen[0] - w.w // 2, 0))
        y = self.rng.randint(0, max(self.screen[1] - w.h // 2, 0))
        send(self.s, f'move "{w.title}" to {x},{y}')

    def send_resize(self, windows, others):
        w = self.pick_window(windows)
        send(self.s, f'resize "{w.title}" to {self.rng.randint(300, 1500)}x{self.rng.randint(200, 1100)}')

    def send_minimize(self, windows, others):
        w = self.pick_window(windows)
        send(self.s, f'minimize "{w.title}"')
        time.sleep(self.rng.uniform(0.05, 0.6))
        send(self.s, f'restore "{w.title}"')


# ---- sending one event (random or replayed) -------------------------------------------------

EVENT_PATTERNS = [
    ("click", re.compile(r'^click (\w+) at \((-?\d+),(-?\d+)\) in "(.*)" (\d+)x(\d+)\+(-?\d+)\+(-?\d+)$')),
    ("type", re.compile(r"^type( \(after ctrl\+a\))? '(.*)'( \+ Return)?$")),
    ("menu-keys", re.compile(r"^menu-keys (.+)$")),
    ("keys", re.compile(r"^keys (.+?)(?: \(no dialog\))?$")),
    ("menu-click", re.compile(r"^menu-click bar=(\d+) \((-?\d+),(-?\d+)\) item=(\d+) \((-?\d+),(-?\d+)\)$")),
    ("close", re.compile(r'^close "(.*)" with (.+)$')),
    # Keys to a dialog of that title (logs of earlier soaks; replayed like close).
    ("dlg-keys", re.compile(r'^dlg-keys "(.*)" (.+)$')),
    ("field-type", re.compile(r"^field-type at \((-?\d+),(-?\d+)\) in \"(.*)\" \d+x\d+\+-?\d+\+-?\d+ '(.*)'( \+ Return)?$")),
    ("tab-click", re.compile(r'^tab-click at \((-?\d+),(-?\d+)\) in "(.*)" \d+x\d+\+-?\d+\+-?\d+ then key (\S+)$')),
    ("file-open-cancel", re.compile(r"^file-open-cancel(?: \((?:dialog seen|no dialog)\))? with (.+)$")),
    ("dlg-type", re.compile(r"^dlg-type \"(.*)\" '(.*)'( \+ Return)?$")),
    ("maximize-key", re.compile(r'^maximize-key "(.*)"$')),
    ("move", re.compile(r'^move "(.*)" to (-?\d+),(-?\d+)$')),
    ("resize", re.compile(r'^resize "(.*)" to (\d+)x(\d+)$')),
    ("minimize", re.compile(r'^minimize "(.*)"$')),
    ("restore", re.compile(r'^restore "(.*)"$')),
    ("activate-main", re.compile(r"^main window not visible \((\w+)\); activating it$")),
    # A click posted from outside the program to a button of a window of that title, hidden or
    # shown, and a click posted to a Get button (of whichever window has it) of earlier soaks.
    ("button-click", re.compile(r'^button-click "(.*)" in "(.*)"$')),
    ("directed-query", re.compile(r"^directed-query (.+)$")),
    # Commands as another process posts or sends them (another random-input tool's lines): the
    # dialog's command posted to the main window and IDCANCEL posted to the dialog ("ask-box"), a
    # command posted, or sent, to a window of that title.
    ("ask-box", re.compile(r'^ask-box posted (\d+) then IDCANCEL to "(.*?)"')),
    ("posted-cmd", re.compile(r'^posted-cmd (\d+) to "(.*?)"')),
    ("send-any", re.compile(r'^send-any .*?: send cmd "(.*?)" (\d+)')),
]

# Lines of a log that are no input: what the watchdog and earlier soaks noted beside the events
# (their starts, verdicts and restarts), never sent.
NOTE_PATTERNS = [re.compile(p) for p in (
    r"^watchdog\b", r"^WATCHDOG\b", r"^START\b", r"^RESTART\b", r"^file dialog (not )?seen$",
    r"^after-box-step\b", r"^watch:")]
# The notes that say the event before them reached no window in the logged run: the replay does
# not expect it to reach one either.
NO_WINDOW_NOTES = [re.compile(p) for p in (
    r"^file dialog not seen$", r"^watchdog: no window\b", r"^watchdog: not sent\b",
    r"^watchdog: the file dialog did not show$")]
# Seconds a replayed event waits for the window it names (the replay's program may show it a moment
# later than the logged run's did).
WINDOW_WAIT_SECONDS = 3


def parse_event(text):
    for kind, pattern in EVENT_PATTERNS:
        m = pattern.match(text)
        if m:
            return kind, m.groups()
    return None, None


def click(x, y, button):
    xdo("mousemove", x, y)
    time.sleep(0.05)
    if button == "double":
        xdo("click", "--repeat", 2, "--delay", 80, 1)
    else:
        xdo("click", button)


def window_titled(session, title, visible_only=True):
    wids = find_windows_of_kind(session.process.pid, title, visible_only)
    return wids[-1] if wids else None


def window_holds(session, title, x, y):
    """True when a shown window of the program of that title (or its kind) holds the screen point,
    waiting up to WINDOW_WAIT_SECONDS for one to show there."""
    end = time.time() + WINDOW_WAIT_SECONDS
    while True:
        for wid in find_windows_of_kind(session.process.pid, title):
            w = window_info(wid)
            if w and w.x <= x < w.x + w.w and w.y <= y < w.y + w.h:
                return True
        if time.time() >= end:
            return False
        time.sleep(0.2)


def titled_window_shown(session, title, visible_only=True):
    """The window of that title (or its kind), waiting up to WINDOW_WAIT_SECONDS for it; or None."""
    end = time.time() + WINDOW_WAIT_SECONDS
    while True:
        wid = window_titled(session, title, visible_only)
        if wid is not None or time.time() >= end:
            return wid
        time.sleep(0.2)


def send(session, text, log=True):
    """Logs an event and sends it; returns False when it reached no window of its own: the window
    it names (by its title or its kind) was not there, or a click's window did not hold its point
    (the click is sent all the same)."""
    kind, g = parse_event(text)
    if kind is None:
        return False
    if log:
        session.event(text)
    if kind == "click":
        reached = window_holds(session, g[3], int(g[1]), int(g[2]))
        click(g[1], g[2], g[0])
        return reached
    elif kind == "type":
        if g[0]:
            xdo("key", "ctrl+a")
        if g[1]:
            xdo("type", "--delay", 12, "--", g[1], timeout=30)
        if g[2]:
            xdo("key", "Return")
    elif kind == "keys":
        keys = g[0].split()
        if "Delete" in keys and file_dialog_shown(session):
            # Wine's file dialog deletes the selected folder on Delete and Yes.
            keys = [k for k in keys if k != "Delete"]
            session.note("watchdog: Delete left out: a file dialog is up")
        if keys:
            xdo("key", "--delay", 40, *keys)
    elif kind == "menu-keys":
        for wid in find_windows_named(session.process.pid, session.program["title"])[:1]:
            xdo("windowactivate", "--sync", wid, timeout=3)
        time.sleep(0.1)
        xdo("key", "--delay", 60, *g[0].split())
    elif kind == "menu-click":
        click(g[1], g[2], "1")
        time.sleep(0.35)
        click(g[4], g[5], "1")
    elif kind == "field-type":
        reached = window_holds(session, g[2], int(g[0]), int(g[1]))
        click(g[0], g[1], "1")
        xdo("key", "ctrl+a")
        if g[3]:
            xdo("type", "--delay", 12, "--", g[3], timeout=30)
        if g[4]:
            xdo("key", "Return")
        return reached
    elif kind == "tab-click":
        reached = window_holds(session, g[2], int(g[0]), int(g[1]))
        click(g[0], g[1], "1")
        time.sleep(0.2)
        xdo("key", g[3])
        return reached
    elif kind == "dlg-type":
        if not type_into_dialog(session, g[0], g[1], bool(g[2])):
            session.note(f'watchdog: no window "{g[0]}" to type into')
            return False
    elif kind == "file-open-cancel":
        seen = open_file_dialog_and_leave(session, g[0].split())
        session.note(f"watchdog: the file dialog {'was seen' if seen else 'did not show'}")
    elif kind == "activate-main":
        for wid in find_windows_named(session.process.pid, session.program["title"], visible_only=False):
            xdo("windowactivate", wid)
    elif kind in ("button-click", "directed-query"):
        caption, title = (g[0], g[1]) if kind == "button-click" else (g[0], "*")
        return post_click(session, title, caption)
    elif kind == "ask-box":
        asked = post_command(session, session.program["title"], g[0], "post")
        return post_command(session, g[1], "2", "post") and asked
    elif kind == "posted-cmd":
        return post_command(session, g[1], g[0], "post")
    elif kind == "send-any":
        return post_command(session, g[0], g[1], "send")
    else:
        wid = titled_window_shown(session, g[0], visible_only=kind != "restore")
        if wid is None:
            return False
        if kind in ("close", "dlg-keys"):
            keys = g[1].split()
            if "Delete" in keys and file_dialog_shown(session):
                keys = [k for k in keys if k != "Delete"]
                session.note("watchdog: Delete left out: a file dialog is up")
            xdo("windowactivate", "--sync", wid, timeout=3)
            time.sleep(0.1)
            if keys:
                xdo("key", "--delay", 60, *keys)
        elif kind == "maximize-key":
            # The window menu's Maximize, as a user reaches it from the keyboard.
            xdo("windowactivate", "--sync", wid, timeout=3)
            time.sleep(0.1)
            xdo("key", "--delay", 150, "alt+space", "x")
        elif kind == "move":
            xdo("windowmove", wid, g[1], g[2])
        elif kind == "resize":
            xdo("windowsize", wid, g[1], g[2])
        elif kind == "minimize":
            xdo("windowminimize", wid)
        elif kind == "restore":
            xdo("windowactivate", wid)
    return True


def post_click(session, title, caption):
    """BM_CLICK posted from another process (soak_ping click) to the button of that caption in a
    window of that title ("*": any); False when the program has no such button now."""
    args = ["wine", session.ping_exe, "click", os.path.basename(session.exe), title, caption]
    try:
        answer = subprocess.run(args, env=session.env, capture_output=True, text=True, timeout=30)
    except subprocess.TimeoutExpired:
        return False
    return answer.returncode == 0 and answer.stdout.startswith("posted")


def post_command(session, title, command, how):
    """WM_COMMAND `command` posted (how "post") or sent ("send") from another process (soak_ping
    command) to the window of that title; False when the program has no such window now."""
    args = ["wine", session.ping_exe, "command", os.path.basename(session.exe), title, command, how]
    try:
        answer = subprocess.run(args, env=session.env, capture_output=True, text=True, timeout=30)
    except subprocess.TimeoutExpired:
        return False
    return answer.returncode == 0 and answer.stdout.startswith(("posted", "sent"))


# The titles of the programs' file dialogs (Open, and Save As of a result or a list).
FILE_DIALOG_TITLES = ("Open", "Save As")


def file_dialog_shown(session):
    return any(find_windows_named(session.process.pid, title) for title in FILE_DIALOG_TITLES)


# File > Open of each program's menu, as keys (the File menu is the first; Caelvex's Open is its
# first item, Quarnis's "Open Python+Astroquery File" its third).
FILE_OPEN_KEYS = {"caelvex": ["F10", "Down", "Return"], "quarnis": ["F10", "Down", "Down", "Down", "Return"]}
FILE_DIALOG_TITLE = "Open"


def open_file_dialog_and_leave(session, keys):
    """File > Open from the main window's menu, then, once its dialog is on the screen (up to 15 s:
    Wine loads the dialog's libraries at its first showing, slowly on a busy machine),
    `keys` to it (Escape, Alt+F4, Tab Return, ...). True when the dialog was seen."""
    for wid in find_windows_named(session.process.pid, session.program["title"])[:1]:
        xdo("windowactivate", "--sync", wid, timeout=3)
    time.sleep(0.1)
    xdo("key", "--delay", 60, *FILE_OPEN_KEYS[session.name])
    if not activate_when_shown(session, FILE_DIALOG_TITLE):
        return False
    xdo("key", "--delay", 60, *keys)
    return True


def activate_when_shown(session, title):
    """Activates the window `title` once it is on the screen (up to 15 s: Wine loads a file
    dialog's libraries at its first showing, slowly on a busy machine); False when it did not show."""
    end = time.time() + 15
    while time.time() < end:
        dialog = window_titled(session, title)
        if dialog:
            time.sleep(0.5)
            xdo("windowactivate", "--sync", dialog, timeout=3)
            time.sleep(0.1)
            return True
        time.sleep(0.2)
    return False


def type_into_dialog(session, title, text, enter):
    """Types `text` over the focused field's text of the window `title` once it shows and, with
    `enter`, presses Return. True when the window was seen."""
    if not activate_when_shown(session, title):
        return False
    xdo("key", "ctrl+a")
    if text:
        xdo("type", "--delay", 12, "--", text, timeout=30)
    if enter:
        xdo("key", "Return")
    return True


def place_main_window(session, w, h, x, y):
    """Gives the main window a size and a place, as a geometry of its log reads (the window
    manager may add its frame to a move: the move is corrected by what it did)."""
    wid = find_windows_named(session.process.pid, session.program["title"])[0]
    xdo("windowsize", wid, w, h)
    tx, ty = x, y
    for _ in range(4):
        xdo("windowmove", wid, tx, ty)
        time.sleep(0.4)
        info = window_info(wid)
        if info is None or (info.x, info.y) == (x, y):
            break
        tx, ty = tx + x - info.x, ty + y - info.y
    return window_info(wid)


# ---- the two commands -----------------------------------------------------------------------

def wait_watching(session, seconds):
    """Waits, looking at the watchdog every quarter second; returns its verdict or None."""
    end = time.time() + seconds
    while True:
        verdict = session.verdict()
        if verdict or time.time() >= end:
            return verdict
        time.sleep(min(0.25, max(0.0, end - time.time())))


def report_finding(session, verdict, seed):
    folder = session.record_finding(verdict, seed)
    print(f"FOUND {verdict} of {session.name} ({session.label}): {folder}", flush=True)
    for line in [line for line in session.recent if " watchdog" not in line][-6:]:
        print("   " + line, flush=True)


def command_run(args):
    label = f"seed{args.seed}"
    folder = os.path.join(SOAK, "runs", f"{time.strftime('%Y%m%d-%H%M%S')}-{args.program}-{label}")
    os.makedirs(folder, exist_ok=True)
    prefix, _held = take_prefix(args.dpi)
    print(f"Soak of {args.program} at {args.dpi} DPI in {prefix}; events in {folder}", flush=True)
    session = Session(args.program, folder, label, prefix)
    random_input = RandomInput(session, args.seed)
    deadline = time.time() + args.minutes * 60
    started = time.time()
    try:
        while time.time() < deadline:
            if not session.start():
                verdict = session.verdict() or "no-window"
                if verdict in ("exit", "killed"):
                    session.note(f"watchdog: the program ended while starting (status {session.process.returncode})")
                else:
                    report_finding(session, "start-" + verdict, args.seed)
                session.stop()
                continue
            while time.time() < deadline:
                verdict = session.verdict()
                if verdict is None:
                    random_input.next_event()
                    verdict = wait_watching(session, random_input.rng.uniform(0.2, 1.2))
                if verdict in ("exit", "killed"):
                    session.note(f"watchdog: the program ended (status {session.process.returncode}); starting it again")
                    break
                if verdict:
                    session.note(f"watchdog: {verdict}")
                    report_finding(session, verdict, args.seed)
                    break
            session.stop()
    finally:
        session.stop()
        minutes = (time.time() - started) / 60
        summary = (f"{args.program}, seed {args.seed}: {minutes:.1f} minutes, {session.events_sent} events, "
                   f"{session.starts} program starts, {len(session.titles)} windows reached, "
                   f"{sum(1 for k, _ in session.findings if k == 'hang')} hangs, "
                   f"{sum(1 for k, _ in session.findings if k != 'hang')} other findings, "
                   f"{len(session.watchdog.stalls) if session.watchdog else 0} stalls recovered in the last start\n"
                   f"windows reached: {'; '.join(sorted(session.titles))}\n"
                   + "".join(f"{k}: {f}\n" for k, f in session.findings)
                   + f"events: {os.path.join(folder, 'events.log')}\n")
        open(os.path.join(folder, "summary.txt"), "w", encoding="utf-8").write(summary)
        print(summary, end="")
        session.close()
    return 1 if session.findings else 0


def read_log(path):
    """The events of a log, as (time, text, reached), and the lines that are neither an event nor
    a note, as (line number, line): those cannot be sent. `reached` is False for an event that a
    note after it says reached no window in the logged run (NO_WINDOW_NOTES), else True. A line
    without a time continues the note before it (a watchdog's verdict quotes the program's output)."""
    events, unsendable = [], []
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        m = re.match(r"^(\d\d:\d\d:\d\d) (\d+\.\d+) (.*)$", line.rstrip("\n"))
        if not m:
            continue
        text = m.group(3)
        if parse_event(text)[0]:
            events.append((float(m.group(2)), text, True))
        elif any(p.match(text) for p in NO_WINDOW_NOTES):
            if events:
                events[-1] = events[-1][:2] + (False,)
        elif not any(p.match(text) for p in NOTE_PATTERNS):
            unsendable.append((number, line.rstrip("\n")))
    return events, unsendable


def first_main_geometry(events, title):
    for _, text, _ in events:
        m = re.search(r'in "' + re.escape(title) + r'" (\d+)x(\d+)\+(-?\d+)\+(-?\d+)$', text)
        if m:
            return tuple(int(v) for v in m.groups())
    return None


def command_replay(args):
    events, unsendable = read_log(args.log)
    for number, line in unsendable:
        print(f"{args.log}:{number}: cannot send: {line}")
    if not events:
        print(f"{args.log}: no events to replay")
        return 2
    screen = xdo("getdisplaygeometry").split()
    if screen != ["1600", "1200"]:
        print(f"note: the screen is {'x'.join(screen)}, the logs are recorded at 1600x1200")
    name = os.path.splitext(os.path.basename(args.log))[0]
    prefix, _held = take_prefix(args.dpi)
    hung = missed_runs = 0
    for attempt in range(1, args.times + 1):
        label = f"replay{attempt}"
        folder = os.path.join(SOAK, "runs", f"{time.strftime('%Y%m%d-%H%M%S')}-{args.program}-{name}-{label}")
        os.makedirs(folder, exist_ok=True)
        session = Session(args.program, folder, f"{name}-{label}", prefix)
        verdict = None
        try:
            if not session.start():
                print(f"replay {attempt}: {args.program} did not show its main window")
                return 2
            geometry = first_main_geometry(events, session.program["title"])
            if geometry:
                placed = place_main_window(session, *geometry)
                session.note(f"watchdog: main window placed at {placed.geometry() if placed else '?'} "
                             f"(log: {geometry[0]}x{geometry[1]}+{geometry[2]}+{geometry[3]})")
            # Each event is sent at its own moment after the first, as logged (a pause longer than
            # --max-pause is shortened), whatever time the sending of those before it took.
            shown = open(os.path.join(folder, "windows.log"), "w", encoding="utf-8")
            start, previous, late = time.time(), events[0][0], 0.0
            sent_count = 0
            missed, missed_as_logged = [], []
            for t, text, reached in events:
                late += max(t - previous - args.max_pause, 0.0)
                previous = t
                verdict = wait_watching(session, start + (t - events[0][0]) - late - time.time())
                if verdict == "exit":
                    # The program ended itself (File > Exit): started again, as the soak did.
                    session.note(f"watchdog: the program ended (status {session.process.returncode}); "
                                 "starting it again")
                    session.stop()
                    if not session.start():
                        verdict = session.verdict() or "no-window"
                    else:
                        verdict = None
                if verdict:
                    break
                if not send(session, text):
                    session.note(f"watchdog: not sent (no such window): {text}")
                    (missed if reached else missed_as_logged).append(text)
                sent_count += 1
                if args.shots:
                    screenshot(os.path.join(folder, f"after-{sent_count:03d}.png"))
                shown.write(now_line("; ".join(w.described() for w in session.windows())) + "\n")
                shown.flush()
            shown.close()
            screenshot(os.path.join(folder, "last-event.png"))
            if not verdict:
                verdict = wait_watching(session, args.settle)
            if verdict == "killed":
                print(f"replay {attempt}: the program was ended from outside (status {session.process.returncode}); "
                      "no verdict")
                continue
            if verdict == "exit":
                verdict = None
            if verdict:
                session.note(f"watchdog: {verdict}")
                report_finding(session, verdict, "-")
                hung += 1
                print(f"replay {attempt}: {verdict.upper()} after {sent_count} of {len(events)} events "
                      f"(the last: {session.last_input})")
            else:
                lost = len(missed) + len(missed_as_logged)
                print(f"replay {attempt}: no hang; {sent_count - lost} of {len(events)} events reached their "
                      f"windows ({len(missed)} found none, {len(missed_as_logged)} none as in the logged run, "
                      f"named below), the main window answered for {args.settle:.0f} s after the last")
            for text in missed:
                print(f"replay {attempt}: its window was not there: {text}")
            for text in missed_as_logged:
                print(f"replay {attempt}: its window was not there, nor in the logged run: {text}")
            if missed:
                missed_runs += 1
        finally:
            session.close()
    print(f"{args.log}: {hung} of {args.times} replays hung or crashed")
    if missed_runs:
        print(f"{args.log}: in {missed_runs} of {args.times} replays events reached no window that they reached in "
              "the logged run (named above): the replay is not the logged run")
    if unsendable:
        print(f"{args.log}: {len(unsendable)} lines of the log were not sent (named above): the replay is "
              "not the logged run")
    return 1 if hung or missed_runs or unsendable else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    run = commands.add_parser("run", help="random input for some minutes")
    run.add_argument("--program", choices=sorted(PROGRAMS), default="caelvex")
    run.add_argument("--minutes", type=float, default=10)
    run.add_argument("--seed", type=int, default=1)
    run.add_argument("--dpi", type=int, default=96, help="the screen scale of the soak's Wine prefix")
    replay = commands.add_parser("replay", help="send a logged run again and tell whether it hangs")
    replay.add_argument("log")
    replay.add_argument("--program", choices=sorted(PROGRAMS), default="caelvex")
    replay.add_argument("--times", type=int, default=1, help="replays, each with a fresh program")
    replay.add_argument("--settle", type=float, default=20, help="seconds watched after the last event")
    replay.add_argument("--max-pause", type=float, default=5, help="longest pause between two events")
    replay.add_argument("--shots", action="store_true", help="a screenshot after every event")
    replay.add_argument("--dpi", type=int, default=96, help="the screen scale of the soak's Wine prefix")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("soak.py needs an X display of its own (make soak runs it on a virtual one)")
    for tool in ("xdotool", "import", "wine"):
        if not shutil.which(tool):
            sys.exit(f"soak.py needs {tool} (make soak installs it)")
    for path in (PING_EXE, PROGRAMS[args.program]["exe"]):
        if not os.path.exists(path):
            sys.exit(f"{path} is missing: build it first (make soak builds it)")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    sys.exit(command_run(args) if args.command == "run" else command_replay(args))


if __name__ == "__main__":
    main()
