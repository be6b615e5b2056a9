#!/usr/bin/env python3
"""The soak's replay reads every line of a log: each is an event it sends, a note it leaves (the
watchdog's and earlier soaks' starts, verdicts and restarts, and the program's output a verdict
quotes), or a line it names as one it cannot send, so that the replay fails instead of passing
for the logged run. The Quarnis crash log of the repository's reproductions had five lines the
replay left out without a word: four clicks posted to a Get button and one to a Save As button."""
import os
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
        self.assertEqual([text for _, text in events], [
            'click 1 at (538,706) in "Quarnis" 838x623+405+283',
            "directed-query Get Ephemeris",
            'button-click "Save Ephemeris Data As..." in "Ephemeris Data"',
            "dlg-type \"Save As\" 'COM0.dat' + Return",
        ])
        self.assertEqual(unsendable, [(10, "11:18:21 1797506301.000 wiggle the mouse")])

    def test_posted_clicks_name_their_button_and_window(self):
        cases = [
            ('button-click "Save Ephemeris Data As..." in "Ephemeris Data"',
             ("button-click", ("Save Ephemeris Data As...", "Ephemeris Data"))),
            ("directed-query Get Observations", ("directed-query", ("Get Observations",))),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(soak.parse_event(text), expected)

    def test_the_repositorys_logs_have_no_line_the_replay_cannot_send(self):
        repro = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "shared", "repro")
        logs = [name for name in sorted(os.listdir(repro)) if name.endswith("-events.log")] \
            if os.path.isdir(repro) else []
        if not logs:
            self.skipTest("no reproductions beside the repository")
        for name in logs:
            with self.subTest(log=name):
                with open(os.path.join(repro, name), encoding="utf-8") as f:
                    _, unsendable = self.read(f.read())
                self.assertEqual(unsendable, [])


if __name__ == "__main__":
    unittest.main()
