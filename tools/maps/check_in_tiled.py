#!/usr/bin/env python3
"""Proves every map in content/maps is a real Tiled map: the Tiled editor itself reads each one
and writes it back, and the copy must keep the map's size, layers, tiles and objects."""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MAPS = os.path.join(ROOT, "content", "maps")


def summary(path):
    with open(path, encoding="utf-8") as f:
        m = json.load(f)
    layers = []
    for layer in m["layers"]:
        if layer["type"] == "tilelayer":
            layers.append((layer["name"], "tiles", sum(1 for g in layer["data"] if g)))
        elif layer["type"] == "objectgroup":
            kinds = sorted(o.get("type", o.get("class", "")) for o in layer["objects"])
            layers.append((layer["name"], "objects", tuple(kinds)))
    return (m["width"], m["height"], m["tilewidth"], tuple(layers))


def main():
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    failures = 0
    with tempfile.TemporaryDirectory() as out:
        for name in sorted(n for n in os.listdir(MAPS) if n.endswith(".tmj")):
            src = os.path.join(MAPS, name)
            dst = os.path.join(out, name)
            run = subprocess.run(["tiled", "--export-map", "--embed-tilesets", src, dst], env=env,
                                 capture_output=True, text=True, timeout=120)
            if run.returncode != 0 or not os.path.exists(dst):
                print(f"{name}: Tiled could not read it: {run.stderr.strip()}")
                failures += 1
            elif summary(src) != summary(dst):
                print(f"{name}: Tiled read it differently:\n  ours  {summary(src)}\n  tiled {summary(dst)}")
                failures += 1
            else:
                print(f"{name}: ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
