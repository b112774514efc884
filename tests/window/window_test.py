"""The programs as a player meets them, on a real X display: window_test.py GAME PROBE PLAYTEST, under xvfb-run."""

import itertools
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

GAME, PROBE, PLAYTEST = sys.argv[1:4]
PATIENCE_SECONDS = 60
RED, BLUE, BLACK = (255, 0, 0), (0, 0, 255), (0, 0, 0)
# The message window: its colour, and how far the middle of its button lies above its bottom.
MESSAGE_BACKGROUND, OK_ABOVE_BOTTOM = (0x1E, 0x17, 0x3A), 50
ENVIRONMENT = {**os.environ, "SDL_AUDIODRIVER": "none"}


def output_of(*command):
    return subprocess.run([str(word) for word in command], capture_output=True, check=False).stdout


def xdotool(*arguments):
    return output_of("xdotool", *arguments).decode().strip()


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def eventually(self, what, condition):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (result := condition()):
            self.assertLess(time.monotonic(), deadline, f"gave up waiting for {what}")
            time.sleep(0.02)
        return result

    def preference(self, key):
        file = self.folder / "preferences.json"
        return json.loads(file.read_text()).get(key) if file.exists() else None

    def start(self, *command, stderr=None):
        """Returns the process and its window."""
        process = self.enterContext(subprocess.Popen(command, env=ENVIRONMENT, stderr=stderr))
        self.addCleanup(process.kill)

        def window():
            self.assertIsNone(process.poll(), "the program ended")
            return xdotool("search", "--onlyvisible", "--pid", process.pid)

        return process, window


class StartUp(ProgramTest):
    def assert_refused(self, reason, *arguments, program=GAME, environment=ENVIRONMENT, logged_before=False):
        """One line on standard error, the last after the game's log if it ran, and then, where there is a display,
        a window that waits to be closed."""
        errors = self.enterContext(tempfile.TemporaryFile("w+"))
        refused = self.enterContext(subprocess.Popen([program, *arguments], env=environment, stderr=errors, text=True))
        self.addCleanup(refused.kill)
        line = (r"\n" if logged_before else r"\A") + rf"quarnix: .*{reason}.*\n\Z"

        def said():
            errors.seek(0)
            return errors.read()

        if environment is ENVIRONMENT:

            def window():
                self.assertIsNone(refused.poll(), "the program ended without a window")
                # The terminal is told first, and the game's own window has gone by then.
                return re.search(line, said()) and xdotool("search", "--onlyvisible", "--pid", refused.pid)

            shown = self.eventually("the window", window)
            self.assertEqual(xdotool("getwindowname", shown), "Quarnix")
            corner = ("import", "-window", shown, "-crop", "1x1+2+2", "-depth", 8, "rgb:-")
            self.eventually("the message", lambda: tuple(output_of(*corner)) == MESSAGE_BACKGROUND)
            size = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", shown).splitlines())
            ok = int(size["WIDTH"]) // 2, int(size["HEIGHT"]) - OK_ABOVE_BOTTOM
            xdotool("mousemove", "--window", shown, *ok, "click", 1)
        self.assertEqual(refused.wait(PATIENCE_SECONDS), 1)
        self.assertRegex(said(), line)

    def test_help_and_version(self):
        self.assertIn(b"--data-dir", output_of(GAME, "--help"))
        self.assertRegex(output_of(GAME, "--version"), rb"Quarnix \d+\.\d+")

    def test_each_obstacle_gives_one_clear_line_and_a_window_where_there_is_a_display(self):
        data = ["--data-dir", self.folder / "data"]
        self.assert_refused("--fly", "--fly")
        self.assert_refused("cannot write to the data folder", "--data-dir", "/proc/quarnix")
        self.assert_refused("cannot read .*nowhere.json", *data, "--settings", self.folder / "nowhere.json")
        self.assert_refused("no display", *data, environment={})
        self.assert_refused("cannot open the display", *data, environment={"DISPLAY": "/nowhere:0"})
        (self.folder / "assets").mkdir()
        self.assert_refused("missing asset", *data, program=shutil.copy(GAME, self.folder))
        # Once the game runs, with its window open, as a save that cannot be read is found.
        late = self.folder / "late"
        assets = Path(__file__).parents[2] / "assets"
        shutil.copytree(assets, late / "assets", ignore=shutil.ignore_patterns("logo.svg"))
        program = shutil.copy(GAME, late)
        self.assert_refused("missing asset art/brand/logo.svg", *data, program=program, logged_before=True)

    def test_the_game_runs_without_sound_and_keeps_a_second_copy_out(self):
        game, window = self.start(GAME, "--data-dir", self.folder)
        self.eventually("the window", window)
        self.assert_refused("another copy", "--data-dir", self.folder)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)


