"""The save against sudden death and a full disk, in real processes: disk_test.py GAME PLAYTEST KILLS."""

import ctypes
import itertools
import json
import os
import random
import select
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

GAME, PLAYTEST = (str(Path(program).resolve()) for program in sys.argv[1:3])
KILLS = int(sys.argv[3])
PATIENCE_SECONDS = 120
SAVE_KEY = json.loads((Path(__file__).parents[2] / "assets/settings.json").read_text())["saveKey"].encode()
DAILY_REWARD, AVAILABLE = 6, 1
VETERAN = {
    "firstTimeOpen": True,
    "playerData": {"name": "Veteran"},
    "functionLockSateData": {"lockStates": [{"id": DAILY_REWARD, "lockState": AVAILABLE}]},
    # A login reward that is due is something that the game saves without being touched.
    "dailyRewardData": {"lastLoginTime": -1, "loginTime": 0, "claimRewardInDay": True},
    "equipments": {"collection": [{"type": 1000, "newlyAdded": False}] * 200},
}


class Openings:
    """Tells when a file of a folder is opened."""

    IN_OPEN = 0x20

    def __init__(self, folder):
        libc = ctypes.CDLL(None)
        self.events = open(libc.inotify_init(), "rb", buffering=0)
        libc.inotify_add_watch(self.events.fileno(), bytes(folder), self.IN_OPEN)

    def wait_for(self, name):
        with self.events:
            while select.select([self.events], [], [], PATIENCE_SECONDS)[0]:
                if name.encode() + b"\0" in self.events.read(1 << 16):
                    return
        raise TimeoutError(f"{name} was never opened")


class DiskTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.log = self.enterContext(tempfile.TemporaryFile("a+"))

    def playtest(self, *arguments, script=None):
        result = subprocess.run(
            [PLAYTEST, "--data-dir", self.folder, *arguments], input=script, capture_output=True, text=True
        )
        self.assertEqual(result.returncode, 0, result.stderr[-3000:])
        return result.stderr

    def write_save(self):
        self.playtest("script", "-", script=f"save {json.dumps(VETERAN)}")

    def read_save(self):
        scrambled = (self.folder / "data.dat").read_bytes()
        return json.loads(bytes(byte ^ key for byte, key in zip(scrambled, itertools.cycle(SAVE_KEY))))

    def start_game(self):
        environment = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "none"}
        self.log.truncate(0)
        game = subprocess.Popen([GAME, "--data-dir", self.folder], env=environment, stderr=self.log)
        self.addCleanup(game.wait)
        self.addCleanup(game.kill)
        return game

    def logged(self):
        self.log.seek(0)
        return self.log.read()

    def assert_save_is_whole(self):
        self.assertEqual(self.read_save()["playerData"]["name"], "Veteran")
        self.assertEqual(list(self.folder.glob("*damaged*")), [])


class SuddenDeath(DiskTest):
    def test_the_last_whole_save_always_loads(self):
        drafts_left = 0
        for _ in range(KILLS):
            self.write_save()
            openings = Openings(self.folder)
            game = self.start_game()
            openings.wait_for("data.dat.tmp")
            if random.random() < 0.5:
                time.sleep(random.uniform(0, 0.002))
            game.kill()
            game.wait()
            drafts_left += (self.folder / "data.dat.tmp").exists()
            self.assertNotIn("Error:", self.logged())
            self.assert_save_is_whole()
            self.playtest("script", "-", script="launch\nwait-for PLAY\nkill")
            self.assert_save_is_whole()
        print(f"{drafts_left} of {KILLS} kills fell between the opening of a draft and its renaming")


class FullDisk(DiskTest):
    def setUp(self):
        super().setUp()
        mount = ["mount", "-t", "tmpfs", "-o", "size=256k", "none", self.folder]
        if subprocess.run(mount, capture_output=True).returncode != 0:
            self.skipTest("cannot mount a small disk: run this under `unshare --map-root-user --mount`")
        self.addCleanup(subprocess.run, ["umount", self.folder])

    def test_play_goes_on_and_costs_nothing_that_was_saved(self):
        self.write_save()
        before = self.read_save()
        with self.assertRaises(OSError):
            (self.folder / "ballast").write_bytes(bytes(1 << 20))

        game = self.start_game()
        deadline = time.monotonic() + PATIENCE_SECONDS
        while "The save cannot be written" not in self.logged():
            self.assertIsNone(game.poll(), self.logged())
            self.assertLess(time.monotonic(), deadline, "the game never tried to save")
            time.sleep(0.05)
        game.terminate()
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)

        # This seed's monkey brings no save of its own.
        monkey = ["--seed", "3", "monkey", "--minutes", "3"]
        self.assertIn("The save cannot be written", self.playtest(*monkey))
        self.assertEqual(self.read_save(), before)

        (self.folder / "ballast").unlink()
        self.assertNotIn("Error:", self.playtest(*monkey))
        self.assertNotEqual(self.read_save(), before)
        self.assert_save_is_whole()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:])
