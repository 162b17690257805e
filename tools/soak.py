#!/usr/bin/env python3
"""A long headless soak: the game plays DAYS days with the random battle agent, walking at
random in the home meadow's grass (passing out brings it back there), with the default
settings (the nickname question included). Every few game days it dumps the state; at the
end each dump is checked for values the game can never hold, and the resident memory,
sampled all along, must stay flat.

    python3 tools/soak.py [--days 200] [--exe build/test-release/app/zephlets] [--out DIR]

Exit 0 when every dump is possible and memory is flat, 1 otherwise (the report says why).
"""
import argparse
import json
import os
import random
import subprocess
import sys
import time

FRAMES_PER_TICK = 9.6 * 60  # one five-minute step of the clock
FRAMES_PER_DAY = int(FRAMES_PER_TICK * 288)
MAX_COUNT = 9999  # ItemSlot::kMaxCount
MAX_LEVEL = 150


def write_script(path, days, dump_dir, seed):
    rng = random.Random(seed)
    lines, frames, next_dump, n = [], 0, 0, 0
    total = days * FRAMES_PER_DAY
    while frames < total:
        if frames >= next_dump:
            # The application goes to the background and back: the game saves.
            lines.append("pause")
            lines.append("dump %s/d%04d.json" % (dump_dir, n))
            n += 1
            next_dump += FRAMES_PER_DAY * 2
        k = rng.random()
        if k < 0.06:
            lines.append("tap Space")
            frames += 1
        elif k < 0.09:
            lines.append("tap Return")
            frames += 1
        else:
            hold = rng.randint(30, 120)
            lines.append("hold %s %d" % (rng.choice("WASD"), hold))
            frames += hold
    lines.append("pause")
    lines.append("dump %s/d%04d.json" % (dump_dir, n))
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def impossible(d):
    """What in one dump the game could never hold."""
    out = []
    clock = d.get("clock", {})
    if not 1 <= clock.get("day", 1) <= 140:
        out.append("day %s" % clock.get("day"))
    if not (0 <= clock.get("hour", 0) < 24 and 0 <= clock.get("minute", 0) < 60):
        out.append("time %s:%s" % (clock.get("hour"), clock.get("minute")))
    energy = d.get("player", {}).get("energy", 0)
    if not -10 <= energy <= 100:
        out.append("energy %s" % energy)
    for i, m in enumerate(d.get("party", [])):
        if not 0 <= m["hp"] <= m["maxHp"]:
            out.append("party[%d] hp %s of %s" % (i, m["hp"], m["maxHp"]))
        if not 1 <= m["level"] <= MAX_LEVEL:
            out.append("party[%d] level %s" % (i, m["level"]))
        for j, mv in enumerate(m.get("moves", [])):
            if not 0 <= mv["pp"] <= mv["maxPp"]:
                out.append("party[%d].moves[%d] pp %s of %s" % (i, j, mv["pp"], mv["maxPp"]))
    for s in d.get("bag", []):
        if not 1 <= s["qty"] <= MAX_COUNT:
            out.append("bag %s qty %s" % (s["code"], s["qty"]))
    if len(d.get("party", [])) > 6:
        out.append("party of %d" % len(d["party"]))
    return out


def rss_kib(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--days", type=int, default=200)
    ap.add_argument("--exe", default="build/test-release/app/zephlets")
    ap.add_argument("--out", default="build/soak")
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    dumps = os.path.abspath(os.path.join(a.out, "dumps"))
    os.makedirs(dumps, exist_ok=True)
    for f in os.listdir(dumps):
        os.remove(os.path.join(dumps, f))
    script = os.path.join(a.out, "walk.txt")
    write_script(script, a.days, dumps, a.seed)
    store = os.path.join(a.out, "soak.db")
    for suffix in ("", "-wal", "-shm", ".key"):
        if os.path.exists(store + suffix):
            os.remove(store + suffix)
    cmd = [a.exe, "--headless", "--new-game", "--pos", "53.5,9.5", "--party", "Tindle:8,Nibbun:6",
           "--cards", "50", "--battle-agent", "random", "--seed", str(a.seed), "--store", store,
           "--input", script, "--dump-state", os.path.join(dumps, "end.json")]
    start = time.time()
    game = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    samples = []
    while game.poll() is None:
        kib = rss_kib(game.pid)
        if kib:
            samples.append(kib)
        time.sleep(1)
    output = game.stdout.read().decode(errors="replace")
    problems = []
    if game.returncode != 0:
        problems.append("exit %d: %s" % (game.returncode, output[-2000:]))
    files = sorted(f for f in os.listdir(dumps) if f.endswith(".json"))
    last = None
    for name in files:
        with open(os.path.join(dumps, name)) as f:
            d = json.load(f)
        for p in impossible(d):
            problems.append("%s: %s" % (name, p))
        last = d
    # The last save loads again, on the day it was made.
    again = os.path.join(dumps, "continued.json.out")
    loaded = subprocess.run([a.exe, "--headless", "--continue", "--store", store, "--frames", "1",
                             "--dump-state", again], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)
    if loaded.returncode != 0:
        problems.append("the last save does not load: %s" % loaded.stdout.decode()[-1000:])
    elif last is not None:
        with open(again) as f:
            c = json.load(f)
        for key in ("day", "year"):
            if c["clock"][key] != last["clock"][key]:
                problems.append("the save holds %s %s, the game was at %s" % (
                    key, c["clock"][key], last["clock"][key]))
    # Flat: the last quarter's peak within 10% (and 8 MiB) of the first quarter's peak, once
    # the first minute (content loading, first maps) is past.
    flat = True
    if len(samples) >= 8:
        q = len(samples) // 4
        early, late = max(samples[1:q + 1]), max(samples[-q:])
        flat = late <= early * 1.10 or late - early <= 8192
        print("memory: first quarter peak %d KiB, last quarter peak %d KiB" % (early, late))
    if not flat:
        problems.append("memory grew")
    print("ran %.0f s, %d dumps; last day %s of year %s, party %s" % (
        time.time() - start, len(files), last and last["clock"]["day"],
        last and last["clock"]["year"],
        last and [(m["species"], m["level"], m["hp"]) for m in last["party"]]))
    for p in problems[:50]:
        print("problem:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
