"""Sound effects, each a short recipe over the synthesiser."""
from tools.audio.synth import RATE, freq, mix, tone


def seq(parts, length=None):
    """parts: (start seconds, samples). Returns one buffer holding them all."""
    end = max(int(t * RATE) + len(s) for t, s in parts)
    buf = [0.0] * (length or end)
    for t, s in parts:
        mix(buf, s, int(t * RATE))
    return buf


def notes(names, step, wave="square", vol=0.35, duty=0.5, hold=None, release=0.06, **kw):
    return seq([(i * step, tone(wave, freq(n), hold or step, vol, duty=duty, release=release,
                                **kw)) for i, n in enumerate(names)])


def step(kind):
    rate, vol, body = {"grass": (9000, 0.22, None), "path": (3000, 0.28, None),
                       "wood": (2500, 0.18, 160)}[kind]
    parts = [(0, tone("noise", rate, 0.03, vol, decay=0.02, sustain=0.1, release=0.02))]
    if body:
        parts.append((0, tone("triangle", body, 0.04, 0.45, f1=body * 0.7, decay=0.03,
                              sustain=0.2, release=0.02)))
    return seq(parts)


def hit(kind):
    if kind == "normal":
        return seq([(0, tone("noise", 4000, 0.08, 0.5, decay=0.06, sustain=0.2, release=0.05)),
                    (0, tone("triangle", 220, 0.1, 0.6, f1=60, sustain=0.5))])
    if kind == "super":
        return seq([(0, tone("noise", 5000, 0.12, 0.6, decay=0.1, sustain=0.3, release=0.08)),
                    (0, tone("square", 300, 0.16, 0.3, f1=50, duty=0.5)),
                    (0.09, tone("noise", 2500, 0.16, 0.55, decay=0.12, sustain=0.2,
                                release=0.1))])
    return seq([(0, tone("noise", 9000, 0.04, 0.3, decay=0.03, sustain=0.1, release=0.03)),
                (0, tone("triangle", 500, 0.05, 0.3, f1=300, sustain=0.3))])


def shake(i):
    f = [300, 340, 380][i]
    return seq([(0, tone("triangle", f, 0.03, 0.6, sustain=0.3, release=0.02)),
                (0.09, tone("triangle", f * 0.8, 0.03, 0.6, sustain=0.3, release=0.02)),
                (0, tone("noise", 6000, 0.02, 0.15, release=0.01))])


def rooster():
    return seq([(0.0, tone("square", 600, 0.12, 0.3, f1=900, duty=0.25, vibrato=0.02)),
                (0.16, tone("square", 900, 0.12, 0.3, f1=800, duty=0.25, vibrato=0.02)),
                (0.32, tone("square", 800, 0.5, 0.3, f1=1100, duty=0.25, vibrato=0.03,
                            vib_rate=9, release=0.2))])


