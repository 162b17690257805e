"""Item icons (16x16) and the tool sprites shown while swinging."""
import math

from tools.art.atlas import Atlas
from tools.art.canvas import Canvas, shade_region
from tools.art.terrain import CROPS
from tools.art.util import tile

TYPE_COLOURS = {
    "normal": "sand", "fire": "orange", "water": "sky", "electric": "gold", "nature": "grass",
    "air": "ice", "ground": "tan", "poison": "violet", "magic": "lilac", "physical": "coral",
    "bug": "lime", "metal": "mist",
}
TOOLS = ["axe", "hammer", "watering_can", "scythe", "shovel", "fishing_rod"]
LEVELS = [("", "stone"), ("_copper", "orange"), ("_iron", "mist"), ("_gold", "gold")]


def _done(cv, shade=None):
    for c in shade or []:
        shade_region(cv, c)
    cv.outline()
    return cv


def tool_icon(kind, metal):
    cv = tile()
    if kind == "fishing_rod":
        cv.line(2, 14, 13, 2, "wood")
        cv.line(3, 14, 14, 2, "tan")
        cv.line(13, 2, 13, 10, "white")
        cv.rect(3, 10, 3, 3, metal)
        return _done(cv)
    if kind == "watering_can":
        cv.rect(3, 6, 8, 7, metal)
        cv.line(10, 8, 14, 4, metal)
        cv.rect(13, 3, 2, 2, metal)
        cv.frame(4, 3, 5, 4, "slate")
        return _done(cv, [metal])
    cv.line(3, 14, 10, 5, "wood")
    cv.line(4, 14, 11, 5, "tan")
    if kind == "axe":
        cv.poly([(8, 2), (14, 4), (13, 9), (10, 7)], metal)
    elif kind == "hammer":
        cv.poly([(6, 3), (9, 1), (15, 7), (13, 9)], metal)
    elif kind == "scythe":
        cv.poly([(9, 5), (4, 1), (1, 2), (6, 3), (10, 7)], metal)
    elif kind == "shovel":
        cv.poly([(10, 6), (12, 1), (15, 4), (11, 7)], metal)
    return _done(cv, [metal])


def rotated(src, degrees):
    """Nearest-neighbour rotation about the centre (tool swing frames)."""
    out = Canvas(src.w, src.h)
    a = math.radians(degrees)
    ca, sa = math.cos(a), math.sin(a)
    c = (src.w - 1) / 2.0
    for y in range(src.h):
        for x in range(src.w):
            sx = round(ca * (x - c) + sa * (y - c) + c)
            sy = round(-sa * (x - c) + ca * (y - c) + c)
            out.put(x, y, src.get(sx, sy))
    return out


def bottle(liquid, big=False, cap="white"):
    cv = tile()
    if big:
        cv.ellipse(8, 10, 5, 5, liquid)
    else:
        cv.rect(4, 6, 8, 9, liquid)
    cv.rect(6, 2, 4, 4, "ice")
    cv.rect(6, 1, 4, 2, cap)
    cv.put(5, 8, "white")
    cv.put(5, 9, "white")
    return _done(cv, [liquid])


def packet(name):
    """A seed packet: the crop's leaf colour on the fold, its fruit's shape on the front."""
    leaf, fruit, _, shape = CROPS[name]
    cv = tile()
    cv.rect(3, 2, 10, 13, "sand")
    cv.rect(3, 2, 10, 3, leaf)
    if shape == "root":
        cv.poly([(5.5, 7), (10.5, 7), (8, 13)], fruit)
    elif shape == "stalk":
        cv.ellipse(8, 10, 1.8, 3.5, fruit)
    elif shape == "gourd":
        cv.ellipse(8, 10, 4, 2.5, fruit)
    elif shape == "bush":
        for x, y in ((6, 9), (10, 9), (8, 12)):
            cv.ellipse(x, y, 1.6, 1.6, fruit)
    else:
        cv.ellipse(8, 10, 3, 3, fruit)
    return _done(cv, ["sand"])


