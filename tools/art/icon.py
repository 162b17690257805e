"""The application icon: the first species on a night-sky badge over a strip of grass."""
from tools.art import zephlets
from tools.art.canvas import Canvas

SIZE = 64
RADIUS = 10
STARS = [(12, 7), (27, 4), (49, 10), (56, 22), (7, 24)]


def _inside_badge(x, y):
    """True inside the badge, a square with its corners rounded off."""
    cx = min(max(x, RADIUS), SIZE - 1 - RADIUS)
    cy = min(max(y, RADIUS), SIZE - 1 - RADIUS)
    return (x - cx) ** 2 + (y - cy) ** 2 <= RADIUS * RADIUS


def build_icon(species):
    icon = Canvas(SIZE, SIZE)
    for y in range(SIZE):
        for x in range(SIZE):
            if _inside_badge(x, y):
                icon.put(x, y, "grass" if y >= 50 else ("navy" if y < 20 else "night"))
    for x in range(SIZE):
        for y in range(SIZE - 1, -1, -1):
            if _inside_badge(x, y):
                icon.put(x, y, "leaf")  # the badge's lower rim
                break
    for x, y in STARS:
        icon.put(x, y, "gold")
    sprite = zephlets.battle_sprite(species[0], "front")
    ox, oy = (SIZE - sprite.w) // 2, SIZE - 4 - sprite.h
    for y in range(sprite.h):
        for x in range(sprite.w):
            p = sprite.px[y * sprite.w + x]
            if p is not None and p[3] == 255 and _inside_badge(ox + x, oy + y):
                icon.put(ox + x, oy + y, p)
    return icon
