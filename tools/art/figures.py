"""People: two heroes and the townspeople, 16x24, four directions of walking plus poses."""
from tools.art.atlas import Atlas
from tools.art.canvas import Canvas

W, H = 16, 24
PIVOT = (0.5, 0.6667)  # feet on the bottom edge of the tile the figure stands on
DIRS = ["down", "up", "left", "right"]
WALK_FPS = 6.25  # 0.16 s a frame

# look: skin, hair, hair style, top, top shade, legs, shoes, extra
HEROES = {
    "hero_a": ("skin", "wood", "short", "sky", "blue", "slate", "bark", "cap"),
    "hero_b": ("skin", "gold", "long", "teal", "pine", "slate", "bark", "ribbon"),
}
TOWNSFOLK = [
    ("umber", "ink", "short", "orange", "coral", "bark", "ink", None),
    ("skin", "mist", "bun", "violet", "plum", "violet", "ink", "glasses"),
    ("skin", "orange", "long", "lime", "grass", "tan", "wood", None),
    ("umber", "bark", "spiky", "sky", "blue", "navy", "ink", None),
    ("skin", "white", "bald", "tan", "wood", "wood", "bark", "beard"),
    ("skin", "plum", "long", "pink", "lilac", "white", "wood", "dress"),
    ("umber", "night", "bun", "white", "mist", "navy", "ink", "apron"),
    ("skin", "tan", "short", "leaf", "pine", "tan", "bark", "straw_hat"),
    ("skin", "wine", "spiky", "gold", "orange", "slate", "ink", None),
    ("umber", "mist", "short", "mint", "teal", "stone", "ink", "glasses"),
    ("skin", "bark", "long", "white", "pink", "white", "pink", "nurse"),
    ("skin", "ink", "short", "slate", "night", "night", "ink", "hood"),
]


def _legs(cv, look, direction, frame, lift):
    skin, hair, style, top, top_d, legs, shoes, extra = look
    step = {1: 1, 3: -1}.get(frame, 0)
    if extra == "dress":
        cv.rect(4, 16 - lift, 8, 5, top)
        cv.hline(4, 11, 20 - lift, top_d)
        cv.rect(5, 21 - lift, 2, 2, shoes)
        cv.rect(9, 21 - lift, 2, 2, shoes)
        return
    if direction in ("down", "up"):
        for i, x in enumerate((5, 9)):
            off = step if i == 0 else -step
            cv.rect(x, 17 - lift, 2, 4 + max(0, off), legs)
            cv.rect(x, 21 - lift + max(0, off), 2, 1, shoes)
    else:
        front = 1 if direction == "right" else -1
        cv.rect(7, 17 - lift, 3, 4, legs)
        if step:
            cv.rect(7 + front * 2, 18 - lift, 2, 3, legs)
            cv.rect(7 - front, 18 - lift, 2, 3, legs)
            cv.rect(7 + front * 2 + (1 if front > 0 else 0), 21 - lift, 2, 1, shoes)
            cv.rect(7 - front, 21 - lift, 2, 1, shoes)
        else:
            cv.rect(7, 21 - lift, 3 + (1 if front > 0 else 0), 1, shoes)