class RealWindow(ProgramTest):
    def setUp(self):
        super().setUp()
        self.probe, window = self.start(PROBE, self.folder)
        # The window is made anew when the renderer is, so it is the right one only once a frame has run.
        self.await_preference("Started", 1)
        self.window = self.eventually("the window", window)

    def await_preference(self, key, value):
        self.eventually(f"{key} to be {value}", lambda: self.preference(key) == value)

    def await_colours(self, colours):
        def colour_at(x, y):
            return tuple(output_of("import", "-window", self.window, "-crop", f"1x1+{x}+{y}", "-depth", 8, "rgb:-"))

        self.eventually(colours, lambda: all(colour_at(*point) == colour for point, colour in colours.items()))

    def test_a_drag_moves_the_picture_between_the_bars_of_a_wide_window(self):
        xdotool("windowmove", self.window, 0, 0, "windowsize", self.window, 800, 400)
        self.await_colours({(400, 200): RED, (300, 100): BLUE, (240, 200): BLACK, (560, 200): BLACK})
        xdotool("mousemove", 400, 200, "mousedown", 1, "mousemove", 350, 150, "mousemove", 300, 100, "mouseup", 1)
        self.await_colours({(300, 100): RED, (400, 200): BLUE})

    def test_losing_the_focus_is_going_to_the_background(self):
        xdotool("windowfocus", "--sync", self.window)
        root = xdotool("search", "--maxdepth", 0, "--name", "")
        xdotool("mousemove", 0, 0, "windowfocus", root)
        self.await_preference("InBackground", 1)
        xdotool("windowfocus", self.window)
        self.await_preference("InBackground", 0)

    def test_an_interrupt_goes_to_the_background_and_then_quits(self):
        self.probe.send_signal(signal.SIGINT)
        self.assertEqual(self.probe.wait(PATIENCE_SECONDS), 0)
        self.assertEqual(self.preference("InBackground"), 1)


class FirstLaunch(ProgramTest):
    """The real game under a real mouse. The playtest tool walks the route first, to find the buttons."""

    WIDTH, HEIGHT = 360, 640
    ROUTE = """launch
        wait 1
        locate Skip
        tap Skip
        wait-for Drag anywhere
        wait 2
        stick 1 0
        wait 1
        locate PauseButton
        tap PauseButton
        wait 1
        locate HomeButton
        tap HomeButton
        wait 1
        locate Leave
        """

    def repeat_until_logged(self, text, count, *gestures):
        def step(gesture=itertools.cycle(gestures)):
            xdotool(*next(gesture), "sleep", 0.4)
            return (self.folder / "log").read_text(errors="replace").count(text) >= count

        self.eventually(text, step)

    def test_from_the_intro_through_a_run_to_the_home_screen(self):
        rehearsal = [PLAYTEST, "--quiet", "--screen", f"{self.WIDTH}x{self.HEIGHT}", "script", "-"]
        places = subprocess.run(rehearsal, input=self.ROUTE, capture_output=True, text=True, check=True).stdout
        skip, *leave = (("mousemove", *json.loads(place), "click", 1) for place in places.splitlines())
        drag = ("mousemove", 180, 480, "mousedown", 1, "mousemove", 220, 480, "sleep", 0.7, "mouseup", 1)

        log = self.enterContext(open(self.folder / "log", "w"))
        game, window = self.start(GAME, "--data-dir", self.folder, stderr=log)
        self.repeat_until_logged("How long can you survive?", 1, ("sleep", 0))
        shown = self.eventually("the window", window)
        xdotool("windowmove", shown, 0, 0, "windowsize", shown, self.WIDTH, self.HEIGHT)

        # The root object logs the device's id at every load of the game scene.
        self.repeat_until_logged("Device id", 1, skip)
        self.repeat_until_logged("add new skill: Dagger", 1, drag)
        self.repeat_until_logged("Device id", 2, *leave)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)


if __name__ == "__main__":
    # A shell's background job ignores SIGINT, and so would the programs that this one starts.
    signal.signal(signal.SIGINT, signal.default_int_handler)
    unittest.main(argv=sys.argv[:1] + sys.argv[4:])
