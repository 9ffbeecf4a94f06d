#!/usr/bin/env python3
"""Synthesises the game's placeholder sounds: the 26 effects (sounds/<name>.wav) and
the looping music (bgm.mp3, through `lame`). Deterministic: same files every run.

    python3 shell/assets/make_sounds.py        # from the repository root
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 30000)) for s in samples))


def env(i, n, attack=0.005, release=None):
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = 1.0 - i / n if release is None else math.exp(-t / release)
    return a * r


def tone(freqs, dur, wave_="sine", release=None, vib=0.0):
    n = int(RATE * dur)
    out = []
    for i in range(n):
        t = i / RATE
        s = 0.0
        for k, f in enumerate(freqs):
            f2 = f * (1 + vib * math.sin(2 * math.pi * 6 * t))
            ph = 2 * math.pi * f2 * t
            if wave_ == "square":
                v = 1.0 if math.sin(ph) >= 0 else -1.0
            elif wave_ == "tri":
                v = 2 / math.pi * math.asin(math.sin(ph))
            else:
                v = math.sin(ph)
            s += v / (k + 1)
        out.append(0.5 * s * env(i, n, release=release))
    return out


def sweep(f0, f1, dur, release=None):
    n = int(RATE * dur)
    out, ph = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        ph += 2 * math.pi * f / RATE
        out.append(0.6 * math.sin(ph) * env(i, n, release=release))
    return out


def noise(dur, seed, release=None, lowpass=1.0):
    rnd = random.Random(seed)
    n = int(RATE * dur)
    out, y = [], 0.0
    for i in range(n):
        y += lowpass * (rnd.uniform(-1, 1) - y)
        out.append(0.7 * y * env(i, n, release=release))
    return out


def seq(*parts, gap=0.0):
    out = []
    for p in parts:
        out += p + [0.0] * int(RATE * gap)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


EFFECTS = {
    "ClickSE": lambda: tone([1800], 0.04, release=0.01),
    "bellSE": lambda: tone([880, 1760, 2640], 1.2, release=0.35),
    "getSE": lambda: seq(tone([660], 0.08), tone([880], 0.08), tone([1320], 0.16)),
    "seicouSE": lambda: seq(tone([523, 659], 0.15, "tri"), tone([659, 784], 0.15, "tri"),
                            tone([784, 1047], 0.45, "tri", release=0.25)),
    "sippaiSE": lambda: seq(tone([392], 0.2, "square"), tone([370], 0.2, "square"),
                            tone([349], 0.5, "square", vib=0.02)),
    "endSE": lambda: tone([262, 330, 392, 523], 2.0, "tri", release=0.8),
    "shakinSE": lambda: mix(tone([2400, 3600], 0.8, release=0.25), noise(0.3, 7, release=0.08)),
    "katyaSE": lambda: seq(noise(0.03, 1, lowpass=0.6), noise(0.04, 2, lowpass=0.4), gap=0.05),
    "truSE": lambda: seq(*[tone([1200 if k % 2 else 1000], 0.04) for k in range(8)]),
    "ninSE": lambda: sweep(300, 900, 0.3),
    "zabaSE": lambda: noise(0.6, 3, release=0.2, lowpass=0.3),
    "syunSE": lambda: mix(noise(0.35, 4, lowpass=0.15), sweep(1500, 400, 0.35)),
    "panSE": lambda: mix(noise(0.08, 5, release=0.02), tone([500], 0.1, release=0.03)),
    "hipSE": lambda: sweep(500, 1400, 0.15),
    "gusaSE": lambda: mix(noise(0.15, 6, lowpass=0.5, release=0.05), sweep(300, 120, 0.15)),
    "gatyaSE": lambda: seq(*[noise(0.03, 10 + k, lowpass=0.7) for k in range(4)], gap=0.03),
    "doreSE": lambda: seq(tone([262], 0.15), tone([294], 0.15), tone([330], 0.2)),
    "bomSE": lambda: mix(noise(1.0, 8, release=0.3, lowpass=0.08), sweep(120, 40, 0.8, release=0.3)),
    "bakiSE": lambda: noise(0.12, 9, release=0.03, lowpass=0.9),
    "wahahaSE": lambda: seq(*[tone([300 - 20 * k], 0.12, "square", vib=0.05) for k in range(4)], gap=0.05),
    "tyokSE": lambda: mix(noise(0.05, 11, release=0.015), tone([900], 0.05, release=0.015)),
    "ponSE": lambda: sweep(900, 300, 0.12),
    "katkatSE": lambda: seq(noise(0.03, 12, lowpass=0.8), noise(0.03, 13, lowpass=0.8), gap=0.08),
    "jyuwaSE": lambda: noise(0.9, 14, lowpass=0.95, release=0.4),
    "ikaSE": lambda: tone([700, 1050], 0.3, "tri", vib=0.08),
    "donSE": lambda: mix(sweep(160, 50, 0.4, release=0.12), noise(0.1, 15, lowpass=0.2, release=0.03)),
}

MELODY = [  # (semitones above A3, beats); 0 = rest
    (3, 1), (7, 1), (10, 1), (7, 1), (5, 1), (8, 1), (12, 2),
    (3, 1), (7, 1), (10, 1), (15, 1), (14, 2), (10, 2),
    (8, 1), (12, 1), (15, 1), (12, 1), (10, 1), (7, 1), (5, 2),
    (3, 1), (5, 1), (7, 1), (10, 1), (8, 2), (3, 2),
]
BASS = [3, 3, 8, 8, 3, 3, 10, 10, 8, 8, 5, 5, 3, 3, 8, 3]


def music():
    beat = 0.42
    notes = []
    for semis, beats in MELODY:
        notes += tone([220 * 2 ** (semis / 12)], beat * beats, "tri", release=0.5)
    bass = []
    for semis in BASS:
        bass += tone([110 * 2 ** (semis / 12) / 2], beat * 2, "sine", release=0.6)
    body = mix([0.6 * s for s in notes], [0.5 * s for s in bass])
    fade = int(RATE * 0.05)
    for i in range(fade):  # no click where the loop joins
        body[i] *= i / fade
        body[-1 - i] *= i / fade
    return body


def main():
    for name, make in EFFECTS.items():
        write_wav(os.path.join(HERE, "sounds", name + ".wav"), make())
    tmp = os.path.join(HERE, "bgm.wav")
    write_wav(tmp, music())
    if not shutil.which("lame"):
        sys.exit("lame is needed to encode bgm.mp3 (apt-get install lame)")
    subprocess.run(["lame", "--quiet", "-b", "64", "-m", "m", tmp, os.path.join(HERE, "bgm.mp3")], check=True)
    os.remove(tmp)


if __name__ == "__main__":
    main()
