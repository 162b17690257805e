"""Shared loading of the committed outputs for the generator tests."""
import json
import os

from tools.common.png import decode_png

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "content", "art")
AUDIO = os.path.join(ROOT, "content", "audio")
SPECIES = os.path.join(ROOT, "content", "data", "species.json")

_atlases = None


def atlases():
    """{atlas name: (index dict, (w, h, rgba))} of the committed art."""
    global _atlases
    if _atlases is None:
        _atlases = {}
        manifest = json.load(open(os.path.join(ART, "manifest.json")))
        for file_name in manifest["atlases"]:
            index = json.load(open(os.path.join(ART, file_name)))
            with open(os.path.join(ART, index["image"]), "rb") as fh:
                _atlases[file_name[:-5]] = (index, decode_png(fh.read()))
    return _atlases


def all_frames():
    out = {}
    for name, (index, image) in atlases().items():
        for frame, rect in index["frames"].items():
            out[frame] = (name, rect)
    return out


def frame_pixels(atlas, rect):
    _, (w, h, px) = atlases()[atlas]
    rows = []
    for y in range(rect["y"], rect["y"] + rect["h"]):
        o = (y * w + rect["x"]) * 4
        rows.append(px[o:o + rect["w"] * 4])
    return b"".join(rows)


def opaque_count(pixels):
    return sum(1 for i in range(3, len(pixels), 4) if pixels[i])
