"""World and battle effects: weather, lights, move animations by type, catching-card throw
and shakes, sparkles, splashes, portals, sky backdrops, shadows."""
import math

from tools.art.atlas import Atlas
from tools.art.canvas import Canvas, shade_region
from tools.art.items import TYPE_COLOURS
from tools.art.util import rng

FRAMES = 4


def rain():
    cv = Canvas(64, 64)
    r = rng("rain")
    for _ in range(40):
        x, y = r.randrange(64), r.randrange(64)
        for k in range(4):
            cv.put((x - k // 2) % 64, (y + k) % 64, (146, 212, 240, 170 - k * 30))
    return cv


def snow():
    cv = Canvas(64, 64)
    r = rng("snow")
    for _ in range(30):
        cv.put(r.randrange(64), r.randrange(64), (242, 240, 230, 220))
    return cv


def leaf(frame, colour):
    cv = Canvas(8, 8)
    w = [3, 2, 1, 2][frame]
    cv.ellipse(4, 4, w, 2.5, colour)
    cv.put(4, 4, "wood" if frame != 2 else colour)
    cv.outline()
    return cv


def glow(size, colour, strength=200):
    cv = Canvas(size, size)
    c = (size - 1) / 2.0
    r, g, b = colour
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c) / (size / 2.0)
            if d < 1:
                a = int(strength * (1 - d) ** 2)
                a -= a % 16  # banded, like the rest of the art
                if a > 0:
                    cv.put(x, y, (r, g, b, a))
    return cv


def burst(type_name, frame):
    """One frame of a move animation of a type: particles spreading from the centre."""
    cv = Canvas(32, 32)
    col = TYPE_COLOURS[type_name]
    r = rng("move" + type_name)
    rad = 3 + frame * 4
    n = 7
    for i in range(n):
        ang = i * 2 * math.pi / n + r.uniform(0, 0.5) + frame * 0.3
        x, y = 16 + math.cos(ang) * rad, 16 + math.sin(ang) * rad
        size = max(1.0, 3.2 - frame * 0.6)
        if type_name == "electric":
            if frame < 2:
                cv.line(16, 16, int(x), int(y), col)
            cv.ellipse(x, y, size * 0.6, size * 0.6, "white")
        elif type_name in ("fire", "poison", "water"):
            cv.ellipse(x, y - frame, size, size + 1, col)
            cv.put(int(x), int(y - frame), "white" if type_name != "poison" else "lime")
        elif type_name == "nature":
            cv.ellipse(x, y, size + 0.5, size * 0.5, "grass")
            cv.put(int(x), int(y), "lime")
        elif type_name == "air":
            cv.line(int(x - 2), int(y), int(x + 2), int(y - 1), "white")
        elif type_name == "ground":
            cv.rect(int(x), int(y + frame * 2), 3, 2, "tan")
        elif type_name == "magic":
            cv.put(int(x), int(y), "white")
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                cv.put(int(x) + dx, int(y) + dy, col)
        elif type_name == "metal":
            cv.poly([(x, y - 2), (x + 1.5, y), (x, y + 2), (x - 1.5, y)], col)
        else:
            cv.ellipse(x, y, size * 0.8, size * 0.8, col)
    if frame < 2:
        core = {"fire": "gold", "water": "ice", "electric": "white", "poison": "lilac"}.get(
            type_name, "white")
        cv.ellipse(16, 16, 5 - frame * 2, 5 - frame * 2, core)
    cv.outline()
    return cv


def impact(frame):
    cv = Canvas(24, 24)
    s = [4, 8, 10][frame]
    pts = []
    for i in range(16):
        a = i * math.pi / 8
        rr = s if i % 2 == 0 else s * 0.45
        pts.append((12 + math.cos(a) * rr, 12 + math.sin(a) * rr))
    cv.poly(pts, "gold" if frame < 2 else "white")
    cv.ellipse(12, 12, s * 0.3, s * 0.3, "white")
    cv.outline()
    return cv


def card_spin(frame):
    cv = Canvas(16, 16)
    w = [5, 3, 1, 3][frame]
    cv.rect(8 - w, 3, 2 * w, 10, "red" if frame != 2 else "wine")
    if w > 1:
        cv.rect(8 - w, 7, 2 * w, 2, "white")
    cv.outline()
    return cv


def card_shake(tilt):
    cv = Canvas(16, 16)
    cv.poly([(4 + tilt, 3), (12 + tilt, 3), (12 - tilt, 14), (4 - tilt, 14)], "red")
    cv.poly([(4 + tilt * 0.6, 8), (12 + tilt * 0.6, 8), (12 + tilt * 0.4, 10),
             (4 + tilt * 0.4, 10)], "white")
    cv.ellipse(8, 9, 1.5, 1.5, "gold")
    shade_region(cv, "red", "wine")
    cv.outline()
    return cv


def sparkle(frame, colour="white"):
    cv = Canvas(16, 16)
    s = [1, 3, 5, 2][frame]
    cv.hline(8 - s, 8 + s, 8, colour)
    cv.vline(8, 8 - s, 8 + s, colour)
    if s > 2:
        cv.put(7, 7, "gold")
        cv.put(9, 9, "gold")
        cv.put(7, 9, "gold")
        cv.put(9, 7, "gold")
    return cv


def zzz(frame):
    """The sleeping effect: small letters z drifting up and growing."""
    cv = Canvas(16, 16)
    for i, (x, y, size) in enumerate(((2, 11, 2), (6, 6, 3), (10, 1, 4))):
        if i > frame + 1:
            continue
        cv.hline(x, x + size, y, "white")
        cv.line(x + size, y, x, y + size, "white")
        cv.hline(x, x + size, y + size, "white")
    return cv


def splash(frame):
    cv = Canvas(16, 16)
    rad = 2 + frame * 2
    for i in range(6):
        a = math.pi + i * math.pi / 5
        x, y = 8 + math.cos(a) * rad, 12 + math.sin(a) * rad * 0.9
        cv.ellipse(x, y, 1.2, 1.5, "ice")
    if frame < 3:
        cv.ellipse(8, 13, rad, 1.5, "white")
    return cv


def dust(frame):
    cv = Canvas(8, 8)
    for x in ((2, 5), (1, 6), (0, 7))[frame]:
        cv.ellipse(x, 6 - frame, 1.5 - frame * 0.3, 1.5 - frame * 0.3, (226, 190, 134, 200))
    return cv


def portal(frame):
    cv = Canvas(16, 16)
    cv.ellipse(8, 9, 7, 4, "plum")
    cv.ellipse(8, 9, 5.5, 3, "violet")
    for i in range(5):
        a = i * 2 * math.pi / 5 + frame * math.pi / 8
        cv.put(int(8 + math.cos(a) * 5), int(9 + math.sin(a) * 2.5), "pink")
    cv.ellipse(8, 9, 2, 1, "white")
    return cv


def bobber(frame):
    cv = Canvas(8, 8)
    y = 2 + frame
    cv.ellipse(4, y + 1.5, 2.5, 2, "red")
    cv.hline(2, 5, y + 2, "white")
    cv.ellipse(4, 7, 3.5, 1, (146, 212, 240, 200))
    cv.outline()
    return cv


def sky(kind):
    top, mid, low = {"day": ("sky", "ice", "white"), "dusk": ("violet", "coral", "gold"),
                     "night": ("ink", "navy", "blue")}[kind]
    cv = Canvas(64, 32)
    cv.rect(0, 0, 64, 12, top)
    cv.rect(0, 12, 64, 10, mid)
    cv.rect(0, 22, 64, 10, low)
    for x in range(0, 64, 2):  # dithered seams
        cv.put(x + 0, 12, top)
        cv.put(x + 1, 22, mid)
    if kind == "night":
        r = rng("stars")
        for _ in range(14):
            cv.put(r.randrange(64), r.randrange(20), "white")
    if kind == "day":
        cv.ellipse(20, 8, 7, 2.5, "white")
        cv.ellipse(46, 14, 9, 2.5, "white")
    return cv


def shadow(w):
    cv = Canvas(w, 4)
    cv.ellipse(w / 2.0, 2, w / 2.0, 1.6, (26, 20, 35, 110))
    return cv


def evolve_ring(frame):
    cv = Canvas(48, 48)
    rad = 6 + frame * 5
    for i in range(24):
        a = i * math.pi / 12
        cv.put(int(24 + math.cos(a) * rad), int(24 + math.sin(a) * rad), "white" if i % 2 else
               "gold")
    return cv


def heal(frame):
    cv = Canvas(16, 16)
    for i, (x, y) in enumerate([(4, 12), (10, 10), (7, 6)]):
        yy = y - frame * 2
        if yy > 1:
            cv.rect(x, yy - 1, 1, 3, "lime")
            cv.rect(x - 1, yy, 3, 1, "lime")
    return cv


def build():
    a = Atlas("effects")
    a.add("weather_rain", rain())
    a.add("weather_snow", snow())
    for name, col in (("leaf", "orange"), ("leaf_green", "grass"), ("petal", "pink")):
        names = ["%s_%d" % (name, f) for f in range(4)]
        for f, n in enumerate(names):
            a.add(n, leaf(f, col))
        a.animate(name + "_fall", names, 6)
    a.add("light_glow", glow(64, (247, 212, 84), 170))
    a.add("light_lamp", glow(48, (242, 156, 58), 190))
    a.add("light_player", glow(96, (242, 240, 230), 120))
    a.add("light_window", glow(24, (247, 212, 84), 150))
    for t in TYPE_COLOURS:
        names = ["move_%s_%d" % (t, f) for f in range(FRAMES)]
        for f, n in enumerate(names):
            a.add(n, burst(t, f))
        a.animate("move_" + t, names, 20, loop=False)
    for f in range(3):
        a.add("hit_%d" % f, impact(f))
    a.animate("hit", ["hit_0", "hit_1", "hit_2"], 20, loop=False)
    for f in range(4):
        a.add("card_throw_%d" % f, card_spin(f))
    a.animate("card_throw", ["card_throw_%d" % f for f in range(4)], 16)
    for f, tilt in enumerate((0, -2, 2)):
        a.add("card_shake_%d" % f, card_shake(tilt), pivot=(0.5, 0.875))
    a.animate("card_shake", ["card_shake_0", "card_shake_1", "card_shake_0", "card_shake_2",
                             "card_shake_0"], 12, loop=False)
    a.add("card_caught", _caught())
    for name, col in (("sparkle", "white"), ("sparkle_gold", "gold")):
        names = ["%s_%d" % (name, f) for f in range(4)]
        for f, n in enumerate(names):
            a.add(n, sparkle(f, col))
        a.animate(name, names, 12, loop=False)
    for f in range(4):
        a.add("splash_%d" % f, splash(f), pivot=(0.5, 0.8))
        a.add("portal_%d" % f, portal(f))
        a.add("evolve_ring_%d" % f, evolve_ring(f))
        a.add("heal_%d" % f, heal(f))
    a.animate("splash", ["splash_%d" % f for f in range(4)], 12, loop=False)
    a.animate("portal", ["portal_%d" % f for f in range(4)], 8)
    a.animate("evolve_ring", ["evolve_ring_%d" % f for f in range(4)], 10)
    a.animate("heal", ["heal_%d" % f for f in range(4)], 8, loop=False)
    for f in range(3):
        a.add("effect_zzz_%d" % f, zzz(f))
    a.animate("effect_zzz", ["effect_zzz_%d" % f for f in range(3)], 2)
    for f in range(3):
        a.add("dust_%d" % f, dust(f), pivot=(0.5, 1.0))
    a.animate("dust", ["dust_0", "dust_1", "dust_2"], 12, loop=False)
    for f in range(2):
        a.add("bobber_%d" % f, bobber(f))
    a.animate("bobber", ["bobber_0", "bobber_1"], 3)
    for k in ("day", "dusk", "night"):
        a.add("sky_" + k, sky(k))
    a.add("shadow_small", shadow(10))
    a.add("shadow_big", shadow(40))
    return [a]


def _caught():
    cv = card_shake(0)
    for x, y in ((1, 2), (14, 1), (13, 13)):
        cv.put(x, y, "gold")
    return cv
