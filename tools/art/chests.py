"""Chests, shut and open. Each kind has its own lid, fittings, badge and contents."""

from typing import NamedTuple

from kit import (AMBER, BARK, BLUE, COAL, COPPER, CORAL, CREAM, EMERALD, GOLD, ICE, INK, IRON, LEAF, PINK, RUBY,
                 SKY, STEEL, STONE, STRAW, TEAL, VIOLET, WOOD, circle, clip, dark, dot, ellipse, flat, glow, group,
                 light, line, mirror, mix, ngon, outline, path, polar, poly, rect, save, shadow, solid, sparkle, star,
                 turn)

DOMED = path("M13 68 V54 Q13 26 42 26 H86 Q115 26 115 54 V68Z")
FLAT = rect(11, 36, 106, 32, 8)
PEAKED = poly("12,68 14,48 36,25 92,25 114,48 116,68", 6)
ARCHED = path("M13 68 Q12 44 36 36 Q54 31 64 19 Q74 31 92 36 Q116 44 115 68Z")
BODY = poly("14,66 114,66 109,117 19,117", 8)

# Badges and contents are drawn about the origin, some 36 units across.


def question_mark():
    return line("M-8 -7 C-8 -19 9 -19 9 -8 C9 -1 0 -2 0 4", CREAM, 6, 3) + dot(0, 15, 4.6, CREAM, 3)


def play_button():
    return solid(circle(0, 0, 17), CREAM, 3.5) + flat(poly("-6,-11 12,0 -6,11", 3), CORAL)


def hat():
    return (solid(rect(-11, -17, 22, 26, 5), COAL, 3) + flat(rect(-11, -1, 22, 8), AMBER, 3)
            + solid(rect(-19, 6, 38, 8, 4), COAL, 3))


def dragon_eye():
    return (solid("M-21 0 Q0 -25 21 0 Q0 25 -21 0Z", GOLD, 3.5) + flat(ellipse(0, 0, 3.4, 10), INK)
            + dot(-7, -3, 2, CREAM))


def padlock():
    lock = line("M-7 0 V-9 Q0 -20 7 -10", IRON, 4, 2.5) + solid(rect(-12, -3, 24, 20, 5), COPPER, 3)
    return group(lock + line("M0 4 V10"), angle=18)


def clover():
    leaf = path("M0 0 C-19 -12 -7 -24 0 -16 C7 -24 19 -12 0 0Z")
    return "".join(solid(turn(leaf, angle, (0, 0)), LEAF, 3) for angle in (45, 135, 225, 315))


def flask():
    glass = path("M-5 -16 H5 V-7 C22 2 16 18 0 18 C-16 18 -22 2 -5 -7Z")
    return (flat(glass, ICE) + solid(clip(glass, rect(-20, 2, 40, 20)), PINK, 0) + outline(glass, 3)
            + flat(rect(-7, -21, 14, 7, 3), WOOD, 3))


def hammer():
    return group(line("M0 -6 V19", STRAW, 6, 3) + solid(rect(-15, -17, 30, 16, 4), IRON, 3), angle=30)


def block(colour=EMERALD):
    return solid(rect(-14, -14, 28, 28, 8), colour, 3.5) + sparkle(-1, -1, 8, CREAM)


def coin():
    return solid(circle(0, 0, 14), GOLD, 3) + flat(star(0, 0, 8, 4), dark(GOLD))


def gem(colour):
    return solid(poly("-16,-4 -9,-13 9,-13 16,-4 0,16", 2), colour, 3) + line("M-10 -4 H10", light(colour), 2)


def sword():
    return (solid("-6,10 -6,-16 0,-25 6,-16 6,10", IRON, 3) + line("M0 12 V24", BARK, 5, 2.5)
            + line("M-11 11 H11", GOLD, 4, 2.5))


# What a lid carries, drawn behind it.


def bow():
    loop = path("M64 36 C44 2 18 14 32 34Z")
    return solid(loop, GOLD) + solid(mirror(loop), GOLD) + solid(circle(64, 31, 8), GOLD)


def horns():
    horn = path("M22 50 Q0 34 13 8 Q20 27 42 30Z")
    return solid(horn, CREAM) + solid(mirror(horn), CREAM) + solid("52,28 64,11 76,28", GOLD)


def crown():
    return solid(poly("46,30 41,9 55,17 64,5 73,17 87,9 82,30", 2), GOLD, 3.5)


def handle():
    return line("M44 38 V29 Q44 22 52 22 H76 Q84 22 84 29 V38", IRON, 6, 3.5)


