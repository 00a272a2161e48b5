#!/usr/bin/env bash
# random_kills.sh DUNKORA CONTENT_DIR KILLS SEED
# Plays splat games one after another, each ending in saves of the best score, and kills the
# app with SIGKILL after a random delay (drawn from SEED), KILLS times. After every kill the
# saved file must be a whole record, the one before or a newer one (the best score never goes
# down), and a start on the folder must clear what the kill left behind and reach the menu.
# Every 10 kills a new player starts on an empty folder, so the saved file keeps changing.
# Prints the figures; on a failure, the folder is kept in kills/ (current folder).
set -euo pipefail
dunkora=$1 content=$2 kills=$3 seed=$4
here=$(cd "$(dirname "$0")" && pwd)
RANDOM=$seed
max_delay_ms=1200
rm -rf kills && mkdir kills && cd kills

# The menu, the splat game, then a new game after each end (each end and each new game saves).
{
    printf 'wait 110\ntap @Canvas/Screens/Main/MiniGame\nwait 32\n'
    for _ in $(seq 60); do
        sed -n '/^wait 320/,/^expect active @Canvas\/Screens\/End/p' "$here/splat_round.script" |
            grep -v '^expect text\|^#'
        echo "tap @Canvas/Screens/End/Panel/Restart"
        echo "wait 32"
        # An optimised build plays a game in a few milliseconds: 40 ms of wall time a game keep
        # the run going past the longest delay, so every kill lands in a running app.
        echo 'wait log "(pacing)" 40'
    done
} >games.script

fail() {
    echo "FAIL after kill $kill: $*"
    ls -la data 2>&1
    exit 1
}
record='^\{"highScore":([0-9]+)\}$'
best=-1 last="" cut_short=0 changed=0
for ((kill = 1; kill <= kills; ++kill)); do
    if (((kill - 1) % 10 == 0)); then rm -rf data && best=-1 last=""; fi
    "$dunkora" --headless --content-dir "$content" --data-dir data --seed $RANDOM \
        --script games.script 2>play.log &
    pid=$!
    delay=$((RANDOM % max_delay_ms))
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    # A run that is gone before its kill ended on its own: it must not have.
    if ! kill -KILL "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        fail "the run ended by itself after ${delay} ms, status $status: $(cat play.log)"
    fi
    wait "$pid" 2>/dev/null || true
    # Taps that miss a sweet (the seed decides where they swim) are no fault of the app.
    ! grep "error" play.log | grep -v "error: script line" || fail "the run logged an error"

    # The file as the kill left it: missing only before the first save ever.
    if [ -e data/arcadesplat.json ]; then
        saved=$(cat data/arcadesplat.json)
        [[ $saved =~ $record ]] || fail "not a whole record: '$saved'"
        score=${BASH_REMATCH[1]}
        ((score >= best)) || fail "the best score went back from $best to $score"
        best=$score
    else
        ((best < 0)) || fail "the saved file is gone"
        saved=""
    fi
    [ "$saved" = "$last" ] || changed=$((changed + 1))
    last=$saved
    ! compgen -G 'data/*.corrupt-*' >/dev/null || fail "a damaged file was kept aside"
    if compgen -G 'data/*.tmp-*' >/dev/null; then cut_short=$((cut_short + 1)); fi

    # A start on what the kill left.
    cp "$here/reach_menu.script" start.script
    [ -z "$saved" ] || echo "expect file arcadesplat.json \"${saved//\"/\\\"}\"" >>start.script
    "$dunkora" --headless --content-dir "$content" --data-dir data --script start.script \
        >start.log 2>&1 || fail "the start failed: $(cat start.log)"
    ! compgen -G 'data/*.tmp-*' >/dev/null || fail "a start left a temporary file: $(ls data)"
    [ "$(ls data)" = arcadesplat.json ] || fail "other files in the folder: $(ls data)"
done
echo "random kills: $kills of $kills survived; $cut_short cut a save short (its temporary" \
    "cleared at the next start), $changed found a newer file than the last"
