import json
import os
import re
import shutil
import tempfile
import unittest

from tools.art import generate, tilesheet, trainers, zephlets
from tools.common.png import decode_png
from tools.tests import helpers

NAME = re.compile(r"^[a-z0-9]+(_[a-z0-9]+)*$")
DIRS = ["down", "up", "left", "right"]


class AtlasFormatTest(unittest.TestCase):
    def test_frames_lie_inside_their_image_and_never_overlap(self):
        for name, (index, (w, h, _)) in helpers.atlases().items():
            self.assertLessEqual(max(w, h), 2048, name)
            self.assertEqual(index["image"], name + ".png")
            rects = sorted((r["y"], r["x"], r["w"], r["h"], f) for f, r in index["frames"].items())
            for y, x, fw, fh, f in rects:
                self.assertTrue(0 <= x and x + fw <= w and 0 <= y and y + fh <= h, f)
            for i, (y, x, fw, fh, f) in enumerate(rects):
                for y2, x2, fw2, fh2, f2 in rects[i + 1:]:
                    if y2 >= y + fh:
                        break
                    overlap = x < x2 + fw2 and x2 < x + fw and y < y2 + fh2 and y2 < y + fh
                    self.assertFalse(overlap, "%s overlaps %s" % (f, f2))

    def test_names_are_snake_case_and_unique_across_atlases(self):
        seen = {}
        for name, (index, _) in helpers.atlases().items():
            for n in list(index["frames"]) + list(index["animations"]):
                self.assertRegex(n, NAME)
                self.assertNotIn(n, seen, "%s in %s and %s" % (n, seen.get(n), name))
                seen[n] = name

    def test_pivots_borders_and_animations_are_well_formed(self):
        for name, (index, _) in helpers.atlases().items():
            for f, r in index["frames"].items():
                px, py = r["pivot"]
                self.assertTrue(0 <= px <= 1 and 0 <= py <= 1, f)
                if "border" in r:
                    left, top, right, bottom = r["border"]
                    self.assertLessEqual(left + right, r["w"], f)
                    self.assertLessEqual(top + bottom, r["h"], f)
            for a, anim in index["animations"].items():
                self.assertGreater(anim["fps"], 0, a)
                self.assertTrue(anim["frames"], a)
                for f in anim["frames"]:
                    self.assertIn(f, index["frames"], "%s names missing %s" % (a, f))

    def test_every_frame_draws_something(self):
        for f, (atlas, rect) in helpers.all_frames().items():
            self.assertGreater(helpers.opaque_count(helpers.frame_pixels(atlas, rect)), 0, f)

    def test_manifest_lists_exactly_the_frames_and_animations(self):
        manifest = json.load(open(os.path.join(helpers.ART, "manifest.json")))
        frames = sorted(helpers.all_frames())
        anims = sorted(a for index, _ in helpers.atlases().values() for a in index["animations"])
        self.assertEqual(manifest["frames"], frames)
        self.assertEqual(manifest["animations"], anims)


