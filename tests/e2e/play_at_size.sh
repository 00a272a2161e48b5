#!/usr/bin/env bash
# play_at_size.sh DUNKORA CONTENT_DIR SCENE SCRIPT WxH [OPTION...]
# Plays a scene's script headless at one screen size, in the current folder (where its
# screenshots land); further options go to the run as they are (--flavor matcha). Script
# positions are screen pixels, so a check that depends on the size is written once per size
# as "#at WxH: <command>": this run plays the lines of its size, and reads the others as the
# comments they are. Likewise "#with FLAVOUR: <command>" is played only by a --flavor FLAVOUR run.
set -euo pipefail
dunkora=$1 content=$2 scene=$3 script=$4 size=$5
shift 5
flavor=none
for ((i = 1; i < $#; ++i)); do
    [[ ${!i} == --flavor ]] && { j=$((i + 1)); flavor=${!j}; }
done
sized="$(basename "$script" .script).$size.script"  # never the script itself
sed -e "s/^#at $size: //" -e "s/^#with $flavor: //" "$script" >"$sized"
exec "$dunkora" --headless --scene "$scene" --size "$size" --content-dir "$content" --script "$sized" "$@"
