"""Sound effects: soft, rounded, never harsh. Each function returns float samples."""
import math
from synth import (RATE, tone, noise, lowpass, highpass, bandpass, sweep_lowpass, amp_mod, fade, concat,
                   add, scale, silence, mix_into, Noise, envelope)

BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.06))
SOFT = ((1, 1.0), (2, 0.2))


def note(n):
    """Frequency of a MIDI note number."""
    return 440.0 * 2 ** ((n - 69) / 12)


def at(parts, length):
    buf = silence(length)
    for start, clip, gain in parts:
        mix_into(buf, clip, start, gain)
    return buf


def tap():
    return add(tone(880, 0.09, 0.002, 0.025, SOFT, sweep_to=620), scale(noise(0.03, 3, 0.001, 0.006), 0.15))


def ding():
    return tone(note(88), 0.9, 0.003, 0.28, BELL)


def bonus():
    return at([(k * 0.075, tone(note(n), 0.6, 0.003, 0.18, BELL), 0.8)
               for k, n in enumerate([84, 88, 91, 96])], 0.9)


def pour():
    x = lowpass(noise(1.3, 7, 0.15, 2.0), 1800)
    return fade(amp_mod(x, 6.0, 0.35), 0.15, 0.35)


def crack():
    snap = lambda s: bandpass(noise(0.05, s, 0.001, 0.012), 900, 5000)
    return at([(0.0, snap(11), 1.0), (0.045, snap(12), 0.7), (0.1, snap(13), 0.5),
               (0.02, tone(220, 0.2, 0.002, 0.05, SOFT, sweep_to=140), 0.5)], 0.3)


def drop():
    return add(tone(320, 0.3, 0.002, 0.07, SOFT, sweep_to=110), scale(lowpass(noise(0.08, 5, 0.001, 0.02), 900), 0.4))


def whisk():
    x = bandpass(noise(3.0, 9, 0.05, 10.0), 1200, 6000)
    return fade(amp_mod(x, 7.0, 0.8), 0.08, 0.2)


def door():
    thump = add(tone(110, 0.4, 0.003, 0.08, SOFT, sweep_to=70), scale(lowpass(noise(0.15, 4, 0.001, 0.03), 600), 0.6))
    latch = bandpass(noise(0.03, 8, 0.001, 0.006), 1500, 5000)
    return at([(0.0, thump, 1.0), (0.12, latch, 0.4)], 0.45)


def tick():
    parts = []
    for k in range(8):
        f = 2000 if k % 2 == 0 else 1500
        parts.append((k * 0.25, add(tone(f, 0.04, 0.001, 0.008, SOFT), scale(
            bandpass(noise(0.02, 20 + k, 0.001, 0.004), 2000, 7000), 0.3)), 1.0))
    return at(parts, 2.0)


def clock_done():
    return at([(0.0, tone(note(84), 0.5, 0.003, 0.15, BELL), 0.8), (0.18, tone(note(84), 0.5, 0.003, 0.15, BELL), 0.8),
               (0.36, tone(note(91), 0.7, 0.003, 0.25, BELL), 0.9)], 1.1)


def roll():
    x = lowpass(noise(0.9, 15, 0.1, 2.0), 500)
    return fade(amp_mod(x, 3.0, 0.5), 0.1, 0.3)


def cut():
    swish = sweep_lowpass(noise(0.2, 17, 0.01, 0.06), 6000, 800)
    return at([(0.0, swish, 0.8), (0.12, tone(520, 0.18, 0.002, 0.04, SOFT, sweep_to=300), 0.7)], 0.35)


def whoosh():
    return fade(bandpass(noise(0.45, 19, 0.12, 0.5), 400, 3000), 0.15, 0.2)


def sizzle():
    base = highpass(noise(6.0, 23, 0.4, 20.0), 3000)
    rnd = Noise(99)
    pops = silence(6.0)
    t = 0.05
    while t < 5.9:
        mix_into(pops, bandpass(noise(0.012, int(t * 1000), 0.0005, 0.003), 1500, 8000), t, 0.6 + 0.4 * abs(rnd()))
        t += 0.03 + 0.09 * abs(rnd())
    return fade(add(scale(base, 0.5), pops), 0.4, 0.6)


def switch():
    c = lambda s: add(tone(1400, 0.03, 0.001, 0.006, SOFT), scale(bandpass(noise(0.02, s, 0.001, 0.004), 1500, 6000), 0.4))
    return at([(0.0, c(31), 1.0), (0.07, c(32), 0.7)], 0.15)


def heated():
    return at([(0.0, tone(note(79), 0.6, 0.003, 0.2, BELL), 0.8), (0.14, tone(note(86), 0.7, 0.003, 0.25, BELL), 0.9)], 0.9)


def suck():
    slurp = amp_mod(tone(220, 0.9, 0.05, 2.0, SOFT, sweep_to=620), 12.0, 0.5)
    air = bandpass(noise(0.9, 37, 0.05, 2.0), 600, 2500)
    return fade(add(scale(slurp, 0.7), scale(air, 0.3)), 0.05, 0.2)


def inject():
    squish = amp_mod(tone(520, 0.5, 0.01, 0.3, SOFT, sweep_to=180), 18.0, 0.4)
    return fade(add(squish, scale(lowpass(noise(0.3, 41, 0.005, 0.08), 1200), 0.4)), 0.01, 0.1)


def bite():
    crunch = lambda s: lowpass(noise(0.06, s, 0.001, 0.02), 2500)
    nom = tone(300, 0.2, 0.01, 0.06, SOFT, sweep_to=220)
    return at([(0.0, crunch(43), 1.0), (0.07, crunch(44), 0.8), (0.14, crunch(45), 0.6), (0.1, nom, 0.5)], 0.35)


def poof():
    return fade(sweep_lowpass(noise(0.5, 47, 0.005, 0.15), 3000, 300), 0.005, 0.1)


def splat(pitch, seed, sparkle=False):
    body = add(tone(pitch, 0.3, 0.002, 0.07, SOFT, sweep_to=pitch * 0.45),
               scale(sweep_lowpass(noise(0.25, seed, 0.001, 0.06), 4000, 400), 0.7))
    if not sparkle:
        return body
    return at([(0.0, body, 1.0), (0.08, bonus(), 0.5)], 1.0)


def pickup():
    return tone(520, 0.12, 0.004, 0.05, SOFT, sweep_to=900)


def pop():
    return tone(700, 0.12, 0.002, 0.03, SOFT, sweep_to=1100)


def fry():
    plop = tone(260, 0.2, 0.002, 0.05, SOFT, sweep_to=120)
    fizz = fade(highpass(noise(1.0, 53, 0.05, 0.4), 2500), 0.05, 0.4)
    return at([(0.0, plop, 0.8), (0.05, fizz, 0.6)], 1.05)


EFFECTS = {
    "tap": tap, "ding": ding, "bonus": bonus, "pour": pour, "crack": crack, "drop": drop, "whisk": whisk,
    "door": door, "tick": tick, "clock_done": clock_done, "roll": roll, "cut": cut, "whoosh": whoosh,
    "sizzle": sizzle, "switch": switch, "heated": heated, "suck": suck, "inject": inject, "bite": bite,
    "poof": poof, "pickup": pickup, "pop": pop, "fry": fry,
    "splat_candy_fish": lambda: splat(420, 61),
    "splat_jelly_fish": lambda: splat(340, 62),
    "splat_turtle": lambda: splat(260, 63),
    "splat_golden_donut": lambda: splat(480, 64, sparkle=True),
}
