"""Ground tiles, water and shores, cliffs and ledges, plants, rocks, fences, crops."""
from tools.art.atlas import Atlas
from tools.art.canvas import Canvas, shade_region
from tools.art.util import GRASS_SEASON, LEAF_SEASON, SEASONS, TILE, rng, tile

CROPS = {  # name: (leaf, fruit, fruit shade, shape)
    "turnip": ("grass", "white", "lilac", "root"),
    "carrot": ("lime", "orange", "coral", "root"),
    "potato": ("leaf", "tan", "wood", "root"),
    "tomato": ("leaf", "red", "wine", "vine"),
    "strawberry": ("grass", "red", "wine", "bush"),
    "corn": ("lime", "gold", "orange", "stalk"),
    "wheat": ("pale", "gold", "tan", "stalk"),
    "pumpkin": ("leaf", "orange", "coral", "gourd"),
    "eggplant": ("leaf", "violet", "plum", "vine"),
    "blueberry": ("grass", "sky", "blue", "bush"),
}
CROP_STAGES = 5


def speckle(cv, name, colours, count, size=1):
    r = rng(name)
    for _ in range(count):
        x, y = r.randrange(TILE), r.randrange(TILE)
        c = colours[r.randrange(len(colours))]
        cv.rect(x, y, size, size, c)


def tufts(cv, name, colour, count, accent=None):
    r = rng(name)
    for i in range(count):
        x, y = r.randrange(1, TILE - 2), r.randrange(1, TILE - 1)
        c = accent if accent and i % 5 == 4 else colour
        cv.put(x, y, c)
        cv.put(x + 2, y, c)
        cv.put(x + 1, y + 1, c)


def grass_tile(season, variant=""):
    base, tuft, dark, accent = GRASS_SEASON[season]
    cv = tile(base)
    speckle(cv, "grass_dark" + variant + season, [dark], 6)
    tufts(cv, "grass_tuft" + variant + season, tuft, 5, accent)
    return cv