class ThemeContentTest(unittest.TestCase):
    def setUp(self):
        self.frames = helpers.all_frames()

    def size(self, name):
        self.assertIn(name, self.frames)
        r = self.frames[name][1]
        return r["w"], r["h"]

    def test_every_species_has_battle_and_walking_sprites(self):
        for sp in zephlets.load_species(helpers.SPECIES):
            k = sp["key"]
            for view in ("front", "back", "front_rare", "back_rare"):
                self.assertEqual(self.size("%s_%s" % (k, view)), (64, 64))
            for d in DIRS:
                for f in range(2):
                    self.assertEqual(self.size("%s_walk_%s_%d" % (k, d, f)), (16, 16))

    def test_heroes_have_every_pose_and_townsfolk_walk(self):
        poses = ["hold", "lie", "sit", "yawn_0", "yawn_1"]
        poses += ["tool_%s_%d" % (v, f) for v in ("up", "down", "side") for f in range(5)]
        poses += ["jump_%d" % f for f in range(4)] + ["device_%d" % f for f in range(4)]
        for d in DIRS:
            poses += ["surf_" + d] + ["pickup_%s_%d" % (d, f) for f in range(4)]
            poses += ["fish_%s_%d" % (d, f) for f in range(3)]
        people = ["hero_a", "hero_b"] + ["npc_%d" % i for i in range(10)]
        for who in people:
            for d in DIRS:
                for f in range(4):
                    self.assertEqual(self.size("%s_walk_%s_%d" % (who, d, f)), (16, 24))
            if who.startswith("hero"):
                for p in poses:
                    self.assertIn("%s_%s" % (who, p), self.frames)

    def test_walk_frames_of_a_direction_differ(self):
        for who in ("hero_a", "npc_0"):
            for d in DIRS:
                pix = [helpers.frame_pixels(*self.frames["%s_walk_%s_%d" % (who, d, f)])
                       for f in range(4)]
                self.assertNotEqual(pix[0], pix[1], (who, d))
                self.assertNotEqual(pix[1], pix[3], (who, d))

    def test_trainers_walk_like_the_heroes_and_look_like_no_one_else(self):
        anims = {a for index, _ in helpers.atlases().values() for a in index["animations"]}
        hero = sorted(n[len("hero_a"):] for n in self.frames
                      if n.startswith("hero_a_walk_"))
        faces = {}
        for who in trainers.TRAINERS:
            walk = sorted(n[len(who):] for n in self.frames if n.startswith(who + "_walk_"))
            self.assertEqual(walk, hero, who)
            for d in DIRS:
                self.assertIn("%s_walk_%s" % (who, d), anims)
                self.assertIn("%s_idle_%s" % (who, d), anims)
            faces[who] = helpers.frame_pixels(*self.frames[who + "_walk_down_0"])
        for other in ["hero_a", "hero_b"] + ["npc_%d" % i for i in range(12)]:
            faces[other] = helpers.frame_pixels(*self.frames[other + "_walk_down_0"])
        self.assertEqual(len(set(faces.values())), len(faces), "two people look the same")

    def test_the_themes_cover_what_the_world_needs(self):
        needed = ["grass", "long_grass_0", "long_grass_1", "path", "sand", "mud", "water_0",
                  "water_bank_n_0", "water_shore_inner_se_3", "cliff_face", "ledge_down",
                  "ledge_left", "ledge_right", "tree", "stump", "log_fallen", "rock",
                  "ore_copper", "bush", "flower_red", "fence_0", "gate_open", "soil_dry",
                  "soil_watered", "door_0", "door_3", "window", "bed", "chair_down", "table",
                  "kitchen_stove", "chest_0", "shipping_chest_0", "vending_machine_0",
                  "storage_terminal_0", "sign", "lamp_post_on", "bridge_h", "ui_panel",
                  "ui_bar_frame", "ui_cursor", "ui_dpad", "ui_stick_base", "ui_stick_knob",
                  "ui_hotbar_slot", "ui_icon_heart_full", "ui_icon_energy", "ui_fader",
                  "weather_rain", "leaf_0", "card_throw_0", "card_shake_2"]
        for s in ("spring", "summer", "autumn", "winter"):
            needed += ["grass_" + s, "tree_" + s, "ground_" + s]
        for t in ("normal", "fire", "water", "electric", "nature", "air", "ground", "poison",
                  "magic", "physical", "bug", "metal"):
            needed += ["type_" + t, "move_%s_0" % t, "item_disc_" + t]
        for e in ("exclaim", "question", "talk", "hearts", "water", "tired"):
            needed += ["emoji_%s_0" % e]
        for c in ("psn", "brn", "slp", "par", "frz", "con"):
            needed += ["cond_" + c]
        for n in needed:
            self.assertIn(n, self.frames)

    def test_at_least_eighty_distinct_item_icons(self):
        icons = [n for n in self.frames if n.startswith("item_")]
        self.assertGreaterEqual(len(icons), 80)
        pixels = {helpers.frame_pixels(*self.frames[n]) for n in icons}
        self.assertEqual(len(pixels), len(icons), "two item icons are the same picture")
        for n in icons:
            self.assertEqual(self.size(n), (16, 16), n)

    def test_no_two_species_look_alike(self):
        seen = {}
        for sp in zephlets.load_species(helpers.SPECIES):
            for view in ("front", "walk_down_0"):
                name = "%s_%s" % (sp["key"], view)
                px = helpers.frame_pixels(*self.frames[name])
                self.assertNotIn(px, seen, "%s looks like %s" % (name, seen.get(px)))
                seen[px] = name


