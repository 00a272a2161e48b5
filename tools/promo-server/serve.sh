#!/usr/bin/env bash
# Serves the sample promotion catalogue on 127.0.0.1 for development:
#
#   tools/promo-server/serve.sh [PORT]      (default 8765)
#
# Layout: <base>/dunkora/cp.json and <base>/pictures/{icon,thumb}/<app>.{png,jpg}. The
# catalogue's picture base URL holds the placeholder BASE_URL, filled in here with the served
# address, so the site is copied to a temporary folder first. Then run the game with
#   build/release/dunkora --promo-url http://127.0.0.1:PORT/
# The pictures are made by tools/art/promo.py (python3 tools/art/promo.py tools/promo-server/site).
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
PORT=${1:-8765}
case "$PORT" in '' | *[!0-9]*) echo "usage: $0 [PORT]" >&2; exit 2 ;; esac

ROOT=$(mktemp -d)
SERVER=""
# Ending this script ends the server and removes the copy.
trap '[ -n "$SERVER" ] && kill "$SERVER" 2>/dev/null; rm -rf "$ROOT"' EXIT
trap 'exit 0' INT TERM
cp -r "$HERE/site/." "$ROOT/"
sed -i "s#BASE_URL/#http://127.0.0.1:$PORT/#" "$ROOT/dunkora/cp.json"
echo "promo-server: http://127.0.0.1:$PORT/ (catalogue http://127.0.0.1:$PORT/dunkora/cp.json)"
python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$ROOT" &
SERVER=$!
wait "$SERVER"
