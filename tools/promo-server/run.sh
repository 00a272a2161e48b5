#!/usr/bin/env bash
# Runs a command against the sample promotion server:
#
#   tools/promo-server/run.sh COMMAND [ARG...]
#
# Starts serve.sh on a free loopback port, makes a content folder that is the game's content
# (CONTENT_DIR, default content/ of this checkout) with the settings' promo.baseUrl pointing at
# that server, and runs COMMAND with every argument "@content" replaced by that folder, e.g.
#   tools/promo-server/run.sh build/release/dunkora --content-dir @content
# The server and the folder go when the command ends; its exit status is the command's.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
CONTENT=$(cd "${CONTENT_DIR:-$HERE/../../content}" && pwd)
[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }

PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
WORK=$(mktemp -d)
SERVER=""
trap '[ -n "$SERVER" ] && kill "$SERVER" 2>/dev/null; wait 2>/dev/null; rm -rf "$WORK"' EXIT

"$HERE/serve.sh" "$PORT" >"$WORK/server.log" 2>&1 &
SERVER=$!
mkdir "$WORK/content"
for entry in "$CONTENT"/*; do
    [ "$(basename "$entry")" = settings.json ] || ln -s "$entry" "$WORK/content/"
done
python3 - "$CONTENT/settings.json" "$WORK/content/settings.json" "http://127.0.0.1:$PORT/" <<'PY'
import json, sys
settings = json.load(open(sys.argv[1], encoding="utf-8"))
settings.setdefault("promo", {})["baseUrl"] = sys.argv[3]
json.dump(settings, open(sys.argv[2], "w", encoding="utf-8"), indent=2)
PY
# Up within five seconds, or the run would only show the built-in icons.
python3 - "http://127.0.0.1:$PORT/dunkora/cp.json" <<'PY'
import sys, time, urllib.request
for _ in range(50):
    try:
        urllib.request.urlopen(sys.argv[1], timeout=1).read()
        sys.exit(0)
    except OSError:
        time.sleep(0.1)
sys.exit("promo-server: not up on " + sys.argv[1])
PY
echo "promo-server: http://127.0.0.1:$PORT/" >&2

args=()
for a in "$@"; do
    [ "$a" = @content ] && args+=("$WORK/content") || args+=("$a")
done
status=0
"${args[@]}" || status=$?
exit "$status"
