"""Tiny deterministic synthesiser: oscillators, envelopes, noise, filters, WAV I/O, levels."""
import array
import math
import wave

RATE = 44100
TWO_PI = 2 * math.pi

# Every clip is levelled to the same loudness, with the peak kept under the cap.
TARGET_RMS_DBFS = -20.0
PEAK_CAP_DBFS = -1.5


class Noise:
    """Linear congruential white noise: the same seed gives the same hiss on every build."""

    def __init__(self, seed=1):
        self.state = seed

    def __call__(self):
        self.state = (1103515245 * self.state + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, clip, start_s, gain=1.0, wrap=False):
    """Adds clip into buf at start_s; with wrap the tail continues at the start (seamless loops)."""
    n = len(buf)
    o = int(round(start_s * RATE))
    for i, v in enumerate(clip):
        j = o + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += v * gain


def envelope(n, attack, release, shape=1.0):
    """Attack-then-exponential-decay envelope; release is the decay time constant in seconds."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append((i / a) ** shape)
        else:
            out.append(math.exp(-(i - a) / (release * RATE)))
    # a short fade at the very end so no clip ever stops on a step
    f = min(n, 220)
    for k in range(f):
        out[n - 1 - k] *= k / f
    return out


def tone(freq, seconds, attack=0.005, release=0.2, partials=((1, 1.0),), sweep_to=None, vibrato=0.0):
    n = int(seconds * RATE)
    env = envelope(n, attack, release)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n
        f = freq if sweep_to is None else freq * (sweep_to / freq) ** t
        if vibrato:
            f *= 1 + vibrato * math.sin(TWO_PI * 5.5 * i / RATE)
        phase += TWO_PI * f / RATE
        s = 0.0
        for mult, amp in partials:
            s += amp * math.sin(phase * mult)
        out.append(s * env[i])
    return out


def noise(seconds, seed=1, attack=0.005, release=0.1):
    n = int(seconds * RATE)
    rnd = Noise(seed)
    env = envelope(n, attack, release)
    return [rnd() * env[i] for i in range(n)]


def lowpass(x, cutoff):
    a = 1 - math.exp(-TWO_PI * cutoff / RATE)
    y, out = 0.0, []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def bandpass(x, low_hz, high_hz):
    return highpass(lowpass(x, high_hz), low_hz)


def sweep_lowpass(x, start_hz, end_hz):
    y, out, n = 0.0, [], len(x)
    for i, v in enumerate(x):
        c = start_hz * (end_hz / start_hz) ** (i / max(1, n - 1))
        y += (1 - math.exp(-TWO_PI * c / RATE)) * (v - y)
        out.append(y)
    return out


def amp_mod(x, rate_hz, depth):
    return [v * (1 - depth + depth * (0.5 + 0.5 * math.sin(TWO_PI * rate_hz * i / RATE)))
            for i, v in enumerate(x)]


def fade(x, fade_in, fade_out):
    n = len(x)
    a, b = int(fade_in * RATE), int(fade_out * RATE)
    out = list(x)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def trim(x, threshold_db, margin):
    """Cuts the silence around the sound, keeping `margin` seconds of it: the first and last
    samples over the threshold are the loud edges of soft sounds like "f" and "h"."""
    limit = 10 ** (threshold_db / 20)
    loud = [i for i, v in enumerate(x) if abs(v) > limit]
    if not loud:
        return list(x)
    keep = int(margin * RATE)
    return x[max(0, loud[0] - keep):loud[-1] + keep]


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def add(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def scale(x, g):
    return [v * g for v in x]


def dbfs(v):
    return 20 * math.log10(v) if v > 0 else -120.0


def stats(samples):
    """(peak dBFS, RMS dBFS) of float samples in -1..1 (full-scale sine RMS = -3 dBFS)."""
    peak = max(abs(v) for v in samples)
    rms = math.sqrt(sum(v * v for v in samples) / len(samples))
    return dbfs(peak), dbfs(rms)


def level(samples, target_rms=TARGET_RMS_DBFS, peak_cap=PEAK_CAP_DBFS):
    peak, rms = stats(samples)
    gain_db = min(target_rms - rms, peak_cap - peak)
    return scale(samples, 10 ** (gain_db / 20))


def to_int16(samples):
    return array.array("h", [max(-32767, min(32767, int(round(v * 32767)))) for v in samples])


def write_wav(path, samples):
    data = to_int16(samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as w:
        ch, width, n = w.getnchannels(), w.getsampwidth(), w.getnframes()
        raw = w.readframes(n)
    if width != 2:
        raise ValueError("%s: expected 16-bit PCM" % path)
    data = array.array("h")
    data.frombytes(raw)
    if ch == 2:
        data = array.array("h", [(data[i] + data[i + 1]) // 2 for i in range(0, len(data), 2)])
    return [v / 32768 for v in data]
