"""Weapons, tools and armour. A tier gives a whole set its colours, its cut and its ornament."""

from dataclasses import dataclass
from typing import Callable

import props
from kit import (AMBER, BARK, BLUE, COPPER, CORAL, CREAM, GOLD, ICE, INK, IRON, LEAF, PINE, SKY, STEEL, STONE, STRAW,
                 TEAL, WOOD, dark, symmetric, turn)
from pen import box, disc, polygon, star

SUNSTEEL, NIGHTIRON, DIAMOND, COBALT, MINT = "#F55F3C", "#5F54AC", "#E2D8FF", "#3F6FE8", "#7FF0C8"


# Emblems, each about 100 units across.


def twine(pen, colour):
    pen.tube("M30 30 L98 98 M98 30 L30 98", colour, 16)


def rivet(pen, colour):
    pen.solid(disc(64, 64, 34), colour, 10)


def stud(pen, colour):
    pen.solid(box(32, 32, 64, 64), colour, 12)


def facet(pen, colour):
    pen.solid(polygon("64 4 106 64 64 124 22 64"), colour, 18)


def sun_boss(pen, colour):
    pen.solid(star(64, 64, 64, 40, 8), colour, 0)
    pen.dot(64, 64, 26, CREAM)


def rune(pen, colour):
    pen.solid(disc(64, 64, 52), colour, 0)
    pen.line("M44 84 L64 38 84 84 M64 70 L64 92", PINE, 13)


@dataclass(frozen=True)
class Tier:
    """Outlines are the left halves of symmetric shapes."""

    colour: str
    trim: str
    accent: str
    emblem: Callable
    blade: str
    guard: str
    pick: str
    dome: str = "M64 24 C30 24 18 50 19 78 L64 78"
    flourish: str = ""  # grows up and left from (64, 64): on temples, shoulders, hips and heels
    shines: bool = False

    def badge(self, pen, x, y, size):
        pen.put(self.emblem, x, y, size / 100, colour=self.accent)

    def adorn(self, pen, x, y, scale, turn=0):
        if self.flourish:
            with pen.placed(x, y, scale, turn):
                pen.solid(self.flourish, self.accent, 5)


TIERS = {
    "wooden": Tier(
        STRAW, WOOD, CREAM, twine, "M64 2 Q48 6 48 26 L51 92 64 92", "M64 84 L44 84 Q35 92 44 100 L64 100",
        "M64 14 Q34 14 18 38 Q16 49 28 47 Q44 38 64 41"),
    "stone": Tier(
        STONE, BARK, WOOD, twine, "M64 -3 L45 16 50 32 42 44 49 58 44 72 52 92 64 92", "M64 84 L42 82 39 99 64 101",
        "M64 10 L42 11 36 19 22 24 11 51 38 42 64 44"),
    "copper": Tier(
        COPPER, dark(COPPER), TEAL, rivet, "M64 -5 C34 20 42 46 54 70 L50 92 64 92",
        "M64 82 Q38 80 34 94 Q44 104 64 101", "M64 12 Q20 10 10 46 Q12 56 22 50 Q40 38 64 41"),
    "iron": Tier(
        IRON, STEEL, IRON, stud, "M64 -7 L48 14 48 92 64 92", "M64 84 L33 84 33 99 64 99",
        "M64 11 Q22 11 7 55 Q34 37 64 41", "M64 22 L36 24 21 46 19 78 64 78"),
    "gold": Tier(
        GOLD, AMBER, LEAF, props.leaf, "M64 -8 Q42 10 48 34 Q54 56 45 72 L52 92 64 92",
        "M64 84 Q46 90 41 76 Q24 76 30 92 Q42 104 64 101", "M64 10 C24 4 2 34 10 62 Q14 46 26 48 Q34 34 64 41",
        "M64 12 C52 30 18 32 19 78 L64 78", "M66 70 Q40 72 34 50 Q46 48 52 54 Q40 38 50 22 Q72 36 66 70"),
    "cobalt": Tier(
        COBALT, ICE, SKY, props.drop,
        "M64 -8 Q44 8 44 26 Q54 30 50 38 Q42 42 43 52 Q54 56 50 64 Q42 70 50 92 L64 92",
        "M64 83 L46 84 26 74 Q34 86 26 94 Q38 96 40 105 L64 100",
        "M64 12 Q50 14 40 4 Q38 16 32 18 Q8 30 8 60 Q18 46 28 48 Q34 38 64 42",
        flourish="M66 76 L30 70 Q42 60 28 46 Q44 46 40 26 Q62 34 70 56"),
    "diamond": Tier(
        DIAMOND, "#A98CF0", ICE, facet, "M64 -9 L40 20 50 58 40 54 50 92 64 92", "M64 80 L48 86 28 72 34 99 64 104",
        "M64 8 L44 14 32 7 15 28 6 60 26 44 32 56 40 42 64 44", "M64 12 L50 28 30 34 19 78 64 78",
        "M64 76 L30 60 48 54 32 26 54 40 58 18 72 56", True),
    "sunsteel": Tier(
        SUNSTEEL, GOLD, GOLD, sun_boss, "M64 -10 Q48 6 49 26 L39 16 Q38 40 49 48 L37 42 Q38 66 51 72 L51 92 64 92",
        "M64 82 Q42 90 30 68 Q20 86 34 92 L30 101 64 103",
        "M64 12 Q44 14 38 0 Q30 10 32 18 Q22 20 16 12 Q12 24 17 31 Q4 44 8 64 Q26 40 64 44",
        "M64 6 Q60 24 50 26 L44 16 Q18 44 19 78 L64 78",
        "M64 76 Q32 74 30 46 Q38 54 45 52 Q34 34 48 16 Q50 34 62 40 Q74 52 64 76", True),
    "nightiron": Tier(
        NIGHTIRON, "#7A62D0", "#D9A0FF", props.crescent, "M64 -10 L40 14 Q56 28 42 44 Q54 60 50 92 L64 92",
        "M64 82 Q38 90 32 62 Q14 96 48 101 L64 105", "M64 10 Q42 16 30 0 Q26 12 30 20 Q0 36 12 68 Q22 38 64 44",
        "M64 18 Q40 20 30 36 L14 78 64 78", "M64 74 C28 70 26 36 46 16 C42 40 54 48 70 50", True),
    "moonlit": Tier(
        "#DDE8F2", MINT, MINT, rune, "M64 -10 Q44 14 47 40 L53 76 46 92 64 92",
        "M64 84 Q46 84 26 68 Q22 80 32 85 Q26 94 40 95 Q40 105 64 102",
        "M64 12 Q18 8 5 56 Q16 56 22 46 Q30 52 38 42 Q48 48 64 40", "M64 16 C34 24 18 46 19 78 L64 78",
        "M66 74 Q44 80 40 64 Q28 58 34 48 Q22 36 30 22 Q64 34 70 58", True),
}


