"""Trainers: one person each, drawn like the heroes (16x24, the same walk frames and
animation names) so the character animator plays them, told apart by hair, clothes and a
hat or cap of their own."""
from tools.art import figures
from tools.art import palette
from tools.art.atlas import Atlas

# name: (figure look as in figures.py, headwear, headwear colour)
TRAINERS = {
    "trainer_walker": (("umber", "bark", "short", "orange", "coral", "navy", "bark", None),
                       "beanie", "leaf"),
    "trainer_gardener": (("skin", "orange", "long", "lime", "grass", "wood", "bark", "apron"),
                         "sun_hat", "sand"),
    "trainer_scout": (("umber", "ink", "spiky", "leaf", "pine", "tan", "bark", None),
                      "cap", "navy"),
    "trainer_angler": (("skin", "white", "short", "blue", "navy", "slate", "ink", "beard"),
                       "bucket_hat", "tan"),
    "trainer_ranger": (("umber", "night", "short", "grass", "leaf", "wood", "bark", None),
                       "ranger_hat", "wood"),
    "trainer_fisher": (("skin", "wine", "long", "ice", "sky", "navy", "ink", None),
                       "bandana", "coral"),
}


def _beanie(cv, direction, y, c):
    cv.rect(3, y - 2, 10, 4, c)
    cv.hline(3, 12, y + 1, palette.shade(c))
    cv.rect(7, y - 4, 2, 2, palette.light(c))


def _cap(cv, direction, y, c):
    cv.rect(3, y - 2, 10, 3, c)
    cv.hline(4, 11, y - 2, palette.light(c))
    if direction == "down":
        cv.rect(3, y + 1, 10, 1, palette.shade(c))
    elif direction in ("left", "right"):
        cv.rect(11 if direction == "right" else 0, y + 1, 5, 1, palette.shade(c))


def _brim_hat(cv, y, c, brim_x, crown_h, band):
    cv.rect(brim_x, y + 1, 16 - 2 * brim_x, 1, palette.shade(c))
    cv.rect(4, y + 1 - crown_h, 8, crown_h, c)
    cv.hline(4, 11, y, band)


def _sun_hat(cv, direction, y, c):
    _brim_hat(cv, y, c, 0, 3, "pink")


def _bucket_hat(cv, direction, y, c):
    cv.rect(2, y + 1, 12, 2, palette.shade(c))
    cv.rect(4, y - 2, 8, 3, c)
    cv.put(5, y - 1, palette.light(c))


def _ranger_hat(cv, direction, y, c):
    _brim_hat(cv, y, c, 1, 4, "bark")
    cv.put(7, y - 3, None)  # the crown's pinch
    cv.put(8, y - 3, None)


def _bandana(cv, direction, y, c):
    cv.rect(3, y - 1, 10, 3, c)
    cv.hline(3, 12, y + 1, palette.shade(c))
    if direction in ("left", "right"):
        back = 1 if direction == "right" else 13
        cv.rect(back, y + 1, 2, 3, c)
    elif direction == "up":
        cv.rect(7, y + 2, 2, 3, c)


HEADWEAR = {"beanie": _beanie, "cap": _cap, "sun_hat": _sun_hat, "bucket_hat": _bucket_hat,
            "ranger_hat": _ranger_hat, "bandana": _bandana}


def trainer_figure(look, headwear, colour, direction, frame=0, arms=None):
    """The figure's pose with its headwear drawn over the hair, then outlined again."""
    cv = figures.figure(look, direction, frame, arms=arms)
    head_y = 2 + (1 if frame == 2 else 0)  # the walk's bob
    HEADWEAR[headwear](cv, direction, head_y, colour)
    cv.outline()
    return cv


def add_trainer(a, prefix, look, headwear, colour):
    for d in figures.DIRS:
        names = ["%s_walk_%s_%d" % (prefix, d, f) for f in range(4)]
        for f, n in enumerate(names):
            a.add(n, trainer_figure(look, headwear, colour, d, f), pivot=figures.PIVOT)
        a.animate("%s_walk_%s" % (prefix, d), names, figures.WALK_FPS)
        a.animate("%s_idle_%s" % (prefix, d), [names[0], names[2]], 2)
    a.add(prefix + "_talk", trainer_figure(look, headwear, colour, "down", arms="forward"),
          pivot=figures.PIVOT)


def build():
    a = Atlas("trainers")
    for name, (look, headwear, colour) in TRAINERS.items():
        add_trainer(a, name, look, headwear, colour)
    return [a]
