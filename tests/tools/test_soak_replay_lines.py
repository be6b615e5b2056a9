#!/usr/bin/env python3
"""The soak's replay reads every line of a log: each is an event it sends, a note it leaves (the
watchdog's and earlier soaks' starts, verdicts and restarts, and the program's output a verdict
quotes), or a line it names as one it cannot send, so that the replay fails instead of passing
for the logged run. The Quarnis crash log of the repository's reproductions had five lines the
replay left out without a word: four clicks posted to a Get button and one to a Save As button."""
import os
import re
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import soak  # noqa: E402

# A log as the soaks write it: the time, the Unix time, the line.
LOG = """\
11:17:38 1797506258.147 START seed=8302 pid=12755
11:17:38 1797506258.362 click 1 at (538,706) in "Quarnis" 838x623+405+283
11:17:45 1797506265.674 WATCHDOG normal-exit 
11:17:48 1797506268.739 RESTART after normal exit pid=13173
11:17:59 1797506279.065 directed-query Get Ephemeris
11:18:09 1797506289.456 file dialog not seen
11:18:18 1797506298.454 button-click "Save Ephemeris Data As..." in "Ephemeris Data"
11:18:19 1797506299.000 watchdog: quarnis started (start 2, process 77)
11:18:20 1797506300.240 dlg-type "Save As" 'COM0.dat' + Return
11:18:21 1797506301.000 wiggle the mouse
11:20:00 1797506400.343 WATCHDOG stderr-crash eleted successfully.
File deleted successfully.
Con
"""


class ReplayLines(unittest.TestCase):
    def read(self, text):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "events.log")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            return soak.read_log(path)

    def test_every_line_is_an_event_a_note_or_named(self):
        events, unsendable = self.read(LOG)
        self.assertEqual([text for _, text, _ in events], [
            'click 1 at (538,706) in "Quarnis" 838x623+405+283',
            "directed-query Get Ephemeris",
            'button-click "Save Ephemeris Data As..." in "Ephemeris Data"',
            "dlg-type \"Save As\" 'COM0.dat' + Return",
        ])
        self.assertEqual(unsendable, [(10, "11:18:21 1797506301.000 wiggle the mouse")])

    def test_an_event_the_logged_run_said_reached_no_window_is_not_expected_to(self):
        events, _ = self.read(LOG + """\
11:20:01 1797506401.000 close "Open" with Escape
11:20:02 1797506402.000 watchdog: not sent (no such window): close "Open" with Escape
11:20:03 1797506403.000 dlg-type "Save As" 'x' + Return
11:20:18 1797506418.000 watchdog: no window "Save As" to type into
11:20:19 1797506419.000 menu-keys F10 Down Down Down Return
11:20:27 1797506427.000 file dialog not seen
11:20:28 1797506428.000 close "About Quarnis" with Escape
""")
        self.assertEqual([(text, reached) for _, text, reached in events][-5:], [
            ("dlg-type \"Save As\" 'COM0.dat' + Return", True),
            ('close "Open" with Escape', False),
            ("dlg-type \"Save As\" 'x' + Return", False),
            ("menu-keys F10 Down Down Down Return", False),
            ('close "About Quarnis" with Escape', True),
        ])

    def test_posted_clicks_name_their_button_and_window(self):
        cases = [
            ('button-click "Save Ephemeris Data As..." in "Ephemeris Data"',
             ("button-click", ("Save Ephemeris Data As...", "Ephemeris Data"))),
            ("directed-query Get Observations", ("directed-query", ("Get Observations",))),
            # Another random-input tool's commands posted or sent from outside.
            ('ask-box posted 8006 then IDCANCEL to "Open" (posted Open cmd ok=1)', ("ask-box", ("8006", "Open"))),
            ('posted-cmd 8040 to "Select Minor Planet" under "BOX File Name"',
             ("posted-cmd", ("8040", "Select Minor Planet"))),
            ('send-any seed=974366202 under box "File Name": send cmd "Comet Orbital Elements" 9054 "Close" ok=1 ms=2',
             ("send-any", ("Comet Orbital Elements", "9054"))),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(soak.parse_event(text), expected)

    def test_the_repositorys_logs_have_no_line_the_replay_cannot_send(self):
        repro = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "shared", "repro")
        # The soaks' logs, and the other tool's input that crashed Quarnis under a file dialog's box.
        logs = [name for name in sorted(os.listdir(repro))
                if name.endswith("-events.log") or name == "quarnis-file-name-box-cancelled-crash-events.txt"] \
            if os.path.isdir(repro) else []
        if not logs:
            self.skipTest("no reproductions beside the repository")
        for name in logs:
            with self.subTest(log=name):
                with open(os.path.join(repro, name), encoding="utf-8") as f:
                    _, unsendable = self.read(f.read())
                self.assertEqual(unsendable, [])


