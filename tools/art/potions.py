"""Potions: each has a bottle of its own shape, a colour and a sign of what it does."""

from functools import partial

import gear
import props
from kit import (CORAL, CREAM, GOLD, ICE, LEAF, ORANGE, RUBY, SAND, STEEL, TEAL, VIOLET, WHITE, WOOD, clip, path,
                 symmetric)
from pen import box, disc, polygon

# The left half of each bottle, from its mouth down.
ROUND = "M64 24 L52 24 52 40 C6 54 14 120 64 120"
JAR = "M64 24 L44 24 44 36 Q14 40 14 76 Q14 118 44 118 L64 118"
VIAL = "M64 24 L43 24 43 98 Q43 121 64 121"
SQUARE = "M64 24 L52 24 52 40 28 42 Q22 42 22 50 L22 112 Q22 118 30 118 L64 118"
CRUET = "M64 24 L55 24 Q56 50 36 72 C16 100 36 119 64 119"
JUG = "M64 24 L42 24 48 42 C10 56 20 96 40 118 L64 118"
CONE = "M64 24 L52 24 52 46 15 106 Q10 118 26 118 L64 118"
TANKARD = "M64 24 L32 24 26 108 22 118 64 118"
FACETED = "M64 24 L54 24 54 34 28 54 42 120 64 120"
STARRY = "M64 24 L54 24 48 50 10 58 36 86 28 121 64 108"
HORN = "M49 24 L79 24 Q104 44 100 82 C92 126 30 126 8 88 C36 96 44 64 49 24"


def bottle(pen, half=ROUND, colour=None, sign=None, handle=False):
    body = path(half) if half == HORN else symmetric(half)
    mouth = 64 - min(x for x, y in body if y == 24)
    if handle:
        pen.tube("M80 44 C126 30 126 92 88 96", ICE, 7)
    pen.solid(box(66 - mouth, 6, 2 * mouth - 4, 20), WOOD, 3)
    pen.solid(body, ICE, 5)
    if colour:
        pen.solid(clip(body, box(0, 54, 128, 74, 0)), colour, 7)
    else:
        pen.line("M38 82 Q38 64 52 58", WHITE, 7)
    pen.solid(box(59 - mouth, 20, 2 * mouth + 10, 11), ICE, 2)
    if sign:
        pen.put(sign, 64, 86, 0.36)


def paw(pen):
    pen.solid(disc(64, 86, 34, 28), CREAM, 0)
    for x, y in ((20, 50), (64, 24), (108, 50)):
        pen.solid(disc(x, y, 19), CREAM, 0)


def chevrons(pen):
    pen.tube("M24 62 L64 24 104 62 M24 112 L64 74 104 112", CREAM, 16)


def fist(pen):
    pen.solid(box(10, 20, 108, 92, 34), SAND)
    pen.line("M38 24 L38 56 M64 22 L64 56 M90 24 L90 56 M14 72 L70 72 66 92", width=7)


def anvil(pen):
    pen.solid(polygon("2 28 122 28 116 60 84 68 104 108 28 108 48 68 24 60", 5), STEEL)


POTIONS = {"bottle": bottle} | {
    f"{name}_potion": partial(bottle, half=half, colour=colour, sign=sign, handle=half in (CRUET, JUG, TANKARD))
    for name, half, colour, sign in (
        ("wisdom", ROUND, "#3AA8F0", partial(props.gold_star, colour=CREAM)),
        ("fortune", JAR, GOLD, props.coin),
        ("hunter", HORN, CORAL, paw),
        ("haste", VIAL, LEAF, props.bolt),
        ("mason", SQUARE, "#C8603F", partial(props.brick, colour=SAND)),
        ("edge", CRUET, ORANGE, gear.sword),
        ("plenty", JUG, TEAL, props.crate),
        ("depth", CONE, VIOLET, chevrons),
        ("giant", TANKARD, RUBY, fist),
        ("temper", FACETED, "#E4E6F2", anvil),
        ("delver", STARRY, "#5B50C0", partial(gear.helmet, tier=gear.TIERS["gold"])),
    )}
