"""Zephlet sprites drawn from the species data: battle front and back (64x64, with a rare
colouring) and a 16x16 overworld walk in four directions.

Each body plan is a list of parts in design units (a full-grown creature spans about 56 units,
the ground at y = 0, y grows downwards). A line of evolutions shares its palette and its
features (seeded by the first species of the line); each stage is bigger and adds detail, and
the species' own name seeds the small differences between species."""
import json
import os

from tools.art import palette as pal
from tools.art.atlas import Atlas
from tools.art.canvas import Canvas, shade_silhouette
from tools.art.util import rng

BATTLE = 64
WORLD = 16

# name: (base, belly, accent, eye)
PALETTES = {
    "ember": ("orange", "gold", "red", "ink"), "ash": ("stone", "mist", "coral", "ink"),
    "tide": ("sky", "ice", "blue", "navy"), "pearl": ("white", "pink", "lilac", "navy"),
    "moss": ("grass", "pale", "pink", "ink"), "blossom": ("pink", "white", "grass", "ink"),
    "volt": ("gold", "white", "night", "ink"), "citrine": ("lime", "pale", "teal", "ink"),
    "stone": ("stone", "mist", "tan", "ink"), "sandstone": ("tan", "sand", "wood", "ink"),
    "sky": ("ice", "white", "sky", "navy"), "dawn": ("pink", "gold", "orange", "ink"),
    "bog": ("violet", "lilac", "lime", "ink"), "jade": ("teal", "mint", "violet", "ink"),
    "dusk": ("plum", "violet", "gold", "gold"), "aurora": ("mint", "ice", "pink", "navy"),
    "shell": ("lime", "pale", "wood", "ink"), "copper": ("coral", "orange", "wine", "ink"),
    "brawn": ("coral", "sand", "navy", "ink"), "slate": ("slate", "stone", "red", "gold"),
    "steel": ("mist", "white", "sky", "navy"), "obsidian": ("night", "slate", "violet", "coral"),
    "cream": ("sand", "white", "tan", "ink"), "snow": ("white", "mist", "ice", "navy"),
    "lagoon": ("teal", "ice", "coral", "ink"), "coral": ("coral", "pink", "gold", "ink"),
    "cinder": ("wine", "orange", "gold", "gold"), "sunset": ("orange", "pink", "violet", "ink"),
    "spore": ("lilac", "pale", "wine", "ink"), "mint": ("mint", "white", "teal", "ink"),
    "amber": ("gold", "sand", "wood", "ink"), "ivory": ("white", "sand", "gold", "ink"),
    "rune": ("navy", "sky", "mint", "mint"), "violet": ("violet", "pink", "gold", "ink"),
    "dune": ("sand", "white", "wood", "ink"), "frost": ("ice", "white", "blue", "navy"),
    "brass": ("gold", "white", "bark", "navy"), "ice": ("ice", "white", "teal", "navy"),
}
TYPE_PALETTE = {
    "Normal": "cream", "Fire": "ember", "Water": "tide", "Electric": "volt", "Nature": "moss",
    "Air": "sky", "Ground": "sandstone", "Poison": "bog", "Magic": "dusk", "Physical": "brawn",
    "Bug": "shell", "Metal": "steel",
}
PLANS = ["biped", "quadruped", "bird", "fish", "serpent", "bug", "blob", "plant", "rock",
         "spirit"]

# Used only while the species data is missing, so the art can still be generated.
FALLBACK_SPECIES = [
    ("Emberkit", ["Fire"], "quadruped", "ember"), ("Blazehound", ["Fire"], "quadruped", "ember"),
    ("Puddlop", ["Water"], "blob", "tide"), ("Tidalump", ["Water"], "blob", "tide"),
    ("Sprig", ["Nature"], "plant", "moss"), ("Thicket", ["Nature"], "plant", "moss"),
    ("Zipbug", ["Electric", "Bug"], "bug", "volt"), ("Gustling", ["Air"], "bird", "sky"),
    ("Clodder", ["Ground"], "rock", "stone"), ("Oozel", ["Poison"], "blob", "bog"),
    ("Wispet", ["Magic"], "spirit", "dusk"), ("Jabbit", ["Physical"], "biped", "brawn"),
    ("Boltnut", ["Metal"], "rock", "steel"), ("Fluffin", ["Normal"], "quadruped", "cream"),
    ("Finlet", ["Water"], "fish", "lagoon"), ("Coilsand", ["Ground"], "serpent", "dune"),
    ("Glowmoth", ["Bug", "Magic"], "bug", "aurora"), ("Cindercrow", ["Fire", "Air"], "bird",
                                                      "cinder"),
    ("Mossback", ["Nature", "Ground"], "rock", "jade"), ("Sparkeel", ["Electric", "Water"],
                                                         "fish", "citrine"),
    ("Toxitoad", ["Poison"], "quadruped", "violet"), ("Gearling", ["Metal"], "biped", "steel"),
    ("Driftpuff", ["Air", "Magic"], "spirit", "sky"), ("Burrowick", ["Ground"], "quadruped",
                                                      "sandstone"),
    ("Petalisk", ["Nature"], "serpent", "blossom"), ("Quakefist", ["Physical", "Ground"],
                                                     "biped", "copper"),
    ("Frostfin", ["Water"], "fish", "frost"), ("Shellbot", ["Metal", "Bug"], "bug", "slate"),
    ("Puffcap", ["Poison", "Nature"], "plant", "spore"), ("Zaplet", ["Electric"], "blob",
                                                         "volt"),
    ("Runewing", ["Magic", "Air"], "bird", "rune"), ("Hearthpup", ["Fire", "Normal"],
                                                     "quadruped", "sunset"),
]


