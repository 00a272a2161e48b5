#!/usr/bin/env bash
# data_fault.sh DUNKORA CONTENT_DIR FAULT
# Makes a data folder at fault in the current folder (data/, or data/ under a locked parent/),
# plays a splat game on it to its end and back to the menu, and checks that the run ends well,
# that one log line names the problem, that an earlier save is the same file with the same
# bytes, and that nothing is left behind. FAULT: read-only, full, uncreatable, file-in-place,
# folder-in-place.
set -euo pipefail
dunkora=$1 content=$2 fault=$3
here=$(cd "$(dirname "$0")" && pwd)
chmod -R u+w parent data 2>/dev/null || true
rm -rf parent data
fail() { echo "FAIL ($fault): $*"; echo "--- the run's output:"; echo "$out"; exit 1; }

data=data saved=data/arcadesplat.json keep=true
mkdir data
printf '{"highScore":5}' >"$saved"
# Root ignores folder permissions; without the override it keeps them like anyone else.
limits=()
[ "$(id -u)" -ne 0 ] || limits=(setpriv --bounding-set=-dac_override,-dac_read_search)
case $fault in
read-only)
    says="cannot save data/arcadesplat.json: the data folder data takes no new file: Permission denied"
    chmod 555 data ;;
full)
    says="cannot save data/arcadesplat.json: File too large"
    limits=(bash -c 'ulimit -f 0 && exec "$@"' full) ;;
uncreatable)
    rm -rf data; mkdir parent; chmod 555 parent; data=parent/data keep=false
    says="cannot save parent/data/arcadesplat.json: the data folder parent/data cannot be made: Permission denied" ;;
file-in-place)
    rm -rf data; printf 'a file' >data; keep=false
    says="cannot save data/arcadesplat.json: the data folder data is not a folder" ;;
folder-in-place)
    # The one fault the app mends: the folder goes aside whole and the save is made.
    rm "$saved"; mkdir -p "$saved"; printf 'inner' >"$saved/inner"; keep=false
    says="saved data data/arcadesplat.json is damaged and was not loaded: it is not a plain file; kept aside as data/arcadesplat.json.corrupt-1" ;;
*) echo "unknown fault $fault"; exit 2 ;;
esac
[ "$keep" = false ] || { cp "$saved" before; inode=$(stat -c %i "$saved"); }

status=0
out=$("${limits[@]}" "$dunkora" --headless --content-dir "$content" --data-dir "$data" --seed 9 \
    --script "$here/splat_round.script" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "the run ended with status $status"
errors=$(grep -c "error:" <<<"$out" || true)
[ "$errors" -eq 1 ] || fail "$errors error lines, expected one"
grep -qF "$says" <<<"$out" || fail "no line says: $says"
if [ "$keep" = true ]; then
    cmp -s before "$saved" || fail "the earlier save changed: $(cat "$saved")"
    [ "$(stat -c %i "$saved")" = "$inode" ] || fail "the earlier save was replaced"
fi
if [ "$fault" = folder-in-place ]; then
    [ "$(cat data/arcadesplat.json.corrupt-1/inner)" = inner ] || fail "the folder was not kept whole"
    [ "$(cat "$saved")" = '{"highScore":14}' ] || fail "the game was not saved: $(cat "$saved")"
fi
left=$(find parent data -name '*.tmp-*' 2>/dev/null || true)
[ -z "$left" ] || fail "left behind: $left"
echo "$fault: the run played on and said once: $says"
