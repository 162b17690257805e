import json
import os
import shutil
import tempfile
import unittest

from tools.audio import generate, music
from tools.audio.effects import EFFECTS
from tools.common import wav
from tools.tests import helpers

REQUIRED = ["step_grass", "step_path", "step_wood", "menu_move", "menu_confirm",
            "menu_cancel", "dialogue_blip", "door_open", "portal", "item_pickup", "buy", "sell",
            "hit_normal", "hit_super", "hit_weak", "faint", "catch_throw", "catch_shake_1",
            "catch_shake_2", "catch_shake_3", "catch_success", "level_up", "evolution",
            "tool_wood", "tool_rock", "watering", "fishing_cast", "fishing_bite",
            "fishing_reel", "splash", "sleep_jingle", "rooster", "lamps_on", "error_buzz",
            "music_town_day", "music_night", "music_farm", "music_route", "music_battle_wild",
            "music_battle_trainer", "music_victory", "music_title"]


def read(name):
    with open(os.path.join(helpers.AUDIO, name + ".wav"), "rb") as fh:
        return fh.read()


class ClipTest(unittest.TestCase):
    def test_every_clip_is_a_mono_16_bit_wav_at_22050(self):
        manifest = json.load(open(os.path.join(helpers.AUDIO, "manifest.json")))
        self.assertEqual(manifest["clips"], generate.clip_names())
        for name in REQUIRED:
            self.assertIn(name, manifest["clips"])
        for name in manifest["clips"]:
            info = wav.read_wav_header(read(name))
            self.assertEqual((info["channels"], info["rate"], info["bits"]), (1, 22050, 16), name)
            self.assertGreater(info["frames"], 0, name)

    def test_music_loops_last_20_to_40_seconds_of_whole_bars(self):
        for name, song in music.SONGS.items():
            frames = wav.read_wav_header(read(name))["frames"]
            sps = int(22050 * 60 / song["bpm"] / 4)
            self.assertEqual(frames, len(song["prog"]) * 16 * song["repeat"] * sps, name)
            self.assertTrue(20 <= frames / 22050 <= 40.5, (name, frames / 22050))

    def test_effects_are_short_and_audible(self):
        for name in EFFECTS:
            blob = read(name)
            info = wav.read_wav_header(blob)
            self.assertLess(info["frames"] / 22050, 4, name)
            data = blob[44:]
            loud = max(abs(int.from_bytes(data[i:i + 2], "little", signed=True))
                       for i in range(0, len(data), 2))
            self.assertGreater(loud, 3000, name)

    def test_a_melody_returns_after_its_middle_part(self):
        song = music.SONGS["music_town_day"]
        lead = music.compose(song)
        first = [(on % 32, ln, p) for on, ln, p in lead if on < 32]
        fourth = [(on % 32, ln, p) for on, ln, p in lead if 96 <= on < 128]
        self.assertEqual([x[:2] for x in first], [x[:2] for x in fourth])


class WavReaderTest(unittest.TestCase):
    def test_malformed_files_are_refused(self):
        good = wav.encode_wav([0, 100, -100])
        cases = {"truncated": good[:-2], "not riff": b"RIFX" + good[4:],
                 "not pcm": good[:20] + b"\x03\x00" + good[22:], "empty": b""}
        for label, blob in cases.items():
            with self.assertRaises(ValueError, msg=label):
                wav.read_wav_header(blob)
        self.assertEqual(wav.read_wav_header(good)["frames"], 3)


class DeterminismTest(unittest.TestCase):
    def test_regenerating_gives_the_committed_bytes(self):
        tmp = tempfile.mkdtemp()
        try:
            generate.main(["--out", tmp])
            for f in sorted(os.listdir(tmp)):
                with open(os.path.join(tmp, f), "rb") as a, \
                        open(os.path.join(helpers.AUDIO, f), "rb") as b:
                    self.assertTrue(a.read() == b.read(),
                                    "%s differs from its generator: run make assets" % f)
            committed = sorted(f for f in os.listdir(helpers.AUDIO) if not f.startswith("."))
            self.assertEqual(sorted(os.listdir(tmp)), committed)
        finally:
            shutil.rmtree(tmp)


if __name__ == "__main__":
    unittest.main()
