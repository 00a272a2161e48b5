#!/usr/bin/env bash
# Runs a command against the sample promotion server:
#
#   tools/promo-server/run.sh COMMAND [ARG...]
#
# Starts serve.sh on a free loopback port and runs COMMAND with every argument "@url" replaced
# by the server's base URL, e.g.
#   tools/promo-server/run.sh build/release/dunkora --promo-url @url
# The server goes when the command ends; the exit status is the command's.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }

PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
SERVER=""
trap '[ -n "$SERVER" ] && kill "$SERVER" 2>/dev/null; wait 2>/dev/null' EXIT

"$HERE/serve.sh" "$PORT" >/dev/null 2>&1 &
SERVER=$!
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
URL="http://127.0.0.1:$PORT/"
echo "promo-server: $URL" >&2

args=()
for a in "$@"; do
    [ "$a" = @url ] && args+=("$URL") || args+=("$a")
done
status=0
"${args[@]}" || status=$?
exit "$status"
