"""Shared helpers for the theme generators: seeded randomness by name, tiles, seasons."""
import hashlib
import random

from tools.art.canvas import Canvas

TILE = 16
SEASONS = ["spring", "summer", "autumn", "winter"]


def seed_of(name):
    return int(hashlib.sha256(name.encode("utf-8")).hexdigest()[:12], 16)


def rng(name):
    return random.Random(seed_of(name))


def tile(fill=None):
    return Canvas(TILE, TILE, fill)


# Ground colours per season: base, tuft, dark, accent.
GRASS_SEASON = {
    "spring": ("grass", "lime", "leaf", "pink"),
    "summer": ("grass", "leaf", "pine", "gold"),
    "autumn": ("lime", "gold", "grass", "orange"),
    "winter": ("white", "mist", "ice", "stone"),
}
# Tree crowns per season: base, shade, light, fruit or petal.
LEAF_SEASON = {
    "spring": ("grass", "leaf", "lime", "pink"),
    "summer": ("leaf", "pine", "grass", "red"),
    "autumn": ("orange", "coral", "gold", "wine"),
    "winter": ("white", "mist", "white", "ice"),
}
