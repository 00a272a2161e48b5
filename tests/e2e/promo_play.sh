#!/usr/bin/env bash
# promo_play.sh DUNKORA CONTENT_DIR WxH
# The cross-promotion against the sample promotion server (tools/promo-server, on a free
# loopback port) at one screen size, on a fresh data folder (data/ in the current folder):
# the first run downloads the catalogue and every picture; the second starts the app again on
# that folder (pictures from the cache, the catalogue fetched again) and passes the parental
# gate. The gate's task comes from the seeded generator, which the sidebar's pulse timers draw
# from too: only a run whose pictures are all cached, counted from the catalogue's arrival,
# draws at the same frames every time, however long the catalogue takes.
set -euo pipefail
dunkora=$1 content=$2 size=$3
here=$(cd "$(dirname "$0")" && pwd)
server="$here/../../tools/promo-server/run.sh"
rm -rf data
for script in promo_play promo_again; do
    "$server" "$here/play_at_size.sh" "$dunkora" "$content" Menu "$here/$script.script" "$size" \
        --promo-url @url --data-dir data --seed 5
done