def long_grass(season, frame):
    base, tuft, dark, accent = GRASS_SEASON[season]
    cv = grass_tile(season)
    blade = tuft if season != "winter" else "mist"
    top = "lime" if season in ("spring", "summer") else ("pale" if season == "autumn" else "white")
    for i, bx in enumerate(range(1, 16, 3)):
        lean = (1 if (i + frame) % 2 else -1) if frame else 0
        h = 9 + (i * 5) % 4
        for k in range(h):
            x = bx + (lean if k > h // 2 else 0)
            y = 15 - k
            cv.put(x, y, dark if k < 2 else (blade if k < h - 2 else top))
            cv.put(x + 1, y, dark if k < h - 3 else blade)
        cv.put(bx + lean, 15 - h, "ink")
    return cv


def dirt_tile(season, name="path"):
    if season == "winter":
        cv = tile("mist")
        speckle(cv, name + "w", ["white", "white", "stone"], 14)
        return cv
    cv = tile("tan")
    speckle(cv, name, ["wood", "sand", "wood"], 14)
    if season == "autumn":
        speckle(cv, name + "leaf", ["orange", "coral"], 4)
    return cv


def sand_tile():
    cv = tile("sand")
    speckle(cv, "sand", ["tan", "white", "gold"], 14)
    return cv


def paving_tile():
    """Wide flags in a staggered bond, opaque edge to edge so a town square needs no
    ground under it."""
    cv = tile("mist")
    for row, joint in ((0, 15), (8, 7)):
        cv.hline(0, TILE - 1, row + 7, "stone")
        cv.vline(joint, row, row + 6, "stone")
        for x in range(joint + 1, joint + 6):
            cv.put(x % TILE, row, "white")
    speckle(cv, "paving", ["stone", "white"], 5)
    return cv


def mud_tile():
    cv = tile("wood")
    speckle(cv, "mud", ["bark", "tan"], 12, 2)
    cv.ellipse(5, 5, 2.5, 1.5, "bark")
    cv.ellipse(11, 11, 3, 1.5, "bark")
    cv.put(4, 4, "tan")
    cv.put(10, 10, "tan")
    return cv


def soil_tile(watered):
    base, dark, lt = ("bark", "ink", "wood") if watered else ("wood", "bark", "tan")
    cv = tile(base)
    for y in (3, 8, 13):
        cv.hline(1, 14, y, dark)
        cv.hline(1, 14, y - 1, lt)
    speckle(cv, "soil%d" % watered, [dark, lt], 6)
    cv.frame(0, 0, 16, 16, dark)
    return cv


def farmland_tile():
    cv = tile("tan")
    speckle(cv, "farmland", ["wood", "sand", "grass"], 16)
    return cv


def water_tile(frame):
    cv = tile("sky")
    for i, (x, y) in enumerate([(1, 2), (9, 5), (4, 9), (12, 12), (6, 14)]):
        xx = (x + frame * 2 + i) % TILE
        cv.hline(xx, xx + 2, y, "blue")
        cv.put((xx + 1) % TILE, y - 1, "ice")
    sparkle = [(3, 6), (11, 1), (8, 11), (14, 8)][frame]
    cv.put(sparkle[0], sparkle[1], "white")
    return cv


WOBBLE = [0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0]


def _edge_mask(piece, x, y):
    """True where the bank (not water) shows, for one of the 12 shore pieces."""
    d = 4
    n, s = y < d + WOBBLE[x], y > 15 - d - WOBBLE[x]
    w, e = x < d + WOBBLE[y], x > 15 - d - WOBBLE[y]
    if piece in ("n", "s", "e", "w"):
        return {"n": n, "s": s, "e": e, "w": w}[piece]
    if piece in ("ne", "nw", "se", "sw"):  # outer corner: bank along two sides
        return {"ne": n or e, "nw": n or w, "se": s or e, "sw": s or w}[piece]
    cx = 16 if piece[-1] == "e" else 0  # inner corner: a round bit of bank in one corner
    cy = 0 if piece[-2] == "n" else 16
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 < (d + 1) ** 2


EDGE_PIECES = ["n", "s", "e", "w", "ne", "nw", "se", "sw",
               "inner_ne", "inner_nw", "inner_se", "inner_sw"]


def shore_tile(piece, frame, bank, lip):
    cv = water_tile(frame)
    out = bank.copy()
    mask = [[_edge_mask(piece, x, y) for x in range(TILE)] for y in range(TILE)]
    for y in range(TILE):
        for x in range(TILE):
            if mask[y][x]:
                continue
            near = any(0 <= x + dx < TILE and 0 <= y + dy < TILE and mask[y + dy][x + dx]
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            foam = near and (x + y + frame) % 4 != 0
            out.put(x, y, "white" if foam else cv.get(x, y))
    for y in range(TILE):
        for x in range(TILE):
            if mask[y][x] and any(0 <= x + dx < TILE and 0 <= y + dy < TILE and
                                  not mask[y + dy][x + dx]
                                  for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out.put(x, y, lip)
    return out


def cliff_tile(piece):
    """Rock faces of a raised plateau; the grass top is drawn on the plateau tiles."""
    cv = tile("stone")
    for i, y in enumerate((4, 9, 14)):  # rock strata, lit on top, a crack here and there
        cv.hline(0, 15, y, "slate")
        cv.hline(0, 15, y - 3, "mist")
        x = (i * 6 + 3) % 16
        cv.vline(x, y - 2, y, "slate")
    speckle(cv, "cliff" + piece, ["mist", "slate"], 5)
    if "top" in piece:
        cv.rect(0, 0, 16, 4, "grass")
        for x in range(16):
            cv.put(x, 4 + WOBBLE[x], "leaf")
    if "bottom" in piece:
        cv.rect(0, 13, 16, 3, "slate")
        cv.hline(0, 15, 15, "ink")
    if piece.endswith("left"):
        cv.rect(0, 0, 2, 16, "slate")
        cv.vline(0, 0, 15, "ink")
    if piece.endswith("right"):
        cv.rect(14, 0, 2, 16, "night")
        cv.vline(15, 0, 15, "ink")
    return cv


def ledge_tile(direction):
    """Grass with a low drop on one side: the player can hop off that way only."""
    cv = grass_tile("spring", "ledge")
    if direction == "down":
        cv.rect(0, 11, 16, 5, "tan")
        cv.rect(0, 14, 16, 2, "wood")
        cv.hline(0, 15, 10, "ink")
        for x in range(1, 16, 4):
            cv.put(x, 12, "sand")
    else:
        x0 = 0 if direction == "left" else 11
        cv.rect(x0, 0, 5, 16, "tan")
        cv.rect(x0 + (0 if direction == "left" else 3), 0, 2, 16, "wood")
        cv.vline(x0 + (4 if direction == "left" else 0), 0, 15, "ink")
    return cv


def _crown(cv, cx, cy, rx, ry, season, name):
    base, dark, lt, fruit = LEAF_SEASON[season]
    cv.ellipse(cx, cy, rx, ry, base)
    r = rng(name + season)
    for _ in range(5):
        cv.ellipse(cx + r.uniform(-rx * 0.6, rx * 0.6), cy + r.uniform(-ry * 0.5, ry * 0.6),
                   rx * 0.35, ry * 0.3, base)
    shade_region(cv, base, dark, lt, depth=3)
    for _ in range(6):
        x, y = int(cx + r.uniform(-rx * 0.6, rx * 0.5)), int(cy + r.uniform(-ry * 0.6, ry * 0.3))
        cv.put(x, y, lt)
        cv.put(x + 1, y, lt)
    if season in ("spring", "summer"):
        for _ in range(3 if season == "spring" else 2):
            cv.put(int(cx + r.uniform(-rx * 0.5, rx * 0.5)),
                   int(cy + r.uniform(-ry * 0.3, ry * 0.4)), fruit)


def trunk(cv, x, y0, y1, w=4):
    cv.rect(x, y0, w, y1 - y0, "wood")
    cv.vline(x + w - 1, y0, y1 - 1, "bark")
    cv.vline(x + 1, y0 + 1, y1 - 2, "tan")
    cv.rect(x - 1, y1 - 1, w + 2, 1, "bark")


def tree(season):
    cv = Canvas(32, 48)
    trunk(cv, 14, 26, 46)
    _crown(cv, 16, 16, 14, 14, season, "tree")
    cv.outline()
    return cv


def tree_crown(season):
    cv = Canvas(32, 32)
    _crown(cv, 16, 16, 14, 14, season, "tree")
    cv.outline()
    return cv


def pine(season):
    cv = Canvas(16, 32)
    trunk(cv, 6, 24, 31)
    base, dark, lt, _ = ("pine", "ink", "leaf", None) if season != "winter" else \
        ("leaf", "pine", "white", None)
    for i, (y, hw) in enumerate([(4, 3), (10, 5), (16, 7)]):
        cv.poly([(8, y - 4), (8 + hw + 0.5, y + 8), (8 - hw - 0.5, y + 8)], base)
    shade_region(cv, base, dark, lt, depth=2)
    if season == "winter":
        for y in (2, 8, 14):
            cv.hline(7, 9, y, "white")
    cv.outline()
    return cv


# A crown over a one-tile trunk, three tiles wide and two high, cut into tiles for a map's
# "above" layer (the trunk's tile lies under its bottom middle piece).
TREE_TOP_PIECES = ("tl", "t", "tr", "bl", "b", "br")


def tree_top_pieces():
    whole = Canvas(3 * 16, 2 * 16)
    _crown(whole, 24, 17, 15, 14, "spring", "tree_top")
    whole.outline()
    pieces = {}
    for i, name in enumerate(TREE_TOP_PIECES):
        cv = Canvas(16, 16)
        cv.blit(whole, -(i % 3) * 16, -(i // 3) * 16)
        pieces[name] = cv
    return pieces


def tree_trunk():
    cv = Canvas(16, 16)
    trunk(cv, 6, 0, 15)
    cv.outline()
    return cv


def stump():
    cv = tile()
    cv.rect(3, 8, 10, 7, "wood")
    cv.ellipse(8, 8, 5, 2.5, "tan")
    cv.ellipse(8, 8, 2.5, 1.2, "sand")
    cv.put(8, 8, "wood")
    cv.vline(11, 9, 14, "bark")
    cv.hline(2, 13, 14, "bark")
    cv.outline()
    return cv


def fallen_log():
    cv = Canvas(32, 16)
    cv.rect(3, 5, 26, 8, "wood")
    cv.hline(3, 28, 6, "tan")
    cv.hline(3, 28, 11, "bark")
    for x in (8, 15, 22):
        cv.vline(x, 7, 9, "bark")
    cv.ellipse(4, 9, 2.5, 4, "tan")
    cv.ellipse(4, 9, 1.2, 2, "sand")
    cv.outline()
    return cv


def rock(ore=None, big=False):
    size = 32 if big else 16
    cv = Canvas(size, size)
    s = size / 16.0
    cv.ellipse(8 * s, 9.5 * s, 6.5 * s, 5 * s, "stone")
    cv.ellipse(6 * s, 8 * s, 4 * s, 4 * s, "stone")
    shade_region(cv, "stone", "slate", "mist", depth=int(2 * s))
    cv.line(int(7 * s), int(6 * s), int(9 * s), int(9 * s), "slate")
    if ore:
        lit, dark = ore
        for x, y in [(5, 9), (10, 8), (8, 12), (11, 11)]:
            cv.rect(int(x * s), int(y * s), max(1, int(s)) + 1, max(1, int(s)), lit)
            cv.put(int(x * s) + 1, int(y * s) + max(1, int(s)), dark)
    cv.outline()
    return cv


ORES = {"copper": ("orange", "coral"), "iron": ("mist", "slate"), "gold": ("gold", "orange"),
        "crystal": ("ice", "lilac"), "coal": ("night", "ink")}


def rubble(frame):
    """Breaking a rock: cracked, split, scattered."""
    if frame == 0:
        cv = rock()
        cv.line(8, 4, 6, 9, "ink")
        cv.line(6, 9, 9, 13, "ink")
        cv.line(6, 9, 3, 10, "ink")
        return cv
    cv = tile()
    r = rng("rubble%d" % frame)
    for i in range(4 + frame * 2):
        x, y = 7 + r.randint(-2 - frame * 2, 2 + frame * 2), 10 + r.randint(-2 - frame, 3)
        size = 3 if frame == 1 else 2
        cv.rect(x, y, size, size - 1, "stone")
        cv.put(x, y, "mist")
    cv.outline()
    return cv


def bush(season, berries=None):
    cv = tile()
    base, dark, lt, _ = LEAF_SEASON[season]
    cv.ellipse(8, 9.5, 7, 5.5, base)
    cv.ellipse(5, 7.5, 4, 4, base)
    cv.ellipse(11, 7.5, 4, 4, base)
    shade_region(cv, base, dark, lt, depth=2)
    if berries:
        for x, y in [(4, 8), (9, 6), (11, 10), (6, 11), (13, 8)]:
            cv.put(x, y, berries)
            cv.put(x, y + 1, "wine" if berries == "red" else "navy")
    cv.outline()
    return cv


def flower(petal, centre="gold"):
    cv = tile()
    for x, y, h in [(4, 9, 5), (10, 6, 8), (12, 11, 4)]:
        cv.vline(x, y, y + h, "leaf")
        cv.put(x - 1, y + h - 2, "grass")
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            cv.put(x + dx, y + dy, petal)
        cv.put(x, y, centre)
    cv.outline()
    return cv


def fence(mask):
    """Connected fence piece; mask bits: 1 north, 2 east, 4 south, 8 west."""
    cv = tile()
    if mask & 2:
        cv.rect(8, 5, 8, 2, "tan")
        cv.rect(8, 9, 8, 2, "tan")
    if mask & 8:
        cv.rect(0, 5, 8, 2, "tan")
        cv.rect(0, 9, 8, 2, "tan")
    if mask & 1:
        cv.rect(7, 0, 2, 4, "wood")
    if mask & 4:
        cv.rect(7, 12, 2, 4, "wood")
    cv.rect(6, 2, 4, 12, "wood")
    cv.vline(6, 3, 13, "tan")
    cv.hline(6, 9, 2, "sand")
    cv.outline()
    return cv


def gate(open_):
    cv = tile()
    for x in (0, 13):
        cv.rect(x, 2, 3, 12, "wood")
        cv.hline(x, x + 2, 2, "sand")
    if open_:
        cv.rect(3, 4, 2, 9, "tan")
        cv.rect(3, 4, 4, 2, "tan")
    else:
        cv.rect(3, 5, 10, 2, "tan")
        cv.rect(3, 9, 10, 2, "tan")
        cv.line(3, 10, 12, 6, "wood")
    cv.outline()
    return cv


def gate_vertical(open_):
    """A gate in a fence that runs up and down: posts above and below, the rails upright."""
    cv = tile()
    for y in (0, 13):
        cv.rect(2, y, 12, 3, "wood")
        cv.vline(2, y, y + 2, "sand")
    if open_:
        cv.rect(4, 3, 9, 2, "tan")
        cv.rect(4, 3, 2, 4, "tan")
    else:
        cv.rect(5, 3, 2, 10, "tan")
        cv.rect(9, 3, 2, 10, "tan")
        cv.line(6, 3, 10, 12, "wood")
    cv.outline()
    return cv


def add_vertical_gates(a):
    a.add("gate_v_closed", gate_vertical(False))
    a.add("gate_v_open", gate_vertical(True))


def bridge(vertical):
    cv = tile("wood")
    for i in range(0, 16, 4):
        if vertical:
            cv.hline(0, 15, i, "bark")
            cv.hline(0, 15, i + 1, "tan")
        else:
            cv.vline(i, 0, 15, "bark")
            cv.vline(i + 1, 0, 15, "tan")
    rail = "bark"
    if vertical:
        cv.rect(0, 0, 2, 16, rail)
        cv.rect(14, 0, 2, 16, rail)
    else:
        cv.rect(0, 0, 16, 2, rail)
        cv.rect(0, 14, 16, 2, rail)
    return cv


def crop(name, stage):
    leaf, fruit, fshade, shape = CROPS[name]
    cv = tile()
    if stage == 0:  # seeds in a little mound
        for x, y in [(5, 9), (8, 8), (11, 10), (7, 11)]:
            cv.put(x, y, "sand")
            cv.put(x + 1, y, "wood")
        return cv
    h = [0, 4, 7, 10, 11][stage]
    if shape == "stalk":
        for x in (5, 8, 11):
            cv.vline(x, 15 - h, 14, leaf)
            cv.put(x - 1, 15 - h // 2, leaf)
            cv.put(x + 1, 14 - h // 3, leaf)
            if stage == 4:
                cv.rect(x, 15 - h - 3, 2 if name == "corn" else 1, 4, fruit)
                cv.put(x, 15 - h - 3, fshade)
    elif shape == "root":
        for dx in (-3, 0, 3):
            cv.line(8, 13, 8 + dx * (h // 3 + 1) // 2, 14 - h, leaf)
            cv.put(8 + dx * (h // 3 + 1) // 2, 14 - h, "leaf")
        if stage >= 3:
            cv.ellipse(8, 13.5, 2.5 + stage - 3, 2, fruit)
            cv.put(9, 14, fshade)
    elif shape == "gourd":
        cv.line(2, 13, 13, 12 - stage, leaf)
        for x in (4, 8, 12):
            cv.ellipse(x, 12 - stage / 2, 1.5 + stage / 3, 1.3, leaf)
        if stage >= 3:
            cv.ellipse(8, 11.5, 2 + (stage - 3) * 2.5, 2 + (stage - 3) * 1.5, fruit)
            cv.vline(8, 9, 13, fshade)
    else:  # vine and bush: a leafy clump with fruit dots
        tall = shape == "vine"
        if tall and stage >= 2:
            cv.vline(8, 15 - h - 1, 14, "wood")
        cv.ellipse(8, 15 - h / 2, 2 + stage, h / 2 + 0.5, leaf)
        shade_region(cv, leaf)
        if stage >= 3:
            spots = [(6, 15 - h // 2), (10, 14 - h // 3), (8, 16 - h)]
            for x, y in spots[: stage - 1]:
                cv.rect(x, y, 2, 2, fruit if stage == 4 else "lime")
                cv.put(x + 1, y + 1, fshade if stage == 4 else "grass")
    cv.outline()
    return cv


def trough(filled):
    cv = tile()
    cv.rect(1, 7, 14, 7, "wood")
    cv.rect(2, 8, 12, 3, "bark" if not filled else "gold")
    if filled:
        for x in range(3, 13, 2):
            cv.put(x, 8, "pale")
    cv.hline(1, 14, 13, "bark")
    cv.outline()
    return cv


def build():
    a = Atlas("terrain")
    for s in SEASONS:
        a.add("grass_" + s, grass_tile(s))
    a.add("grass", grass_tile("spring"))
    a.add("grass_flowers", _with(grass_tile("spring", "f"), flower("white")))
    for s in [""] + ["_" + x for x in SEASONS]:
        season = s[1:] or "spring"
        for f in range(2):
            a.add("long_grass%s_%d" % (s, f), long_grass(season, f))
        a.animate("long_grass%s_rustle" % s, ["long_grass%s_0" % s, "long_grass%s_1" % s,
                                               "long_grass%s_0" % s], 10, loop=False)
        # The wind through a patch while nobody walks in it.
        a.animate("long_grass%s_sway" % s, ["long_grass%s_0" % s, "long_grass%s_1" % s], 2)
    a.add("path", dirt_tile("spring"))
    for s in SEASONS:
        a.add("ground_" + s, dirt_tile(s, "ground"))
    a.add("sand", sand_tile())
    a.add("paving", paving_tile())
    a.add("mud", mud_tile())
    a.add("farmland", farmland_tile())
    a.add("soil_dry", soil_tile(False))
    a.add("soil_watered", soil_tile(True))
    for f in range(4):
        a.add("water_%d" % f, water_tile(f))
    a.animate("water", ["water_%d" % f for f in range(4)], 4)
    for bank_name, bank, lip in (("shore", sand_tile(), "tan"),
                                 ("bank", grass_tile("spring", "bank"), "leaf")):
        for p in EDGE_PIECES:
            names = ["water_%s_%s_%d" % (bank_name, p, f) for f in range(4)]
            for f, n in enumerate(names):
                a.add(n, shore_tile(p, f, bank, lip))
            a.animate("water_%s_%s" % (bank_name, p), names, 4)
    for p in ["top_left", "top", "top_right", "left", "face", "right",
              "bottom_left", "bottom", "bottom_right"]:
        a.add("cliff_" + p, cliff_tile(p))
    for d in ("down", "left", "right"):
        a.add("ledge_" + d, ledge_tile(d))
    a.add("tree", tree("spring"))
    a.add("tree_crown", tree_crown("spring"))
    for s in SEASONS:
        a.add("tree_" + s, tree(s))
        a.add("tree_crown_" + s, tree_crown(s))
        a.add("pine_" + s, pine(s))
        a.add("bush_" + s, bush(s))
    a.add("tree_trunk", tree_trunk())
    for name, piece in tree_top_pieces().items():
        a.add("tree_top_" + name, piece)
    a.add("stump", stump())
    a.add("log_fallen", fallen_log())
    a.add("bush", bush("spring"))
    a.add("bush_berry", bush("summer", "red"))
    a.add("bush_berry_blue", bush("summer", "sky"))
    a.add("bush_picked", bush("summer"))
    a.add("rock", rock())
    a.add("rock_big", rock(big=True))
    for ore, cols in ORES.items():
        a.add("ore_" + ore, rock(cols))
    for f in range(3):
        a.add("rubble_%d" % f, rubble(f))
    a.animate("rock_break", ["rubble_0", "rubble_1", "rubble_2"], 10, loop=False)
    for col in ("red", "gold", "sky", "white", "pink"):
        a.add("flower_" + col, flower(col, "gold" if col != "gold" else "orange"))
    for m in range(16):
        a.add("fence_%d" % m, fence(m))
    a.add("gate_closed", gate(False))
    a.add("gate_open", gate(True))
    add_vertical_gates(a)
    a.add("bridge_h", bridge(False))
    a.add("bridge_v", bridge(True))
    for name in CROPS:
        for st in range(CROP_STAGES):
            a.add("crop_%s_%d" % (name, st), crop(name, st))
    a.add("trough_empty", trough(False))
    a.add("trough_filled", trough(True))
    for f in range(3):
        a.add("grass_cut_%d" % f, grass_cut(f))
    a.animate("grass_cut", ["grass_cut_%d" % f for f in range(3)], 12, loop=False)
    return [a]


def grass_cut(frame):
    cv = tile()
    r = rng("cut%d" % frame)
    for _ in range(6):
        x, y = 8 + r.randint(-2 - frame * 2, 2 + frame * 2), 8 + r.randint(-frame * 2 - 2, 2)
        cv.put(x, y, "lime")
        cv.put(x + 1, y + 1, "grass")
    return cv


def _with(base, over):
    base.blit(over, 0, 0)
    return base
