"""Interface pieces: 9-slice panels and buttons, bars, cursors, on-screen controls, icons,
type and condition badges, emojis, digits, fader."""
from tools.art import font
from tools.art.atlas import Atlas
from tools.art.canvas import Canvas, shade_region
from tools.art.items import TYPE_COLOURS

TYPES = ["Normal", "Fire", "Water", "Electric", "Nature", "Air", "Ground", "Poison", "Magic",
         "Physical", "Bug", "Metal"]
CONDITIONS = {"psn": "violet", "brn": "coral", "slp": "stone", "par": "gold", "frz": "sky",
              "con": "pink"}


def panel(size, fill, rim, edge="ink", corner=2):
    cv = Canvas(size, size)
    cv.rect(1, 1, size - 2, size - 2, fill)
    cv.frame(0, 0, size, size, edge)
    cv.frame(1, 1, size - 2, size - 2, rim)
    for x, y in ((0, 0), (size - 1, 0), (0, size - 1), (size - 1, size - 1)):
        cv.put(x, y, None)
    if corner:
        cv.hline(2, size - 3, 2, "white" if fill != "night" else "slate")
    return cv


def button(state):
    fill, rim = {"normal": ("sand", "tan"), "pressed": ("tan", "wood"),
                 "disabled": ("mist", "stone"), "selected": ("gold", "orange")}[state]
    cv = Canvas(16, 16)
    cv.rect(1, 1, 14, 13 if state != "pressed" else 14, fill)
    cv.rect(1, 13, 14, 2, rim)
    if state == "pressed":
        cv.rect(1, 14, 14, 1, rim)
    else:
        cv.hline(2, 13, 2, "white")
    cv.frame(0, 0, 16, 16, "ink")
    for x, y in ((0, 0), (15, 0), (0, 15), (15, 15)):
        cv.put(x, y, None)
    return cv


def bar_frame():
    cv = Canvas(16, 8)
    cv.rect(0, 0, 16, 8, "ink")
    cv.rect(1, 1, 14, 6, "night")
    cv.put(0, 0, None)
    cv.put(15, 0, None)
    cv.put(0, 7, None)
    cv.put(15, 7, None)
    return cv


def bar_fill(colour):
    cv = Canvas(4, 4, colour)
    cv.rect(0, 0, 4, 1, "white" if colour in ("lime", "sky", "gold") else colour)
    cv.rect(0, 3, 4, 1, {"lime": "grass", "gold": "orange", "red": "wine", "sky": "blue",
                         "mint": "teal"}[colour])
    return cv


def cursor():
    cv = Canvas(8, 8)
    cv.poly([(1, 0), (7, 4), (1, 8)], "white")
    cv.outline()
    return cv


def select_frame(phase):
    cv = Canvas(16, 16)
    o = phase
    for x, y in ((o, o), (15 - o, o), (o, 15 - o), (15 - o, 15 - o)):
        dx = 1 if x < 8 else -1
        dy = 1 if y < 8 else -1
        for k in range(4):
            cv.put(x + dx * k, y, "gold")
            cv.put(x, y + dy * k, "gold")
    return cv


def dpad(pressed=None):
    cv = Canvas(48, 48)
    cv.rect(16, 2, 16, 44, "slate")
    cv.rect(2, 16, 44, 16, "slate")
    arms = {"up": (16, 2, 16, 14), "down": (16, 32, 16, 14), "left": (2, 16, 14, 16),
            "right": (32, 16, 14, 16)}
    if pressed:
        cv.rect(*arms[pressed], "stone")
    for d, pts in {"up": [(24, 6), (29, 12), (19, 12)], "down": [(24, 42), (29, 36), (19, 36)],
                   "left": [(6, 24), (12, 19), (12, 29)],
                   "right": [(42, 24), (36, 19), (36, 29)]}.items():
        cv.poly(pts, "white" if d == pressed else "mist")
    cv.ellipse(24, 24, 4, 4, "night")
    cv.outline()
    return cv