def sword(pen, tier=TIERS["iron"]):
    with pen.placed(turn=45):
        pen.tube("M64 98 L64 120", BARK, 11)
        pen.solid(star(64, 126, 14, 9, 4) if tier.shines else disc(64, 124, 9), tier.trim, 3)
        pen.solid(symmetric(tier.blade), tier.colour, 7)
        pen.line("M64 20 L64 80", tier.trim if tier.shines else dark(tier.colour), 5)
        pen.solid(symmetric(tier.guard), tier.trim, 4)
        tier.badge(pen, 64, 91, 22)
    if tier.shines:
        pen.glint(36, 26, 12)


def pickaxe(pen, tier=TIERS["iron"]):
    with pen.placed(60, 68, turn=40):
        pen.tube("M64 10 L64 118", BARK if tier.shines else WOOD, 13)
        if tier.flourish:
            pen.solid(box(54, 96, 20, 28), tier.trim, 3)
            pen.line("M55 106 L73 104 M55 115 L73 113", width=3)
        pen.solid(symmetric(tier.pick), tier.colour, 7)
        pen.solid(box(51, 9, 26, 38), tier.trim, 4)
        tier.badge(pen, 64, 28, 24)
    if tier.shines:
        pen.glint(66, 108, 11)


def helmet(pen, tier=TIERS["iron"]):
    for _ in pen.both_sides():
        tier.adorn(pen, 34, 54, 0.85)
        cheek = "20 70 44 70 48 118 22 100" if tier.shines else "21 70 42 70 42 108 23 102"
        pen.solid(polygon(cheek, 8), tier.colour, 5)
    pen.solid(symmetric(tier.dome), tier.colour, 10)
    pen.solid(box(13, 66, 102, 16, 8), tier.trim, 3)
    # Every helmet is a miner's: it carries a lamp.
    pen.solid(disc(64, 60, 21), tier.trim, 3)
    pen.dot(64, 60, 15, INK if tier.emblem is props.crescent else "#FFF3B0")
    tier.badge(pen, 64, 60, 26)


def cuirass(pen, tier=TIERS["iron"]):
    hem = "M64 92 L34 92 22 118 46 112 64 123" if tier.shines else "M64 92 L34 92 28 114 64 118"
    pen.solid(symmetric(hem), dark(tier.colour), 4)
    pen.solid(symmetric("M64 38 Q52 36 48 20 L28 26 Q34 50 25 58 Q36 80 33 96 L64 96"), tier.colour, 9)
    pen.line("M35 72 L64 80 93 72", dark(dark(tier.colour)))
    for _ in pen.both_sides():
        tier.adorn(pen, 28, 34, 0.62)
        shoulder = polygon("42 24 9 26 7 56 34 52") if tier.emblem in (stud, facet) else \
            "M42 24 C16 18 6 38 7 57 Q36 57 42 24"
        pen.solid(shoulder, tier.colour, 5)
        pen.dot(23, 40, 3.5, tier.trim)
    pen.solid(box(30, 88, 68, 12, 4), BARK, 2)
    pen.solid(box(55, 85, 18, 18, 4), tier.trim, 3)
    tier.badge(pen, 64, 56, 28)


