"""Weapons, tools and armour. Each takes a colour and a rank from 0 to 5 that sets its cut and ornament."""

from kit import BARK, CORAL, CREAM, GOLD, INK, IRON, SKY, STRAW, WOOD, dark, light, symmetric
from pen import box, disc, polygon, star

BLADES = (
    "M64 4 Q51 8 51 24 L53 92 64 92",
    "M64 -2 L48 16 53 32 46 44 52 58 47 72 53 92 64 92",
    "M64 -6 L51 14 51 92 64 92",
    "M64 -8 C40 20 44 44 56 70 L52 92 64 92",
    "M64 -8 L43 20 52 62 44 72 54 92 64 92",
    "M64 -10 L46 14 50 28 39 30 50 48 40 52 52 70 52 92 64 92",
)
GUARDS = (
    "M64 86 L46 86 Q39 92 46 98 L64 98",
    "M64 85 L42 83 39 98 64 100",
    "M64 86 L38 86 Q30 92 38 98 L64 98",
    "M64 85 Q46 90 38 78 Q26 84 34 94 Q44 102 64 100",
    "M64 82 L48 86 30 76 36 98 64 102",
    "M64 82 Q44 90 28 68 L26 86 34 89 32 98 64 103",
)
PICK_HEADS = (
    "M64 16 Q36 16 20 38 Q18 46 28 44 Q44 36 64 38",
    "M64 12 L42 14 24 26 12 48 38 38 64 40",
    "M64 14 Q24 14 8 52 Q34 34 64 38",
    "M64 12 C28 6 4 34 10 60 Q28 32 64 39",
    "M64 10 L44 16 34 10 16 30 6 58 36 38 64 42",
    "M64 12 L48 14 38 4 32 18 18 16 18 30 Q6 44 8 64 Q24 40 40 42 L44 50 64 40",
)
HELMETS = (
    "M64 24 C30 24 18 50 19 78 L64 78",
    "M64 22 L38 28 20 52 18 78 64 78",
    "M64 20 C30 20 18 46 19 78 L64 78",
    "M64 14 C52 30 18 34 19 78 L64 78",
    "M64 20 L30 34 19 78 64 78",
    "M64 22 C30 22 20 46 19 78 L64 78",
)
SHIELDS = (
    "M64 14 C-2 14 -2 114 64 114",
    "M64 10 L34 14 18 36 18 92 36 114 64 118",
    "M64 14 L18 14 C14 70 30 102 64 120",
    "M64 8 Q42 26 16 22 C12 70 30 102 64 121",
    "M64 6 L44 20 14 16 24 52 16 76 64 122",
    "M64 4 L48 22 Q26 26 12 10 Q8 44 22 56 L12 70 Q34 104 64 124",
)


def _jewel(pen, x, y, rank, colour, size=8):
    """The better ranks carry a stone; the plain ones only a rivet."""
    if rank >= 4:
        pen.solid(star(x, y, size * 1.5, size, 4, 1), colour, 2)
    elif rank == 3:
        pen.solid(disc(x, y, size), colour, 2)
    elif rank:
        pen.dot(x, y, 3)


def sword(pen, colour=IRON, rank=2, trim=GOLD, jewel=CORAL):
    with pen.placed(turn=45):
        pen.tube("M64 98 L64 120", BARK, 9)
        pen.solid(star(64, 125, 12, 8, 4) if rank >= 4 else disc(64, 124, 8), trim, 3)
        pen.solid(symmetric(BLADES[rank]), colour, 6)
        pen.line("M64 22 L64 80", dark(colour), 4)
        pen.solid(symmetric(GUARDS[rank]), trim, 4)
        _jewel(pen, 64, 92, rank, jewel, 7)
    if rank >= 4:
        pen.glint(40, 28, 12)


def pickaxe(pen, colour=IRON, rank=2, trim=GOLD, jewel=CORAL):
    with pen.placed(61, 67, turn=40):
        pen.tube("M64 12 L64 118", WOOD if rank < 4 else BARK, 11)
        if rank >= 2:
            pen.solid(box(55, 96, 18, 26), trim, 3)
            pen.line("M56 105 L72 103 M56 114 L72 112", width=3)
        pen.solid(symmetric(PICK_HEADS[rank]), colour, 6)
        if rank < 2:
            pen.tube("M55 16 L73 38 M73 16 L55 38", STRAW, 3)
        else:
            pen.solid(box(52, 10, 24, 34), trim, 4)
            _jewel(pen, 64, 27, rank, jewel, 7)
    if rank >= 4:
        pen.glint(76, 106, 11)


def bow(pen, colour=WOOD, rank=2, trim=CORAL, jewel=SKY):
    with pen.placed(turn=45):
        pen.tube("M10 74 L64 92 118 74", CREAM, 1.5)
        for _ in pen.both_sides():
            if rank >= 4:
                pen.solid(polygon("48 40 30 22 30 36 14 34 22 58"), trim, 3)
            limb = "M64 36 Q28 34 20 60 Q16 76 2 68 Q8 84 22 76 Q30 50 64 52" if rank >= 3 else \
                "M64 36 Q22 36 6 74 Q8 82 15 77 Q30 50 64 51"
            pen.solid(limb, colour, 4)
            if rank % 2:
                pen.tube("M33 42 L39 54", trim, 4)
            pen.solid(polygon("64 92 52 102 52 118 64 110"), trim, 2)
        pen.solid(box(52, 33, 24, 22), trim, 3)
        pen.tube("M64 20 L64 110", STRAW, 4)
        pen.solid(polygon("64 -2 78 26 64 21 50 26"), jewel if rank >= 3 else IRON, 3)