def load_species(path):
    """Species in id order with their stage and line, from the data or the fallback."""
    if os.path.exists(path):
        with open(path, encoding="utf-8") as fh:
            raw = json.load(fh)["species"]
    else:
        raw = [{"id": i, "name": n, "types": t, "bodyPlan": b, "palette": p,
                "evolutions": ([{"evolvesInto": i + 1}] if i in (0, 2, 4) else [])}
               for i, (n, t, b, p) in enumerate(FALLBACK_SPECIES)]
    by_id = {s["id"]: s for s in raw}
    parent = {}
    for s in raw:
        for e in s.get("evolutions", []):
            parent.setdefault(e["evolvesInto"], s["id"])
        if s.get("evolvesInto") is not None:
            parent.setdefault(s["evolvesInto"], s["id"])
    out = []
    for s in sorted(raw, key=lambda x: x["id"]):
        root, stage = s["id"], 0
        while root in parent and stage < 5:
            root, stage = parent[root], stage + 1
        stage = s.get("stage", stage)
        depth = _line_depth(s["id"], by_id)
        out.append({
            "name": s["name"], "key": frame_key(s["name"]), "types": list(s.get("types", [])),
            "plan": s.get("bodyPlan") if s.get("bodyPlan") in PLANS else "blob",
            "palette": s.get("palette"), "rare": s.get("rarePalette"),
            "stage": stage, "stages": stage + depth + 1, "line": by_id[root]["name"],
        })
    return out


def _line_depth(sid, by_id):
    nxt = [e["evolvesInto"] for e in by_id[sid].get("evolutions", []) if e["evolvesInto"] in by_id]
    return 0 if not nxt else 1 + max(_line_depth(n, by_id) for n in nxt[:1])


def frame_key(name):
    """'Mr. Quill' -> 'mr_quill'."""
    words = "".join(c if c.isalnum() else " " for c in name.lower()).split()
    return "_".join(words)


def colours(sp, rare=False):
    name = sp["rare"] if rare else sp["palette"]
    if name not in PALETTES:
        name = TYPE_PALETTE.get((sp["types"] or ["Normal"])[0], "cream")
        if rare:
            name = "ash" if name != "ash" else "pearl"
    return PALETTES[name]


