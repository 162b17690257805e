"""The wrist watch of the top menu: its back (strap, case and dark face) and its front (the
bezel ring, open in the middle so the menus on the face show through)."""
import math

from tools.art.atlas import Atlas
from tools.art.canvas import Canvas

SIZE = 120
CENTRE = SIZE / 2.0
FACE = 47      # the face's radius: the watch's buttons sit inside it
BEZEL = 55     # the bezel's outer radius


def _ring(cv, inner, outer, colour_at):
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x + 0.5 - CENTRE, y + 0.5 - CENTRE
            d = math.hypot(dx, dy)
            if inner <= d < outer:
                cv.put(x, y, colour_at(dx, dy, d))


def watch_back():
    cv = Canvas(SIZE, SIZE)
    # The strap, top and bottom, with a row of stitches down each side.
    cv.rect(38, 0, 44, SIZE, "wood")
    cv.rect(38, 0, 2, SIZE, "bark")
    cv.rect(80, 0, 2, SIZE, "bark")
    for y in range(2, SIZE, 6):
        cv.put(43, y, "tan")
        cv.put(76, y, "tan")
    for y in (8, 14):
        cv.rect(44, y, 32, 2, "bark")
    # The crown on the right.
    cv.rect(SIZE - 7, 54, 6, 12, "stone")
    cv.frame(SIZE - 7, 54, 6, 12, "ink")
    _ring(cv, FACE, BEZEL + 1, lambda dx, dy, d: "slate")
    _ring(cv, 0, FACE, lambda dx, dy, d: "night" if d < FACE - 3 else "navy")
    # The hour marks.
    for h in range(12):
        a = h * math.pi / 6
        for r in (FACE - 6, FACE - 5) if h % 3 else (FACE - 7, FACE - 6, FACE - 5):
            cv.put(int(CENTRE + r * math.sin(a)), int(CENTRE - r * math.cos(a)), "mist")
    return cv


def _bezel_colour(dx, dy, d):
    if d >= BEZEL - 0.9 or d < FACE + 0.9:
        return "ink"
    light = -(dx + dy) / (d * math.sqrt(2))
    if light > 0.55:
        return "white"
    if light < -0.55:
        return "stone"
    return "mist"


def watch_front():
    cv = Canvas(SIZE, SIZE)
    _ring(cv, FACE, BEZEL + 1, _bezel_colour)
    return cv


def build():
    a = Atlas("watch")
    a.add("watch_back", watch_back())
    a.add("watch_front", watch_front())
    return [a]
