#!/usr/bin/env python3
"""The soak's watchdog tells a silent pinger from one that watches: a pinger stopped (SIGSTOP),
ended, or never heard from is reported; one that writes its lines, or that ended because the main
window went, is not. The pinger is a stand-in process writing soak_ping's lines; the silence
limits are shortened to seconds."""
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


class WatchdogSilence(unittest.TestCase):
    def setUp(self):
        self.saved = soak.PING_SILENCE_SECONDS, soak.START_SECONDS
        soak.PING_SILENCE_SECONDS, soak.START_SECONDS = 1.5, 3.0
        self.notes = []
        self.watchdog = None

    def tearDown(self):
        soak.PING_SILENCE_SECONDS, soak.START_SECONDS = self.saved
        if self.watchdog:
            if self.watchdog.process.poll() is None:
                os.kill(self.watchdog.process.pid, signal.SIGCONT)
            self.watchdog.stop()

    def start(self, script):
        self.watchdog = soak.Watchdog(pinger(script), dict(os.environ), self.notes.append)
        return self.watchdog

    def wait_for(self, condition, seconds=10):
        end = time.time() + seconds
        while time.time() < end:
            if condition():
                return True
            time.sleep(0.05)
        return False

    def test_a_pinger_that_keeps_writing_is_not_silent(self):
        watchdog = self.start("while True:\n " + OK_LINE + "\n time.sleep(0.1)")
        self.assertTrue(self.wait_for(lambda: watchdog.found))
        time.sleep(3.5)  # longer than both limits
        self.assertIsNone(watchdog.silence())

    def test_a_stopped_pinger_is_silent(self):
        watchdog = self.start("while True:\n " + OK_LINE + "\n time.sleep(0.1)")
        self.assertTrue(self.wait_for(lambda: watchdog.found))
        os.kill(watchdog.process.pid, signal.SIGSTOP)
        self.assertTrue(self.wait_for(watchdog.silence))
        self.assertIn("no line for", watchdog.silence())

    def test_a_pinger_that_ends_while_the_window_is_there_is_silent(self):
        watchdog = self.start(OK_LINE + "\nraise SystemExit(3)")
        # Its end, not the silence limit, is what is reported: on a loaded machine Python may take
        # longer than the start allowance to run the two lines.
        self.assertTrue(self.wait_for(lambda: watchdog.process.poll() is not None, seconds=60))
        self.assertIn("ended (status 3)", watchdog.silence())

    def test_a_pinger_never_heard_from_is_silent_after_the_start_allowance(self):
        watchdog = self.start("time.sleep(30)")
        time.sleep(2.0)  # past the silence limit, within the start allowance
        self.assertIsNone(watchdog.silence())
        self.assertTrue(self.wait_for(watchdog.silence))

    def test_a_pinger_ended_by_the_window_going_or_by_the_soak_is_not_silent(self):
        watchdog = self.start(OK_LINE + "\nprint('gone 0000000000010064 0020 0024', flush=True)")
        self.assertTrue(self.wait_for(lambda: watchdog.process.poll() is not None and watchdog.gone))
        time.sleep(2.0)
        self.assertIsNone(watchdog.silence())
        self.watchdog = self.start("while True:\n " + OK_LINE + "\n time.sleep(0.1)")
        self.assertTrue(self.wait_for(lambda: self.watchdog.found))
        self.watchdog.stop()
        time.sleep(2.0)
        self.assertIsNone(self.watchdog.silence())


if __name__ == "__main__":
    unittest.main()
