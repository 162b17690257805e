"""Music loops from a small sequencer: each song is a key, a chord progression and a few
pattern styles; the melody is composed by a seeded walk over the chords in phrases of
two bars (A A' B A), so every loop has a tune that comes back."""
import random

from tools.audio.synth import FREQ, RATE, mix, tone

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
STEPS = 16  # sixteenth notes a bar

SONGS = {
    # name: bpm, tonic, scale, progression (scale degrees, one a bar), styles, seed
    "music_town_day": dict(bpm=112, root=60, scale=MAJOR, prog=[0, 4, 5, 3, 0, 3, 4, 4],
                           lead="square", duty=0.5, arp="eighths", bass="walk", drums="light",
                           repeat=2, seed=11),
    # The town theme's night version: the same tune, bars and length (so it can take over at
    # the same playback time), played softly without drums.
    "music_moonlit": dict(bpm=112, root=60, scale=MAJOR, prog=[0, 4, 5, 3, 0, 3, 4, 4],
                          lead="triangle", duty=0.5, arp="slow", bass="long", drums="none",
                          repeat=2, seed=11),
    "music_night": dict(bpm=76, root=57, scale=MINOR, prog=[0, 5, 3, 4, 0, 5, 6, 4],
                        lead="triangle", duty=0.5, arp="slow", bass="long", drums="none",
                        repeat=1, seed=23),
    "music_farm": dict(bpm=120, root=65, scale=MAJOR, prog=[0, 3, 0, 4, 0, 3, 4, 0],
                       lead="square", duty=0.25, arp="offbeat", bass="bounce", drums="light",
                       repeat=2, seed=37),
    "music_route": dict(bpm=132, root=62, scale=MAJOR, prog=[0, 6, 3, 0, 5, 3, 4, 4],
                        lead="square", duty=0.5, arp="sixteenths", bass="drive", drums="march",
                        repeat=2, seed=41),
    "music_battle_wild": dict(bpm=152, root=57, scale=MINOR, prog=[0, 0, 5, 6, 0, 0, 3, 4],
                              lead="square", duty=0.25, arp="sixteenths", bass="pulse",
                              drums="rock", repeat=3, seed=53),
    "music_battle_trainer": dict(bpm=160, root=55, scale=MINOR, prog=[0, 5, 6, 4, 0, 5, 3, 4],
                                 lead="square", duty=0.5, arp="sixteenths", bass="pulse",
                                 drums="rock", repeat=3, seed=67),
    "music_victory": dict(bpm=126, root=60, scale=MAJOR, prog=[0, 3, 4, 0, 5, 3, 4, 0],
                          lead="square", duty=0.25, arp="eighths", bass="bounce",
                          drums="march", repeat=2, seed=71),
    "music_title": dict(bpm=96, root=62, scale=MAJOR, prog=[0, 5, 3, 4, 0, 5, 1, 4],
                        lead="square", duty=0.5, arp="eighths", bass="long", drums="light",
                        repeat=2, seed=83),
}

DORIAN = [0, 2, 3, 5, 7, 9, 10]

# Each area's own day theme (one loop of 20 to 25 seconds: the repository holds them).
SONGS.update({
    "music_forest": dict(bpm=92, root=62, scale=MINOR, prog=[0, 5, 3, 4, 0, 5, 6, 4],
                         lead="square", duty=0.25, arp="offbeat", bass="walk", drums="light",
                         repeat=1, seed=101),
    "music_fields": dict(bpm=120, root=67, scale=MAJOR,
                         prog=[0, 3, 4, 0, 5, 3, 1, 4, 0, 3, 4, 0], lead="square", duty=0.5,
                         arp="eighths", bass="bounce", drums="light", repeat=1, seed=113),
    "music_lake": dict(bpm=84, root=64, scale=MAJOR, prog=[0, 5, 3, 4, 0, 5, 1, 4],
                       lead="square", duty=0.125, arp="eighths", bass="long", drums="light",
                       repeat=1, seed=127),
    "music_coast": dict(bpm=126, root=62, scale=DORIAN,
                        prog=[0, 3, 0, 6, 0, 3, 4, 6, 0, 3, 6, 0], lead="square", duty=0.25,
                        arp="sixteenths", bass="drive", drums="march", repeat=1, seed=131),
    "music_interior": dict(bpm=88, root=60, scale=MAJOR, prog=[0, 3, 1, 4, 0, 3, 4, 0],
                           lead="square", duty=0.5, arp="eighths", bass="walk", drums="none",
                           repeat=1, seed=137),
})

# Night versions: the day theme's tune, bars and length (so each takes over at the same
# playback time), played softly without drums.
NIGHT_OF = {day + "_night": day for day in ("music_route", "music_farm", "music_forest",
                                            "music_fields", "music_lake", "music_coast",
                                            "music_interior")}
SONGS.update({night: dict(SONGS[day], lead="triangle", arp="slow", bass="long", drums="none")
              for night, day in NIGHT_OF.items()})