def helmet(pen, colour=IRON, rank=2, trim=GOLD, jewel=CORAL):
    for _ in pen.both_sides():
        if rank == 4:
            pen.solid(polygon("30 66 8 50 6 16 20 30 24 18 40 44"), light(colour), 4)
        if rank == 5:
            pen.solid("M28 62 C0 54 2 22 20 8 C16 30 28 36 40 38", trim, 4)
        pen.solid(polygon("20 70 42 70 44 112 22 100" if rank >= 2 else "22 70 40 70 38 100 24 98", 8), colour, 5)
    if rank == 3:
        pen.solid("M62 24 C56 0 92 0 102 22 Q80 14 68 30", jewel, 4)
    pen.solid(symmetric(HELMETS[rank]), colour, 10)
    if rank == 5:
        pen.solid(polygon("64 6 76 30 70 66 58 66 52 30"), trim, 3)
    pen.solid(box(13, 66, 102, 16, 8), trim, 3)
    # Every helmet is a miner's: it carries a lamp.
    pen.solid(star(64, 60, 24, 17, 6) if rank >= 4 else disc(64, 60, 17), trim, 3)
    pen.solid(disc(64, 60, 9), jewel if rank >= 4 else "#FFF3B0", 0)


def cuirass(pen, colour=IRON, rank=2, trim=GOLD, jewel=CORAL):
    if rank >= 2:
        pen.solid(symmetric("M64 92 L34 92 26 114 64 120"), dark(colour), 4)
    pen.solid(symmetric("M64 34 Q52 32 48 16 L28 22 Q34 50 25 58 Q36 84 32 106 L64 108"), colour, 9)
    pen.line("M64 38 L64 90" if rank < 2 else "M38 68 Q54 76 64 64 Q74 76 90 68", dark(dark(colour)))
    if rank < 2:
        pen.line("M56 48 L72 56 M72 48 L56 56 M56 66 L72 74 M72 66 L56 74", CREAM, 3.5)
    for _ in pen.both_sides():
        if rank >= 4:
            pen.solid(polygon("14 36 6 8 32 22", 2), trim, 3)
        if rank in (3, 5):
            pen.solid(box(9, 42, 23, 24, 9), trim, 3)
        if rank:
            pen.solid("M40 19 C16 14 6 34 7 52 Q34 52 40 19" if rank > 1 else polygon("38 18 16 24 9 48 32 48"),
                      colour, 5)
    pen.solid(box(30, 88, 68, 12, 4), BARK, 2)
    pen.solid(box(55, 85, 18, 18, 4), trim, 3)
    if rank >= 3:
        _jewel(pen, 64, 53, rank, jewel, 9)


def greaves(pen, colour=IRON, rank=2, trim=GOLD, jewel=CORAL):
    pen.solid(symmetric("M64 22 L32 22 Q22 60 24 112 L55 112 Q56 70 64 58"), colour, 8)
    for _ in pen.both_sides():
        pen.solid(box(20, 104, 39, 14, 5), trim if rank >= 3 else dark(colour), 3)
        if rank >= 3:
            pen.solid(polygon("32 24 52 28 44 52 14 58" if rank < 5 else "32 24 54 28 46 50 6 64 18 44 10 36"),
                      trim, 3)
        if rank >= 2:
            pen.solid(star(40, 78, 19, 13, 4) if rank >= 4 else disc(40, 77, 13), light(colour), 3)
            _jewel(pen, 40, 78, min(rank, 3), jewel, 5)
        elif rank:
            pen.solid(box(29, 66, 21, 22, 4), light(colour), 0)
    pen.solid(box(28, 12, 72, 16, 5), BARK, 3)
    pen.solid(box(54, 9, 20, 22, 5), trim, 3)


def _boot(pen, colour, rank, trim, jewel):
    top = 44 - 5 * min(rank, 4)
    toe = "Q100 84 112 70 Q116 96 100 104" if rank in (3, 5) else "C98 78 106 88 104 104"
    pen.solid(f"M34 {top} L74 {top} 73 76 {toe} L32 104", colour, 8)
    if rank in (2, 4):
        pen.solid("M82 104 Q78 88 86 79 Q106 84 105 104", trim, 3)
    pen.solid(box(29, 100, 78, 12, 5), BARK, 2)
    pen.solid(box(28, top - 8, 52, 17), trim, 3)
    if rank >= 4:
        pen.solid(polygon("50 82 24 78 10 48 28 56 30 46 50 64"), CREAM if rank == 4 else trim, 3)
    if rank < 3:
        pen.line("M60 64 L72 64 M60 74 L72 74", INK if rank else CREAM)
    _jewel(pen, 50, 74, rank, jewel, 6)


def boots(pen, colour=IRON, rank=2, trim=GOLD, jewel=CORAL):
    for x, y, tone in ((76, 53, dark(colour)), (56, 70, colour)):
        with pen.placed(x, y, 0.94):
            _boot(pen, tone, rank, trim, jewel)


def shield(pen, colour=IRON, rank=2, trim=GOLD, jewel=CORAL):
    pen.solid(symmetric(SHIELDS[rank]), trim, 5)
    with pen.placed(scale=0.74):
        pen.solid(symmetric(SHIELDS[rank]), colour, 11)
    if rank < 2:
        pen.line("M50 32 L50 96 M78 32 L78 96", dark(colour))
    if rank < 3:
        pen.solid(disc(64, 62, 13), trim, 4)
    else:
        _jewel(pen, 64, 62, rank, jewel, 13)


def hammer(pen, colour=IRON):
    with pen.placed(60, 68, turn=40):
        pen.tube("M64 10 L64 118", WOOD, 12)
        pen.solid(box(30, 16, 68, 34), colour, 7)
        for _ in pen.both_sides():
            pen.solid(box(24, 12, 16, 42), colour, 4)
