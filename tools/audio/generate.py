"""Synthesises every sound effect and music loop of the game as 16-bit mono WAV files.

Usage: python3 tools/audio/generate.py [--out DIR] [--only NAME ...]   (default: content/audio)
The output is the same bytes on every run.
"""
import argparse
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
if ROOT not in sys.path:
    sys.path.insert(0, ROOT)

from tools.audio import music  # noqa: E402
from tools.audio.effects import EFFECTS  # noqa: E402
from tools.audio.synth import to_pcm  # noqa: E402
from tools.common.wav import encode_wav  # noqa: E402


def clip_names():
    return sorted(list(EFFECTS) + list(music.SONGS))


def render(name):
    if name in music.SONGS:
        return to_pcm(music.render(name), 0.72)
    return to_pcm(EFFECTS[name](), 0.9)


def manifest_text():
    data = {"clips": clip_names(), "music": sorted(music.SONGS),
            "effects": sorted(EFFECTS)}
    return json.dumps(data, indent=1, sort_keys=True) + "\n"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.join(ROOT, "content", "audio"))
    parser.add_argument("--only", nargs="*", help="clip names to make (default: all)")
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    names = clip_names() if not args.only else args.only
    for name in names:
        if name not in EFFECTS and name not in music.SONGS:
            parser.error("no clip named %s" % name)
        with open(os.path.join(args.out, name + ".wav"), "wb") as fh:
            fh.write(encode_wav(render(name)))
    with open(os.path.join(args.out, "manifest.json"), "w", newline="\n") as fh:
        fh.write(manifest_text())
    return 0


if __name__ == "__main__":
    sys.exit(main())
