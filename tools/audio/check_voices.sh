#!/usr/bin/env bash
# Checks that every voice line can be told from the others by ear, with a speech recogniser
# as the listener: each clip is decoded against a grammar of all the lines and must come out
# as its own words. Installs pocketsphinx (Debian) when it is missing. Exit 1 on any miss.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
LINES="$ROOT/tools/audio/voice_lines.tsv"

if ! command -v pocketsphinx_continuous >/dev/null || [ ! -d /usr/share/pocketsphinx/model/en-us ]; then
    echo "check_voices: installing pocketsphinx pocketsphinx-en-us" >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        pocketsphinx pocketsphinx-en-us >/dev/null
fi
command -v sox >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq sox >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
words() { tr 'A-Z' 'a-z' | sed "s/[^a-z' ]/ /g" | tr -s ' ' | sed 's/^ //; s/ $//'; }

grep -v '^#' "$LINES" | grep . | cut -f2 | words | sort -u |
    awk 'BEGIN { printf "#JSGF V1.0;\ngrammar voices;\npublic <line> = " }
         { printf "%s( %s )", (NR > 1 ? " | " : ""), $0 } END { print " ;" }' > "$work/lines.gram"

misses=0
while IFS=$'\t' read -r clip text; do
    [[ -z "$clip" || "$clip" == \#* ]] && continue
    want=$(echo "$text" | words)
    sox -D "$ROOT/content/audio/sfx/$clip.wav" -r 16000 -c 1 -b 16 "$work/clip.wav" </dev/null
    got=$(pocketsphinx_continuous -infile "$work/clip.wav" -jsgf "$work/lines.gram" \
          -logfn /dev/null </dev/null 2>/dev/null | tail -n 1)
    if [ "$got" != "$want" ]; then
        echo "check_voices: $clip says \"$want\" but was heard as \"$got\""
        misses=$((misses + 1))
    fi
done < "$LINES"
total=$(grep -v '^#' "$LINES" | grep -c .)
echo "check_voices: $((total - misses)) of $total lines heard as written"
[ "$misses" -eq 0 ]
