#!/usr/bin/env python3
"""Listens to every voice line with a speech recogniser (pocketsphinx, Debian) in two ways:

- told which lines exist, each clip must come out as its own words (the check: exit 1 on a miss);
- told nothing, how many words it still gets right (reported: a formant voice scores near zero).

Installs pocketsphinx when it is missing.  usage: check_voices.py [CONTENT_DIR]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from build_audio import voice_lines  # noqa: E402

MODEL = "/usr/share/pocketsphinx/model/en-us"


def ensure_tools():
    if shutil.which("pocketsphinx_continuous") and os.path.isdir(MODEL) and shutil.which("sox"):
        return
    print("check_voices: installing pocketsphinx pocketsphinx-en-us sox", file=sys.stderr)
    subprocess.run(["apt-get", "install", "-y", "-qq", "--no-install-recommends",
                    "pocketsphinx", "pocketsphinx-en-us", "sox"], check=True,
                   env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"), stdout=subprocess.DEVNULL)


def words(text):
    return re.sub(r"[^a-z' ]", " ", text.lower()).split()


def edit_distance(a, b):
    row = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        prev, row[0] = row[:], i
        for j, y in enumerate(b, 1):
            row[j] = min(prev[j] + 1, row[j - 1] + 1, prev[j - 1] + (x != y))
    return row[-1]


def heard(wav, extra):
    out = subprocess.run(["pocketsphinx_continuous", "-infile", wav, "-logfn", os.devnull] + extra,
                         capture_output=True, text=True, stdin=subprocess.DEVNULL, check=True)
    lines = out.stdout.strip().split("\n")
    return lines[-1].split() if lines else []


def write_grammar(path, lines):
    alternatives = sorted({" ".join(words(text)) for _, text in lines})
    with open(path, "w") as f:
        f.write("#JSGF V1.0;\ngrammar voices;\npublic <line> = ")
        f.write(" | ".join("( %s )" % a for a in alternatives) + " ;\n")


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "content")
    ensure_tools()
    lines = voice_lines()
    misses = open_errors = open_words = 0
    with tempfile.TemporaryDirectory() as work:
        grammar, wav = os.path.join(work, "lines.gram"), os.path.join(work, "clip.wav")
        write_grammar(grammar, lines)
        for clip, text in lines:
            subprocess.run(["sox", "-D", os.path.join(content, "audio", "sfx", clip + ".wav"),
                            "-r", "16000", "-c", "1", "-b", "16", wav], check=True)
            want = words(text)
            got = heard(wav, ["-jsgf", grammar])
            if got != want:
                misses += 1
                print('check_voices: %s says "%s" but was heard as "%s"' % (clip, " ".join(want), " ".join(got)))
            open_errors += edit_distance(want, heard(wav, []))
            open_words += len(want)
    print("check_voices: %d of %d lines heard as written" % (len(lines) - misses, len(lines)))
    print("check_voices: heard without the list of lines, %.0f%% of words right"
          % (100.0 * max(0, open_words - open_errors) / open_words))
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main())