def round_button(size, fill, label=None, pressed=False):
    cv = Canvas(size, size)
    r = size / 2.0 - 1
    cv.ellipse(size / 2.0, size / 2.0, r, r, fill)
    shade_region(cv, fill, None, None, depth=1 if pressed else 2)
    if label:
        font.text(cv, size // 2 - 1, size // 2 - 2, label, "white")
    cv.outline()
    return cv


def stick(base):
    size = 48 if base else 24
    cv = Canvas(size, size)
    r = size / 2.0 - 1
    if base:
        cv.ellipse(24, 24, r, r, (74, 72, 99, 160))
        cv.ellipse(24, 24, r - 4, r - 4, (45, 38, 66, 160))
    else:
        cv.ellipse(12, 12, r, r, "mist")
        shade_region(cv, "mist", "stone", "white", 2)
    cv.outline()
    return cv


def icon(kind):
    cv = Canvas(12, 12)
    if kind == "talk":
        cv.rect(1, 2, 10, 6, "white")
        cv.poly([(3, 7.5), (3, 11), (6, 7.5)], "white")
        for x in (3, 5, 7):
            cv.put(x + 1, 5, "ink")
    elif kind == "use":
        cv.poly([(2, 6), (6, 2), (10, 6), (6, 10)], "gold")
        cv.put(6, 6, "white")
    elif kind == "grab":
        cv.rect(3, 4, 6, 6, "skin")
        for x in (3, 5, 7):
            cv.rect(x, 1, 2, 3, "skin")
    elif kind == "look":
        cv.ellipse(5, 5, 3.5, 3.5, "ice")
        cv.line(8, 8, 11, 11, "wood")
    elif kind == "enter":
        cv.rect(3, 1, 6, 10, "wood")
        cv.put(7, 6, "gold")
    elif kind == "sit":
        cv.rect(2, 6, 8, 2, "tan")
        cv.rect(2, 1, 2, 10, "wood")
        cv.rect(8, 8, 2, 3, "wood")
    elif kind == "bed":
        cv.rect(1, 5, 10, 4, "sky")
        cv.rect(1, 4, 3, 2, "white")
        cv.rect(1, 3, 1, 8, "wood")
        cv.rect(10, 6, 1, 5, "wood")
    elif kind == "open":
        cv.rect(1, 5, 10, 6, "wood")
        cv.rect(1, 2, 10, 2, "tan")
    elif kind == "heart_full" or kind == "heart_half" or kind == "heart_empty":
        col = "red" if kind != "heart_empty" else "slate"
        cv.ellipse(3.5, 4, 2.6, 2.6, col)
        cv.ellipse(8.5, 4, 2.6, 2.6, col)
        cv.poly([(1, 5), (11, 5), (6, 11)], col)
        if kind == "heart_half":
            cv.rect(6, 0, 6, 12, None)
            cv.ellipse(8.5, 4, 2.6, 2.6, "slate")
            cv.poly([(6, 5), (11, 5), (6, 11)], "slate")
        cv.put(3, 3, "white")
    elif kind == "energy":
        cv.poly([(7, 0), (2, 7), (6, 7), (4, 12), (10, 4), (6, 4)], "gold")
    elif kind == "star":  # the favourite's mark
        cv.poly([(6, 0), (7.6, 4), (12, 4.4), (8.6, 7.2), (9.8, 11.6), (6, 9.2), (2.2, 11.6),
                 (3.4, 7.2), (0, 4.4), (4.4, 4)], "gold")
        cv.put(5, 4, "white")
    elif kind == "coin":
        cv.ellipse(6, 6, 5, 5, "gold")
        cv.vline(6, 3, 8, "orange")
    elif kind == "clock":
        cv.ellipse(6, 6, 5, 5, "white")
        cv.vline(6, 3, 6, "ink")
        cv.hline(6, 8, 6, "ink")
    elif kind == "check":
        cv.line(2, 6, 5, 9, "lime")
        cv.line(5, 9, 10, 2, "lime")
    elif kind == "cross":
        cv.line(2, 2, 9, 9, "red")
        cv.line(9, 2, 2, 9, "red")
    elif kind == "lock":
        cv.rect(2, 5, 8, 6, "gold")
        cv.frame(3, 1, 6, 5, "mist")
    elif kind == "arrow_down":
        cv.poly([(2, 3), (10, 3), (6, 9)], "white")
    elif kind == "run":
        # a boot with speed lines behind it
        cv.rect(5, 2, 3, 6, "white")
        cv.rect(5, 7, 6, 3, "white")
        cv.hline(5, 10, 10, "stone")
        for y in (3, 6, 9):
            cv.hline(1, 3, y, "ice")
    elif kind == "menu":
        for y in (2, 5, 8):
            cv.rect(2, y, 8, 2, "white")
    elif kind == "bag":
        cv.ellipse(6, 7, 5, 4.5, "tan")
        cv.frame(4, 1, 4, 3, "wood")
    elif kind == "party":
        cv.ellipse(6, 6, 5, 5, "red")
        cv.rect(1, 6, 11, 5, "white")
        cv.ellipse(6, 6, 2, 2, "white")
    elif kind == "map":
        cv.rect(1, 2, 10, 8, "sand")
        cv.line(2, 8, 9, 3, "red")
    elif kind == "gear":
        cv.ellipse(6, 6, 5, 5, "mist")
        cv.ellipse(6, 6, 2, 2, None)
    elif kind == "save":
        cv.rect(1, 1, 10, 10, "blue")
        cv.rect(3, 1, 6, 4, "white")
    elif kind.startswith("season_"):
        s = kind[7:]
        col = {"spring": "pink", "summer": "gold", "autumn": "orange", "winter": "ice"}[s]
        cv.ellipse(6, 6, 4.5, 4.5, col)
        cv.put(6, 6, "white")
    elif kind.startswith("weather_"):
        w = kind[8:]
        if w == "sun":
            cv.ellipse(6, 6, 3.5, 3.5, "gold")
        else:
            cv.ellipse(6, 5, 4.5, 3, "mist")
            if w == "rain":
                for x in (3, 6, 9):
                    cv.vline(x, 9, 11, "sky")
            if w == "snow":
                for x in (3, 6, 9):
                    cv.put(x, 10, "white")
    cv.outline()
    return cv


def badge(text, colour, h=9):
    w = 4 * len(text) + 5
    cv = Canvas(w, h)
    cv.rect(0, 0, w, h, colour)
    shade_region(cv, colour, None, None, 1)
    cv.frame(0, 0, w, h, "ink")
    cv.put(0, 0, None)
    cv.put(w - 1, 0, None)
    cv.put(0, h - 1, None)
    cv.put(w - 1, h - 1, None)
    dark_text = colour in ("gold", "ice", "lime", "mist", "sand", "pink", "orange")
    font.text(cv, 3, (h - 5) // 2, text, "ink" if dark_text else "white")
    return cv


def emoji(kind, frame):
    cv = Canvas(16, 16)
    cv.rect(1, 1, 14, 11, "white")
    cv.poly([(5, 11.5), (5, 15), (9, 11.5)], "white")
    bob = [0, -1, 0][frame]
    if kind == "exclaim":
        cv.rect(7, 3 + bob, 2, 5, "red")
        cv.rect(7, 9 + bob, 2, 1, "red")
    elif kind == "question":
        cv.rect(6, 3 + bob, 4, 1, "blue")
        cv.rect(9, 4 + bob, 1, 2, "blue")
        cv.rect(7, 6 + bob, 2, 1, "blue")
        cv.rect(7, 9 + bob, 2, 1, "blue")
    elif kind == "talk":
        for i, x in enumerate((4, 7, 10)):
            if i <= frame:
                cv.rect(x, 6, 2, 2, "slate")
    elif kind == "hearts":
        for x, y in [(5, 6), (10, 5)][: frame + 1 if frame < 2 else 2]:
            cv.ellipse(x - 1, y + bob, 1.5, 1.5, "red")
            cv.ellipse(x + 1, y + bob, 1.5, 1.5, "red")
            cv.poly([(x - 2.5, y + 0.5 + bob), (x + 2.5, y + 0.5 + bob), (x, y + 3 + bob)], "red")
    elif kind == "water":
        for i, (x, y) in enumerate([(5, 4), (10, 6), (7, 8)]):
            if i <= frame:
                cv.poly([(x, y - 2), (x + 1.5, y + 1), (x - 1.5, y + 1)], "sky")
                cv.put(x, y + 1, "sky")
    elif kind == "tired":
        for i, (x, y) in enumerate([(4, 8), (8, 5), (11, 3)]):
            if i <= frame:
                cv.hline(x - 1, x + 1, y - 1, "violet")
                cv.put(x, y, "violet")
                cv.hline(x - 1, x + 1, y + 1, "violet")
    cv.outline()
    return cv


DIGIT = {  # 5x7 digits for damage numbers
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00110", "01000", "10000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
}


def digit(d):
    cv = Canvas(7, 9)
    for y, row in enumerate(DIGIT[d]):
        for x, bit in enumerate(row):
            if bit == "1":
                cv.put(x + 1, y + 1, "white")
    cv.outline()
    return cv


# One passport stamp per place the player can visit.
STAMP_COLOURS = ("red", "blue", "grass", "gold", "violet", "orange")


def stamp(col):
    cv = Canvas(16, 16)
    cv.ellipse(7.5, 7.5, 7, 7, col)
    cv.ellipse(7.5, 7.5, 5, 5, "white")
    cv.ellipse(7.5, 7.5, 3, 3, col)
    return cv


def fish_bar(part):
    if part == "bar":
        cv = Canvas(12, 64)
        cv.rect(0, 0, 12, 64, "ink")
        cv.rect(2, 2, 8, 60, "navy")
        return cv
    if part == "zone":
        cv = Canvas(8, 16, (94, 194, 168, 180))
        cv.hline(0, 7, 0, "ice")
        cv.hline(0, 7, 15, "teal")
        return cv
    cv = Canvas(8, 8)
    cv.ellipse(4, 4, 3.5, 2.5, "gold")
    cv.poly([(0, 1), (2, 4), (0, 7)], "orange")
    cv.outline()
    return cv


def build():
    a = Atlas("ui")
    a.add("ui_panel", panel(24, "sand", "tan"), border=(8, 8, 8, 8))
    a.add("ui_panel_dark", panel(24, "night", "slate"), border=(8, 8, 8, 8))
    a.add("ui_panel_paper", panel(24, "white", "mist"), border=(8, 8, 8, 8))
    a.add("ui_dialog", panel(24, "white", "sky"), border=(8, 8, 8, 8))
    a.add("ui_tooltip", panel(12, "ink", "slate", "night", 0), border=(4, 4, 4, 4))
    for s in ("normal", "pressed", "disabled", "selected"):
        a.add("ui_button_" + s, button(s), border=(4, 4, 4, 4))
    a.add("ui_bar_frame", bar_frame(), border=(3, 3, 3, 3))
    for name, col in {"hp_green": "lime", "hp_yellow": "gold", "hp_red": "red", "exp": "sky",
                      "energy": "mint"}.items():
        a.add("ui_bar_" + name, bar_fill(col), pivot=(0.0, 0.5))
    a.add("ui_cursor", cursor())
    for f in range(2):
        a.add("ui_select_%d" % f, select_frame(f), border=(5, 5, 5, 5))
    a.animate("ui_select", ["ui_select_0", "ui_select_1"], 3)
    a.add("ui_dpad", dpad())
    for d in ("up", "down", "left", "right"):
        a.add("ui_dpad_" + d, dpad(d))
    a.add("ui_stick_base", stick(True))
    a.add("ui_stick_knob", stick(False))
    # The buttons carry icons drawn over them, not letters.
    a.add("ui_button_a", round_button(24, "red"))
    a.add("ui_button_a_pressed", round_button(24, "wine", pressed=True))
    a.add("ui_button_b", round_button(24, "blue"))
    a.add("ui_button_b_pressed", round_button(24, "navy", pressed=True))
    a.add("ui_button_menu", round_button(20, "slate"))
    a.add("ui_button_menu_pressed", round_button(20, "night", pressed=True))
    a.add("ui_hotbar_slot", panel(20, "night", "slate", "ink", 0), border=(4, 4, 4, 4))
    a.add("ui_hotbar_selected", panel(20, "slate", "gold", "ink", 0), border=(4, 4, 4, 4))
    for k in ("talk", "use", "grab", "look", "enter", "sit", "open", "heart_full", "heart_half",
              "heart_empty", "energy", "coin", "clock", "check", "cross", "lock", "arrow_down",
              "bag", "run", "menu", "party", "map", "gear", "save", "season_spring", "season_summer",
              "season_autumn", "season_winter", "weather_sun", "weather_cloud", "weather_rain",
              "weather_snow", "bed", "star"):
        a.add("ui_icon_" + k, icon(k))
    for t in TYPES:
        a.add("type_" + t.lower(), badge(t.upper(), TYPE_COLOURS[t.lower()]))
    for c, col in CONDITIONS.items():
        a.add("cond_" + c, badge(c.upper(), col))
    for kind in ("exclaim", "question", "talk", "hearts", "water", "tired"):
        names = ["emoji_%s_%d" % (kind, f) for f in range(3)]
        for f, n in enumerate(names):
            a.add(n, emoji(kind, f), pivot=(0.5, 1.0))
        a.animate("emoji_" + kind, names, 10, loop=False)
    for d in "0123456789":
        a.add("ui_digit_" + d, digit(d))
    a.add("ui_fader", Canvas(8, 8, "ink"))
    a.add("ui_white", Canvas(8, 8, "white"))
    a.add("ui_letterbox", Canvas(8, 8, "ink"))
    for i, col in enumerate(STAMP_COLOURS):
        a.add("ui_stamp_%d" % i, stamp(col))
    for part in ("bar", "zone", "fish"):
        a.add("ui_fishing_" + part, fish_bar(part))
    return [a]
