#!/usr/bin/env bash
# Rebuilds every generated asset: sprites (SVG -> PNG), voice lines, effects, music, fonts,
# content/manifest.json and docs/contact_sheet.png. Deterministic: two runs give the same bytes.
#
#   tools/build_assets.sh            rebuild into the work tree
#   tools/build_assets.sh --verify   rebuild into a temporary folder and report every file that
#                                    differs from the work tree (exit 1 when any does)
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
# Debian's ImageMagick lives in /usr/bin; look there first.
export PATH="/usr/bin:$PATH"
export LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=0 PYTHONDONTWRITEBYTECODE=1

apt_install() {
    echo "build_assets: installing $*" >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@" >/dev/null ||
        { apt-get update >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@" >/dev/null; }
}
need_cmd() { command -v "$1" >/dev/null || apt_install "$2"; }
need_file() { [ -e "$1" ] || apt_install "$2"; }

ensure_tools() {
    need_cmd python3 python3
    need_cmd rsvg-convert librsvg2-bin
    need_cmd text2wave festival
    need_file /usr/share/festival/voices/us/cmu_us_slt_arctic_hts festvox-us-slt-hts
    need_cmd sox sox
    need_cmd oggenc vorbis-tools
    need_cmd montage imagemagick
    # Comfortaa: the game's rounded lettering (fontconfig finds it for the SVG logo and banners).
    need_file /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf fonts-comfortaa
    # DejaVu: labels of the contact sheet.
    need_file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf fonts-dejavu-core
}

copy_fonts() {
    local dst="$1/content/fonts"
    mkdir -p "$dst"
    cp /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf "$dst/banner.ttf"
    cp /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf "$dst/body.ttf"
    gzip -dc /usr/share/doc/fonts-comfortaa/OFL.txt.gz >"$dst/OFL.txt"
    cp /usr/share/doc/fonts-comfortaa/copyright "$dst/COPYRIGHT.txt"
}

build() {
    local out="$1" work
    work=$(mktemp -d)
    rm -rf "${SPRITE_ROOTS[@]/#/$out/content/}" "$out/content/audio" "$out/content/fonts"
    mkdir -p "$out/content" "$out/docs"
    python3 "$ROOT/tools/art/build_sprites.py" "$out/content" "$work/svg"
    python3 "$ROOT/tools/audio/build_audio.py" "$out/content" "$work/audio"
    copy_fonts "$out"
    python3 "$ROOT/tools/manifest.py" "$out/content"
    python3 "$ROOT/tools/contact_sheet.py" "$out/content" "$out/docs/contact_sheet.png"
    rm -rf "$work"
}


verify() {
    local tmp status=0
    tmp=$(mktemp -d)
    build "$tmp"
    local listing
    listing=$(mktemp)
    for g in "${GENERATED[@]}"; do
        (cd "$ROOT" && [ -e "$g" ] && find "$g" -type f) || true
        (cd "$tmp" && [ -e "$g" ] && find "$g" -type f) || true
    done | sort -u >"$listing"
    while read -r f; do
        if [ ! -e "$ROOT/$f" ]; then
            echo "missing in work tree: $f"; status=1
        elif [ ! -e "$tmp/$f" ]; then
            echo "not generated (stale): $f"; status=1
        elif ! cmp -s "$ROOT/$f" "$tmp/$f"; then
            echo "differs: $f"; status=1
        fi
    done <"$listing"
    rm -rf "$tmp" "$listing"
    if [ "$status" -eq 0 ]; then echo "build_assets: verify OK, generated content matches"; fi
    return "$status"
}

ensure_tools
# Top folders of the sprites (the art scripts own the list).
SPRITE_ROOTS=($(cd "$ROOT/tools/art" && python3 -c 'import svgkit; print(*svgkit.SPRITE_ROOTS)'))
GENERATED=("${SPRITE_ROOTS[@]/#/content/}" content/audio content/fonts content/manifest.json docs/contact_sheet.png)
case "${1:-}" in
    --verify) verify ;;
    "") build "$ROOT"; du -sh "$ROOT/content" | sed 's/^/build_assets: content size /' ;;
    *) echo "usage: $0 [--verify]" >&2; exit 2 ;;
esac