def greaves(pen, tier=TIERS["iron"]):
    for _ in pen.both_sides():
        tier.adorn(pen, 30, 78, 0.68, -8)
    pen.solid(symmetric("M64 22 L32 22 Q22 60 24 112 L55 112 Q56 70 64 58"), tier.colour, 8)
    for _ in pen.both_sides():
        pen.solid(box(20, 104, 39, 14, 5), tier.trim, 3)
        if tier.shines:
            pen.solid(polygon("32 24 56 28 46 50 20 52"), tier.trim, 3)
        tier.badge(pen, 41, 77, 26)
    pen.solid(box(28, 12, 72, 16, 5), BARK, 3)
    pen.solid(box(54, 9, 20, 22, 5), tier.trim, 3)


def _boot(pen, tier):
    top = 26 if tier.flourish else 36
    toe = "Q100 84 112 70 Q116 96 100 104" if tier.shines else "C98 78 106 88 104 104"
    tier.adorn(pen, 38, 76, 0.72, -10)
    pen.solid(f"M34 {top} L74 {top} 73 76 {toe} L32 104", tier.colour, 8)
    pen.line("M84 84 Q78 92 81 102", dark(dark(tier.colour)))
    pen.solid(box(29, 100, 78, 12, 5), BARK, 2)
    pen.solid(box(28, top - 8, 52, 17), tier.trim, 3)
    tier.badge(pen, 53, 70, 26)


def boots(pen, tier=TIERS["iron"]):
    pen.put(_boot, 75, 52, 0.92, tier=tier)
    pen.put(_boot, 56, 73, 0.92, tier=tier)


def shield(pen):
    outline = symmetric("M64 8 Q42 24 16 20 C12 70 30 102 64 121")
    pen.solid(outline, GOLD, 5)
    with pen.placed(scale=0.74):
        pen.solid(outline, SKY, 11)
    pen.solid(disc(64, 62, 13), GOLD, 4)


def hammer(pen):
    with pen.placed(60, 68, turn=40):
        pen.tube("M64 10 L64 118", WOOD, 13)
        pen.solid(box(30, 16, 68, 34), IRON, 7)
        for _ in pen.both_sides():
            pen.solid(box(24, 12, 16, 42), IRON, 4)


def arrow(pen):
    with pen.placed(turn=45):
        for _ in pen.both_sides():
            pen.solid(polygon("64 84 46 100 46 128 64 114"), BLUE, 3)
        pen.tube("M64 24 L64 118", STRAW, 7)
        pen.solid(polygon("64 -6 85 36 64 28 43 36"), STEEL, 5)


BOW_LIMBS = {
    "branch": "M64 32 Q20 32 4 74 Q6 84 16 79 Q30 52 64 52",
    "recurve": "M64 34 Q26 30 19 60 Q16 74 2 66 Q6 88 24 77 Q32 50 64 52",
    "horn": "M64 32 C20 18 0 50 8 74 Q16 88 28 76 Q18 74 22 64 Q32 46 64 54",
    "ice": "M64 34 L44 32 30 18 28 38 10 36 15 54 3 82 32 56 64 52",
}


def bow(pen, limb="branch", colour=WOOD, grip=CORAL):
    with pen.placed(turn=45):
        pen.tube("M12 76 L64 92 116 76", CREAM, 2)
        for _ in pen.both_sides():
            pen.solid(BOW_LIMBS[limb], colour, 4)
            pen.line("M36 40 L42 49 M25 47 L31 54", dark(dark(colour)), 3)
            pen.solid(polygon("64 92 51 102 51 120 64 111"), grip, 2)
        pen.solid(box(50, 30, 28, 26), grip, 3)
        pen.tube("M64 20 L64 110", STRAW, 5)
        pen.solid(polygon("64 -5 79 25 64 20 49 25"), IRON, 3)


def crossbow(pen):
    with pen.placed(turn=45):
        pen.tube("M14 60 L64 80 114 60", CREAM, 2)
        pen.solid(symmetric("M64 16 L55 16 54 90 48 124 64 128"), WOOD, 5)
        pen.solid(symmetric("M64 24 Q36 22 24 32 L14 26 16 40 6 66 Q30 42 64 44"), SUNSTEEL, 5)
        pen.tube("M64 14 L64 78", STRAW, 4)
        pen.solid(polygon("64 -6 77 20 51 20"), GOLD, 3)
        pen.put(props.cog, 64, 92, 0.36, colour=GOLD)
