"""A grid of every 16x16 terrain and building tile plus a Tiled tileset over it, so maps can
be drawn in the Tiled editor. Each tile carries its frame name as the "sprite" property.

Maps store tile ids, so ids must never move: tile_ids.txt fixes the order (append only);
tiles missing from it follow in name order until someone appends them."""
import json
import os

from tools.art.canvas import Canvas

COLUMNS = 16
TILE = 16
ORDER_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tile_ids.txt")


def fixed_order():
    with open(ORDER_FILE, encoding="utf-8") as fh:
        return [line.strip() for line in fh if line.strip() and not line.startswith("#")]


def tile_frames(atlases):
    frames = {}
    for a in atlases:
        if a.name in ("terrain", "buildings"):
            for f in a.frames:
                if f.canvas.w == TILE and f.canvas.h == TILE:
                    frames[f.name] = f
    return frames


def tile_names(atlases):
    frames = tile_frames(atlases)
    listed = [n for n in fixed_order() if n in frames]
    return listed + sorted(n for n in frames if n not in set(listed))


def sheet(atlases):
    frames = tile_frames(atlases)
    names = tile_names(atlases)
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    cv = Canvas(COLUMNS * TILE, rows * TILE)
    for i, n in enumerate(names):
        cv.blit(frames[n].canvas, (i % COLUMNS) * TILE, (i // COLUMNS) * TILE)
    return cv


def tileset_text(atlases, image="tilesheet.png"):
    names = tile_names(atlases)
    ids = {n: i for i, n in enumerate(names)}
    anims = {}
    for a in atlases:
        for anim_name, anim in a.animations.items():
            # A tile animation plays for ever, so only looping ones become one; one-shot
            # effects (a rustle, a cut) are played by the game when they happen.
            if not anim["loop"]:
                continue
            if anim["frames"][0] in ids and all(f in ids for f in anim["frames"]):
                anims.setdefault(anim["frames"][0], anim)
    tiles = []
    for i, n in enumerate(names):
        t = {"id": i, "properties": [{"name": "sprite", "type": "string", "value": n}]}
        if n in anims:
            ms = int(round(1000 / anims[n]["fps"]))
            t["animation"] = [{"tileid": ids[f], "duration": ms} for f in anims[n]["frames"]]
        tiles.append(t)
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    data = {"columns": COLUMNS, "image": image, "imageheight": rows * TILE,
            "imagewidth": COLUMNS * TILE, "margin": 0, "name": "world_tiles", "spacing": 0,
            "tilecount": len(names), "tiledversion": "1.8.2", "tileheight": TILE,
            "tiles": tiles, "tilewidth": TILE, "type": "tileset", "version": "1.8"}
    return json.dumps(data, indent=1, sort_keys=True) + "\n"
