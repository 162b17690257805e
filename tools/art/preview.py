"""The contact sheet: every frame of every atlas, grouped by atlas, at 2x for review."""
from tools.art import font
from tools.art.canvas import Canvas

SCALE = 2
WIDTH = 1600
GAP = 4


def _layout(atlases):
    """Places each frame in insertion order; returns (placements, headers, height)."""
    placed, headers = [], []
    y = GAP
    for atlas in atlases:
        headers.append((y, "%s  (%d frames, %d animations)" %
                        (atlas.name, len(atlas.frames), len(atlas.animations))))
        y += 16
        x, shelf = GAP, 0
        for f in atlas.frames:
            w, h = f.canvas.w * SCALE, f.canvas.h * SCALE
            if x + w + GAP > WIDTH:
                x, y, shelf = GAP, y + shelf + GAP, 0
            placed.append((f, x, y))
            x += w + GAP
            shelf = max(shelf, h)
        y += shelf + GAP * 3
    return placed, headers, y


def build_preview(atlases):
    placed, headers, height = _layout(atlases)
    sheet = Canvas(WIDTH, height, "night")
    for y, label in headers:
        sheet.rect(0, y - 2, WIDTH, 12, "ink")
        font.text(sheet, GAP, y, label, "gold", 2)
    for f, x, y in placed:
        cv = f.canvas
        sheet.rect(x, y, cv.w * SCALE, cv.h * SCALE, "slate")
        for yy in range(cv.h):
            for xx in range(cv.w):
                p = cv.px[yy * cv.w + xx]
                if p is not None and p[3] > 0:
                    if p[3] < 255:
                        base = sheet.get(x + xx * SCALE, y + yy * SCALE)
                        a = p[3] / 255.0
                        p = tuple(int(round(base[i] * (1 - a) + p[i] * a)) for i in range(3)) + (255,)
                    sheet.rect(x + xx * SCALE, y + yy * SCALE, SCALE, SCALE, p)
    return sheet
