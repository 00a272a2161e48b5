#!/usr/bin/env python3
"""make_soak.py ROUNDS OUT [--size WxH] [--faults]

Writes a script that plays ROUNDS whole rounds of the app, from the scripts of the e2e runs:
the menu, the flavour cards and back, a flavour card, the whole donut (seven pages) and "make
more" back on the menu; the flavour cards again, the next flavour, the mixing page's skip
(which asks for an interstitial) and the donut decorated and eaten, "make more"; then the
splat game from the menu's mini-game button to its end, a new game, its end and back on the
menu. Round r plays flavour r mod 6 and answers the jelly question yes and no in turn, the
other way round in every second cycle of six, so that each flavour gives both answers within
twelve rounds.

The promotion popup (every fourth scene change once a catalogue has arrived), the rate-us
prompt and the ad cards come and go with the network and the ad network's wall-time loads, so
they are closed wherever they show (POPUP_CLOSERS) and never expected. --faults leaves out
the checks that no log line mentions an error: a promotion server that is down or a failed ad
load is logged with one (the soak's stderr check lists those lines instead).

Each piece is played as its e2e run plays it, with three changes: the lines of the round's
flavour and screen size are played ("#with FLAVOUR:", "#at WxH:"); the jelly question is
answered by a flavour that gives the round's answer; and the splat game's checks of its seed
(--seed 9) and of a fresh data folder (the score, the best score, the saved file) are left
out, since the soak plays on with the generator where the previous round left it.
"""
import argparse
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
E2E = HERE.parent / "e2e"

FLAVORS = ["chocolate", "strawberry", "vanilla", "matcha", "blueberry", "caramel"]
DECLINES = ["vanilla", "matcha"]  # the e2e script answers no for these
ACCEPTS = [f for f in FLAVORS if f not in DECLINES]

# Prompts and cards that may show over the app at some point, each by the control that closes
# it and the frames its fade keeps taking taps, topmost first. Before the first input after
# each moment in SHOW_POINTS the script taps every one that is shown (tapif: two frames whether
# or not it is there) and waits those frames either way. The rate-us prompt comes on every
# seventh scene change, the promotion popup on every fourth once a catalogue has arrived, the
# interstitial's card when one has loaded; its close shows after the network's closeAfter (2 s),
# which every show point below leaves it before its first input.
POPUP_CLOSERS = [
    ("@Engine/RateUs/Panel/Close", 0),
    ("@Engine/Ads/Cards/Card/Panel/Close", 0),
    ("@Engine/Promo/Popup/Box/Close", 20),  # its overlay fades out in 0.3 s
]
SHOW_POINTS = [
    re.compile(r"^expect scene "),  # a scene change
    re.compile(r"^tap @Canvas/Pages/Jelly/Confirm/No\b"),  # asks for an interstitial
    re.compile(r"^tap @Canvas/Pages/Mix/Skip\b"),  # asks for an interstitial
    re.compile(r"^expect active @Canvas/Screens/End\b"),  # the splat game's end
]
# The e2e run's own look at the card: the soak closes it through POPUP_CLOSERS whenever it shows,
# and waits for the network's first answer, whichever it is, not for a loaded ad.
AD_CARD = re.compile(r"@Engine/Ads/")
AD_WAIT = ('wait log "Interstitial ad loaded." ', 'wait log "Interstitial ad" ')
# The skip piece: the mixing page's skip, then the rest from the decorating page on.
SKIP = ["tap @Canvas/Pages/Mix/Skip", "wait 130"]
DECOR_START = "expect active @Canvas/Pages/Decor"
NO_ERROR = 'expect nolog "error"'
INPUT = re.compile(r"^(tap|tapif|press|move|release|burst|drag) ")

# Splat checks that hold only for --seed 9 on a fresh data folder.
SPLAT_HISTORY = [
    re.compile(r'^expect text @Canvas/Hud/Score "[1-9]'),
    re.compile(r"^expect text @Canvas/Hud/Best/Value "),
    re.compile(r"^expect file arcadesplat\.json "),
]