EFFECTS = {
    "step_grass": lambda: step("grass"),
    "step_path": lambda: step("path"),
    "step_wood": lambda: step("wood"),
    "menu_move": lambda: tone("square", 880, 0.03, 0.25, duty=0.25, release=0.02),
    "menu_confirm": lambda: notes(["E5", "A5"], 0.05, duty=0.25),
    "menu_cancel": lambda: notes(["A4", "E4"], 0.05, duty=0.25),
    "dialogue_blip": lambda: tone("square", 660, 0.018, 0.18, duty=0.5, release=0.01),
    "door_open": lambda: seq([(0, tone("square", 180, 0.2, 0.12, f1=260, duty=0.125,
                                      vibrato=0.05, vib_rate=18)),
                              (0.22, tone("triangle", 120, 0.06, 0.5, f1=80, sustain=0.3))]),
    "door_close": lambda: seq([(0, tone("triangle", 140, 0.08, 0.6, f1=70, sustain=0.3)),
                               (0, tone("noise", 1500, 0.05, 0.25, release=0.04))]),
    "portal": lambda: seq([(i * 0.05, tone("square", freq(n), 0.08, 0.2, duty=0.125,
                                          vibrato=0.01, release=0.1))
                           for i, n in enumerate(["C5", "G5", "E5", "C6", "G5", "E6", "C7"])]),
    "item_pickup": lambda: notes(["C6", "E6", "G6", "C7"], 0.045, duty=0.25, vol=0.3),
    "buy": lambda: notes(["B5", "E6"], 0.07, duty=0.5, vol=0.28, hold=0.06),
    "sell": lambda: seq([(0, notes(["E6", "B5", "E6"], 0.06, duty=0.25, vol=0.25)),
                         (0.18, tone("noise", 8000, 0.05, 0.12))]),
    "hit_normal": lambda: hit("normal"),
    "hit_super": lambda: hit("super"),
    "hit_weak": lambda: hit("weak"),
    "faint": lambda: tone("square", 600, 0.6, 0.3, f1=90, duty=0.5, sustain=0.8, release=0.1),
    "catch_throw": lambda: tone("noise", 1500, 0.3, 0.3, f1=9000, attack=0.05, sustain=0.8),
    "catch_shake_1": lambda: shake(0),
    "catch_shake_2": lambda: shake(1),
    "catch_shake_3": lambda: shake(2),
    "catch_success": lambda: seq([(0, notes(["G5", "C6", "E6", "G6"], 0.07, duty=0.25)),
                                  (0.28, tone("square", freq("C7"), 0.35, 0.25, duty=0.25,
                                              vibrato=0.01, release=0.2))]),
    "catch_break": lambda: seq([(0, tone("noise", 7000, 0.06, 0.4)),
                                (0.04, tone("square", 700, 0.25, 0.25, f1=200, duty=0.25))]),
    "level_up": lambda: notes(["C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6"], 0.05,
                              duty=0.25, vol=0.28),
    "evolution": lambda: seq([(i * 0.09, tone("square", freq(60 + [0, 4, 7, 12][i % 4] + 12 *
                                                              (i // 8)), 0.12, 0.2, duty=0.125,
                                              vibrato=0.008, release=0.12)) for i in range(20)] +
                             [(1.8, tone("triangle", freq("C6"), 0.6, 0.5, release=0.4))]),
    "tool_wood": lambda: seq([(0, tone("noise", 2200, 0.06, 0.45, decay=0.04, sustain=0.2)),
                              (0, tone("triangle", 170, 0.09, 0.6, f1=110, sustain=0.3))]),
    "tool_rock": lambda: seq([(0, tone("square", 1250, 0.05, 0.22, duty=0.25, sustain=0.3,
                                      release=0.12)),
                              (0, tone("noise", 9000, 0.04, 0.3, release=0.03))]),
    "tool_dig": lambda: tone("noise", 1200, 0.1, 0.45, decay=0.05, sustain=0.3, release=0.06),
    "tool_swish": lambda: tone("noise", 3000, 0.15, 0.28, f1=11000, attack=0.03, sustain=0.6),
    "watering": lambda: tone("noise", 6000, 0.6, 0.2, attack=0.05, sustain=0.8, vibrato=0.3,
                             vib_rate=11, release=0.15),
    "fishing_cast": lambda: seq([(0, tone("noise", 2000, 0.25, 0.25, f1=8000, attack=0.04)),
                                 (0.35, tone("triangle", 500, 0.05, 0.5, f1=200))]),
    "fishing_bite": lambda: notes(["A6", "A6"], 0.08, duty=0.25, vol=0.25, hold=0.04),
    "fishing_reel": lambda: seq([(i * 0.045, tone("square", 1800 + (i % 2) * 300, 0.012, 0.15,
                                                  duty=0.25, release=0.005))
                                 for i in range(18)]),
    "splash": lambda: tone("noise", 5000, 0.35, 0.45, f1=1500, decay=0.1, sustain=0.4,
                           release=0.15),
    "sleep_jingle": lambda: notes(["G4", "E4", "C4", "D4", "E4", "C4"], 0.32, wave="triangle",
                                  vol=0.5, release=0.25),
    "rooster": rooster,
    "lamps_on": lambda: seq([(0, tone("triangle", freq("E5"), 0.2, 0.45, release=0.2)),
                             (0.12, tone("triangle", freq("B5"), 0.3, 0.45, release=0.3)),
                             (0.12, tone("square", freq("B6"), 0.1, 0.06, duty=0.125,
                                         release=0.3))]),
    "error_buzz": lambda: seq([(0, tone("square", 110, 0.25, 0.3, duty=0.5)),
                               (0, tone("square", 116, 0.25, 0.2, duty=0.25))]),
    "bump": lambda: tone("triangle", 110, 0.06, 0.6, f1=70, sustain=0.4),
    "jump": lambda: tone("square", 300, 0.12, 0.22, f1=700, duty=0.25),
    "heal": lambda: notes(["C5", "E5", "G5", "C6", "E6"], 0.09, wave="triangle", vol=0.5,
                          release=0.15),
    "menu_open": lambda: notes(["C5", "G5", "C6"], 0.04, duty=0.25, vol=0.28),
    "watch_open": lambda: seq([(0, tone("square", 1400, 0.02, 0.22, duty=0.125, release=0.02)),
                               (0.05, tone("triangle", freq("E6"), 0.08, 0.45, release=0.06))]),
    "watch_close": lambda: seq([(0, tone("triangle", freq("E6"), 0.05, 0.45, release=0.04)),
                                (0.05, tone("square", 900, 0.02, 0.22, duty=0.125,
                                            release=0.02))]),
    "chest_lid": lambda: seq([(0, tone("square", 220, 0.12, 0.1, f1=300, duty=0.125,
                                      vibrato=0.04, vib_rate=22)),
                              (0.13, tone("triangle", 150, 0.06, 0.6, f1=90, sustain=0.3)),
                              (0.13, tone("noise", 1800, 0.04, 0.2, release=0.03))]),
    "hammer_hit": lambda: seq([(0, tone("triangle", 260, 0.07, 0.7, f1=120, sustain=0.4)),
                               (0, tone("noise", 3500, 0.05, 0.4, decay=0.03, sustain=0.2,
                                         release=0.04)),
                               (0.02, tone("square", 1900, 0.03, 0.12, duty=0.25,
                                           release=0.08))]),
    "quest_done": lambda: notes(["G5", "G5", "C6", "E6"], 0.1, duty=0.25, vol=0.28),
}


def trade_effects():
    """The shipment's coins counted out, and a pan sizzling as food cooks."""
    return {
        "ship_notice": lambda: seq([(i * 0.07, tone("square", freq(n), 0.06, 0.22, duty=0.25,
                                                     release=0.05))
                                    for i, n in enumerate(["E6", "G6", "B6", "E7"])]),
        "cooking": lambda: seq([(0, tone("noise", 4500, 0.5, 0.18, attack=0.04, sustain=0.7,
                                         vibrato=0.4, release=0.1)),
                                (0.45, notes(["C6", "G6"], 0.06, duty=0.25, vol=0.22))]),
    }


EFFECTS.update(trade_effects())


def action_effects():
    """A seed pressed into soil, a crop pulled up, a piece set down, a notice's chime and a
    fish landed on the shore."""
    return {
        "plant_seed": lambda: seq([(0, tone("noise", 1400, 0.06, 0.35, decay=0.04, sustain=0.2,
                                            release=0.04)),
                                   (0.07, tone("triangle", 330, 0.05, 0.4, f1=220, sustain=0.3))]),
        "harvest": lambda: seq([(0, tone("noise", 2500, 0.08, 0.3, f1=6000, sustain=0.3)),
                                (0.08, notes(["G5", "C6", "E6"], 0.05, duty=0.25, vol=0.25))]),
        "build_place": lambda: seq([(0, tone("triangle", 180, 0.08, 0.65, f1=90, sustain=0.3)),
                                    (0, tone("noise", 2000, 0.05, 0.3, release=0.04)),
                                    (0.12, tone("triangle", 220, 0.06, 0.5, f1=110,
                                                sustain=0.3))]),
        "notice": lambda: notes(["A5", "D6"], 0.06, wave="triangle", vol=0.45, release=0.08),
        "fishing_land": lambda: seq([(0, tone("noise", 4000, 0.2, 0.35, f1=1200, decay=0.08,
                                              sustain=0.3, release=0.1)),
                                     (0.18, notes(["C6", "E6", "G6", "C7"], 0.06, duty=0.25,
                                                  vol=0.25))]),
    }


EFFECTS.update(action_effects())
