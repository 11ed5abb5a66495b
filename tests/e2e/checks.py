# SPDX-License-Identifier: GPL-3.0-or-later
"""The checks of one end-to-end test: one line per check, a closing "N passed, M failed", and
a bound on the whole test's time.
"""

import signal
import sys
import time

MAX_FAILURES = 10  # after these, later checks would mostly repeat them


class Abort(Exception):
    """The test cannot go on: a window did not appear, or the time is up."""


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0
        self.notes = []

    def record(self, name, problems, may_stop=True):
        """One check: passed if problems is empty. Returns whether it passed."""
        problems = [p for p in (problems or []) if p]
        if problems:
            self.failed += 1
            print(f"FAIL {name}: " + "; ".join(map(str, problems)), flush=True)
            if may_stop and self.failed >= MAX_FAILURES:
                raise Abort(f"stopped after {MAX_FAILURES} failed checks")
        else:
            self.passed += 1
            print(f"ok   {name}", flush=True)
        return not problems

    def expect(self, name, condition, problem):
        return self.record(name, [] if condition else [problem])

    def require(self, name, value, problem):
        """A check the test cannot go on without: value, or Abort."""
        if not self.record(name, [] if value else [problem]):
            raise Abort(f"{name}: {problem}")
        return value

    def note(self, text):
        """What the test saw and reports without judging it (a platform's limits)."""
        self.notes.append(text)
        print(f"note {text}", flush=True)


def expect_gallery_close_ends_program(checks, x, timeout):
    """Closes the gallery as a window manager does: the program must end with status 0."""
    from gallery_scene import GALLERY_CAPTION
    x.send_close(x.find_window(GALLERY_CAPTION))
    status = x.wait_for_exit(timeout)
    checks.expect("closing the gallery ends the program with status 0", status == 0,
                  f"exit status {status}")


def run(body, timeout):
    """Runs body(checks) within timeout seconds and prints the totals; the exit status."""
    def out_of_time(*_):
        raise Abort(f"the test took longer than {timeout} s")

    def terminated(*_):
        raise Abort("terminated")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, terminated)
    signal.alarm(timeout)
    started = time.monotonic()
    checks = Checks()
    try:
        body(checks)
    except Abort as reason:
        checks.record("the test goes on to its end", [str(reason)], may_stop=False)
    except Exception as error:  # a session that could not start, a broken bus
        checks.record("the test goes on to its end", [f"{type(error).__name__}: {error}"],
                      may_stop=False)
        import traceback
        traceback.print_exc(file=sys.stdout)
    finally:
        signal.alarm(0)
    print(f"({time.monotonic() - started:.1f} s)")
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0