def produce(name):
    leaf, fruit, fshade, shape = CROPS[name]
    cv = tile()
    if shape == "root":
        cv.ellipse(8, 10, 4.5, 4, fruit)
        cv.put(8, 14, fshade)
        for dx in (-2, 0, 2):
            cv.line(8, 6, 8 + dx, 1, leaf)
    elif shape == "stalk":
        cv.ellipse(8, 9, 3, 6, fruit)
        cv.poly([(5, 14), (3, 4), (7, 11)], leaf)
        cv.poly([(11, 14), (13, 4), (9, 11)], leaf)
    elif shape == "gourd":
        cv.ellipse(8, 10, 6.5, 4.5, fruit)
        cv.vline(8, 6, 14, fshade)
        cv.rect(7, 3, 2, 3, "wood")
    elif name == "eggplant":
        cv.ellipse(9, 10, 4, 5, fruit)
        cv.poly([(6, 6), (10, 3), (12, 6)], leaf)
    elif shape == "bush":
        for x, y in ((5, 9), (10, 8), (8, 12)):
            cv.ellipse(x, y, 2.8, 2.8, fruit)
        cv.rect(7, 3, 3, 2, leaf)
    else:
        cv.ellipse(8, 9.5, 5, 5, fruit)
        cv.poly([(5, 5), (8, 3), (11, 5), (8, 6)], leaf)
    return _done(cv, [fruit])


FISH = {  # name: body, fin, length
    "minnow": ("mist", "sky", 8), "perch": ("lime", "orange", 10), "trout": ("pink", "leaf", 12),
    "carp": ("gold", "orange", 12), "eel": ("slate", "night", 14), "catfish": ("tan", "wood", 12),
    "pike": ("grass", "leaf", 14), "sunfish": ("orange", "gold", 9), "moonfish": ("ice", "white", 10),
    "ghostfin": ("lilac", "violet", 12),
}
# The sea's fish, after the fresh-water ones.
FISH.update({
    "herring": ("sky", "navy", 9), "mackerel": ("blue", "ice", 11), "sea_bass": ("slate", "blue", 13),
    "swordfish": ("navy", "sky", 15),
})


def fish_icon(body, fin, length):
    cv = tile()
    x0 = 8 - length // 2
    h = 2.5 if length >= 14 else 3.5
    cv.ellipse(8, 8, length / 2.0, h, body)
    cv.poly([(x0 + 1, 8), (x0 - 2, 4), (x0 - 2, 12)], fin)
    cv.poly([(6, 5), (9, 3), (10, 5)], fin)
    cv.put(x0 + length - 3, 7, "ink")
    return _done(cv, [body])


def food_icon(kind):
    cv = tile()
    if kind == "bread":
        cv.ellipse(8, 9, 6, 4, "tan")
        for x in (5, 8, 11):
            cv.line(x - 1, 7, x + 1, 9, "wood")
    elif kind == "cheese":
        cv.poly([(2, 12), (14, 12), (14, 6), (4, 8)], "gold")
        cv.ellipse(9, 10, 1, 1, "orange")
    elif kind == "egg":
        cv.ellipse(8, 9, 4, 5, "white")
    elif kind == "milk":
        cv.rect(5, 4, 6, 10, "white")
        cv.rect(6, 2, 4, 2, "sky")
        cv.rect(5, 8, 6, 3, "sky")
    elif kind == "honey":
        cv.rect(4, 6, 8, 8, "orange")
        cv.rect(4, 3, 8, 3, "wood")
        cv.rect(5, 7, 2, 3, "gold")
    elif kind == "apple":
        cv.ellipse(8, 9.5, 5, 5, "red")
        cv.vline(8, 2, 5, "wood")
        cv.ellipse(10, 4, 2, 1, "grass")
    elif kind in ("soup", "stew"):
        cv.ellipse(8, 9, 6, 3, "orange" if kind == "soup" else "wood")
        cv.rect(2, 9, 12, 4, "white")
        cv.ellipse(8, 12, 6, 2, "white")
        cv.put(6, 8, "gold")
    elif kind == "pie":
        cv.ellipse(8, 10, 6.5, 3.5, "tan")
        cv.ellipse(8, 9, 5, 2.5, "wine")
        cv.hline(4, 12, 9, "sand")
    elif kind == "salad":
        cv.rect(2, 9, 12, 4, "white")
        cv.ellipse(8, 8, 5, 2.5, "grass")
        cv.put(6, 7, "red")
        cv.put(10, 7, "orange")
    elif kind == "cake":
        cv.rect(3, 7, 10, 7, "pink")
        cv.rect(3, 6, 10, 2, "white")
        cv.put(8, 4, "red")
    elif kind == "rice_ball":
        cv.poly([(8, 2), (14, 13), (2, 13)], "white")
        cv.rect(5, 10, 6, 3, "night")
    elif kind == "grilled_fish":
        cv.ellipse(8, 9, 6, 2.5, "tan")
        cv.line(1, 9, 15, 9, "wood")
        cv.put(12, 8, "ink")
    elif kind == "omelette":
        cv.ellipse(8, 9, 6, 3.5, "gold")
        cv.line(4, 8, 11, 8, "red")
    elif kind == "tea":
        cv.rect(4, 6, 7, 7, "white")
        cv.rect(5, 6, 5, 2, "wood")
        cv.frame(11, 7, 3, 4, "white")
    elif kind == "berries":
        for x, y in ((5, 9), (10, 9), (7, 12), (8, 7)):
            cv.ellipse(x, y, 2.3, 2.3, "violet")
    elif kind == "mushroom":
        cv.ellipse(8, 7, 6, 4, "red")
        cv.rect(6, 8, 4, 6, "sand")
        cv.put(6, 5, "white")
        cv.put(10, 6, "white")
    return _done(cv)


