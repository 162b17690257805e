"""House walls, roofs, doors and windows; interiors, furniture, signs, lamps and buildables."""
from tools.art.atlas import Atlas
from tools.art.canvas import Canvas, shade_region
from tools.art.util import rng, tile

ROOFS = {"red": ("red", "wine", "coral"), "blue": ("blue", "navy", "sky"),
         "green": ("teal", "pine", "mint"), "brown": ("wood", "bark", "tan")}
PIECES = ["top_left", "top", "top_right", "left", "mid", "right",
          "bottom_left", "bottom", "bottom_right"]
WALLS = {"plaster": ("sand", "tan", "white"), "brick": ("coral", "red", "orange"),
         "stone": ("mist", "stone", "white"), "plank": ("tan", "wood", "sand")}


def wall(style, piece):
    base, dark, lt = WALLS[style]
    cv = tile(base)
    if style == "brick" or style == "stone":
        for row, y in enumerate(range(0, 16, 4)):
            cv.hline(0, 15, y + 3, dark)
            for x in range(2 * (row % 2), 16, 8 if style == "brick" else 6):
                cv.vline(x, y, y + 2, dark)
            if style == "stone":
                cv.hline(0, 15, y, lt)
    elif style == "plank":
        for y in range(3, 16, 4):
            cv.hline(0, 15, y, dark)
    else:
        for x in range(0, 16, 5):
            cv.put(x + 1, (x * 7) % 13 + 1, dark)
    cv.rect(0, 14, 16, 2, "stone")
    cv.hline(0, 15, 15, "slate")
    if piece in ("left", "right"):
        x = 0 if piece == "left" else 13
        cv.rect(x, 0, 3, 16, "wood")
        cv.vline(x + (2 if piece == "left" else 0), 0, 15, "bark")
    return cv