# Rounds after the first begin on the menu the splat game returned to, some frames into it;
# its arrival was checked when the round before came back from the flavour cards.
MENU_SETTLE = ["wait 120", "expect scene Menu", "expect active @Canvas/Screens/Main/Play"]


def read(name):
    return (E2E / name).read_text().splitlines()


def select(line, size, flavor):
    """The line as a run of that size and flavour reads it."""
    for prefix in (f"#at {size}: ", f"#with {flavor}: "):
        if line.startswith(prefix):
            return line[len(prefix):]
    return line


def jelly_donor(flavor, accept, index):
    """A flavour whose e2e lines give the answer; the round's own when it gives it."""
    own = flavor in ACCEPTS
    if own == accept:
        return flavor
    pool = ACCEPTS if accept else DECLINES
    return pool[index % len(pool)]


def game_lines(size, flavor, accept, index):
    out, in_jelly = [], False
    for line in read("game_play.script"):
        if "@Canvas/Pages/Jelly/Confirm/" in line:
            in_jelly = True
        elif line.startswith(DECOR_START):
            in_jelly = False
        donor = jelly_donor(flavor, accept, index) if in_jelly else flavor
        line = select(line, size, donor).replace(*AD_WAIT)
        if not AD_CARD.search(line):
            out.append(line)
    return out


def game_piece(size, flavor, accept, index):
    return game_lines(size, flavor, accept, index)


def skip_piece(size, flavor):
    """The donut started, skipped from the mixing page to decorating, decorated and eaten."""
    lines = game_lines(size, flavor, True, 0)
    mix = lines.index("expect active @Canvas/Pages/Mix")
    decor = lines.index(DECOR_START)
    return lines[: mix + 1] + SKIP + lines[decor:]


def menu_piece(size, flavor, first_round):
    lines = [select(l, size, flavor) for l in read("menu_play.script")]
    if not first_round:
        start = lines.index("tap @Canvas/Screens/Main/Play")
        lines = MENU_SETTLE + lines[start:]
    card = "@Canvas/Cards/" + flavor.capitalize()
    return [l.replace("@Canvas/Cards/Strawberry", card) for l in lines]


def splat_piece(size):
    lines = [select(l, size, "none") for l in read("splat_play.script")]
    return [l for l in lines if not any(p.match(l) for p in SPLAT_HISTORY)]


def with_closers(lines):
    out, pending = [], False
    for line in lines:
        if pending and INPUT.match(line):
            for path, frames in POPUP_CLOSERS:
                out += [f"tapif {path}"] + ([f"wait {frames}"] if frames else [])
            pending = False
        out.append(line)
        pending = pending or any(p.match(line) for p in SHOW_POINTS)
    return out


def round_lines(r, size):
    flavor = FLAVORS[r % len(FLAVORS)]
    accept = (r + r // len(FLAVORS)) % 2 == 0
    head = [f"# Round {r + 1}: {flavor}, jelly {'yes' if accept else 'no'}."]
    body = menu_piece(size, flavor, r == 0) + game_piece(size, flavor, accept, r // 2)
    skipped = FLAVORS[(r + 1) % len(FLAVORS)]
    body += menu_piece(size, skipped, False) + skip_piece(size, skipped)
    return head + body + splat_piece(size)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("rounds", type=int)
    ap.add_argument("out")
    ap.add_argument("--size", default="1136x640")
    ap.add_argument("--faults", action="store_true")
    a = ap.parse_args()
    if a.rounds < 1:
        ap.error("at least one round")
    lines = []
    for r in range(a.rounds):
        lines += round_lines(r, a.size)
    lines.append(NO_ERROR)
    if a.faults:
        lines = [l for l in lines if l != NO_ERROR]
    pathlib.Path(a.out).write_text("\n".join(with_closers(lines)) + "\n")


if __name__ == "__main__":
    main()