def card(colour, stripe):
    cv = tile()
    cv.rect(3, 2, 10, 12, colour)
    cv.rect(3, 7, 10, 2, stripe)
    cv.ellipse(8, 8, 2.5, 2.5, "white")
    cv.ellipse(8, 8, 1, 1, stripe)
    return _done(cv, [colour])


def disc(colour):
    cv = tile()
    cv.ellipse(8, 8, 6.5, 6.5, colour)
    cv.ellipse(8, 8, 2, 2, "white")
    cv.put(8, 8, "ink")
    cv.line(4, 5, 6, 3, "white")
    return _done(cv, [colour])


def gem(colour, cut="round"):
    cv = tile()
    if cut == "round":
        cv.poly([(8, 2), (14, 7), (8, 14), (2, 7)], colour)
    elif cut == "shard":
        cv.poly([(9, 1), (13, 10), (8, 15), (4, 8)], colour)
    else:
        cv.ellipse(8, 8, 5.5, 5, colour)
    shade_region(cv, colour)
    cv.line(6, 5, 8, 3, "white")
    cv.outline()
    return cv


def chunk(colour, dots):
    cv = tile()
    cv.poly([(2, 12), (4, 5), (9, 3), (14, 7), (13, 13)], colour)
    shade_region(cv, colour)
    for x, y in ((6, 7), (10, 9), (7, 11)):
        cv.rect(x, y, 2, 1, dots)
    cv.outline()
    return cv


def bar(colour):
    cv = tile()
    cv.poly([(1, 12), (4, 7), (15, 7), (12, 12)], colour)
    cv.hline(5, 14, 8, "white")
    return _done(cv, [colour])


def material(kind):
    cv = tile()
    if kind in ("wood", "hardwood"):
        c = "wood" if kind == "wood" else "bark"
        cv.rect(2, 5, 12, 7, c)
        cv.ellipse(13, 8.5, 2, 3.5, "tan")
        cv.hline(2, 12, 7, "tan" if kind == "wood" else "wood")
    elif kind == "plank":
        cv.rect(1, 6, 14, 4, "tan")
        cv.hline(1, 14, 9, "wood")
    elif kind == "fiber":
        for x in range(4, 12, 2):
            cv.line(x, 14, x + 2, 2, "lime")
        cv.hline(4, 12, 9, "wood")
    elif kind == "clay":
        cv.ellipse(8, 10, 6, 4, "coral")
    elif kind == "sap":
        cv.ellipse(8, 10, 4, 4, "orange")
        cv.poly([(6, 8), (8, 2), (10, 8)], "orange")
    elif kind == "cloth":
        cv.rect(2, 4, 12, 9, "sky")
        cv.line(2, 4, 13, 12, "ice")
    elif kind == "feather":
        cv.ellipse(8, 8, 2.5, 6, "white")
        cv.line(4, 14, 10, 3, "mist")
    return _done(cv)


