#!/usr/bin/env python3
"""Writes the compressed-layer fixtures: one 3 x 2 map per compression Tiled offers."""
import base64
import gzip
import json
import struct
import subprocess
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
GIDS = [1, 2, 3, 4, 0, 0x80000001]  # the last one flipped horizontally


def zstd(data: bytes) -> bytes:
    return subprocess.run(["zstd", "-q", "-c", "-19"], input=data, stdout=subprocess.PIPE,
                          check=True).stdout


def main() -> None:
    raw = struct.pack("<6I", *GIDS)
    packers = {"zlib": zlib.compress, "gzip": lambda d: gzip.compress(d, mtime=0), "zstd": zstd}
    for name, pack in packers.items():
        layer = {"type": "tilelayer", "name": "ground", "id": 1, "width": 3, "height": 2,
                 "x": 0, "y": 0, "encoding": "base64", "compression": name,
                 "data": base64.b64encode(pack(raw)).decode()}
        tmj = {"type": "map", "width": 3, "height": 2, "tilewidth": 16, "tileheight": 16,
               "infinite": False, "orientation": "orthogonal", "renderorder": "right-down",
               "tilesets": [{"firstgid": 1, "name": "t", "tilecount": 4, "tilewidth": 16,
                             "tileheight": 16}],
               "layers": [layer]}
        (HERE / f"compressed_{name}.tmj").write_text(json.dumps(tmj, indent=1) + "\n")


if __name__ == "__main__":
    main()
