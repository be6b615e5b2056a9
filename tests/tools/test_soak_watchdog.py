#!/usr/bin/env python3
"""The soak's watchdog tells a silent pinger from one that watches: a pinger stopped (SIGSTOP),
ended, or never heard from is reported; one that writes its lines, or that ended because the main
window went, is not. The pinger is a stand-in process writing soak_ping's lines; the silence
limits are shortened to seconds of a clock the test moves on itself."""
import os
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import soak  # noqa: E402

OK_LINE = "print('ok 0000000000010064 0020 0024 1', flush=True)"


def pinger(script):
    """A stand-in for soak_ping: Python running script."""
    return [sys.executable, "-c", "import time\n" + script]


class Clock:
    """The watchdog's seconds, moved on by the test alone: the silences are judged on it, so the
    verdict does not depend on how fast a busy machine runs the pinger."""

    def __init__(self):
        self.now = 1000.0

    def __call__(self):
        return self.now


class WatchdogSilence(unittest.TestCase):
    def setUp(self):
        self.saved = soak.PING_SILENCE_SECONDS, soak.START_SECONDS
        soak.PING_SILENCE_SECONDS, soak.START_SECONDS = 1.5, 3.0
        self.notes = []
        self.watchdog = None
        self.clock = Clock()

    def tearDown(self):
        soak.PING_SILENCE_SECONDS, soak.START_SECONDS = self.saved
        if self.watchdog:
            if self.watchdog.process.poll() is None:
                os.kill(self.watchdog.process.pid, signal.SIGCONT)
            self.watchdog.stop()

    def start(self, script):
        self.watchdog = soak.Watchdog(pinger(script), dict(os.environ), self.notes.append, clock=self.clock)
        return self.watchdog

    def wait_for(self, condition, step=0.0):
        """Waits for the event, moving the watchdog's clock on by step at each look. The bound is
        a hang guard only, far beyond any wait of these events."""
        end = time.monotonic() + 600
        while time.monotonic() < end:
            if condition():
                return True
            self.clock.now += step
            time.sleep(0.02)
        return False

    def next_line(self, watchdog):
        """Waits until the watchdog reads another line of the pinger."""
        read = watchdog.lines_read
        self.assertTrue(self.wait_for(lambda: watchdog.lines_read > read))

    def test_a_pinger_that_keeps_writing_is_not_silent(self):
        watchdog = self.start("while True:\n " + OK_LINE + "\n time.sleep(0.1)")
        self.assertTrue(self.wait_for(lambda: watchdog.found))
        for _ in range(4):  # 4 s in all: longer than both limits, a line within each second
            self.clock.now += 1.0
            self.next_line(watchdog)
            self.assertIsNone(watchdog.silence())

    def test_a_stopped_pinger_is_silent(self):
        watchdog = self.start("while True:\n " + OK_LINE + "\n time.sleep(0.1)")
        self.assertTrue(self.wait_for(lambda: watchdog.found))
        os.kill(watchdog.process.pid, signal.SIGSTOP)
        # The lines already written are read at once; then the clock runs on with no line.
        self.assertTrue(self.wait_for(watchdog.silence, step=0.25))
        self.assertIn("no line for", watchdog.silence())

    def test_a_pinger_that_ends_while_the_window_is_there_is_silent(self):
        watchdog = self.start(OK_LINE + "\nraise SystemExit(3)")
        # Its end, not the silence limit, is what is reported.
        self.assertTrue(self.wait_for(lambda: watchdog.process.poll() is not None))
        self.assertIn("ended (status 3)", watchdog.silence())

    def test_a_pinger_never_heard_from_is_silent_after_the_start_allowance(self):
        watchdog = self.start("time.sleep(600)")
        self.clock.now += 2.0  # past the silence limit, within the start allowance
        self.assertIsNone(watchdog.silence())
        self.clock.now += 1.0
        self.assertIn("no line for 3.0 s", watchdog.silence())

    def test_a_pinger_ended_by_the_window_going_or_by_the_soak_is_not_silent(self):
        watchdog = self.start(OK_LINE + "\nprint('gone 0000000000010064 0020 0024', flush=True)")
        self.assertTrue(self.wait_for(lambda: watchdog.process.poll() is not None and watchdog.gone))
        self.clock.now += 2.0
        self.assertIsNone(watchdog.silence())
        self.watchdog = self.start("while True:\n " + OK_LINE + "\n time.sleep(0.1)")
        self.assertTrue(self.wait_for(lambda: self.watchdog.found))
        self.watchdog.stop()
        self.clock.now += 2.0
        self.assertIsNone(self.watchdog.silence())


if __name__ == "__main__":
    unittest.main()