def build_piece(kind):
    cv = tile()
    if kind == "fence":
        cv.rect(3, 3, 3, 11, "wood")
        cv.rect(10, 3, 3, 11, "wood")
        cv.rect(1, 6, 14, 2, "tan")
        cv.rect(1, 10, 14, 2, "tan")
    elif kind == "gate":
        cv.rect(2, 3, 12, 10, "tan")
        cv.line(2, 12, 13, 3, "wood")
    elif kind == "path":
        cv.ellipse(6, 6, 4, 3, "mist")
        cv.ellipse(10, 11, 4, 3, "mist")
    elif kind == "chest":
        cv.rect(2, 5, 12, 9, "wood")
        cv.hline(2, 13, 8, "bark")
        cv.rect(7, 8, 2, 3, "gold")
    elif kind == "scarecrow":
        cv.vline(8, 4, 15, "wood")
        cv.hline(3, 12, 7, "wood")
        cv.ellipse(8, 4, 2.5, 2.5, "sand")
    elif kind == "sprinkler":
        cv.ellipse(8, 11, 5, 3, "stone")
        cv.rect(7, 4, 2, 6, "mist")
        cv.put(4, 3, "sky")
        cv.put(12, 3, "sky")
    elif kind == "trough":
        cv.rect(1, 7, 14, 6, "wood")
        cv.rect(2, 8, 12, 2, "gold")
    elif kind == "lamp":
        cv.vline(8, 6, 14, "slate")
        cv.rect(6, 2, 5, 5, "gold")
    elif kind == "sign":
        cv.rect(2, 3, 12, 7, "tan")
        cv.vline(8, 10, 14, "wood")
    elif kind == "bench":
        cv.rect(1, 6, 14, 3, "tan")
        cv.rect(2, 9, 2, 5, "wood")
        cv.rect(12, 9, 2, 5, "wood")
    return _done(cv)


def bait(kind):
    cv = tile()
    if kind == "worm":
        for i, x in enumerate(range(3, 13, 2)):
            cv.ellipse(x, 8 + (i % 2) * 2, 1.8, 1.8, "pink")
    elif kind == "cricket":
        cv.ellipse(8, 9, 4, 2.5, "grass")
        cv.line(9, 8, 14, 3, "leaf")
        cv.line(3, 8, 1, 4, "leaf")
    elif kind == "lure":
        cv.ellipse(8, 8, 4, 2.5, "red")
        cv.ellipse(10, 8, 2, 2, "white")
        cv.line(3, 8, 1, 12, "mist")
    elif kind == "dough":
        cv.ellipse(8, 9, 4, 4, "sand")
        cv.put(7, 7, "white")
    return _done(cv)


def quest(kind):
    cv = tile()
    if kind == "letter":
        cv.rect(2, 4, 12, 9, "white")
        cv.line(2, 4, 8, 9, "mist")
        cv.line(13, 4, 8, 9, "mist")
        cv.rect(7, 8, 2, 2, "red")
    elif kind == "old_key":
        cv.ellipse(5, 6, 3, 3, "gold")
        cv.ellipse(5, 6, 1, 1, None)
        cv.hline(7, 14, 7, "gold")
        cv.vline(12, 7, 10, "gold")
        cv.vline(14, 7, 9, "gold")
    elif kind == "map":
        cv.rect(2, 3, 12, 10, "sand")
        cv.line(4, 10, 11, 5, "wood")
        cv.put(11, 5, "red")
    elif kind == "locket":
        cv.ellipse(8, 10, 4, 4, "gold")
        cv.line(8, 6, 4, 2, "gold")
        cv.line(8, 6, 12, 2, "gold")
        cv.put(8, 10, "red")
    elif kind == "badge":
        cv.poly([(8, 1), (14, 6), (11, 14), (5, 14), (2, 6)], "sky")
        cv.ellipse(8, 8, 2, 2, "gold")
    elif kind == "parcel":
        cv.rect(2, 4, 12, 10, "tan")
        cv.vline(8, 4, 13, "wine")
        cv.hline(2, 13, 8, "wine")
    elif kind == "toy":
        cv.ellipse(8, 5, 3, 3, "pink")
        cv.rect(5, 8, 6, 6, "sky")
    elif kind == "lantern":
        cv.rect(5, 4, 6, 9, "gold")
        cv.rect(4, 2, 8, 2, "slate")
        cv.rect(4, 13, 8, 2, "slate")
    return _done(cv)


def lost_pack():
    # The pack left where the player passed out: a tied sack with a strap, easy to spot.
    cv = tile()
    cv.ellipse(8, 10, 5, 4, "tan")
    cv.rect(6, 4, 4, 3, "tan")
    cv.hline(5, 10, 6, "wine")
    cv.line(4, 9, 11, 13, "wood")
    cv.put(8, 2, "gold")
    return _done(cv, ["tan"])


def zephfeed():
    # A trough's feed: a green sack of pellets, told apart from the lost pack by its colour.
    cv = tile()
    cv.ellipse(8, 10, 5, 4, "grass")
    cv.rect(6, 4, 4, 3, "grass")
    cv.hline(5, 10, 6, "wood")
    for x, y in ((6, 10), (9, 11), (11, 9)):
        cv.put(x, y, "gold")
    return _done(cv, ["grass"])