def chord(song, degree):
    sc, root = song["scale"], song["root"]
    return [root + sc[(degree + k) % 7] + 12 * ((degree + k) // 7) for k in (0, 2, 4)]


RHYTHMS = [  # onsets within two bars (32 steps), each with its length in steps
    [(0, 4), (4, 2), (6, 2), (8, 4), (12, 4), (16, 6), (22, 2), (24, 8)],
    [(0, 2), (2, 2), (4, 4), (8, 2), (10, 2), (12, 4), (16, 4), (20, 4), (24, 8)],
    [(0, 6), (6, 2), (8, 4), (12, 4), (16, 2), (18, 2), (20, 4), (24, 4), (28, 4)],
    [(0, 3), (3, 3), (6, 2), (8, 8), (16, 3), (19, 3), (22, 2), (24, 8)],
]


def _phrase(song, bar0, rhythm, r, end_on_root):
    sc, root = song["scale"], song["root"] + 12
    scale_notes = [root - 12 + sc[i % 7] + 12 * (i // 7) for i in range(21)]
    notes, idx = [], 7 + r.choice([0, 2, 4])
    for k, (on, length) in enumerate(rhythm):
        bar = bar0 + on // STEPS
        tones = [n + 12 for n in chord(song, song["prog"][bar % len(song["prog"])])]
        if on % 8 == 0:  # strong beats land on a chord tone near the last note
            pcs = {t % 12 for t in tones}
            near = [i for i in range(3, len(scale_notes) - 3)
                    if scale_notes[i] % 12 in pcs and 0 < abs(i - idx) <= 3]
            idx = r.choice(near) if near else idx
        else:
            idx = max(3, min(len(scale_notes) - 3, idx + r.choice([-2, -1, -1, 1, 1, 2])))
        pitch = scale_notes[idx]
        if k == len(rhythm) - 1 and end_on_root:
            pitch = root
        notes.append((bar0 * STEPS + on, length, pitch))
    return notes


def compose(song):
    r = random.Random(song["seed"])
    bars = len(song["prog"])
    rhythm_a, rhythm_b = r.sample(RHYTHMS, 2)
    seed_a = r.randrange(1 << 30)
    lead = []
    for p in range(0, bars, 2):
        part = (p // 2) % 4
        rhythm = rhythm_b if part == 2 else rhythm_a
        pr = random.Random(seed_a if part != 2 else seed_a + 1)
        lead += _phrase(song, p, rhythm, pr, end_on_root=(p + 2 >= bars))
    return lead


def arp_events(song):
    out = []
    style = song["arp"]
    for bar, deg in enumerate(song["prog"]):
        c = chord(song, deg)
        pattern = {"eighths": [(s, 2, c[(s // 2) % 3]) for s in range(0, 16, 2)],
                   "sixteenths": [(s, 1, c[[0, 1, 2, 1][s % 4]] + (12 if s >= 8 else 0))
                                  for s in range(16)],
                   "offbeat": [(s, 2, c[1 + (s // 4) % 2]) for s in range(2, 16, 4)],
                   "slow": [(s, 4, c[(s // 4) % 3]) for s in range(0, 16, 4)]}[style]
        out += [(bar * STEPS + s, ln, n) for s, ln, n in pattern]
    return out


def bass_events(song):
    out = []
    style = song["bass"]
    for bar, deg in enumerate(song["prog"]):
        root = chord(song, deg)[0] - 24
        fifth = root + 7
        pattern = {"walk": [(0, 4, root), (4, 4, fifth), (8, 4, root + 12), (12, 4, fifth)],
                   "long": [(0, 12, root), (12, 4, fifth)],
                   "bounce": [(0, 3, root), (4, 3, fifth), (8, 3, root), (12, 3, fifth)],
                   "drive": [(s, 2, root if s % 8 else root) for s in range(0, 16, 2)],
                   "pulse": [(s, 1, root + (12 if s % 4 == 2 else 0)) for s in range(0, 16, 2)]
                   }[style]
        out += [(bar * STEPS + s, ln, n) for s, ln, n in pattern]
    return out


DRUMS = {  # per bar: (step, kind)
    "none": [],
    "light": [(0, "kick"), (4, "hat"), (8, "snare"), (12, "hat")],
    "march": [(0, "kick"), (4, "snare"), (8, "kick"), (10, "kick"), (12, "snare"),
              (14, "hat")],
    "rock": [(0, "kick"), (2, "hat"), (4, "snare"), (6, "hat"), (8, "kick"), (10, "kick"),
             (12, "snare"), (14, "hat")],
}


def drum(kind):
    if kind == "kick":
        return tone("triangle", 150, 0.08, 0.7, f1=40, decay=0.05, sustain=0.5, release=0.03)
    if kind == "snare":
        return tone("noise", 5000, 0.07, 0.28, decay=0.05, sustain=0.3, release=0.05)
    return tone("noise", 11000, 0.015, 0.12, release=0.02)


def render(name):
    song = SONGS[name]
    sps = int(RATE * 60 / song["bpm"] / 4)  # samples a step: loops land on whole steps
    step_s = sps / RATE
    bars = len(song["prog"])
    loop_steps = bars * STEPS
    total = loop_steps * song["repeat"]
    buf = [0.0] * (total * sps)
    lead = compose(song)
    for rep in range(song["repeat"]):
        base = rep * loop_steps
        octave = 12 if (rep == 1 and song["repeat"] == 3) else 0
        for on, ln, n in lead:
            mix(buf, tone(song["lead"], FREQ[n + octave], ln * step_s * 0.9, 0.22,
                          duty=song["duty"], decay=0.08, sustain=0.6, release=0.06,
                          vibrato=0.006 if ln >= 4 else 0.0), (base + on) * sps, wrap=True)
        for on, ln, n in arp_events(song):
            mix(buf, tone("square", FREQ[n], ln * step_s * 0.7, 0.07, duty=0.125, decay=0.04,
                          sustain=0.5, release=0.03), (base + on) * sps, wrap=True)
        for on, ln, n in bass_events(song):
            mix(buf, tone("triangle", FREQ[n], ln * step_s * 0.85, 0.42, decay=0.05,
                          sustain=0.8, release=0.03), (base + on) * sps, wrap=True)
        for bar in range(bars):
            for s, kind in DRUMS[song["drums"]]:
                mix(buf, drum(kind), (base + bar * STEPS + s) * sps, wrap=True)
    return buf
