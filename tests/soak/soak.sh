#!/usr/bin/env bash
# soak.sh [ROUNDS] [DUNKORA]
# Plays ROUNDS (default 50) whole rounds of the app headless in one run (tests/soak/make_soak.py
# writes the script): menu, flavour cards, the whole donut, "make more", the splat game to its
# end twice, back on the menu. Meant for the asan-ubsan build (the default DUNKORA,
# build/asan-ubsan/dunkora), with leak checking on. Fails when the script fails, the run leaks
# or reports anything, or writes a line that is not one a run may write (listed below).
# Resident memory is sampled from outside every second into rss.txt. Everything lands in
# the current folder: the script, stderr (soak.log), the screenshots.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
rounds=${1:-50}
dunkora=${2:-$root/build/asan-ubsan/dunkora}
size=1136x640

python3 "$here/make_soak.py" "$rounds" soak.script --size "$size"
rm -rf data rss.txt
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
start=$(date +%s)
"$dunkora" --headless --scene Menu --size "$size" --content-dir "$root/content" \
    --data-dir data --seed 1 --script soak.script 2>soak.log &
pid=$!
while kill -0 "$pid" 2>/dev/null; do
    awk -v t=$(($(date +%s) - start)) '/^VmRSS:/ { print t, $2 }' "/proc/$pid/status" \
        >>rss.txt 2>/dev/null || true
    sleep 1
done
status=0
wait "$pid" || status=$?
echo "soak: $rounds rounds in $(($(date +%s) - start)) s, exit status $status"
[[ -s rss.txt ]] && awk 'NR == 1 { first = $2 } { if ($2 > max) max = $2; last = $2 }
    END { printf "soak: resident memory (kB) first %d, last %d, peak %d\n", first, last, max }' rss.txt
# Lines a soak may write to stderr; anything else is a finding. The splat game's record is
# made on the fresh data folder; debug builds say when the ingredients are all in; with no
# promotion server the promotion says so once; the ad network's interstitial and rewarded ads
# say when they have loaded (again after each showing).
expected='^dunkora info: <color=cyan>arcmoving progress data doesnt exist, create new</color>$'
expected+='|^dunkora info: <color=yellow>INGRED STEPS DONE</color>$'
expected+='|^dunkora info: promo: no server base URL in the settings; nothing is downloaded this run$'
expected+='|^dunkora info: (Interstitial|Rewarded) ad loaded\.$'
unexpected=$(grep -v -E "$expected" soak.log || true)
if [[ -n $unexpected ]]; then
    echo "soak: unexpected output:"
    head -50 <<<"$unexpected"
    exit 1
fi
exit "$status"
