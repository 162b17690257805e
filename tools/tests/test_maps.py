"""The shipped maps as a player sees them: no cell inside a map lets the clear colour through."""
import json
import os
import shutil
import tempfile
import unittest

from tools.common.png import decode_png
from tools.tests import helpers

MAPS = os.path.join(helpers.ROOT, "content", "maps")
TILE = 16
FLIP_H, FLIP_V, FLIP_D = 0x80000000, 0x40000000, 0x20000000
GID_MASK = 0x0FFFFFFF
FULL = (1 << (TILE * TILE)) - 1


def coverage(pixels, width, x0, y0):
    """The tile's fully opaque pixels as bits, bit (y * 16 + x)."""
    bits = 0
    for y in range(TILE):
        row = ((y0 + y) * width + x0) * 4
        for x in range(TILE):
            if pixels[row + x * 4 + 3] == 255:
                bits |= 1 << (y * TILE + x)
    return bits


def flipped(bits, raw):
    """The coverage of a tile drawn with Tiled's flip bits (diagonal first)."""
    if not raw & (FLIP_H | FLIP_V | FLIP_D):
        return bits
    out = 0
    for y in range(TILE):
        for x in range(TILE):
            if not bits >> (y * TILE + x) & 1:
                continue
            tx, ty = (y, x) if raw & FLIP_D else (x, y)
            if raw & FLIP_H:
                tx = TILE - 1 - tx
            if raw & FLIP_V:
                ty = TILE - 1 - ty
            out |= 1 << (ty * TILE + tx)
    return out


class TileSet:
    def __init__(self, path):
        with open(path, encoding="utf-8") as fh:
            data = json.load(fh)
        with open(os.path.join(os.path.dirname(path), data["image"]), "rb") as fh:
            width, _, pixels = decode_png(fh.read())
        cols = data["columns"]
        base = [coverage(pixels, width, (i % cols) * TILE, (i // cols) * TILE)
                for i in range(data["tilecount"])]
        # An animated tile covers only what every one of its frames covers.
        self.bits = list(base)
        self.names = {}
        self.frames = {}  # animated tile id: its frames' tile ids
        for t in data.get("tiles", []):
            for p in t.get("properties", []):
                if p["name"] == "sprite":
                    self.names[t["id"]] = p["value"]
            for step in t.get("animation", []):
                self.bits[t["id"]] &= base[step["tileid"]]
                self.frames.setdefault(t["id"], []).append(step["tileid"])


def load_map(file_name):
    path = os.path.join(MAPS, file_name)
    with open(path, encoding="utf-8") as fh:
        data = json.load(fh)
    sets = [(ts["firstgid"], TileSet(os.path.normpath(os.path.join(MAPS, ts["source"]))))
            for ts in data["tilesets"]]
    return data, sorted(sets, key=lambda s: s[0])


def tile_of(sets, gid):
    for first, ts in reversed(sets):
        if gid >= first:
            return ts, gid - first
    raise ValueError("gid %d has no tile set" % gid)


def uncovered_cells(data, sets):
    """(column, row) of every cell, in Tiled's rows, where some pixel shows no opaque tile."""
    w, h = data["width"], data["height"]
    covered = [0] * (w * h)
    for layer in data["layers"]:
        if layer["type"] != "tilelayer" or not layer.get("visible", True):
            continue
        for i, raw in enumerate(layer["data"]):
            gid = raw & GID_MASK
            if gid and covered[i] != FULL:
                ts, local = tile_of(sets, gid)
                covered[i] |= flipped(ts.bits[local], raw)
    return [(i % w, i // w) for i, bits in enumerate(covered) if bits != FULL]


class MapCoverageTest(unittest.TestCase):
    def test_every_cell_of_every_map_is_drawn_opaque(self):
        with open(os.path.join(MAPS, "world.json"), encoding="utf-8") as fh:
            world = json.load(fh)
        for entry in world["maps"]:
            data, sets = load_map(entry["file"])
            holes = uncovered_cells(data, sets)
            self.assertEqual(holes[:5], [], "%s: %d cells show the clear colour" %
                             (entry["file"], len(holes)))

    def test_a_decoration_alone_is_found(self):
        # The fault this guards against: a see-through tile on a cell with nothing under it.
        data, sets = load_map("map2.tmj")
        ts = sets[0][1]
        stones = next(i for i, n in ts.names.items() if n == "stone_path_0")
        grass = next(i for i, n in ts.names.items() if n == "grass")
        ground = [(grass if c else stones) + 1 for c in range(4)]
        layer = {"type": "tilelayer", "data": ground}
        self.assertEqual(uncovered_cells({"width": 4, "height": 1, "layers": [layer]}, sets),
                         [(0, 0)])
        layer["data"] = [g | FLIP_H | FLIP_D for g in ground]
        self.assertEqual(uncovered_cells({"width": 4, "height": 1, "layers": [layer]}, sets),
                         [(0, 0)])

    def test_water_and_long_grass_animate_with_their_frames(self):
        for file_name in ("map0.tmj", "map1.tmj", "map4.tmj"):
            data, sets = load_map(file_name)
            for layer in data["layers"]:
                if layer["name"] not in ("water", "grass"):
                    continue
                gids = {g & GID_MASK for g in layer["data"] if g}
                self.assertTrue(gids, "%s: %s" % (file_name, layer["name"]))
                for gid in gids:
                    ts, local = tile_of(sets, gid)
                    self.assertGreater(len(set(ts.frames.get(local, []))), 1,
                                       "%s: %s" % (file_name, ts.names.get(local)))


class TreeCrownTest(unittest.TestCase):
    def test_every_trunk_has_its_crown_above_it(self):
        world = os.path.join(MAPS, "world.json")
        with open(world, encoding="utf-8") as fh:
            files = [m["file"] for m in json.load(fh)["maps"]]
        trunks = 0
        for file_name in files:
            data, sets = load_map(file_name)
            layers = {l["name"]: l for l in data["layers"] if l["type"] == "tilelayer"}
            w = data["width"]

            def name_at(layer, col, row):
                gid = layers[layer]["data"][row * w + col] & GID_MASK
                if not gid:
                    return None
                ts, local = tile_of(sets, gid)
                return ts.names.get(local)

            for i, raw in enumerate(layers["walls"]["data"]):
                col, row = i % w, i // w
                if name_at("walls", col, row) != "tree_trunk":
                    continue
                trunks += 1
                # Tiled's rows run down: the crown's bottom middle is the row above.
                self.assertTrue(row >= 1 and name_at("above", col, row - 1),
                                "%s: the trunk at column %d, row %d has no crown"
                                % (file_name, col, row))
        self.assertGreater(trunks, 0)


class MapGeneratorTest(unittest.TestCase):
    def test_regenerating_gives_the_committed_bytes(self):
        from tools.maps import make_world
        tmp = tempfile.mkdtemp()
        try:
            make_world.main(tmp)
            made = []
            for base, _, files in os.walk(tmp):
                for f in files:
                    rel = os.path.relpath(os.path.join(base, f), tmp)
                    made.append(rel)
                    with open(os.path.join(tmp, rel), "rb") as a, \
                            open(os.path.join(MAPS, rel), "rb") as b:
                        self.assertTrue(a.read() == b.read(),
                                        "%s differs from its generator: run "
                                        "tools/maps/make_world.py" % rel)
            committed = [os.path.relpath(os.path.join(base, f), MAPS)
                         for base, _, files in os.walk(MAPS) for f in files]
            self.assertEqual(sorted(made), sorted(committed))
        finally:
            shutil.rmtree(tmp)


if __name__ == "__main__":
    unittest.main()