class SpeciesDrivenArtTest(unittest.TestCase):
    def write_species(self, folder, species):
        path = os.path.join(folder, "species.json")
        with open(path, "w") as fh:
            json.dump({"species": species}, fh)
        return path

    def test_a_species_added_to_the_data_gets_sprites(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = self.write_species(tmp, [
                {"id": 0, "name": "Mr. Quill", "types": ["Bug"], "bodyPlan": "fish",
                 "palette": "no_such_palette", "evolutions": []}])
            atlas = zephlets.build(zephlets.load_species(path))[0]
            for n in ("mr_quill_front", "mr_quill_back", "mr_quill_walk_left_1"):
                self.assertIn(n, atlas.by_name)
            self.assertIn("mr_quill_walk_up", atlas.animations)

    def test_an_evolution_grows_and_keeps_its_colours(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = self.write_species(tmp, [
                {"id": 0, "name": "Aa", "types": ["Fire"], "bodyPlan": "quadruped",
                 "palette": "ember", "evolutions": [{"evolvesInto": 1}]},
                {"id": 1, "name": "Bb", "types": ["Fire"], "bodyPlan": "quadruped",
                 "palette": "ember", "evolutions": [{"evolvesInto": 2}]},
                {"id": 2, "name": "Cc", "types": ["Fire"], "bodyPlan": "quadruped",
                 "palette": "ember", "evolutions": []}])
            species = zephlets.load_species(path)
            self.assertEqual([s["stage"] for s in species], [0, 1, 2])
            fronts = [zephlets.battle_sprite(s, "front") for s in species]
            areas = [sum(1 for p in cv.px if p) for cv in fronts]
            self.assertLess(areas[0], areas[1])
            self.assertLess(areas[1], areas[2])
            main = [max(set(p for p in cv.px if p), key=cv.px.count) for cv in fronts]
            self.assertEqual(main[0], main[2])

    def test_without_species_data_the_fallback_covers_every_type_and_plan(self):
        species = zephlets.load_species(os.path.join(tempfile.gettempdir(), "none", "x.json"))
        self.assertGreaterEqual(len(species), 30)
        self.assertEqual(len({t for s in species for t in s["types"]}), 12)
        self.assertEqual({s["plan"] for s in species}, set(zephlets.PLANS))


class TilesetTest(unittest.TestCase):
    def test_every_tile_has_a_fixed_id_and_its_picture_in_the_sheet(self):
        tileset = json.load(open(os.path.join(helpers.ART, "tiles.tsj")))
        with open(os.path.join(helpers.ART, tileset["image"]), "rb") as fh:
            w, h, px = decode_png(fh.read())
        self.assertEqual((w, h), (tileset["imagewidth"], tileset["imageheight"]))
        names = [t["properties"][0]["value"] for t in tileset["tiles"]]
        self.assertEqual([t["id"] for t in tileset["tiles"]], list(range(len(names))))
        fixed = tilesheet.fixed_order()
        self.assertEqual(names, fixed[:len(names)], "append new tiles to tile_ids.txt")
        frames = helpers.all_frames()
        cols = tileset["columns"]
        for i, n in enumerate(names):
            x, y = (i % cols) * 16, (i // cols) * 16
            cell = b"".join(px[((y + r) * w + x) * 4:((y + r) * w + x + 16) * 4]
                            for r in range(16))
            self.assertEqual(cell, helpers.frame_pixels(*frames[n]), n)
        for t in tileset["tiles"]:
            for step in t.get("animation", []):
                self.assertLess(step["tileid"], len(names))


class IconTest(unittest.TestCase):
    def test_icon_is_an_opaque_badge_with_clear_corners(self):
        w, h, px = decode_png(open(os.path.join(helpers.ART, "app_icon.png"), "rb").read())
        self.assertEqual((w, h), (64, 64))
        alpha = lambda x, y: px[(y * w + x) * 4 + 3]  # noqa: E731
        for x, y in [(0, 0), (63, 0), (0, 63), (63, 63)]:
            self.assertEqual(alpha(x, y), 0, (x, y))
        for x, y in [(32, 0), (0, 32), (32, 32), (63, 32), (32, 63)]:
            self.assertEqual(alpha(x, y), 255, (x, y))


class DeterminismTest(unittest.TestCase):
    def test_regenerating_gives_the_committed_bytes(self):
        tmp = tempfile.mkdtemp()
        try:
            generate.main(["--out", tmp])
            made = sorted(os.listdir(tmp))
            committed = sorted(f for f in os.listdir(helpers.ART) if not f.startswith("."))
            self.assertEqual(made, committed)
            for f in made:
                with open(os.path.join(tmp, f), "rb") as a, \
                        open(os.path.join(helpers.ART, f), "rb") as b:
                    self.assertTrue(a.read() == b.read(),
                                    "%s differs from its generator: run make assets" % f)
        finally:
            shutil.rmtree(tmp)


if __name__ == "__main__":
    unittest.main()