class Painter:
    """Draws parts in design units onto a canvas: origin at the feet, `k` pixels a unit."""

    def __init__(self, size, k, cx, ground, flip=False):
        self.cv = Canvas(size, size)
        self.k, self.cx, self.ground, self.flip = k, cx, ground, flip

    def x(self, u):
        return self.cx + (-u if self.flip else u) * self.k

    def y(self, v):
        return self.ground + v * self.k

    def ell(self, x, y, rx, ry, c, contour=False):
        """contour: a shade line where this part lies over earlier ones (a head over a body)."""
        cx, cy = self.x(x), self.y(y)
        rx, ry = max(rx * self.k, 0.6), max(ry * self.k, 0.6)
        if contour and self.k > 0.5:
            ring = Canvas(self.cv.w, self.cv.h)
            ring.ellipse(cx, cy + 1, rx + 1, ry + 1, c)
            dark = pal.rgba(pal.shade(c))
            for i, p in enumerate(ring.px):
                if p is not None and self.cv.px[i] is not None:
                    self.cv.px[i] = dark
        self.cv.ellipse(cx, cy, rx, ry, c)

    def poly(self, pts, c):
        self.cv.poly([(self.x(a), self.y(b)) for a, b in pts], c)

    def dot(self, x, y, c, size=1):
        px, py = int(self.x(x)), int(self.y(y))
        self.cv.rect(px - size // 2, py - size // 2, size, size, c)


class Look:
    """The features of one species: shared with its line, grown by stage."""

    def __init__(self, sp):
        line = rng("line:" + sp["line"])
        own = rng("species:" + sp["name"])
        self.sp = sp
        self.base, self.belly, self.accent, self.eye = colours(sp)
        t = sp["types"] or ["Normal"]
        self.types = t
        self.eye_style = line.choice(["round", "sharp", "sleepy", "big"])
        self.ear = line.choice(["point", "round", "long", "none"])
        self.mark = line.choice(["none", "stripes", "spots", "patch"])
        self.g = sp["stage"] / max(1, sp["stages"] - 1) if sp["stages"] > 1 else 0.8
        self.size = [0.74, 0.88, 1.0][min(2, round(self.g * 2))]
        if sp["stages"] == 1:
            self.size = 0.9
        self.head = 1.0 + own.uniform(-0.12, 0.12) - 0.15 * self.g
        self.wide = 1.0 + own.uniform(-0.12, 0.12)
        self.horns = own.choice([0, 1, 2]) + (1 if self.g >= 1 else 0)
        self.spikes = own.randint(0, 3) + round(self.g * 2)
        self.tail = own.choice(["plain", "tuft", "curl"])
        self.gem = own.random() < 0.35 or "Magic" in t


def recolour(look, rare):
    if rare:
        look.base, look.belly, look.accent, look.eye = colours(look.sp, True)
    return look


def _eyes(p, L, cx, cy, spread, r, side=False):
    xs = [cx + spread] if side else [cx - spread, cx + spread]
    for ex in xs:
        if L.eye_style == "sleepy":
            p.ell(ex, cy, r, r * 0.35, L.eye)
        elif L.eye_style == "sharp":
            p.poly([(ex - r, cy - r * 0.6), (ex + r, cy - r * 0.1), (ex + r * 0.6, cy + r * 0.6),
                    (ex - r * 0.8, cy + r * 0.4)], L.eye)
        else:
            rr = r * (1.3 if L.eye_style == "big" else 1.0)
            p.ell(ex, cy, rr * 0.8, rr, L.eye)
            p.ell(ex - rr * 0.3, cy - rr * 0.4, rr * 0.32, rr * 0.32, "white")


def _ears(p, L, hx, hy, hr):
    s = hr
    if L.ear == "point":
        for d in (-1, 1):
            p.poly([(hx + d * s * 0.35, hy - s * 0.7), (hx + d * s * 0.95, hy - s * 1.55),
                    (hx + d * s * 0.95, hy - s * 0.45)], L.base)
            p.poly([(hx + d * s * 0.55, hy - s * 0.75), (hx + d * s * 0.85, hy - s * 1.25),
                    (hx + d * s * 0.85, hy - s * 0.65)], L.belly)
    elif L.ear == "round":
        for d in (-1, 1):
            p.ell(hx + d * s * 0.75, hy - s * 0.8, s * 0.38, s * 0.38, L.base)
            p.ell(hx + d * s * 0.75, hy - s * 0.8, s * 0.18, s * 0.18, L.belly)
    elif L.ear == "long":
        for d in (-1, 1):
            p.ell(hx + d * s * 0.5, hy - s * 1.35, s * 0.22, s * 0.7, L.base)
            p.ell(hx + d * s * 0.5, hy - s * 1.3, s * 0.1, s * 0.45, L.belly)


def _horns(p, L, hx, hy, hr):
    n = L.horns
    if "Ground" in L.types or "Metal" in L.types or "Physical" in L.types:
        n = max(n, 1)
    spots = {1: [0], 2: [-0.5, 0.5], 3: [-0.6, 0, 0.6]}.get(min(n, 3), [])
    for d in spots:
        h = hr * (0.6 + 0.4 * L.g)
        p.poly([(hx + d * hr - hr * 0.15, hy - hr * 0.75), (hx + d * hr * 1.3, hy - hr * 0.8 - h),
                (hx + d * hr + hr * 0.15, hy - hr * 0.75)], "white" if L.accent != "white"
               else "gold")


def _type_detail(p, L, tx, ty, size):
    """A feature by the first type at an anchor (tail tip, head top ...)."""
    t = L.types[0]
    s = size * (0.7 + 0.5 * L.g)
    if t == "Fire":
        p.poly([(tx - s * 0.5, ty), (tx, ty - s * 1.6), (tx + s * 0.5, ty)], "orange")
        p.poly([(tx - s * 0.25, ty), (tx, ty - s * 0.9), (tx + s * 0.25, ty)], "gold")
        p.ell(tx, ty, s * 0.5, s * 0.35, "red")
    elif t == "Electric":
        p.poly([(tx, ty), (tx + s * 0.6, ty - s * 0.6), (tx + s * 0.1, ty - s * 0.7),
                (tx + s * 0.7, ty - s * 1.5), (tx - s * 0.3, ty - s * 0.6),
                (tx + s * 0.2, ty - s * 0.5)], "gold")
    elif t == "Nature":
        p.ell(tx - s * 0.4, ty - s * 0.5, s * 0.5, s * 0.25, "grass")
        p.ell(tx + s * 0.4, ty - s * 0.6, s * 0.5, s * 0.25, "lime")
    elif t == "Water":
        p.poly([(tx, ty), (tx - s * 0.8, ty - s * 0.9), (tx + s * 0.8, ty - s * 0.9)], L.accent)
    elif t == "Magic":
        p.ell(tx, ty - s * 0.4, s * 0.35, s * 0.45, "lilac")
        p.dot(tx, ty - s * 0.5, "white")
    elif t == "Poison":
        p.ell(tx, ty - s * 0.3, s * 0.45, s * 0.45, "lime")
        p.ell(tx + s * 0.5, ty - s * 0.8, s * 0.25, s * 0.25, "lime")
    elif t == "Air":
        for i in range(3):
            p.ell(tx - s * 0.5 + i * s * 0.5, ty - s * 0.6 - (i % 2) * s * 0.3, s * 0.22, s * 0.6,
                  "white")
    elif t == "Metal":
        p.poly([(tx - s * 0.5, ty), (tx - s * 0.5, ty - s * 0.8), (tx + s * 0.5, ty - s * 0.8),
                (tx + s * 0.5, ty)], "mist")
        p.dot(tx, ty - s * 0.4, "slate")
    elif t == "Ground":
        p.poly([(tx - s * 0.6, ty), (tx - s * 0.2, ty - s), (tx + s * 0.5, ty - s * 0.7),
                (tx + s * 0.6, ty)], "tan")
    elif t == "Bug":
        p.ell(tx, ty - s * 0.4, s * 0.3, s * 0.3, L.accent)
    elif t == "Physical":
        p.ell(tx, ty - s * 0.3, s * 0.5, s * 0.4, "red")
    else:
        p.ell(tx, ty - s * 0.3, s * 0.55, s * 0.5, "white")


def _markings(p, L, bx, by, rx, ry):
    if L.mark == "stripes":
        for i in (-1, 0, 1):
            p.ell(bx + i * rx * 0.45, by - ry * 0.55, rx * 0.09, ry * 0.3, L.accent)
    elif L.mark == "spots":
        for dx, dy in ((-0.5, -0.3), (0.45, -0.45), (0.1, -0.7)):
            p.ell(bx + dx * rx, by + dy * ry, rx * 0.12, rx * 0.12, L.accent)


# ---- body plans: draw(p, L, view) with view "front", "back" or "side" (facing +x) ----

def _head_block(p, L, hx, hy, hr, view, snout=True):
    _ears(p, L, hx, hy, hr)
    _horns(p, L, hx, hy, hr)
    p.ell(hx, hy, hr * L.wide, hr * 0.9, L.base, contour=True)
    if view == "back":
        return
    side = view == "side"
    if snout:
        p.ell(hx + (hr * 0.45 if side else 0), hy + hr * 0.35, hr * 0.45, hr * 0.32, L.belly)
        p.dot(hx + (hr * 0.7 if side else 0), hy + hr * 0.2, "ink", 1 + int(p.k > 0.6))
    _eyes(p, L, hx + (hr * 0.2 if side else 0), hy - hr * 0.12, hr * 0.4, hr * 0.2, side)
    if L.gem:
        p.ell(hx + (hr * 0.3 if side else 0), hy - hr * 0.62, hr * 0.13, hr * 0.16, "lilac")


def quadruped(p, L, view):
    s, side = L.size, view == "side"
    bx, by, rx, ry = (-3 if side else 0) * s, -16 * s, 17 * s * L.wide, 10 * s
    tail_x = (bx - rx) if side else rx * 0.8
    d = -1 if side else 1
    p.poly([(tail_x - 2 * s * d, by + 2 * s), (tail_x + 7 * s * d, by - 11 * s),
            (tail_x + 12 * s * d, by - 13 * s), (tail_x + 4 * s * d, by - 2 * s)], L.base)
    _type_detail(p, L, tail_x + (-6 if side else 11) * s, by - 13 * s, 6 * s)
    back_legs, front_legs = ((-10, 6), (-4, 12)) if side else ((-12, 12), (-5, 5))
    for lx in back_legs:
        p.ell(lx * s * L.wide + bx, -4 * s, 3 * s, 5 * s, L.base)
        p.ell(lx * s * L.wide + bx, -1.2 * s, 3 * s, 1.4 * s, L.belly)
    p.ell(bx, by, rx, ry, L.base)
    for lx in front_legs:  # the near legs stand in front of the body
        p.ell(lx * s * L.wide + bx, -5 * s, 3.2 * s, 5.5 * s, L.base, contour=True)
        p.ell(lx * s * L.wide + bx, -1.2 * s, 3.2 * s, 1.4 * s, L.belly)
    if view != "back":
        p.ell(bx + (3 * s if side else 0), by + ry * 0.3, rx * (0.6 if side else 0.5), ry * 0.55,
              L.belly)
    _markings(p, L, bx, by, rx, ry)
    hr = 11 * s * L.head
    hx = (12 * s) if side else 0
    _head_block(p, L, hx, by - ry * (0.7 if view == "front" else 0.9), hr, view)
    for i in range(min(L.spikes, 4) if view == "back" else 0):
        p.poly([(-6 * s + i * 4 * s, by - ry + 1), (-4 * s + i * 4 * s, by - ry - 5 * s),
                (-2 * s + i * 4 * s, by - ry + 1)], L.accent)


def biped(p, L, view):
    s, side = L.size, view == "side"
    for lx in ((-2, 3) if side else (-6, 6)):
        p.ell(lx * s, -5 * s, 3.5 * s, 6 * s, L.base)
        p.ell(lx * s + (1.5 * s if side else 0), -1 * s, 4 * s, 1.8 * s, L.accent)
    ty, tr = -20 * s, 11 * s * L.wide
    p.ell(0, ty, tr, 12 * s, L.base)
    if view != "back":
        p.ell(2 * s if side else 0, ty + 2 * s, tr * 0.6, 8 * s, L.belly)
    _markings(p, L, 0, ty, tr, 12 * s)
    for ax in ((5,) if side else (-13, 13)):
        p.ell(ax * s, ty + 1 * s, 3.5 * s, 7 * s, L.base, contour=True)
        p.ell(ax * s, ty + 8 * s, 4.5 * s * (1 + 0.3 * L.g), 3.5 * s * (1 + 0.3 * L.g),
              L.accent if "Physical" in L.types else L.base)
    hr = 10 * s * L.head
    _head_block(p, L, 3 * s if side else 0, ty - 12 * s - hr * 0.5, hr, view, snout=False)
    if view != "back":
        hx = 3 * s if side else 0
        p.ell(hx + (hr * 0.3 if side else 0), ty - 12 * s - hr * 0.1, hr * 0.3, hr * 0.12, "ink")
    _type_detail(p, L, 0, ty - 12 * s - hr * 1.4, 5 * s)


def bird(p, L, view):
    s, side = L.size, view == "side"
    for lx in ((0,) if side else (-4, 4)):
        p.poly([(lx * s, -9 * s), (lx * s - 1.5 * s, 0), (lx * s + 2.5 * s, 0)], "gold")
    by, br = -20 * s, 12 * s * L.wide
    span = (14 + 8 * L.g) * s
    for d in ((-1,) if side else (-1, 1)):
        p.poly([(d * br * 0.6, by - 6 * s), (d * (br + span), by - 12 * s - 6 * L.g * s),
                (d * (br + span * 0.7), by + 2 * s), (d * br * 0.7, by + 6 * s)], L.accent)
        p.poly([(d * br * 0.6, by - 3 * s), (d * (br + span * 0.6), by - 6 * s),
                (d * br * 0.8, by + 5 * s)], L.base)
    p.ell(0, by, br, 11 * s, L.base)
    if view != "back":
        p.ell(3 * s if side else 0, by + 3 * s, br * 0.6, 7 * s, L.belly)
    hr = 9 * s * L.head
    hx, hy = (6 * s if side else 0), by - 11 * s - hr * 0.4
    for i in range(2 + min(L.spikes, 3)):
        p.ell(hx - 3 * s + i * 2 * s, hy - hr - 2 * s, 1.2 * s, 3 * s + i % 2 * 2 * s, L.accent)
    p.ell(hx, hy, hr, hr * 0.9, L.base, contour=True)
    if view != "back":
        bx = hx + (hr * 0.9 if side else 0)
        p.poly([(bx - 2.5 * s, hy + 1 * s), (bx + (6 if side else 0) * s, hy + 3.5 * s),
                (bx + (0 if side else 2.5) * s, hy + (2 if side else 6) * s)], "gold")
        _eyes(p, L, hx + (hr * 0.2 if side else 0), hy - hr * 0.15, hr * 0.45, hr * 0.22, side)
    _type_detail(p, L, -br * 0.6 if not side else -br, by + 8 * s, 5 * s)


def fish(p, L, view):
    s = L.size
    by, rx, ry = -22 * s, 17 * s * L.wide, 11 * s
    p.poly([(-rx * 0.8, by), (-rx - 10 * s, by - 10 * s), (-rx - 7 * s, by),
            (-rx - 10 * s, by + 10 * s)], L.accent)
    p.poly([(-6 * s, by - ry * 0.8), (2 * s, by - ry - 8 * s * (0.6 + L.g)), (8 * s, by - ry * 0.7)],
           L.accent)
    p.ell(0, by, rx, ry, L.base)
    if view != "back":
        p.ell(3 * s, by + ry * 0.4, rx * 0.7, ry * 0.45, L.belly)
        _eyes(p, L, rx * 0.5, by - ry * 0.25, 0, ry * 0.26, True)
        p.dot(rx * 0.92, by + ry * 0.2, "ink")
    p.poly([(0, by + 2 * s), (-6 * s, by + 9 * s), (3 * s, by + 5 * s)], L.accent)
    _markings(p, L, -2 * s, by + ry * 0.3, rx, ry)
    for i in range(3):  # a little splash under it: it floats
        p.ell(-8 * s + i * 8 * s, -2 * s, 3 * s, 1.2 * s, "ice")
    _type_detail(p, L, 2 * s, by - ry - 6 * s, 3 * s)


def serpent(p, L, view):
    s, side = L.size, view == "side"
    coils = [(0, -5, 17, 6), (2, -13, 14, 5.5), (-1, -20, 10, 5)]
    for i, (x, y, rx, ry) in enumerate(coils):
        p.ell(x * s, y * s, rx * s * L.wide, ry * s, L.base, contour=i > 0)
        if view != "back":
            p.ell(x * s + 2 * s, y * s + ry * s * 0.35, rx * s * 0.65, ry * s * 0.4, L.belly)
    p.poly([(14 * s, -4 * s), (24 * s, -10 * s), (20 * s, -2 * s)], L.base)
    _type_detail(p, L, 23 * s, -9 * s, 4 * s)
    p.ell(2 * s, -28 * s, 4.5 * s, 7 * s, L.base)
    hr = 9 * s * L.head
    hx, hy = (6 * s if side else 2 * s), -36 * s - hr * 0.2
    for d in (-1, 1):
        p.poly([(hx + d * hr * 0.6, hy), (hx + d * (hr + 5 * s * (0.5 + L.g)), hy - 6 * s),
                (hx + d * hr * 0.8, hy + 4 * s)], L.accent)
    p.ell(hx, hy, hr * 1.1, hr * 0.8, L.base, contour=True)
    if view != "back":
        _eyes(p, L, hx + (hr * 0.25 if side else 0), hy - hr * 0.15, hr * 0.45, hr * 0.22, side)
        p.ell(hx + (hr * 0.5 if side else 0), hy + hr * 0.45, hr * 0.25, hr * 0.08, "ink")
    _markings(p, L, 0, -5 * s, 17 * s, 6 * s)


def bug(p, L, view):
    s, side = L.size, view == "side"
    for i, ly in enumerate((-4, -8, -12)):
        for d in ((1,) if side else (-1, 1)):
            p.poly([(d * 6 * s, (ly - 8) * s), (d * 15 * s, (ly - 3) * s), (d * 13 * s, ly * s + 3 * s),
                    (d * 12 * s, (ly - 2) * s)], "night")
    if L.g > 0.4:
        for d in ((-1,) if side else (-1, 1)):
            p.ell(d * 12 * s, -28 * s, 9 * s * (0.6 + L.g * 0.4), 5 * s, "ice")
    p.ell(-5 * s if side else 0, -12 * s, 13 * s * L.wide, 9 * s, L.base)
    _markings(p, L, -5 * s if side else 0, -10 * s, 13 * s, 9 * s)
    hr = 9 * s * L.head
    hx, hy = (9 * s if side else 0), -22 * s
    for d in ((1,) if side else (-1, 1)):
        p.poly([(hx + d * 2 * s, hy - hr * 0.7), (hx + d * 8 * s, hy - hr - 8 * s),
                (hx + d * 9 * s, hy - hr - 7 * s), (hx + d * 3.5 * s, hy - hr * 0.6)], "night")
        p.ell(hx + d * 8.5 * s, hy - hr - 8 * s, 1.8 * s, 1.8 * s, L.accent)
    p.ell(hx, hy, hr, hr * 0.85, L.accent if L.g >= 1 else L.base, contour=True)
    if view != "back":
        _eyes(p, L, hx + (hr * 0.3 if side else 0), hy, hr * 0.45, hr * 0.3, side)
        p.dot(hx + (hr * 0.6 if side else 0), hy + hr * 0.55, "ink")
    if L.spikes > 2:
        _type_detail(p, L, -5 * s if side else 0, -21 * s, 4 * s)


def blob(p, L, view):
    s = L.size * (1.15 + 0.1 * L.g)
    rx, ry = 16 * s * L.wide, 13 * s
    p.poly([(-rx * 0.5, -ry * 1.2), (0, -ry * 2.2 - 4 * s * L.g), (rx * 0.5, -ry * 1.2)], L.base)
    p.ell(0, -ry, rx, ry, L.base)
    p.ell(-rx * 0.85, -2 * s, 4 * s, 2.5 * s, L.base)
    p.ell(rx * 0.9, -2 * s, 3 * s, 2 * s, L.base)
    if view != "back":
        p.ell(0, -ry * 0.55, rx * 0.6, ry * 0.4, L.belly)
        side = view == "side"
        _eyes(p, L, 4 * s if side else 0, -ry * 1.1, rx * 0.32, ry * 0.2, side)
        p.ell(4 * s if side else 0, -ry * 0.65, rx * 0.18, ry * 0.1, "ink")
    else:
        _markings(p, L, 0, -ry * 0.7, rx, ry)
    for i in range(min(L.spikes, 3)):
        p.ell(-rx * 0.5 + i * rx * 0.5, -ry * 1.75, 2 * s, 2 * s, L.accent)
    _type_detail(p, L, 0, -ry * 2.1 - 4 * s * L.g, 4 * s)


def plant(p, L, view):
    s, side = L.size, view == "side"
    for lx in (-6, 6):
        p.poly([(lx * s - 2 * s, -6 * s), (lx * s - 4 * s, 0), (lx * s + 4 * s, 0),
                (lx * s + 2 * s, -6 * s)], "wood")
    by, rx = -13 * s, 13 * s * L.wide
    n = 3 + round(L.g * 2)
    for i in range(n):
        a = -1 + 2 * i / max(1, n - 1)
        p.poly([(a * 4 * s, by - 9 * s), (a * 16 * s, by - 24 * s - (1 - abs(a)) * 6 * s),
                (a * 10 * s + 5 * s, by - 10 * s)], "grass" if L.base != "grass" else "leaf")
    p.ell(0, by, rx, 12 * s, L.base)
    if view != "back":
        _eyes(p, L, 3 * s if side else 0, by - 2 * s, rx * 0.38, 2.6 * s, side)
        p.ell(3 * s if side else 0, by + 4 * s, 3 * s, 1.5 * s, "ink")
        p.ell(-rx * 0.6, by + 3 * s, 2 * s, 1.2 * s, "pink")
    if L.g >= 0.5:
        fx, fy = 0, by - 15 * s
        for d in range(5):
            ang = [(0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3)][d]
            p.ell(fx + ang[0] * 4 * s, fy + ang[1] * 4 * s, 2.8 * s, 2.8 * s, L.accent)
        p.ell(fx, fy, 2.5 * s, 2.5 * s, "gold")
    _markings(p, L, 0, by + 4 * s, rx, 12 * s)


def rock(p, L, view):
    s, side = L.size, view == "side"
    w = 15 * s * L.wide
    h = 26 * s
    for ax in ((4,) if side else (-w / s - 3, w / s + 3)):
        p.ell(ax * s, -10 * s, 4 * s, 5 * s, L.base)
    pts = [(-w, -2 * s), (-w - 2 * s, -h * 0.5), (-w * 0.6, -h), (w * 0.5, -h - 2 * s),
           (w + 2 * s, -h * 0.55), (w, -2 * s)]
    p.poly(pts, L.base)
    for i in range(min(L.spikes + 1, 4)):
        cx = -w * 0.6 + i * w * 0.45
        p.poly([(cx - 3 * s, -h + 2 * s), (cx, -h - (6 + 4 * L.g) * s - (i % 2) * 3 * s),
                (cx + 3 * s, -h + 2 * s)], L.accent)
    if view != "back":
        p.poly([(-w * 0.6, -h * 0.62), (w * 0.6, -h * 0.66), (w * 0.5, -h * 0.42),
                (-w * 0.5, -h * 0.38)], "ink")
        eye, L.eye = L.eye, ("gold" if L.eye == "ink" else L.eye)  # eyes glow in the crevice
        _eyes(p, L, 3 * s if side else 0, -h * 0.52, w * 0.32, 2.2 * s, side)
        L.eye = eye
        p.ell(3 * s if side else 0, -h * 0.25, 4 * s, 1.2 * s, "ink")
    for i in range(3):
        p.dot(-w * 0.4 + i * w * 0.45, -h * 0.15 - i % 2 * 3 * s, "ink" if L.base != "night"
              else "slate")


def spirit(p, L, view):
    s, side = L.size, view == "side"
    by, rx = -26 * s, 13 * s * L.wide
    p.poly([(-rx, by), (-rx * 0.7, -4 * s), (-rx * 0.3, -9 * s), (0, -1 * s), (rx * 0.3, -9 * s),
            (rx * 0.7, -4 * s), (rx, by)], L.base)
    p.ell(0, by, rx, 13 * s, L.base)
    for d in ((1,) if side else (-1, 1)):
        p.poly([(d * rx * 0.8, by + 2 * s), (d * (rx + 8 * s), by + 6 * s - 6 * L.g * s),
                (d * rx * 0.8, by + 7 * s)], L.belly)
    if view != "back":
        _eyes(p, L, 3 * s if side else 0, by - 2 * s, rx * 0.38, 3 * s, side)
        p.ell(3 * s if side else 0, by + 6 * s, 2 * s, 1.4 * s, "ink")
    crown = 2 + round(L.g * 2) + (L.spikes % 2)
    for i in range(crown):
        a = -1 + 2 * i / max(1, crown - 1)
        p.ell(a * rx * 0.7, by - 13 * s - (1 - abs(a)) * 4 * s, 2 * s, 2 * s, L.accent)
    if L.gem or L.g >= 1:
        p.ell(0, by - 9 * s, 2 * s, 2.6 * s, "gold")


PLAN_DRAW = {"quadruped": quadruped, "biped": biped, "bird": bird, "fish": fish,
             "serpent": serpent, "bug": bug, "blob": blob, "plant": plant, "rock": rock,
             "spirit": spirit}


def _finish(p, L, depth):
    shade_silhouette(p.cv, depth, lit=depth > 1)
    p.cv.outline()


def battle_sprite(sp, view, rare=False):
    L = recolour(Look(sp), rare)
    p = Painter(BATTLE, 1.0, 32, 61, flip=(view == "back"))
    PLAN_DRAW[sp["plan"]](p, L, view)
    _finish(p, L, 2)
    return p.cv


def world_sprite(sp, direction, frame):
    L = Look(sp)
    L.size = 1.0  # every overworld sprite fills its tile; the battle art shows the size
    view = {"down": "front", "up": "back", "left": "side", "right": "side"}[direction]
    ground = 15 - (1 if frame == 1 else 0)
    p = Painter(WORLD, 0.29, 8, ground, flip=(direction == "left"))
    PLAN_DRAW[sp["plan"]](p, L, view)
    _finish(p, L, 1)
    return p.cv


def build(species):
    a = Atlas("zephlets")
    for sp in species:
        k = sp["key"]
        a.add(k + "_front", battle_sprite(sp, "front"), pivot=(0.5, 1.0))
        a.add(k + "_back", battle_sprite(sp, "back"), pivot=(0.5, 1.0))
        a.add(k + "_front_rare", battle_sprite(sp, "front", True), pivot=(0.5, 1.0))
        a.add(k + "_back_rare", battle_sprite(sp, "back", True), pivot=(0.5, 1.0))
    for sp in species:
        k = sp["key"]
        for d in ("down", "up", "left", "right"):
            names = ["%s_walk_%s_%d" % (k, d, f) for f in range(2)]
            for f, n in enumerate(names):
                a.add(n, world_sprite(sp, d, f), pivot=(0.5, 0.5))
            a.animate("%s_walk_%s" % (k, d), names, 4)
    return [a]
