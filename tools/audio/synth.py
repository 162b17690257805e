"""Voices and envelopes of our chip synthesiser. Only IEEE arithmetic (no libm), so the
samples are the same bits on every machine."""
RATE = 22050
SEMITONE = 1.0594630943592953  # 2 ** (1/12)
NOTE_NAMES = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8,
              "A": 9, "A#": 10, "B": 11}


def _build_table():
    table = [0.0] * 128
    table[69] = 440.0
    for n in range(70, 128):
        table[n] = table[n - 1] * SEMITONE
    for n in range(68, -1, -1):
        table[n] = table[n + 1] / SEMITONE
    return table


FREQ = _build_table()


def midi(name):
    """'C4' -> 60, 'A#3' -> 58."""
    pitch, octave = name[:-1], int(name[-1])
    return 12 * (octave + 1) + NOTE_NAMES[pitch]


def freq(name_or_midi):
    return FREQ[name_or_midi if isinstance(name_or_midi, int) else midi(name_or_midi)]


def envelope(n, attack, decay, sustain, release_at, release):
    """Per-sample gain: linear attack and decay to `sustain`, then a linear release."""
    a = max(1, int(attack * RATE))
    d = max(1, int(decay * RATE))
    r = max(1, int(release * RATE))
    ra = int(release_at * RATE)
    out = [0.0] * n
    for i in range(n):
        if i < a:
            g = i / a
        elif i < a + d:
            g = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            g = sustain
        if i >= ra:
            g *= max(0.0, 1.0 - (i - ra) / r)
        out[i] = g
    return out


_CACHE = {}


def tone(wave, f0, dur, vol=0.5, f1=None, duty=0.5, attack=0.005, decay=0.05, sustain=0.7,
         release=0.05, vibrato=0.0, vib_rate=6.0):
    """One note. wave: 'square', 'triangle', 'saw' or 'noise' (f0 = how often it changes).
    Songs repeat their notes, so each distinct note is rendered once."""
    key = (wave, f0, dur, vol, f1, duty, attack, decay, sustain, release, vibrato, vib_rate)
    if key not in _CACHE:
        _CACHE[key] = _render(*key)
    return _CACHE[key]


def _render(wave, f0, dur, vol, f1, duty, attack, decay, sustain, release, vibrato, vib_rate):
    n = int((dur + release) * RATE)
    env = envelope(n, attack, decay, sustain, dur, release)
    f1 = f0 if f1 is None else f1
    out = [0.0] * n
    phase, vib_phase = 0.0, 0.0
    lfsr, held = 0x4A3F, 1.0
    slide = (f1 - f0) / max(1, int(dur * RATE))
    f = f0
    for i in range(n):
        fi = f
        if vibrato:
            vib_phase += vib_rate / RATE
            v = vib_phase % 1.0
            fi = f * (1.0 + vibrato * (4.0 * v - 1.0 if v < 0.5 else 3.0 - 4.0 * v))
        phase += fi / RATE
        if wave == "noise":
            if phase >= 1.0:
                phase -= int(phase)
                bit = (lfsr ^ (lfsr >> 1)) & 1
                lfsr = (lfsr >> 1) | (bit << 14)
                held = 1.0 if lfsr & 1 else -1.0
            s = held
        else:
            p = phase % 1.0
            if wave == "square":
                s = 1.0 if p < duty else -1.0
            elif wave == "triangle":
                s = 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p
            else:
                s = 2.0 * p - 1.0
        out[i] = s * env[i] * vol
        if i < dur * RATE:
            f += slide
    return tuple(out)


def mix(buf, src, at, wrap=False):
    """Adds src into buf from sample `at`; with wrap the tail continues at the start (loops)."""
    n = len(buf)
    for i, s in enumerate(src):
        j = at + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += s


def to_pcm(buf, gain=1.0):
    out = []
    for s in buf:
        v = int(round(s * gain * 32767))
        out.append(32767 if v > 32767 else (-32768 if v < -32768 else v))
    return out


def seconds(buf):
    return len(buf) / RATE
