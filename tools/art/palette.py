"""The one palette every sprite is drawn from (32 colours), by name."""

COLOURS = {
    "ink": (26, 20, 35),          # outlines
    "night": (45, 38, 66),
    "slate": (74, 72, 99),
    "stone": (117, 116, 138),
    "mist": (170, 170, 186),
    "white": (242, 240, 230),
    "bark": (71, 45, 38),
    "wood": (122, 76, 50),
    "tan": (181, 128, 82),
    "sand": (226, 190, 134),
    "pine": (28, 60, 45),
    "leaf": (46, 106, 60),
    "grass": (81, 156, 72),
    "lime": (143, 200, 90),
    "pale": (214, 230, 140),
    "navy": (31, 43, 86),
    "blue": (48, 94, 158),
    "sky": (77, 145, 214),
    "ice": (146, 212, 240),
    "wine": (107, 31, 48),
    "red": (186, 52, 58),
    "coral": (232, 106, 76),
    "orange": (242, 156, 58),
    "gold": (247, 212, 84),
    "plum": (70, 40, 96),
    "violet": (124, 76, 170),
    "lilac": (192, 124, 216),
    "pink": (240, 162, 186),
    "teal": (40, 122, 120),
    "mint": (94, 194, 168),
    "skin": (242, 196, 155),
    "umber": (178, 118, 88),
}

NAMES = sorted(COLOURS)


def rgba(name, alpha=255):
    r, g, b = COLOURS[name]
    return (r, g, b, alpha)


# Two-tone ramps: each colour's shade (darker) and light (brighter) neighbour.
SHADE = {
    "white": "mist", "mist": "stone", "stone": "slate", "slate": "night", "night": "ink",
    "ink": "ink", "sand": "tan", "tan": "wood", "wood": "bark", "bark": "ink",
    "pale": "lime", "lime": "grass", "grass": "leaf", "leaf": "pine", "pine": "ink",
    "ice": "sky", "sky": "blue", "blue": "navy", "navy": "ink", "gold": "orange",
    "orange": "coral", "coral": "red", "red": "wine", "wine": "ink", "pink": "lilac",
    "lilac": "violet", "violet": "plum", "plum": "ink", "mint": "teal", "teal": "pine",
    "skin": "umber", "umber": "wood",
}
LIGHT = {
    "ink": "night", "night": "slate", "slate": "stone", "stone": "mist", "mist": "white",
    "white": "white", "bark": "wood", "wood": "tan", "tan": "sand", "sand": "white",
    "pine": "leaf", "leaf": "grass", "grass": "lime", "lime": "pale", "pale": "white",
    "navy": "blue", "blue": "sky", "sky": "ice", "ice": "white", "wine": "red",
    "red": "coral", "coral": "orange", "orange": "gold", "gold": "white", "plum": "violet",
    "violet": "lilac", "lilac": "pink", "pink": "white", "teal": "mint", "mint": "ice",
    "umber": "skin", "skin": "white",
}


def shade(name):
    return SHADE[name]


def light(name):
    return LIGHT[name]
