#!/usr/bin/env bash
# Gathers seed inputs for every fuzz harness from content/ and the test fixtures and merges
# them into tests/fuzz/corpus/<harness>/: with the fuzz build (build/fuzz) only the seeds that
# add coverage are kept (libFuzzer -merge=1); without it they are copied as they are.
#   tests/fuzz/seed-corpora.sh [harness...]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
fuzz=tests/fuzz
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT

add() {  # add HARNESS FILE... : copies files under a name that says where they came from
  local h=$1; shift
  mkdir -p "$seeds/$h"
  for f in "$@"; do cp "$f" "$seeds/$h/$(echo "${f#$root/}" | tr '/' '_')"; done
}
add_text() {  # add_text HARNESS NAME TEXT
  mkdir -p "$seeds/$1"
  printf '%s' "$3" >"$seeds/$1/$2"
}
add_prefixed() {  # add_prefixed HARNESS BYTE FILE : the harness reads its first byte as a choice
  mkdir -p "$seeds/$1"
  { printf "\\x$(printf %02x "$2")"; cat "$3"; } >"$seeds/$1/$(basename "$3").$2"
}

# Pictures: the smallest sprites, the codec's fixtures, and JPEGs of a few kinds.
add image $(find content/sprites -name '*.png' -size -3k | sort | head -20) tests/engine/render/fixtures/*
if command -v convert >/dev/null; then
  convert -size 16x12 gradient:red-blue "$seeds/image/gradient.jpg"
  convert -size 16x12 gradient:red-blue -interlace JPEG "$seeds/image/progressive.jpg"
  convert -size 9x7 gradient: -colorspace Gray "$seeds/image/grey.jpg"
  convert -size 8x8 xc:'#fab1a080' "$seeds/image/palette-alpha.png"
  convert -size 5x3 gradient: -depth 16 "$seeds/image/sixteen-bit.png"
  convert -size 6x4 gradient: -interlace PNG "$seeds/image/interlaced.png"
fi

# Sounds: the fixtures, the smallest effects and tiny WAVs of every sample layout.
add sound tests/engine/audio/fixtures/* $(ls -S content/audio/sfx/*.wav | tail -3)
python3 - "$seeds/sound" <<'PY'
import sys, wave
for width in (1, 2):
    for channels in (1, 2):
        with wave.open(f"{sys.argv[1]}/tiny-{width * 8}bit-{channels}ch.wav", "wb") as w:
            w.setnchannels(channels); w.setsampwidth(width); w.setframerate(8000)
            w.writeframes(bytes(range(40 * width * channels)))
PY

# Scenes and templates: the game's are large, and a fuzzer mutating a 100 KB file is slow and
# its finds are large, so each is cut into small files: every object subtree of at most 3.5 KB
# as a scene (or template) of its own, and each larger object without its children.
split_objects() {  # split_objects HARNESS FILE...
  mkdir -p "$seeds/$1"
  python3 - "$seeds/$1" "${@:2}" <<'PY'
import json, os, re, sys
out, files = sys.argv[1], sys.argv[2:]
def small(o): return len(json.dumps(o, indent=1)) <= 3500
def pieces(o):
    if not isinstance(o, dict) or small(o): yield o; return
    yield {k: v for k, v in o.items() if k != "children"}
    for c in o.get("children", []): yield from pieces(c)
for f in files:
    text = re.sub(r"^\s*//.*$", "", open(f).read(), flags=re.M)
    try: doc = json.loads(text)
    except ValueError: continue  # the fixtures that are damaged on purpose are copied whole
    roots = doc.get("objects", []) if f.endswith(".scene.json") else [doc]
    base = os.path.basename(f).split(".")[0]
    for i, o in enumerate(p for r in roots for p in pieces(r)):
        piece = {"format": 1, "objects": [o]} if f.endswith(".scene.json") else o
        open(f"{out}/{base}-{i:03}.json", "w").write(json.dumps(piece, indent=1))
PY
}
scenes=(content/scenes/*.scene.json tests/e2e/fixtures/*/scenes/*.json tests/quendle/fixtures/*/scenes/*.json)
for h in scene scene_check; do
  split_objects $h "${scenes[@]}"
  add $h tests/e2e/fixtures/*/scenes/*.json
done
split_objects template content/objects/*.object.json

# Data assets: each file with the byte that picks its kind in the harness.
kinds=(clip animation sprites ingreds arcobject platformhelper)
for i in "${!kinds[@]}"; do
  while IFS= read -r f; do add_prefixed data_asset "$i" "$f"; done \
    < <(find content/assets -name "*.${kinds[$i]}.json" | sort)
done

add_text saved_data compact.json '{"highScore":12}'
add_text saved_data indented.json $'{\n    "highScore": 40\n}'
add_text saved_data empty-object.json '{}'
add_text saved_data wrong-kind.json '{"highScore":"12"}'
add_text saved_data too-large.json '{"highScore":4294967296}'
add_text saved_data extra-member.json '{"highScore":3,"name":"x"}'
add_text saved_data cut-short.json '{"highScore":1'

for choice in 0 1 2 3 4 5; do add_prefixed settings "$choice" content/settings.json; done
add script tests/e2e/*.script
add materials content/materials.json

# The promotion catalogue: the sample server's, and the shapes the system must refuse.
add catalogue tools/promo-server/site/dunkora/cp.json
add_text catalogue empty-group.json '{"baseUrl":"http://h/","groups":[{"id":"g","units":[]}]}'
add_text catalogue odd-names.json '{"groups":[{"units":[{"id":"a","priority":2,"images":[{"id":"x/../..","type":"icon","ver":1},{"id":"p/","type":"thumb"},{"id":"a\\b.png","ver":-3}]}]}]}'
add_text catalogue wrong-kind.json '{"groups":{"id":"g"}}'

# The JSON harnesses' dictionary: JSON's own words, every key the content uses and every
# component type name.
{
  echo '# JSON words, the keys of content/ and the component type names (tests/fuzz/seed-corpora.sh).'
  printf '%s\n' '"{"' '"}"' '"["' '"]"' '":"' '","' '"\""' '"true"' '"false"' '"null"' '"-1"' \
    '"0.5"' '"1e39"' '"-1e400"' '"4294967296"' '"\\u0000"' '"/*"' '"*/"' '"//"' '"@"' '"#fab1a0"'
  find content -name '*.json' -print0 | xargs -0 grep -hoE '"[A-Za-z_][A-Za-z0-9_.]*"[[:space:]]*:' |
    sed -E 's/[[:space:]]*:$//; s/"/\\"/g; s/.*/"&"/' | sort -u
  grep -rhoE 'Register<[A-Za-z:]+>\("[A-Za-z0-9]+"' src | sed -E 's/.*\("//; s/"$//; s/.*/"\\"&\\""/' | sort -u
} >"$fuzz/json.dict"

harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=($(ls "$seeds"))
for h in "${harnesses[@]}"; do
  mkdir -p "$fuzz/corpus/$h"
  if [ -x "build/fuzz/tests/fuzz/fuzz_$h" ]; then
    "build/fuzz/tests/fuzz/fuzz_$h" -merge=1 "$fuzz/corpus/$h" "$seeds/$h" 2>&1 | grep -E '^MERGE-OUTER: [0-9]+ new files' || true
  else
    cp "$seeds/$h"/* "$fuzz/corpus/$h/"
  fi
  echo "$h: $(ls "$fuzz/corpus/$h" | wc -l) files, $(du -sh "$fuzz/corpus/$h" | cut -f1)"
done
