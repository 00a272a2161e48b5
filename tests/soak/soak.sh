#!/usr/bin/env bash
# soak.sh [ROUNDS] [DUNKORA] [PROMO] [ADS]
# Plays ROUNDS (default 50) whole rounds of the app headless in one run (tests/soak/make_soak.py
# writes the script): menu, flavour cards, the whole donut, "make more", the splat game to its
# end twice, back on the menu. Meant for the asan-ubsan build (the default DUNKORA,
# build/asan-ubsan/dunkora), with leak checking on. Fails when the script fails, the run leaks
# or reports anything, or writes a line that is not one a run may write (listed below).
# PROMO is the promotion server the run plays against: none (default; no server set), or a
# server of tests/soak/promo_faults.py on 127.0.0.1 that is up, down, slow, flapping or answers
# garbage. ADS is on (default) or failing (the house network fails every load, set through
# --setting). The game must play on in every case; each fault's own log lines are allowed.
# Resident memory is sampled from outside every second into rss.txt. Everything lands in
# the current folder: the script, stderr (soak.log), the screenshots.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
rounds=${1:-50}
dunkora=${2:-$root/build/asan-ubsan/dunkora}
promo=${3:-none}
ads=${4:-on}
size=1136x640
case $promo in none | up | down | slow | flapping | garbage) ;; *) echo "soak: PROMO $promo?" >&2; exit 2 ;; esac
case $ads in on | failing) ;; *) echo "soak: ADS $ads?" >&2; exit 2 ;; esac

run_options=()
server=
trap 'if [[ -n $server ]]; then kill "$server" 2>/dev/null || true; fi' EXIT
if [[ $promo != none ]]; then
    rm -f promo_url.txt
    python3 "$here/promo_faults.py" "$promo" "$root/tools/promo-server/site" \
        --port-file promo_url.txt --max-seconds 7200 &
    server=$!
    for _ in $(seq 100); do [[ -s promo_url.txt ]] && break; sleep 0.1; done
    [[ -s promo_url.txt ]] || { echo "soak: the promotion server did not start" >&2; exit 1; }
    run_options+=(--promo-url "$(cat promo_url.txt)")
fi
ads_fault='soak: no ads today'
generate=()
[[ $promo == none || $promo == up ]] || generate+=(--faults)
if [[ $ads == failing ]]; then
    run_options+=(--setting "ads.house.failWith=$ads_fault")
    generate+=(--faults)
fi

python3 "$here/make_soak.py" "$rounds" soak.script --size "$size" "${generate[@]}"
rm -rf data rss.txt
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
start=$(date +%s)
"$dunkora" --headless --scene Menu --size "$size" --content-dir "$root/content" \
    --data-dir data --seed 1 --script soak.script "${run_options[@]}" 2>soak.log &
pid=$!
while kill -0 "$pid" 2>/dev/null; do
    awk -v t=$(($(date +%s) - start)) '/^VmRSS:/ { print t, $2 }' "/proc/$pid/status" \
        >>rss.txt 2>/dev/null || true
    sleep 1
done
status=0
wait "$pid" || status=$?
echo "soak: $rounds rounds (promotion server $promo, ads $ads) in $(($(date +%s) - start)) s, exit status $status"
[[ -s rss.txt ]] && awk 'NR == 1 { first = $2 } { if ($2 > max) max = $2; last = $2 }
    END { printf "soak: resident memory (kB) first %d, last %d, peak %d\n", first, last, max }' rss.txt
# Lines a soak may write to stderr; anything else is a finding. The splat game's record is
# made on the fresh data folder; debug builds say when the ingredients are all in.
expected='^dunkora info: <color=cyan>arcmoving progress data doesnt exist, create new</color>$'
expected+='|^dunkora info: <color=yellow>INGRED STEPS DONE</color>$'
# The ad network's interstitial and rewarded ads say when they have loaded (again after each
# showing); failing, each slot says so once, the banner too.
if [[ $ads == on ]]; then
    expected+='|^dunkora info: (Interstitial|Rewarded) ad loaded\.$'
else
    expected+="|^dunkora error: (Interstitial|Rewarded|Banner) ad failed to load with error: $ads_fault\$"
fi
# The promotion: with no server it says so once; a server that fails the catalogue leaves one
# warning and a debug print; one that fails pictures, two lines per picture.
url=$(sed 's/[.]/\\./g' promo_url.txt 2>/dev/null || true)
catalogue="${url}dunkora/cp\\.json"
catalogue_failed() {
    expected+="|^dunkora info: <color=cyan>error when downloading $catalogue, err = $1</color>\$"
    expected+="|^dunkora warning: promo: no catalogue from $catalogue \\(status $2, $1\\); nothing is shown this run\$"
}
refused="Failed to connect to 127\\.0\\.0\\.1 port [0-9]+ after [0-9]+ ms: Couldn't connect to server"
case $promo in
    none) expected+='|^dunkora info: promo: no server base URL in the settings; nothing is downloaded this run$' ;;
    down) catalogue_failed "$refused" 0 ;;
    slow) catalogue_failed "Operation too slow\\. Less than 256 bytes/sec transferred the last 15 seconds" 200 ;;
    garbage)
        expected+="|^dunkora warning: download: $catalogue: not valid JSON\$"
        catalogue_failed "not valid JSON" 200 ;;
    flapping)
        reset="(Empty reply from server|Recv failure: Connection reset by peer)"
        expected+="|^dunkora info: <color=yellow>download error: $reset, url ${url}pictures/[a-z]+/[a-z_]+\\.(png|jpg)</color>\$"
        expected+="|^dunkora warning: download error: $reset, url ${url}pictures/[a-z]+/[a-z_]+\\.(png|jpg)\$" ;;
esac
unexpected=$(grep -v -E "$expected" soak.log || true)
if [[ -n $unexpected ]]; then
    echo "soak: unexpected output:"
    head -50 <<<"$unexpected"
    exit 1
fi
exit "$status"