def _torso(cv, look, direction, y, arms):
    """arms: 'side', 'swing_a', 'swing_b', 'up', 'forward', 'down' (reach low)."""
    skin, hair, style, top, top_d, legs, shoes, extra = look
    x0, w = (4, 8) if direction in ("down", "up") else (5, 6)
    cv.rect(x0, y, w, 6, top)
    cv.rect(x0, y + 5, w, 1, top_d)
    if extra == "apron" and direction == "down":
        cv.rect(5, y + 1, 6, 5, "white")
    if extra == "nurse" and direction == "down":
        cv.rect(6, y + 1, 2, 2, "red")
        cv.rect(9, y + 1, 2, 2, "red")
        cv.rect(7, y + 2, 3, 2, "red")
    if direction in ("down", "up"):
        spots = {"side": (y + 1, y + 1), "swing_a": (y, y + 2), "swing_b": (y + 2, y),
                 "up": (y - 5, y - 5), "forward": (y + 1, y + 1), "down": (y + 3, y + 3)}[arms]
        for side, (ax, ay) in enumerate(((x0 - 2, spots[0]), (x0 + w, spots[1]))):
            if arms == "up":
                cv.rect(ax + (1 if side == 0 else -1), ay, 2, 6, top)
                cv.rect(ax + (1 if side == 0 else -1), ay - 1, 2, 2, skin)
            else:
                cv.rect(ax, ay, 2, 4, top_d)
                cv.rect(ax, ay + 4, 2, 1, skin)
    else:
        front = 1 if direction == "right" else -1
        ax = 7
        if arms in ("swing_a", "swing_b"):
            dx = front * (2 if arms == "swing_a" else -2)
            cv.rect(ax + dx, y + 1, 2, 4, top_d)
            cv.rect(ax + dx, y + 5, 2, 1, skin)
        elif arms == "forward":
            cv.rect(ax + front * 2, y + 2, 4, 2, top_d)
            cv.rect(ax + front * 5 + (0 if front > 0 else 1), y + 2, 1, 2, skin)
        elif arms == "up":
            cv.rect(ax, y - 5, 2, 6, top_d)
            cv.rect(ax, y - 6, 2, 1, skin)
        elif arms == "down":
            cv.rect(ax + front * 2, y + 3, 2, 4, top_d)
            cv.rect(ax + front * 2, y + 7, 2, 1, skin)
        else:
            cv.rect(ax, y + 1, 2, 4, top_d)
            cv.rect(ax, y + 5, 2, 1, skin)


def _head(cv, look, direction, y, eyes_closed=False):
    skin, hair, style, top, top_d, legs, shoes, extra = look
    cv.rect(3, y + 1, 10, 9, skin)
    cv.rect(4, y, 8, 1, skin)
    hair_rows = {"bald": 1, "short": 3, "spiky": 3, "long": 3, "bun": 3}[style]
    cv.rect(3, y, 10, hair_rows + 1, hair)
    cv.rect(4, y - 1, 8, 1, hair)
    if style == "spiky":
        for x in (4, 7, 10):
            cv.put(x, y - 2, hair)
    if style == "bun":
        cv.rect(6, y - 3, 4, 2, hair)
    if direction == "up":
        cv.rect(3, y, 10, 9 if style != "bald" else 6, hair)
        if style == "long":
            cv.rect(3, y + 9, 10, 3, hair)
    elif direction == "down":
        if style in ("long",):
            cv.rect(2, y + 2, 2, 9, hair)
            cv.rect(12, y + 2, 2, 9, hair)
        ey = y + 5
        if eyes_closed:
            cv.hline(5, 6, ey + 1, "ink")
            cv.hline(9, 10, ey + 1, "ink")
        else:
            cv.rect(5, ey, 1, 2, "ink")
            cv.rect(10, ey, 1, 2, "ink")
        cv.put(4, ey + 2, "pink")
        cv.put(11, ey + 2, "pink")
        if extra == "glasses":
            cv.frame(4, ey - 1, 3, 3, "night")
            cv.frame(9, ey - 1, 3, 3, "night")
        if extra == "beard":
            cv.rect(4, y + 7, 8, 3, hair)
    else:
        front = 1 if direction == "right" else -1
        back_x = 3 if front > 0 else 9
        cv.rect(back_x, y, 4, 7 + (4 if style == "long" else 0), hair)
        ex = 10 if front > 0 else 5
        if eyes_closed:
            cv.put(ex, y + 6, "ink")
        else:
            cv.rect(ex, y + 5, 1, 2, "ink")
        cv.put(13 if front > 0 else 2, y + 6, skin)
        if extra == "glasses":
            cv.frame(ex - 1, y + 4, 3, 3, "night")
        if extra == "beard":
            cv.rect(8 if front > 0 else 3, y + 7, 5, 3, hair)
    _hat(cv, look, direction, y)


