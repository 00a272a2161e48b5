#!/usr/bin/env python3
"""Generates every clip: voice lines (festival's HTS voice + sox), effects and music (own synthesiser;
music encoded with oggenc at a fixed serial number).

usage: build_audio.py OUT_CONTENT_DIR WORK_DIR
"""
import os
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import synth  # noqa: E402
import sfx  # noqa: E402
import music  # noqa: E402

# A natural statistical voice, a tenth slower than its own pace for young listeners. Formant
# voices are hard to follow for children still learning the words, and raising the pitch for
# a "cute" voice blurs the consonants (a recogniser's score falls by half at two semitones).
VOICE = ["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)",
         "-eval", "(set! hts_engine_params (append hts_engine_params '((\"-r\" 0.9))))"]
MUSIC_RMS_DBFS = -21.0
OGG_QUALITY = "3"
# oggenc picks a random stream serial unless told; a fixed one per track keeps builds identical.
OGG_SERIALS = {"menu": 1001, "kitchen1": 1002, "kitchen2": 1003, "arcade": 1004}


def voice_lines(path=os.path.join(HERE, "voice_lines.tsv")):
    lines = []
    with open(path, encoding="utf-8") as f:
        for row in f:
            row = row.rstrip("\n")
            if row and not row.startswith("#"):
                clip, words = row.split("\t")
                lines.append((clip, words))
    return lines


def build_voice(args):
    clip, words, out_dir, work = args
    raw, clean = os.path.join(work, clip + "_raw.wav"), os.path.join(work, clip + "_44k.wav")
    subprocess.run(VOICE + ["-o", raw], input=words, text=True, check=True)
    subprocess.run(["sox", "-D", raw, "-r", "44100", "-b", "16", "-c", "1", clean, "highpass", "90"], check=True)
    samples = synth.fade(synth.trim(synth.read_wav(clean), -45, 0.1), 0.01, 0.03)
    synth.write_wav(os.path.join(out_dir, "audio", "sfx", clip + ".wav"), synth.level(samples))
    return clip


def build_effect(args):
    name, out_dir = args
    samples = sfx.EFFECTS[name]()
    synth.write_wav(os.path.join(out_dir, "audio", "sfx", name + ".wav"), synth.level(samples))
    return name


def build_music(args):
    name, out_dir, work = args
    wav = os.path.join(work, name + ".wav")
    synth.write_wav(wav, synth.level(music.render(name), target_rms=MUSIC_RMS_DBFS))
    subprocess.run(["oggenc", "-Q", "-q", OGG_QUALITY, "-s", str(OGG_SERIALS[name]),
                    "-o", os.path.join(out_dir, "audio", "bgm", name + ".ogg"), wav], check=True)
    return name


def main():
    out_dir, work = sys.argv[1], sys.argv[2]
    for sub in ("sfx", "bgm"):
        os.makedirs(os.path.join(out_dir, "audio", sub), exist_ok=True)
    os.makedirs(work, exist_ok=True)
    jobs = [(build_music, (n, out_dir, work)) for n in music.TRACKS]
    jobs += [(build_effect, (n, out_dir)) for n in sfx.EFFECTS]
    jobs += [(build_voice, (c, w, out_dir, work)) for c, w in voice_lines()]
    with ProcessPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        done = list(pool.map(run_job, jobs))
    print("clips: %d" % len(done))


def run_job(job):
    fn, args = job
    return fn(args)


if __name__ == "__main__":
    main()
