"""Draws every atlas of the game, its index, the manifest, the contact sheet and the icon.

Usage: python3 tools/art/generate.py [--out DIR]   (default: content/art)
The output is the same bytes on every run.
"""
import argparse
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
if ROOT not in sys.path:
    sys.path.insert(0, ROOT)

from tools.art import (buildings, effects, figures, items, terrain, trainers,  # noqa: E402
                       ui, zephlets)
from tools.art import watch  # noqa: E402
from tools.art import tilesheet  # noqa: E402
from tools.art.icon import build_icon  # noqa: E402
from tools.art.preview import build_preview  # noqa: E402
from tools.common.png import encode_png  # noqa: E402

THEMES = [terrain, buildings, figures, trainers, zephlets, items, ui, effects, watch]
SPECIES_FILE = os.path.join(ROOT, "content", "data", "species.json")


def build_atlases(species_file=SPECIES_FILE):
    atlases = []
    for theme in THEMES:
        if theme is zephlets:
            atlases.extend(theme.build(zephlets.load_species(species_file)))
        else:
            atlases.extend(theme.build())
    check_unique(atlases)
    return atlases


def check_unique(atlases):
    seen = {}
    for a in atlases:
        for name in list(a.by_name) + list(a.animations):
            if name in seen:
                raise ValueError("name %s is in both %s and %s" % (name, seen[name], a.name))
            seen[name] = a.name


def manifest_text(atlases):
    data = {
        "atlases": sorted(a.name + ".json" for a in atlases),
        "frames": sorted(n for a in atlases for n in a.by_name),
        "animations": sorted(n for a in atlases for n in a.animations),
    }
    return json.dumps(data, indent=1, sort_keys=True) + "\n"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.join(ROOT, "content", "art"))
    parser.add_argument("--species", default=SPECIES_FILE)
    parser.add_argument("--no-preview", action="store_true")
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    atlases = build_atlases(args.species)
    for a in atlases:
        a.write(args.out)
    with open(os.path.join(args.out, "manifest.json"), "w", newline="\n") as fh:
        fh.write(manifest_text(atlases))
    tiles = tilesheet.sheet(atlases)
    with open(os.path.join(args.out, "tilesheet.png"), "wb") as fh:
        fh.write(encode_png(tiles.w, tiles.h, tiles.rgba_bytes()))
    with open(os.path.join(args.out, "tiles.tsj"), "w", newline="\n") as fh:
        fh.write(tilesheet.tileset_text(atlases))
    icon = build_icon(zephlets.load_species(args.species))
    with open(os.path.join(args.out, "app_icon.png"), "wb") as fh:
        fh.write(encode_png(icon.w, icon.h, icon.rgba_bytes()))
    if not args.no_preview:
        sheet = build_preview(atlases)
        with open(os.path.join(args.out, "preview.png"), "wb") as fh:
            fh.write(encode_png(sheet.w, sheet.h, sheet.rgba_bytes()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