def plume():
    return solid("M76 34 Q72 6 112 6 Q110 34 76 34Z", TEAL, 3.5) + line("M80 31 L101 14", CREAM, 2.5)


def bubbles():
    return "".join(solid(circle(x, y, r), LEAF, 3) for x, y, r in [(30, 24, 8), (42, 10, 5), (100, 22, 6)])


def wear():
    return (line("M78 28 L73 40 L81 46 L76 56 M44 116 L49 104 L44 97", INK, 3)
            + group(solid(rect(-17, -6, 34, 12, 2), STRAW, 3) + dot(-11, 0, 1.6, INK) + dot(11, 0, 1.6, INK),
                    92, 98, angle=-24))


class Chest(NamedTuple):
    lid: list
    boards: str
    fittings: str
    badge: str
    contents: list
    crest: str = ""
    marks: str = ""


def kinds():
    return {
        "mystery": Chest(ARCHED, VIOLET, GOLD, question_mark(), [gem(SKY), coin(), gem(PINK)]),
        "rewarded": Chest(FLAT, SKY, GOLD, play_button(), [coin(), coin(), gem(EMERALD)], bow()),
        "skin": Chest(DOMED, PINK, CREAM, hat(), [gem(TEAL), coin(), hat()], plume()),
        "dragonslayer": Chest(PEAKED, RUBY, COAL, dragon_eye(), [gem(RUBY), coin(), sword()], horns()),
        "damaged": Chest(DOMED, mix(BARK, STONE, 0.3), STEEL, padlock(), [block(STONE), hammer(), coin()], "", wear()),
        "store": Chest(DOMED, AMBER, CREAM, clover(), [coin(), coin(), gem(EMERALD)], crown()),
        "alchemy": Chest(ARCHED, TEAL, VIOLET, flask(), [flask(), gem(LEAF), flask()], bubbles()),
        "craftsman": Chest(FLAT, COPPER, STEEL, hammer(), [block(WOOD), block(IRON), hammer()], handle()),
        "blocks": Chest(PEAKED, BLUE, IRON, block(AMBER), [block(CORAL), block(), block(AMBER)]),
    }


def panel(shape, chest, seams):
    """Boards with two straps across them."""
    picture = solid(shape, chest.boards, 0)
    picture += "".join(flat(clip(shape, rect(0, y, 128, 2.4)), dark(chest.boards)) for y in seams)
    picture += "".join(solid(clip(shape, rect(x, 0, 13, 128)), chest.fittings, 3) for x in (26, 89))
    return picture + outline(shape)


def base(chest):
    feet = "".join(solid(rect(x, 104, 25, 16, 5), chest.fittings, 3.5) + dot(x + 12.5, 112, 2, INK) for x in (15, 88))
    return panel(BODY, chest, (86, 100)) + feet + solid(rect(9, 63, 110, 12, 5), chest.fittings)


def shut(chest):
    return (shadow(64, 119, 58, 7) + chest.crest + panel(chest.lid, chest, (48,)) + base(chest) + chest.marks
            + group(chest.badge, 64, 73, 1.1))


def opened(chest):
    inside = mix(chest.boards, INK, 0.55)
    picture = shadow(64, 119, 58, 7) + solid(poly("20,68 10,20 30,8 98,8 118,20 108,68", 9), chest.fittings)
    picture += flat(poly("28,68 20,25 33,17 95,17 108,25 100,68", 6), inside, 3)
    for angle in range(-150, -20, 30):
        picture += flat([(64, 72), polar(64, 72, 60, angle - 7), polar(64, 72, 60, angle + 7)], light(GOLD),
                        opacity=0.5)
    picture += glow(64, 58, 54, light(GOLD), 1)
    picture += "".join(solid(ngon(x, 63, 10, 8, 3), GOLD, 3) for x in (25, 103, 52, 77))
    for thing, (x, y, angle) in zip(chest.contents, [(38, 50, -20), (90, 50, 20), (64, 40, 0)]):
        picture += group(thing, x, y, angle=angle)
    return picture + base(chest) + group(chest.badge, 64, 95, 0.85) + sparkle(13, 44, 9) + sparkle(112, 12, 10)


# The store's own chests show only open, in their popup; the field's store box and the dragon slayer's only shut.
ONLY_OPEN = {"alchemy", "craftsman"}
ONLY_SHUT = {"store", "dragonslayer"}


def draw():
    for name, chest in kinds().items():
        if name not in ONLY_OPEN:
            save(f"chests/{name}", shut(chest))
        if name not in ONLY_SHUT:
            save(f"chests/{name}_open", opened(chest))
