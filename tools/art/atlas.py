"""Collects named frames and animations, packs them into one PNG and writes its JSON index."""
import json
import os

from tools.common.png import encode_png

MAX_SIZE = 2048
PAD = 1


class Frame:
    def __init__(self, name, canvas, pivot, border):
        self.name, self.canvas, self.pivot, self.border = name, canvas, pivot, border
        self.x = self.y = 0


class Atlas:
    def __init__(self, name):
        self.name = name
        self.frames = []
        self.by_name = {}
        self.animations = {}

    def add(self, name, canvas, pivot=(0.5, 0.5), border=None):
        if name in self.by_name:
            raise ValueError("frame %s added twice to %s" % (name, self.name))
        f = Frame(name, canvas, pivot, border)
        self.frames.append(f)
        self.by_name[name] = f
        return f

    def animate(self, name, frames, fps, loop=True):
        missing = [f for f in frames if f not in self.by_name]
        if missing:
            raise ValueError("animation %s names missing frames %s" % (name, missing))
        self.animations[name] = {"frames": list(frames), "fps": fps, "loop": loop}

    def pack(self):
        """Shelf packing, tallest first; the order is fixed so the bytes never change."""
        order = sorted(self.frames, key=lambda f: (-f.canvas.h, -f.canvas.w, f.name))
        area = sum((f.canvas.w + PAD) * (f.canvas.h + PAD) for f in order)
        width = 128
        while width < MAX_SIZE and width * width < area * 1.15:
            width *= 2
        x = y = shelf = 0
        for f in order:
            if x + f.canvas.w > width:
                x, y, shelf = 0, y + shelf + PAD, 0
            f.x, f.y = x, y
            x += f.canvas.w + PAD
            shelf = max(shelf, f.canvas.h)
        height = y + shelf
        if height > MAX_SIZE:
            raise ValueError("atlas %s does not fit in %d px" % (self.name, MAX_SIZE))
        return width, height

    def image_bytes(self, width, height):
        out = bytearray(width * height * 4)
        for f in self.frames:
            src = f.canvas.rgba_bytes()
            row = f.canvas.w * 4
            for yy in range(f.canvas.h):
                o = ((f.y + yy) * width + f.x) * 4
                out[o:o + row] = src[yy * row:(yy + 1) * row]
        return bytes(out)

    def index_text(self):
        lines = ['{', ' "image": "%s.png",' % self.name, ' "frames": {']
        names = sorted(self.by_name)
        for i, n in enumerate(names):
            f = self.by_name[n]
            entry = {"x": f.x, "y": f.y, "w": f.canvas.w, "h": f.canvas.h,
                     "pivot": [round(f.pivot[0], 4), round(f.pivot[1], 4)]}
            if f.border:
                entry["border"] = list(f.border)
            lines.append('  "%s": %s%s' % (n, json.dumps(entry, sort_keys=True),
                                          "," if i + 1 < len(names) else ""))
        lines.append(' },')
        lines.append(' "animations": {')
        anames = sorted(self.animations)
        for i, n in enumerate(anames):
            lines.append('  "%s": %s%s' % (n, json.dumps(self.animations[n], sort_keys=True),
                                          "," if i + 1 < len(anames) else ""))
        lines.append(' }')
        lines.append('}')
        return "\n".join(lines) + "\n"

    def write(self, out_dir):
        w, h = self.pack()
        with open(os.path.join(out_dir, self.name + ".png"), "wb") as fh:
            fh.write(encode_png(w, h, self.image_bytes(w, h)))
        with open(os.path.join(out_dir, self.name + ".json"), "w", newline="\n") as fh:
            fh.write(self.index_text())