def build_cursor():
    # The cell a piece would go on: four white corners, tinted by the game when it is taken.
    cv = tile()
    for x in (0, 12):
        for y in (0, 15):
            cv.rect(x, y, 4, 1, "white")
    for x in (0, 15):
        for y in (0, 12):
            cv.rect(x, y, 1, 4, "white")
    return cv


def add_farm_items(a):
    a.add("item_zephfeed", zephfeed())
    a.add("build_cursor", build_cursor())


def build():
    a = Atlas("items")
    for t in TOOLS:
        for suffix, metal in LEVELS:
            a.add("item_%s%s" % (t, suffix), tool_icon(t, metal))
        base = a.by_name["item_" + t].canvas
        a.add("tool_%s_swing_up_0" % t, rotated(base, 45))
        for f, ang in enumerate((-60, -20, 20, 70, 100)):
            a.add("tool_%s_swing_down_%d" % (t, f), rotated(base, ang))
    for crop in CROPS:
        a.add("item_seed_" + crop, packet(crop))
        a.add("item_" + crop, produce(crop))
    for name, (body, fin, length) in FISH.items():
        a.add("item_fish_" + name, fish_icon(body, fin, length))
    for kind in ("bread", "cheese", "egg", "milk", "honey", "apple", "berries", "mushroom",
                 "soup", "stew", "pie", "salad", "cake", "rice_ball", "grilled_fish",
                 "omelette", "tea"):
        a.add("item_" + kind, food_icon(kind))
    for name, (liquid, big) in {"tonic": ("pink", False), "tonic_plus": ("coral", False),
                                "tonic_max": ("red", True), "tonic_full": ("gold", True),
                                "ether": ("sky", False), "ether_full": ("blue", True),
                                "antidote": ("lime", False), "burn_salve": ("ice", False),
                                "wake_drops": ("lilac", False), "thaw_drops": ("orange", False),
                                "unjolt": ("gold", False), "calm_drops": ("mint", False),
                                "cure_all": ("white", True), "energy_drink": ("grass", False)
                                }.items():
        a.add("item_" + name, bottle(liquid, big))
    a.add("item_revive", gem("gold", "oval"))
    a.add("item_revive_full", gem("white", "oval"))
    for name, (c, s) in {"card": ("red", "white"), "card_great": ("blue", "sky"),
                         "card_ultra": ("night", "gold"), "card_prism": ("lilac", "pink"),
                         "card_swift": ("lime", "gold"), "card_dusk": ("plum", "mint")}.items():
        a.add("item_" + name, card(c, s))
    for t, c in TYPE_COLOURS.items():
        a.add("item_disc_" + t, disc(c))
    for name, (c, d) in {"stone": ("stone", "slate"), "copper_ore": ("stone", "orange"),
                         "iron_ore": ("stone", "mist"), "gold_ore": ("stone", "gold"),
                         "coal": ("night", "slate")}.items():
        a.add("item_" + name, chunk(c, d))
    for name, c in {"copper_bar": "orange", "iron_bar": "mist", "gold_bar": "gold"}.items():
        a.add("item_" + name, bar(c))
    for kind in ("wood", "hardwood", "plank", "fiber", "clay", "sap", "cloth", "feather"):
        a.add("item_" + kind, material(kind))
    a.add("item_crystal", gem("ice", "shard"))
    for kind in ("fence", "gate", "path", "chest", "scarecrow", "sprinkler", "trough", "lamp",
                 "sign", "bench"):
        a.add("item_build_" + kind, build_piece(kind))
    for name, (c, cut) in {"ember_stone": ("orange", "round"), "tide_pearl": ("ice", "oval"),
                           "leaf_charm": ("grass", "round"), "volt_cell": ("gold", "shard"),
                           "moon_shard": ("lilac", "shard"), "sun_shard": ("coral", "shard"),
                           "iron_gear": ("mist", "oval"), "shimmer_geode": ("violet", "round"),
                           "quake_rock": ("tan", "oval")}.items():
        a.add("item_" + name, gem(c, cut))
    for kind in ("worm", "cricket", "lure", "dough"):
        a.add("item_bait_" + kind, bait(kind))
    for kind in ("letter", "old_key", "map", "locket", "badge", "parcel", "toy", "lantern"):
        a.add("item_" + kind, quest(kind))
    a.add("item_lost_pack", lost_pack())
    add_farm_items(a)
    from tools.art import goods  # it draws with this module's helpers
    goods.add_goods_items(a)
    return [a]
