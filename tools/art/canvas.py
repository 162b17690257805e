"""A pixel canvas of palette colours with the few drawing operations the generators need."""
from tools.art import palette

CLEAR = None


def _colour(c, alpha=255):
    if c is None or isinstance(c, tuple):
        return c
    return palette.rgba(c, alpha)


class Canvas:
    def __init__(self, w, h, fill=None):
        self.w, self.h = w, h
        self.px = [_colour(fill)] * (w * h)

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y * self.w + x]
        return None

    def put(self, x, y, c, alpha=255):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = _colour(c, alpha)

    def rect(self, x, y, w, h, c, alpha=255):
        col = _colour(c, alpha)
        for yy in range(max(0, y), min(self.h, y + h)):
            row = yy * self.w
            for xx in range(max(0, x), min(self.w, x + w)):
                self.px[row + xx] = col

    def frame(self, x, y, w, h, c):
        self.rect(x, y, w, 1, c)
        self.rect(x, y + h - 1, w, 1, c)
        self.rect(x, y, 1, h, c)
        self.rect(x + w - 1, y, 1, h, c)

    def hline(self, x0, x1, y, c):
        self.rect(min(x0, x1), y, abs(x1 - x0) + 1, 1, c)

    def vline(self, x, y0, y1, c):
        self.rect(x, min(y0, y1), 1, abs(y1 - y0) + 1, c)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.put(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def ellipse(self, cx, cy, rx, ry, c, alpha=255):
        """Filled ellipse centred on (cx, cy) in pixel-centre space; radii may be fractional."""
        col = _colour(c, alpha)
        rx, ry = max(rx, 0.5), max(ry, 0.5)
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
                if dx * dx + dy * dy <= 1.0 and 0 <= x < self.w and 0 <= y < self.h:
                    self.px[y * self.w + x] = col

    def poly(self, pts, c):
        """Filled polygon (even-odd, sampled at pixel centres)."""
        col = _colour(c)
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            yc = y + 0.5
            xs = []
            for i in range(len(pts)):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(max(0, int(a + 0.5)), min(self.w, int(b + 0.5))):
                    self.px[y * self.w + x] = col

    def blit(self, src, x, y, flip=False):
        for sy in range(src.h):
            for sx in range(src.w):
                c = src.px[sy * src.w + (src.w - 1 - sx if flip else sx)]
                if c is not None and c[3] > 0:
                    self.put(x + sx, y + sy, c)

    def copy(self):
        out = Canvas(self.w, self.h)
        out.px = list(self.px)
        return out

    def flipped(self):
        out = Canvas(self.w, self.h)
        for y in range(self.h):
            row = self.px[y * self.w:(y + 1) * self.w]
            out.px[y * self.w:(y + 1) * self.w] = row[::-1]
        return out

    def shifted(self, dx, dy):
        out = Canvas(self.w, self.h)
        out.blit(self, dx, dy)
        return out

    def outline(self, c="ink", diagonal=False):
        """Dark line around every opaque shape (drawn outside it)."""
        col = _colour(c)
        src = list(self.px)
        nbrs = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            nbrs += [(1, 1), (-1, 1), (1, -1), (-1, -1)]
        for y in range(self.h):
            for x in range(self.w):
                if src[y * self.w + x] is not None:
                    continue
                for dx, dy in nbrs:
                    xx, yy = x + dx, y + dy
                    if 0 <= xx < self.w and 0 <= yy < self.h:
                        n = src[yy * self.w + xx]
                        if n is not None and n != col and n[3] > 0:
                            self.px[y * self.w + x] = col
                            break

    def recolour(self, mapping):
        """Replaces palette colours by name: {"red": "blue"}."""
        table = {palette.rgba(a): palette.rgba(b) for a, b in mapping.items()}
        self.px = [table.get(p, p) if p is not None else None for p in self.px]

    def rgba_bytes(self):
        out = bytearray(self.w * self.h * 4)
        for i, p in enumerate(self.px):
            if p is not None:
                out[i * 4:i * 4 + 4] = bytes(p)
        return bytes(out)


def shade_region(cv, base, shade=None, light=None, depth=1):
    """Two-tone shading of every pixel of colour `base`: the lower-right rim gets the shade,
    the upper-left rim the light (light from the top left, as everywhere in the game)."""
    b = _colour(base)
    s = _colour(shade or palette.shade(base))
    lt = _colour(light) if light else None
    src = list(cv.px)

    def inside(x, y):
        return 0 <= x < cv.w and 0 <= y < cv.h and src[y * cv.w + x] == b

    for y in range(cv.h):
        for x in range(cv.w):
            if src[y * cv.w + x] != b:
                continue
            if any(not inside(x + k, y + k) or not inside(x, y + k) for k in range(1, depth + 1)):
                cv.px[y * cv.w + x] = s
            elif lt and (not inside(x - 1, y) or not inside(x, y - 1)):
                cv.px[y * cv.w + x] = lt


def shade_silhouette(cv, depth=1, lit=True):
    """Two-tone shading by the outer shape only: the lower-right rim of the figure takes each
    colour's shade and the upper-left rim its light, so faces and markings stay clean."""
    by_rgba = {palette.rgba(n): n for n in palette.NAMES}
    src = list(cv.px)

    def clear(x, y):
        return not (0 <= x < cv.w and 0 <= y < cv.h) or src[y * cv.w + x] is None

    for y in range(cv.h):
        for x in range(cv.w):
            name = by_rgba.get(src[y * cv.w + x])
            if name is None or name in ("ink", "white"):
                continue
            if any(clear(x + k, y + k) or clear(x, y + k) for k in range(1, depth + 1)):
                cv.px[y * cv.w + x] = palette.rgba(palette.shade(name))
            elif lit and (clear(x - 1, y) or clear(x, y - 1)):
                cv.px[y * cv.w + x] = palette.rgba(palette.light(name))
