"""Writes map 0 (the player's house surroundings) as a Tiled 1.8 map with an external tile set
cut from the art atlases, and the world file listing the maps in map-id order.

Usage: python3 tools/maps/make_map0.py   (writes into content/maps; same bytes on every run)
The other maps and the world file come from make_world.py, which runs this first.
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
if ROOT not in sys.path:
    sys.path.insert(0, ROOT)

from tools.common.png import decode_png, encode_png  # noqa: E402

ART = os.path.join(ROOT, "content", "art")
OUT = os.path.join(ROOT, "content", "maps")
TILE = 16
COLUMNS = 8
WIDTH, HEIGHT = 64, 32
TILED_VERSION = "1.8.2"

# Append only: maps store these ids.
TILES = [
    "grass", "grass_flowers", "path", "water_0", "long_grass_0", "bush", "rock", "stump",
    "wall_plank_left", "wall_plank_mid", "wall_plank_right", "door_0", "window",
    "roof_red_bottom_left", "roof_red_bottom", "roof_red_bottom_right", "roof_red_left",
    "roof_red_mid", "roof_red_right", "roof_red_top_left", "roof_red_top", "roof_red_top_right",
    "signpost", "flower_red", "flower_gold", "sand",
    "water_1", "water_2", "water_3", "long_grass_1",
]


def load_atlas(name):
    with open(os.path.join(ART, name + ".json"), encoding="utf-8") as fh:
        index = json.load(fh)
    with open(os.path.join(ART, index["image"]), "rb") as fh:
        w, h, pixels = decode_png(fh.read())
    return index["frames"], w, pixels


def tile_sheet():
    sources = [load_atlas("terrain"), load_atlas("buildings")]
    rows = (len(TILES) + COLUMNS - 1) // COLUMNS
    sheet_w, sheet_h = COLUMNS * TILE, rows * TILE
    out = bytearray(sheet_w * sheet_h * 4)
    for i, name in enumerate(TILES):
        frames, atlas_w, pixels = next(s for s in sources if name in s[0])
        f = frames[name]
        if f["w"] != TILE or f["h"] != TILE:
            raise ValueError("%s is not a 16x16 tile" % name)
        ox, oy = (i % COLUMNS) * TILE, (i // COLUMNS) * TILE
        for y in range(TILE):
            src = ((f["y"] + y) * atlas_w + f["x"]) * 4
            dst = ((oy + y) * sheet_w + ox) * 4
            out[dst:dst + TILE * 4] = pixels[src:src + TILE * 4]
    return sheet_w, sheet_h, bytes(out)


def tile_animations():
    """{first frame: Tiled animation} from the atlases' looping animations over our tiles."""
    anims = {}
    for name in ("terrain", "buildings"):
        with open(os.path.join(ART, name + ".json"), encoding="utf-8") as fh:
            index = json.load(fh)
        for _, anim in sorted(index["animations"].items()):
            frames = anim["frames"]
            if anim["loop"] and all(f in TILES for f in frames):
                ms = int(round(1000 / anim["fps"]))
                anims.setdefault(frames[0], [{"tileid": TILES.index(f), "duration": ms}
                                             for f in frames])
    return anims


def tile_entry(i, name, anims):
    t = {"id": i, "properties": [{"name": "sprite", "type": "string", "value": name}]}
    if name in anims:
        t["animation"] = anims[name]
    return t


def tileset(sheet_w, sheet_h):
    anims = tile_animations()
    return {
        "columns": COLUMNS, "image": "map0_tiles.png", "imageheight": sheet_h,
        "imagewidth": sheet_w, "margin": 0, "name": "map0_tiles", "spacing": 0,
        "tilecount": len(TILES), "tiledversion": TILED_VERSION, "tileheight": TILE,
        "tiles": [tile_entry(i, n, anims) for i, n in enumerate(TILES)],
        "tilewidth": TILE, "type": "tileset", "version": "1.8",
    }


