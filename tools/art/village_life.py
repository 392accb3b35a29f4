"""What moves in the village: the folk who stroll along its lanes, facing right, and the birds overhead."""

from kit import (AMBER, BARK, BLUE, COAL, CORAL, CREAM, INK, LEAF, ORANGE, PINK, STRAW, TEAL, VIOLET, WHITE, circle,
                 dot, ellipse, line, poly, rect, save, shadow, solid)

FAIR, TAN, BROWN = "#FFD9B8", "#EDB584", "#B9794E"
EDGE = 4.5


def _straw_hat(colour):
    return solid("M44 34Q46 12 64 12Q82 12 84 34Z", colour, EDGE) + solid(ellipse(64, 35, 37, 7), colour, EDGE)


def _hair(colour):
    return solid("M38 56Q32 22 64 22Q90 22 90 44Q68 44 56 36Q52 52 38 56Z", colour, EDGE)


def _bun(colour):
    return solid(circle(44, 22, 11), colour, EDGE) + _hair(colour)


def _cap(colour):
    return solid("M39 42Q38 18 64 18Q86 18 88 34Q102 36 102 42Z", colour, EDGE)


def villager(skin, coat, headgear):
    feet = "".join(solid(rect(x, 106, 17, 14, 6), BARK, EDGE) for x in (46, 66))
    face = dot(66, 53, 3.6, INK) + dot(80, 53, 3.6, INK) + line("M68 62Q73 66 78 62", INK, 2.5)
    return (shadow(64, 120, 30, 6) + feet + solid(poly("50,70 78,70 88,110 40,110", 9), coat, EDGE)
            + dot(58, 93, 7, skin, 3) + solid(circle(64, 50, 25), skin, EDGE) + face + headgear)


def draw():
    folk = ((FAIR, BLUE, _straw_hat(STRAW)), (BROWN, CORAL, _bun(COAL)), (TAN, TEAL, _cap(AMBER)),
            (FAIR, VIOLET, _bun(CREAM)), (BROWN, AMBER, _cap(LEAF)), (TAN, PINK, _hair(ORANGE)))
    for index, looks in enumerate(folk):
        save(f"village/villager_{index}", villager(*looks))
    save("village/bird", line("M12 52Q42 36 64 80Q86 36 116 52", WHITE, 9, 3))
