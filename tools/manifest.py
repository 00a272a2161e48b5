#!/usr/bin/env python3
"""Writes content/manifest.json: every sprite with its pixel size, every clip with its length
and levels. The engine's scene checker reads it to report paths that do not exist.

usage: manifest.py CONTENT_DIR
"""
import json
import math
import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "audio"))
sys.path.insert(0, os.path.join(HERE, "art"))
import synth  # noqa: E402
from svgkit import SPRITE_ROOTS  # noqa: E402


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError("%s is not a PNG" % path)
    return struct.unpack(">II", head[16:24])


def clip_entry(samples):
    peak = max(abs(v) for v in samples)
    rms = math.sqrt(sum(v * v for v in samples) / len(samples))
    return {"seconds": round(len(samples) / synth.RATE, 3),
            "peak_dbfs": round(synth.dbfs(peak), 2), "rms_dbfs": round(synth.dbfs(rms), 2)}


def decode_ogg(path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "d.wav")
        subprocess.run(["oggdec", "-Q", "-b", "16", "-o", wav, path], check=True)
        return synth.read_wav(wav)


def walk(root, ext):
    for d, _, files in os.walk(root):
        for f in sorted(files):
            if f.endswith(ext):
                yield os.path.join(d, f)


def resource_path(content, path):
    return os.path.splitext(os.path.relpath(path, content))[0].replace(os.sep, "/")


def main():
    content = sys.argv[1]
    sprites, clips = {}, {}
    for root in SPRITE_ROOTS:
        for p in walk(os.path.join(content, root), ".png"):
            w, h = png_size(p)
            sprites[resource_path(content, p)] = {"w": w, "h": h}
    for p in walk(os.path.join(content, "audio", "sfx"), ".wav"):
        clips[resource_path(content, p)] = clip_entry(synth.read_wav(p))
    for p in walk(os.path.join(content, "audio", "bgm"), ".ogg"):
        clips[resource_path(content, p)] = clip_entry(decode_ogg(p))
    doc = {"version": 1, "sprites": sprites, "clips": clips}
    with open(os.path.join(content, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, sort_keys=True)
        f.write("\n")
    print("manifest: %d sprites, %d clips" % (len(sprites), len(clips)))


if __name__ == "__main__":
    main()