class FakeScreen:
    """The program's top-level windows as xdotool shows them: title -> geometry (w, h, x, y)."""

    def __init__(self, windows):
        self.windows = dict(enumerate(windows.items(), 1))
        self.clicks = []

    def xdo(self, *args, timeout=15):
        args = [str(a) for a in args]
        if args[0] == "search":
            pattern = args[args.index("--name") + 1]
            return "\n".join(str(wid) for wid, (title, _) in self.windows.items()
                             if re.search(pattern, title, re.IGNORECASE))
        if args[0] == "getwindowgeometry":
            w, h, x, y = self.windows[int(args[-1])][1]
            return f"WINDOW={args[-1]}\nX={x}\nY={y}\nWIDTH={w}\nHEIGHT={h}\n"
        if args[0] == "getwindowname":
            return self.windows[int(args[-1])][0] + "\n"
        if args[0] == "mousemove":
            self.clicks.append((int(args[1]), int(args[2])))
        return ""


class Session:
    def __init__(self):
        self.process = type("Process", (), {"pid": 4242})()
        self.notes = []

    def event(self, text):
        pass

    def note(self, text):
        self.notes.append(text)


class ReplayFindsWindows(unittest.TestCase):
    """A result window's title names its object ("Ephemeris Data - 1 Ceres"); a log recorded before
    (or for another object) names "Ephemeris Data": the replay finds the window by its title's
    kind. An event whose window is not there, or a click its window does not hold, is told: 13 of
    the Quarnis crash log's 122 events found no window and the replay passed."""

    def setUp(self):
        self.screen = FakeScreen({
            "Quarnis": (838, 623, 405, 283),
            "Ephemeris Data - 1 Ceres": (503, 323, 549, 468),
            "Ecliptic - Equator View": (300, 200, 0, 0),
        })
        self.saved = soak.xdo, soak.WINDOW_WAIT_SECONDS, soak.time.sleep
        soak.xdo, soak.WINDOW_WAIT_SECONDS = self.screen.xdo, 0
        soak.time.sleep = lambda seconds: None

    def tearDown(self):
        soak.xdo, soak.WINDOW_WAIT_SECONDS, soak.time.sleep = self.saved

    def test_a_title_names_its_kind_before_the_dash(self):
        for title, kind in [("Ephemeris Data - 1 Ceres", "Ephemeris Data"), ("Ephemeris Data", "Ephemeris Data"),
                            ("Observation Data - C/2020 F3 - x", "Observation Data"), ("Save As", "Save As")]:
            with self.subTest(title=title):
                self.assertEqual(soak.title_kind(title), kind)

    def test_events_reach_the_window_of_their_title_or_its_kind(self):
        cases = [
            ('click 1 at (809,672) in "Ephemeris Data" 503x323+549+468', True),
            ("field-type at (707,649) in \"Ephemeris Data\" 503x323+549+468 '-360' + Return", True),
            ('click 1 at (809,672) in "Ephemeris Data - 433 Eros" 503x323+549+468', True),
            ('close "Ephemeris Data" with alt+F4', True),
            ('move "Ephemeris Data - 1 Ceres" to 10,10', True),
            ('close "Ecliptic - Equator View" with Escape', True),
            ('click 1 at (538,706) in "Quarnis" 838x623+405+283', True),
            # The window is there, but elsewhere: the click reaches another.
            ('click 1 at (100,100) in "Ephemeris Data" 503x323+549+468', False),
            # No window of that kind.
            ('click 1 at (646,655) in "Query running" 460x131+594+529', False),
            ('close "Observation Data" with Escape', False),
            ('resize "Equator View" to 300x300', False),
            ('close "Quarnis - x" with Escape', False),
        ]
        for text, reached in cases:
            with self.subTest(event=text):
                self.assertEqual(soak.send(Session(), text), reached)
        # A click is sent whether its window holds it or not, as the logged run sent it.
        self.assertIn((100, 100), self.screen.clicks)
        self.assertIn((646, 655), self.screen.clicks)


if __name__ == "__main__":
    unittest.main()