def _hat(cv, look, direction, y):
    extra = look[7]
    if extra == "cap":
        cv.rect(3, y - 2, 10, 3, "red")
        cv.hline(4, 11, y - 2, "coral")
        if direction == "down":
            cv.rect(3, y + 1, 10, 1, "wine")
        elif direction in ("left", "right"):
            x = 11 if direction == "right" else 0
            cv.rect(x, y + 1, 5, 1, "wine")
    elif extra == "ribbon":
        cv.rect(10 if direction != "left" else 3, y - 2, 3, 2, "pink")
    elif extra == "straw_hat":
        cv.rect(1, y + 1, 14, 1, "gold")
        cv.rect(4, y - 2, 8, 3, "gold")
        cv.hline(4, 11, y, "orange")
    elif extra == "hood":
        cv.rect(2, y - 1, 12, 3, look[3])
        cv.rect(2, y - 1, 2, 10, look[3])
        cv.rect(12, y - 1, 2, 10, look[3])
    elif extra == "nurse":
        cv.rect(5, y - 2, 6, 2, "white")
        cv.put(7, y - 2, "pink")
        cv.put(8, y - 2, "pink")


def figure(look, direction, frame=0, arms=None, lift=0, bob=None, eyes_closed=False):
    """One pose; frame 0-3 is the walk step, lift raises the whole body (jumps)."""
    cv = Canvas(W, H)
    if bob is None:
        bob = 1 if frame == 2 else 0
    if arms is None:
        arms = {1: "swing_a", 3: "swing_b"}.get(frame, "side")
    body_y = 11 - lift + bob
    _legs(cv, look, direction, frame, lift)
    _torso(cv, look, direction, body_y, arms)
    _head(cv, look, direction, 2 - lift + bob, eyes_closed)
    if direction == "up" and arms != "up":  # the back covers the head's lower edge
        cv.rect(4, body_y, 8, 1, look[3])
    cv.outline()
    return cv


def surf(look, direction):
    cv = Canvas(W, H)
    body = figure(look, direction, arms="forward")
    cv.blit(body.shifted(0, 2), 0, 0)
    cv.rect(0, 17, 16, 7, None)
    cv.ellipse(8, 19.5, 7.5, 3.5, "mint")
    cv.hline(2, 13, 18, "ice")
    cv.hline(3, 12, 22, "teal")
    cv.outline()
    return cv


def lying(look, eyes_open=False):
    """Asleep in bed, seen from above: head on the pillow, the blanket up to the chin."""
    cv = Canvas(W, H)
    cv.rect(3, 2, 10, 8, look[0])
    cv.rect(3, 1, 10, 3, look[1])
    if eyes_open:
        cv.put(6, 6, "ink")
        cv.put(9, 6, "ink")
    else:
        cv.hline(5, 6, 6, "ink")
        cv.hline(9, 10, 6, "ink")
    cv.rect(1, 9, 14, 14, "sky")
    cv.hline(1, 14, 9, "white")
    cv.hline(1, 14, 16, "blue")
    cv.outline()
    return cv


def fallen(look):
    """Flat on the ground after passing out: the body lies across the bottom of the cell."""
    cv = Canvas(W, H)
    cv.rect(1, 17, 5, 5, look[0])
    cv.rect(1, 16, 5, 2, look[1])
    cv.put(3, 19, "ink")
    cv.rect(6, 17, 6, 5, look[3])
    cv.rect(12, 18, 3, 3, look[4])
    cv.outline()
    return cv


def fishing(look, direction, frame):
    """0 wind-up, 1 cast, 2 waiting with the line out."""
    arms = ["up", "forward", "forward"][frame]
    cv = figure(look, direction, arms=arms, bob=0)
    rod = "wood"
    if direction == "down":
        tip = [(11, 3), (13, 20), (12, 21)][frame]
        cv.line(10, 13, tip[0], tip[1], rod)
    elif direction == "up":
        tip = [(11, 20), (12, 1), (12, 0)][frame]
        cv.line(10, 10, tip[0], tip[1], rod)
    else:
        f = 1 if direction == "right" else -1
        base = 8 + f * 4
        tip = [(8 - f * 5, 2), (8 + f * 7, 9), (8 + f * 7, 11)][frame]
        cv.line(base, 14, tip[0], tip[1], rod)
    if frame == 2:
        x = {"down": 12, "up": 12}.get(direction, 8 + (7 if direction == "right" else -7))
        y = {"down": 22, "up": 0}.get(direction, 12)
        cv.put(x, y, "white")
    return cv


TOOL_ARMS = ["up", "up", "forward", "down", "side"]


def tool_pose(look, view, frame):
    direction = {"up": "up", "down": "down", "side": "right"}[view]
    bob = [0, 0, 0, 1, 0][frame]
    return figure(look, direction, arms=TOOL_ARMS[frame], bob=bob)


