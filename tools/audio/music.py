"""Music loops: bar-aligned, rendered into a circular buffer so every note tail wraps to the
start and the loop has no seam."""
from synth import tone, noise, highpass, silence, mix_into

MARIMBA = ((1, 1.0), (4, 0.25), (10, 0.04))
PAD = ((1, 1.0), (2, 0.25), (3, 0.1))
BASS = ((1, 1.0), (2, 0.35))
MAJOR = [0, 2, 4, 5, 7, 9, 11]


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


# Each track: tempo, key (MIDI root), chords (scale degrees, one per bar), melody motif per bar
# as (beat, length in beats, scale step above the chord root; None = rest), drum pattern.
TRACKS = {
    "menu": dict(bpm=100, root=60, chords=[0, 5, 3, 4, 0, 5, 3, 4],
                 motif=[[(0, 1, 4), (1, 1, 2), (2, 1.5, 0), (3.5, 0.5, 2)],
                        [(0, 0.5, 4), (0.5, 0.5, 5), (1, 1, 7), (2, 2, 4)]],
                 drums="soft"),
    "kitchen1": dict(bpm=112, root=62, chords=[0, 3, 4, 0, 5, 3, 1, 4],
                     motif=[[(0, 0.5, 0), (0.5, 0.5, 2), (1, 0.5, 4), (1.5, 0.5, 2), (2, 1, 7), (3, 1, 4)],
                            [(0, 1, 5), (1, 0.5, 4), (1.5, 0.5, 2), (2, 2, 0)]],
                     drums="bouncy"),
    "kitchen2": dict(bpm=96, root=65, chords=[0, 4, 5, 3, 0, 4, 3, 4],
                     motif=[[(0, 1.5, 2), (1.5, 0.5, 4), (2, 1, 5), (3, 1, 4)],
                            [(0, 1, 2), (1, 1, 0), (2, 2, 2)]],
                     drums="soft"),
    "arcade": dict(bpm=132, root=64, chords=[0, 0, 3, 3, 4, 4, 5, 4, 0, 0, 3, 4],
                   motif=[[(0, 0.5, 0), (0.5, 0.5, 4), (1, 0.5, 7), (1.5, 0.5, 4), (2, 0.5, 9), (2.5, 0.5, 7),
                           (3, 1, 4)],
                          [(0, 0.5, 7), (0.5, 0.5, 9), (1, 0.5, 7), (1.5, 0.5, 4), (2, 1, 2), (3, 0.5, 4),
                           (3.5, 0.5, 2)]],
                   drums="bouncy"),
}


def degree_to_midi(root, degree):
    octave, d = divmod(degree, 7)
    return root + 12 * octave + MAJOR[d]


def kick():
    return tone(110, 0.18, 0.002, 0.05, ((1, 1.0),), sweep_to=48)


def shaker(seed):
    return highpass(noise(0.05, seed, 0.002, 0.012), 5000)


def render(name):
    t = TRACKS[name]
    beat = 60.0 / t["bpm"]
    bars = len(t["chords"])
    buf = silence(bars * 4 * beat)
    for bar, chord in enumerate(t["chords"]):
        b0 = bar * 4 * beat
        # pad: the chord's triad, one long soft note per half bar
        for half in (0, 2):
            for step in (0, 2, 4):
                m = degree_to_midi(t["root"], chord + step)
                mix_into(buf, tone(freq(m), 2 * beat + 0.3, 0.12, 0.8, PAD), b0 + half * beat, 0.07, wrap=True)
        # bass: root on beats 1 and 3, fifth on the "and" of 4
        for bt, step in ((0, 0), (2, 0), (3.5, 4)):
            m = degree_to_midi(t["root"] - 24, chord + step)
            mix_into(buf, tone(freq(m), beat * 1.2, 0.01, 0.25, BASS), b0 + bt * beat, 0.28, wrap=True)
        # melody: alternate the two motifs, built on the chord root's scale degree
        for bt, length, step in t["motif"][bar % 2]:
            m = degree_to_midi(t["root"] + 12, chord + step) if step is not None else None
            if m is not None:
                mix_into(buf, tone(freq(m), length * beat + 0.35, 0.004, 0.22 + 0.1 * length, MARIMBA),
                         b0 + bt * beat, 0.22, wrap=True)
        # drums
        hits = [0, 2] if t["drums"] == "soft" else [0, 1.5, 2, 3.5]
        for bt in hits:
            mix_into(buf, kick(), b0 + bt * beat, 0.35, wrap=True)
        for k in range(8):
            mix_into(buf, shaker(bar * 8 + k + 1), b0 + k * beat / 2, 0.05 if k % 2 else 0.09, wrap=True)
    return buf