def roof(colour, piece):
    base, dark, lt = ROOFS[colour]
    cv = tile(base)
    for y in range(1, 16, 4):
        cv.hline(0, 15, y + 2, dark)
        for x in range((y // 4 % 2) * 3, 16, 6):
            cv.vline(x, y, y + 1, dark)
        cv.hline(0, 15, y, lt)
    if piece.startswith("top"):
        cv.rect(0, 0, 16, 3, dark)
        cv.hline(0, 15, 0, "ink")
        cv.hline(0, 15, 1, lt)
    if piece.startswith("bottom"):
        cv.rect(0, 12, 16, 4, "bark")
        cv.hline(0, 15, 12, "ink")
        cv.hline(0, 15, 15, "ink")
    if piece.endswith("left"):
        cv.rect(0, 0, 2, 16, dark)
        cv.vline(0, 0, 15, "ink")
    if piece.endswith("right"):
        cv.rect(14, 0, 2, 16, dark)
        cv.vline(15, 0, 15, "ink")
    return cv


def door(frame, colour="wood"):
    """frame 0 closed ... 3 wide open."""
    cv = tile("night")
    cv.rect(1, 0, 14, 16, "bark")
    cv.rect(2, 1, 12, 15, "ink")
    w = [12, 8, 4, 1][frame]
    cv.rect(2, 1, w, 15, colour)
    if w > 3:
        cv.rect(3, 3, w - 2, 4, "tan")
        cv.rect(3, 9, w - 2, 5, "tan")
        cv.put(2 + w - 2, 9, "gold")
    cv.hline(1, 14, 15, "stone")
    return cv


def window(lit, shutters=False):
    cv = tile()
    cv.rect(2, 3, 12, 10, "bark")
    glass = "gold" if lit else "sky"
    cv.rect(3, 4, 10, 8, glass)
    cv.put(4, 5, "white" if not lit else "pale")
    cv.put(5, 5, "ice" if not lit else "pale")
    cv.vline(7, 4, 11, "bark")
    cv.vline(8, 4, 11, "bark")
    cv.hline(3, 12, 7, "bark")
    cv.rect(1, 12, 14, 2, "tan")
    if shutters:
        cv.rect(0, 3, 2, 10, "teal")
        cv.rect(14, 3, 2, 10, "teal")
    return cv


def floor(kind):
    if kind == "wood":
        cv = tile("tan")
        for y in range(0, 16, 4):
            cv.hline(0, 15, y + 3, "wood")
            cv.vline((y * 5) % 16, y, y + 2, "wood")
    elif kind == "tile":
        cv = tile("white")
        for i in range(0, 16, 8):
            cv.hline(0, 15, i, "mist")
            cv.vline(i, 0, 15, "mist")
    elif kind == "carpet":
        cv = tile("wine")
        for y in range(0, 16, 2):
            for x in range(y % 4, 16, 4):
                cv.put(x, y, "red")
    else:  # stone
        cv = tile("stone")
        for i in range(0, 16, 8):
            cv.hline(0, 15, i, "slate")
            cv.vline(i + (4 if i else 0), 0, 15, "slate")
    return cv


def inner_wall(bottom):
    cv = tile("pale" if not bottom else "lime")
    for x in range(0, 16, 4):
        cv.vline(x, 0, 15, "grass" if not bottom else "grass")
    if bottom:
        cv.rect(0, 12, 16, 4, "wood")
        cv.hline(0, 15, 12, "tan")
        cv.hline(0, 15, 15, "bark")
    else:
        cv.rect(0, 0, 16, 2, "wood")
    return cv


def bed(sleeper=False):
    cv = Canvas(16, 32)
    cv.rect(1, 2, 14, 28, "wood")
    cv.rect(2, 3, 12, 5, "white")
    cv.rect(2, 8, 12, 20, "sky")
    shade_region(cv, "sky", "blue", "ice")
    cv.hline(2, 13, 8, "white")
    cv.rect(1, 28, 14, 3, "bark")
    cv.outline()
    return cv


def chair(direction):
    cv = tile()
    if direction in ("down", "up"):
        cv.rect(4, 8, 8, 4, "tan")
        cv.rect(4, 12, 1, 3, "wood")
        cv.rect(11, 12, 1, 3, "wood")
        back_y = 2 if direction == "down" else 6
        cv.rect(4, back_y, 8, 6 if direction == "down" else 3, "wood")
        if direction == "up":
            cv.rect(4, 2, 8, 4, "wood")
    else:
        x = 4 if direction == "right" else 10
        cv.rect(4, 8, 8, 3, "tan")
        cv.rect(x, 2, 2, 9, "wood")
        cv.vline(4, 11, 14, "wood")
        cv.vline(11, 11, 14, "wood")
    cv.outline()
    return cv


def table(w=32):
    cv = Canvas(w, 24)
    cv.rect(1, 4, w - 2, 12, "tan")
    cv.hline(1, w - 2, 4, "sand")
    cv.rect(1, 14, w - 2, 3, "wood")
    for x in (2, w - 5):
        cv.rect(x, 16, 3, 6, "wood")
    cv.outline()
    return cv


def counter(kind):
    cv = Canvas(16, 24)
    cv.rect(0, 8, 16, 16, "mist" if kind != "wood" else "tan")
    cv.rect(0, 4, 16, 5, "white" if kind != "wood" else "sand")
    cv.hline(0, 15, 8, "stone")
    cv.rect(2, 12, 12, 9, "stone" if kind != "wood" else "wood")
    cv.put(12, 16, "gold")
    if kind == "stove":
        for x in (4, 11):
            cv.ellipse(x, 6, 2.5, 1.5, "ink")
            cv.put(x, 6, "red")
    elif kind == "sink":
        cv.rect(4, 5, 8, 3, "sky")
        cv.vline(8, 2, 4, "stone")
    cv.outline()
    return cv


def chest(frame, shipping=False):
    """frame 0 shut, 1 ajar, 2 open."""
    cv = tile()
    body, band = ("wood", "gold") if not shipping else ("teal", "mist")
    cv.rect(1, 7, 14, 8, body)
    cv.hline(1, 14, 14, "bark" if not shipping else "pine")
    lid_h = [4, 3, 2][frame]
    cv.rect(1, 7 - lid_h, 14, lid_h, body)
    if frame:
        cv.rect(2, 7, 12, 2, "ink")
        if frame == 2:
            cv.rect(1, 1, 14, 3, body)
            cv.hline(1, 14, 1, "tan" if not shipping else "mint")
    cv.rect(7, 7, 2, 3, band)
    cv.vline(3, 7, 14, band)
    cv.vline(12, 7, 14, band)
    cv.outline()
    return cv


def tall_machine(kind, frame=0):
    cv = Canvas(16, 32)
    if kind == "vending":
        cv.rect(1, 2, 14, 29, "red")
        shade_region(cv, "red", "wine", "coral")
        cv.rect(3, 5, 8, 14, "ice")
        for y in range(6, 18, 4):
            for x in range(4, 11, 3):
                cv.rect(x, y, 2, 2, ["gold", "lime", "pink"][(x + y + frame) % 3])
        cv.rect(12, 8, 2, 6, "mist")
        cv.rect(3, 23, 10, 4, "ink")
    else:  # storage terminal
        cv.rect(1, 4, 14, 27, "stone")
        shade_region(cv, "stone", "slate", "mist")
        cv.rect(3, 7, 10, 9, "navy")
        for y in range(9, 15, 2):
            cv.hline(4, 4 + (y * 3 + frame * 4) % 8, y, "mint")
        cv.rect(4, 19, 3, 2, "gold" if frame else "orange")
        cv.rect(9, 19, 3, 2, "mint")
        cv.rect(3, 24, 10, 5, "slate")
    cv.outline()
    return cv


def shelf(kind):
    cv = Canvas(16, 32)
    cv.rect(1, 2, 14, 29, "wood")
    cv.rect(2, 3, 12, 27, "bark")
    for y in (9, 17, 25):
        cv.hline(2, 13, y, "tan")
    r = rng(kind)
    for y in (4, 12, 20):
        x = 3
        while x < 13:
            w = r.choice([1, 2, 2])
            col = r.choice(["red", "blue", "teal", "gold", "violet"]) if kind == "books" else \
                r.choice(["mist", "white", "sky"])
            cv.rect(x, y + (0 if kind == "books" else 2), w, 5 if kind == "books" else 3, col)
            x += w + 1
    cv.outline()
    return cv


def drawer(frame):
    cv = Canvas(16, 24)
    cv.rect(1, 3, 14, 19, "tan")
    shade_region(cv, "tan", "wood", "sand")
    for i, y in enumerate((6, 13)):
        out = frame if i == 0 else 0
        cv.rect(2, y + out, 12, 6, "wood")
        cv.rect(7, y + 2 + out, 2, 1, "gold")
        if out:
            cv.rect(2, y, 12, out, "ink")
    cv.outline()
    return cv


def sign(post=False):
    cv = tile()
    cv.rect(7, 8, 2, 8, "wood")
    if post:
        cv.poly([(2, 3), (12, 3), (15, 5.5), (12, 8), (2, 8)], "tan")
    else:
        cv.rect(2, 2, 12, 8, "tan")
        cv.hline(2, 13, 2, "sand")
    for y in (4, 6):
        cv.hline(4, 11, y, "wood")
    cv.outline()
    return cv


def lamp(on, kind="post"):
    if kind == "post":
        cv = Canvas(16, 32)
        cv.rect(7, 9, 2, 21, "slate")
        cv.rect(5, 29, 6, 2, "slate")
        cv.rect(5, 3, 6, 7, "gold" if on else "stone")
        cv.rect(6, 4, 4, 5, "white" if on else "mist")
        cv.rect(4, 2, 8, 2, "night")
        cv.rect(4, 9, 8, 1, "night")
    else:
        cv = tile()
        cv.rect(6, 12, 4, 3, "wood")
        cv.vline(8, 5, 12, "wood")
        cv.poly([(3, 1), (13, 1), (15, 7), (1, 7)], "gold" if on else "sand")
        if on:
            cv.hline(3, 12, 7, "white")
    cv.outline()
    return cv


def stairs(up):
    cv = tile("stone")
    for i, y in enumerate(range(0, 16, 4)):
        cv.rect(0, y, 16, 2, "mist" if up else "slate")
        cv.rect(0, y + 2, 16, 2, "slate" if up else "night")
    return cv


def stone_path(mask):
    cv = tile()
    cv.ellipse(8, 8, 6, 6, "mist")
    for bit, (x, y, w, h) in ((1, (4, 0, 8, 8)), (2, (8, 4, 8, 8)), (4, (4, 8, 8, 8)),
                              (8, (0, 4, 8, 8))):
        if mask & bit:
            cv.rect(x, y, w, h, "mist")
    shade_region(cv, "mist", "stone", "white")
    cv.put(6, 6, "stone")
    cv.put(10, 9, "stone")
    return cv


def heal_station(frame):
    cv = Canvas(32, 24)
    cv.rect(1, 8, 30, 15, "white")
    shade_region(cv, "white", "mist")
    cv.rect(2, 2, 28, 7, "pink")
    for i, x in enumerate(range(5, 28, 6)):
        cv.ellipse(x + 1, 5, 2, 2, "red" if (i + frame) % 3 else "gold")
    cv.ellipse(14.5, 15, 2.5, 2.5, "red")  # a heart: the sign of healing in our towns
    cv.ellipse(18.5, 15, 2.5, 2.5, "red")
    cv.poly([(12, 16), (21, 16), (16.5, 21)], "red")
    cv.outline()
    return cv


def cloud_terminal():
    """The storage terminal: a screen with the cloud's mark on a desk."""
    cv = Canvas(16, 24)
    cv.rect(1, 14, 14, 9, "wood")
    shade_region(cv, "wood", "bark")
    cv.rect(2, 2, 12, 11, "slate")
    cv.rect(3, 3, 10, 8, "navy")
    cv.ellipse(6.5, 7.5, 2, 1.6, "ice")
    cv.ellipse(9.5, 7, 2.2, 2, "ice")
    cv.hline(5, 11, 9, "ice")
    cv.rect(7, 12, 2, 2, "stone")
    cv.put(12, 12, "lime")
    cv.outline()
    return cv


def scarecrow():
    cv = Canvas(16, 24)
    cv.vline(8, 6, 23, "wood")
    cv.hline(2, 13, 10, "wood")
    cv.rect(5, 9, 6, 8, "teal")
    cv.ellipse(8, 5, 3, 3, "sand")
    cv.rect(3, 1, 10, 2, "tan")
    cv.rect(5, 0, 6, 2, "tan")
    cv.put(7, 5, "ink")
    cv.put(9, 5, "ink")
    cv.outline()
    return cv


def sprinkler():
    cv = tile()
    cv.ellipse(8, 11, 5, 3, "stone")
    shade_region(cv, "stone", "slate", "mist")
    cv.rect(7, 5, 2, 6, "mist")
    cv.rect(5, 4, 6, 2, "sky")
    cv.outline()
    return cv


def mailbox():
    cv = Canvas(16, 24)
    cv.rect(7, 10, 2, 13, "wood")
    cv.rect(3, 4, 10, 7, "blue")
    cv.ellipse(8, 4.5, 5, 2, "blue")
    shade_region(cv, "blue", "navy", "sky")
    cv.rect(12, 2, 1, 5, "red")
    cv.outline()
    return cv


def camp_fire():
    """Logs crossed in a ring of stones with a flame over them."""
    cv = tile()
    for x, y in ((3, 12), (6, 14), (10, 14), (13, 12), (2, 9), (14, 9)):
        cv.ellipse(x, y, 1.5, 1.2, "stone")
    cv.hline(4, 12, 12, "wood")
    cv.hline(5, 11, 11, "bark")
    cv.ellipse(8, 8, 3, 4, "orange")
    cv.ellipse(8, 9, 2, 2.5, "gold")
    cv.put(8, 4, "red")
    cv.outline()
    return cv


def add_camp_fire(a):
    a.add("camp_fire", camp_fire())


def build():
    a = Atlas("buildings")
    for style in WALLS:
        for p in ("left", "mid", "right"):
            a.add("wall_%s_%s" % (style, p), wall(style, p))
    for col in ROOFS:
        for p in PIECES:
            a.add("roof_%s_%s" % (col, p), roof(col, p))
    for f in range(4):
        a.add("door_%d" % f, door(f))
        a.add("door_shop_%d" % f, door(f, "teal"))
    a.animate("door_open", ["door_%d" % f for f in range(4)], 12, loop=False)
    a.animate("door_shop_open", ["door_shop_%d" % f for f in range(4)], 12, loop=False)
    a.animate("door_close", ["door_%d" % f for f in (3, 2, 1, 0)], 12, loop=False)
    a.animate("door_shop_close", ["door_shop_%d" % f for f in (3, 2, 1, 0)], 12, loop=False)
    a.add("window", window(False))
    a.add("window_lit", window(True))
    a.add("window_shutters", window(False, True))
    for k in ("wood", "tile", "carpet", "stone"):
        a.add("floor_" + k, floor(k))
    a.add("wall_inside", inner_wall(False))
    a.add("wall_inside_bottom", inner_wall(True))
    a.add("stairs_up", stairs(True))
    a.add("stairs_down", stairs(False))
    a.add("bed", bed(), pivot=(0.5, 0.75))
    for d in ("down", "up", "left", "right"):
        a.add("chair_" + d, chair(d))
    a.add("table", table(), pivot=(0.5, 0.6667))
    a.add("table_small", table(16), pivot=(0.5, 0.6667))
    for k in ("wood", "top", "stove", "sink"):
        a.add("kitchen_" + k, counter(k), pivot=(0.5, 0.6667))
    for f in range(3):
        a.add("chest_%d" % f, chest(f))
        a.add("shipping_chest_%d" % f, chest(f, True))
    a.animate("chest_open", ["chest_0", "chest_1", "chest_2"], 12, loop=False)
    a.animate("shipping_chest_open", ["shipping_chest_%d" % f for f in range(3)], 12, loop=False)
    for f in range(2):
        a.add("vending_machine_%d" % f, tall_machine("vending", f), pivot=(0.5, 0.75))
        a.add("storage_terminal_%d" % f, tall_machine("terminal", f), pivot=(0.5, 0.75))
    a.animate("vending_machine", ["vending_machine_0", "vending_machine_1"], 2)
    a.animate("storage_terminal", ["storage_terminal_0", "storage_terminal_1"], 2)
    a.add("bookshelf", shelf("books"), pivot=(0.5, 0.75))
    a.add("cupboard", shelf("dishes"), pivot=(0.5, 0.75))
    for f in range(3):
        a.add("drawer_%d" % f, drawer(f), pivot=(0.5, 0.6667))
    a.animate("drawer_open", ["drawer_0", "drawer_1", "drawer_2"], 20, loop=False)
    a.add("sign", sign())
    a.add("signpost", sign(True))
    a.add("lamp_post_off", lamp(False), pivot=(0.5, 0.75))
    a.add("lamp_post_on", lamp(True), pivot=(0.5, 0.75))
    a.add("lamp_table_off", lamp(False, "table"))
    a.add("lamp_table_on", lamp(True, "table"))
    for m in range(16):
        a.add("stone_path_%d" % m, stone_path(m))
    for f in range(3):
        a.add("heal_station_%d" % f, heal_station(f), pivot=(0.5, 0.6667))
    a.animate("heal_station", ["heal_station_%d" % f for f in range(3)], 6)
    a.add("scarecrow", scarecrow(), pivot=(0.5, 0.6667))
    a.add("cloud_terminal", cloud_terminal(), pivot=(0.5, 0.6667))
    a.add("sprinkler", sprinkler())
    a.add("mailbox", mailbox(), pivot=(0.5, 0.6667))
    add_camp_fire(a)
    add_starter_traps(a)
    a.add("quest_board", quest_board(), pivot=(0.5, 0.5))
    return [a]


def starter_trap(full):
    """A ranger's holding trap: a stone base under a glass dome; a live field while full."""
    cv = tile()
    cv.rect(1, 12, 14, 4, "stone")
    cv.hline(1, 14, 12, "mist")
    cv.hline(1, 14, 15, "slate")
    cv.rect(5, 13, 6, 2, "mint" if full else "night")
    cv.ellipse(8, 7, 6, 5.5, "ice", alpha=110 if full else 60)
    if full:
        for y in (4, 7, 10):
            cv.hline(4, 12, y, "mint")
    else:
        cv.line(5, 4, 10, 10, "slate")
    cv.outline()
    return cv


def add_starter_traps(a):
    a.add("starter_trap_full", starter_trap(True), pivot=(0.5, 0.5))
    a.add("starter_trap_empty", starter_trap(False), pivot=(0.5, 0.5))


def quest_board():
    """A notice board on two posts with pinned papers."""
    cv = tile()
    cv.vline(3, 9, 15, "bark")
    cv.vline(12, 9, 15, "bark")
    cv.rect(1, 2, 14, 9, "wood")
    cv.rect(2, 3, 12, 7, "tan")
    cv.rect(3, 4, 4, 4, "white")
    cv.rect(8, 4, 5, 3, "sand")
    cv.put(5, 4, "red")
    cv.put(10, 4, "blue")
    cv.outline()
    return cv