class Layer:
    """Cells in world coordinates (y up); written in Tiled's rows (y down)."""

    def __init__(self):
        self.cells = {}

    def put(self, x, y, name):
        if name is None:
            self.cells.pop((x, y), None)
        else:
            self.cells[(x, y)] = TILES.index(name) + 1

    def fill(self, x0, y0, x1, y1, name):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, name)

    def data(self):
        return [self.cells.get((x, HEIGHT - 1 - r), 0) for r in range(HEIGHT) for x in range(WIDTH)]


def build_layers():
    ground, water, grass, walls, objects, above = (Layer() for _ in range(6))
    ground.fill(0, 0, WIDTH - 1, HEIGHT - 1, "grass")
    for x, y in [(12, 22), (13, 23), (36, 24), (55, 20), (20, 8), (58, 26)]:
        ground.put(x, y, "grass_flowers")
    ground.fill(45, 4, 45, 14, "path")      # from the door down to the crossing path
    ground.fill(44, 14, 63, 14, "path")     # along the front of the house, east to the route
    ground.fill(21, 15, 21, 31, "path")     # north to the farm
    ground.fill(16, 4, 60, 4, "path")
    ground.fill(27, 5, 36, 5, "sand")
    water.fill(28, 6, 35, 11, "water_0")
    grass.fill(50, 7, 57, 11, "long_grass_0")
    # Hedge round the map.
    walls.fill(0, 0, WIDTH - 1, 0, "bush")
    walls.fill(0, HEIGHT - 1, WIDTH - 1, HEIGHT - 1, "bush")
    walls.fill(0, 1, 0, HEIGHT - 2, "bush")
    walls.fill(WIDTH - 1, 1, WIDTH - 1, HEIGHT - 2, "bush")
    walls.fill(WIDTH - 1, 13, WIDTH - 1, 15, None)  # the way east to the route
    walls.fill(20, HEIGHT - 1, 22, HEIGHT - 1, None)  # the way north to the farm
    # The house: walls on rows 15-16 with the door (a portal object) at (45, 15), roof on
    # rows 17-19.
    walls.put(41, 15, "wall_plank_left")
    walls.put(41, 16, "wall_plank_left")
    walls.fill(42, 15, 46, 16, "wall_plank_mid")
    walls.put(47, 15, "wall_plank_right")
    walls.put(47, 16, "wall_plank_right")
    walls.put(45, 15, None)
    walls.put(42, 16, "window")
    walls.put(46, 16, "window")
    for y, row in [(17, "bottom"), (18, ""), (19, "top")]:
        left = "roof_red_%s_left" % row if row else "roof_red_left"
        mid = "roof_red_%s" % row if row else "roof_red_mid"
        right = "roof_red_%s_right" % row if row else "roof_red_right"
        walls.put(41, y, left)
        walls.fill(42, y, 46, y, mid)
        walls.put(47, y, right)
    # Small things the player walks round but townspeople may cross.
    for x, y, name in [(38, 12, "rock"), (39, 12, "stump"), (24, 18, "rock"), (52, 20, "stump")]:
        objects.put(x, y, name)
    above.put(41, 20, "flower_gold")  # window boxes seen over the roof's edge
    above.put(47, 20, "flower_gold")
    return [
        ("ground", ground, {"sortingLayer": "Ground", "sortingOrder": 0}),
        ("water", water, {"sortingLayer": "Ground", "sortingOrder": 1, "physicsLayer": "Water",
                          "collider": True}),
        ("grass", grass, {"sortingLayer": "Ground", "sortingOrder": 2, "physicsLayer": "Grass",
                          "collider": True, "trigger": True}),
        ("walls", walls, {"sortingLayer": "Objects", "sortingOrder": 0,
                          "physicsLayer": "SolidObjects", "collider": True}),
        ("objects", objects, {"sortingLayer": "Objects", "sortingOrder": 1}),
        ("above", above, {"sortingLayer": "Above", "sortingOrder": 0}),
    ]


def prop(name, value):
    kind = "bool" if isinstance(value, bool) else "int" if isinstance(value, int) else "string"
    return {"name": name, "type": kind, "value": value}