def add_person(a, prefix, look, player):
    for d in DIRS:
        names = ["%s_walk_%s_%d" % (prefix, d, f) for f in range(4)]
        for f, n in enumerate(names):
            a.add(n, figure(look, d, f), pivot=PIVOT)
        a.animate("%s_walk_%s" % (prefix, d), names, WALK_FPS)
        a.animate("%s_idle_%s" % (prefix, d), [names[0], names[2]], 2)
    if not player:
        a.add(prefix + "_talk", figure(look, "down", arms="forward"), pivot=PIVOT)
        return
    a.add(prefix + "_hold", figure(look, "down", arms="up", bob=0), pivot=PIVOT)
    for view in ("up", "down", "side"):
        for f in range(5):
            a.add("%s_tool_%s_%d" % (prefix, view, f), tool_pose(look, view, f), pivot=PIVOT)
    for d in DIRS:
        a.add("%s_surf_%s" % (prefix, d), surf(look, d), pivot=PIVOT)
        for f in range(4):
            a.add("%s_pickup_%s_%d" % (prefix, d, f),
                  figure(look, d, arms="down" if f else "side", bob=min(f, 2)), pivot=PIVOT)
        for f in range(3):
            a.add("%s_fish_%s_%d" % (prefix, d, f), fishing(look, d, f), pivot=PIVOT)
    for f, lift in enumerate((0, 1, 2, 1)):
        cv = figure(look, "down", arms="up" if lift > 1 else "side", lift=lift,
                    bob=1 if f == 0 else 0)
        if lift:
            cv.rect(5, 22, 6, 1, "slate")
        a.add("%s_jump_%d" % (prefix, f), cv, pivot=PIVOT)
    for f in range(4):
        cv = figure(look, "down", arms="forward", bob=0)
        cv.rect(6, 13, 4, 3, "night")
        cv.rect(7, 14, 2, 1, ["stone", "mint", "ice", "mint"][f])
        a.add("%s_device_%d" % (prefix, f), cv, pivot=PIVOT)
    a.add(prefix + "_yawn_0", figure(look, "down", arms="up", bob=0, eyes_closed=True),
          pivot=PIVOT)
    a.add(prefix + "_yawn_1", figure(look, "down", arms="side", bob=1, eyes_closed=True),
          pivot=PIVOT)
    a.add(prefix + "_lie", lying(look), pivot=(0.5, 0.5))
    a.add(prefix + "_sit", figure(look, "down", arms="forward", bob=2), pivot=PIVOT)
    add_rest_poses(a, prefix, look)


def add_rest_poses(a, prefix, look):
    """Getting into bed, the end of a yawn, passing out and sitting down (four steps each)."""
    sleep = [figure(look, "down", arms="forward", bob=1), figure(look, "down", arms="up", lift=1),
             lying(look, eyes_open=True), lying(look, eyes_open=True), lying(look)]
    for f, cv in enumerate(sleep):
        a.add("%s_sleep_%d" % (prefix, f), cv, pivot=(0.5, 0.5) if f >= 2 else PIVOT)
    a.add(prefix + "_yawn_2", figure(look, "down", arms="forward", bob=0, eyes_closed=True),
          pivot=PIVOT)
    a.add(prefix + "_yawn_3", figure(look, "down", arms="side", bob=0), pivot=PIVOT)
    death = [figure(look, "down", arms="up", bob=0), figure(look, "down", arms="side", bob=1),
             figure(look, "down", arms="down", bob=2, eyes_closed=True), fallen(look)]
    for f, cv in enumerate(death):
        a.add("%s_death_%d" % (prefix, f), cv, pivot=PIVOT)
    for f in range(4):
        a.add("%s_sit_down_%d" % (prefix, f), figure(look, "up", arms="side", bob=min(f, 2)),
              pivot=PIVOT)
        a.add("%s_sit_side_%d" % (prefix, f),
              figure(look, "right", arms="forward" if f == 3 else "side", bob=min(f, 2)),
              pivot=PIVOT)


def build():
    a = Atlas("figures")
    for name, look in HEROES.items():
        add_person(a, name, look, True)
    for i, look in enumerate(TOWNSFOLK):
        add_person(a, "npc_%d" % i, look, False)
    return [a]
