#!/usr/bin/env bash
# splat_play.sh DUNKORA CONTENT_DIR WxH
# Plays the splat game from the menu at one screen size on a fresh data folder (data/ in the
# current folder), then starts the app again on that folder and checks the best score it shows.
set -euo pipefail
dunkora=$1 content=$2 size=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf data
"$here/play_at_size.sh" "$dunkora" "$content" Menu "$here/splat_play.script" "$size" \
    --data-dir data --seed 9
"$here/play_at_size.sh" "$dunkora" "$content" Menu "$here/splat_again.script" "$size" \
    --data-dir data