def rect_object(oid, name, kind, cell_x, cell_y, props):
    return {"height": TILE, "id": oid, "name": name, "properties": props, "rotation": 0,
            "type": kind, "visible": True, "width": TILE, "x": cell_x * TILE,
            "y": (HEIGHT - 1 - cell_y) * TILE}


def area_object(oid, name, kind, cell_x, cell_y, w, h, props):
    """w x h cells whose bottom-left cell is (cell_x, cell_y)."""
    return {"height": h * TILE, "id": oid, "name": name, "properties": props, "rotation": 0,
            "type": kind, "visible": True, "width": w * TILE, "x": cell_x * TILE,
            "y": (HEIGHT - cell_y - h) * TILE}


def point_object(oid, name, kind, x, y):
    return {"height": 0, "id": oid, "name": name, "point": True, "rotation": 0, "type": kind,
            "visible": True, "width": 0, "x": x * TILE, "y": (HEIGHT - y) * TILE}


def home_forage(first_id):
    """A berry bush west of the pond and a mushroom by the east hedge, saved by place."""
    return [rect_object(first_id + i, name, "ForageObject", x, y,
                        [prop("forage", forage), prop("saveIndex", i)])
            for i, (name, forage, x, y) in enumerate([("HomeBerryBush", 0, 4, 6),
                                                      ("HomeMushroom", 1, 60, 22)])]


def map_json():
    layers = []
    for i, (name, layer, props) in enumerate(build_layers(), start=1):
        layers.append({
            "data": layer.data(), "height": HEIGHT, "id": i, "name": name, "opacity": 1,
            "properties": [prop(k, v) for k, v in sorted(props.items())],
            "type": "tilelayer", "visible": True, "width": WIDTH, "x": 0, "y": 0,
        })
    things = [
        rect_object(1, "HomeSign", "MapSign", 43, 14,
                    [prop("text", "Home. The long grass to the east is full of Zephlets.")]),
        point_object(2, "NewGameSpawn", "Spawn", 44.5, 14.5),
        rect_object(3, "HomeDoor", "Portal", 45, 15,
                    [prop("destination", "HomeInsideDoor"), prop("door", "door"),
                     prop("mapToLoad", 5), prop("spawnDir", "Down")]),
        area_object(4, "HomeFromRoute", "MapLoader", WIDTH - 1, 13, 1, 3, [prop("map", 0)]),
        area_object(5, "HomeFromFarm", "MapLoader", 20, HEIGHT - 1, 3, 1, [prop("map", 0)]),
    ]
    things += home_forage(len(things) + 1)
    layers.append({"draworder": "topdown", "id": len(layers) + 1, "name": "things",
                   "objects": things, "opacity": 1, "type": "objectgroup", "visible": True,
                   "x": 0, "y": 0})
    return {
        "compressionlevel": -1, "height": HEIGHT, "infinite": False, "layers": layers,
        "nextlayerid": len(layers) + 1, "nextobjectid": len(things) + 1,
        "orientation": "orthogonal",
        "properties": [prop("isSafeMap", False), prop("doesUseLighting", True),
                       prop("isInside", False), prop("mapsToLoad", "1,3"),
                       prop("music", "music_town_day")],
        "renderorder": "right-down", "tiledversion": TILED_VERSION, "tileheight": TILE,
        "tilesets": [{"firstgid": 1, "source": "tilesets/map0_tiles.tsj"}],
        "tilewidth": TILE, "type": "map", "version": "1.8", "width": WIDTH,
    }


def write_json(path, value):
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        json.dump(value, fh, indent=1, sort_keys=True)
        fh.write("\n")


def main(out=OUT):
    w, h, pixels = tile_sheet()
    os.makedirs(os.path.join(out, "tilesets"), exist_ok=True)
    with open(os.path.join(out, "tilesets", "map0_tiles.png"), "wb") as fh:
        fh.write(encode_png(w, h, pixels))
    write_json(os.path.join(out, "tilesets", "map0_tiles.tsj"), tileset(w, h))
    write_json(os.path.join(out, "map0.tmj"), map_json())


if __name__ == "__main__":
    main()
