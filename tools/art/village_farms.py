"""The gardens, farms and cottages of the village's fields. Each function draws its building at level 1 or 2."""

from kit import (BLUE, CORAL, CREAM, EARTH, GOLD, ICE, INK, IRON, LEAF, ORANGE, PINE, PINK, RUBY, SAND, STRAW, TEAL,
                 VIOLET, WHITE, WOOD, arc, circle, dark, dot, ellipse, flat, line, poly, solid)
from village_parts import (FINE, GROUND, PALE, PLASTER, TILE, arched, awning, beam, box, chimney, cone, dome, door,
                           face, hall, house, lawn, porthole, post, slab, tower, wall, window, windows)
from village_props import barrel, basket, bush, fence, flower, hay, ladder, lantern, placed, tree


def leaves(x, y, size=1):
    blades = ("M0 0Q-15 -3 -14 -17Q-2 -14 0 0", "M0 0Q15 -3 14 -17Q2 -14 0 0", "M0 0Q-9 -13 0 -24Q9 -13 0 0")
    return "".join(flat(placed(blade, x, y, size), paint, 2.5) for blade, paint in zip(blades, (LEAF, PINE, LEAF)))


def turnip(x, y, size=1):
    root = placed("M0 2C-17 -4 -13 -19 0 -19C13 -19 17 -4 0 2", x, y, size)
    return (leaves(x, y - 17 * size, size * 0.8) + solid(root, CREAM, FINE)
            + flat(placed("M-9 -12Q-7 -18 0 -17.5Q7 -18 9 -12Q0 -8 -9 -12", x, y, size), VIOLET))


def pumpkin(x, y, size=1):
    ribs = (ellipse(dx, -13, rx, 13) for dx, rx in ((-9, 10), (9, 10), (0, 8)))
    return (line(placed("M0 -24Q0 -31 5 -32", x, y, size), PINE, 3.5 * size, 2)
            + "".join(solid(placed(rib, x, y, size), ORANGE, FINE) for rib in ribs))


def hen(x, y, colour=WHITE):
    body = placed("M-15 -24Q-8 -16 1 -19C0 -33 15 -32 14 -20C16 0 -16 2 -15 -24", x, y)
    return (line(f"M{x - 2} {y}v-6M{x + 4} {y}v-6", INK, 2.5) + dot(x + 7, y - 31, 4, RUBY, 2)
            + flat(placed("13,-26 21,-22 13,-19", x, y), GOLD, 2) + solid(body, colour, FINE)
            + dot(x + 9, y - 24, 1.6, INK))


def goat(x, y):
    return (line(f"M{x - 13} {y}v-14M{x + 9} {y}v-14M{x - 18} {y - 28}l-4-5", CREAM, 4, 2.5)
            + solid(box(x - 2, y - 10, 38, 22, 10), CREAM, FINE) + line(f"M{x + 16} {y - 42}q-2-11-11-8", WOOD, 3, 2)
            + solid(placed("M10 -38Q14 -48 24 -41L32 -32Q30 -26 26 -27L23 -20L20 -28Q9 -28 10 -38", x, y), CREAM, FINE)
            + dot(x + 21, y - 37, 1.8, INK))


def _scarecrow(x, y):
    return (post(x, y, 70) + beam([(x - 34, y - 56), (x + 36, y - 56)], 5, STRAW)
            + solid(placed(poly("-24,-63 24,-63 24,-49 12,-49 15,-26 -15,-26 -12,-49 -24,-49", 3), x, y), BLUE, FINE)
            + solid(circle(x, y - 74, 13), SAND, FINE) + dot(x - 5, y - 73, 2, INK) + dot(x + 5, y - 73, 2, INK)
            + cone(x, y - 83, 44, 22, CORAL) + lantern(x + 37, y - 39))


def turnip_patch(level):
    picture = lawn() + fence(46, 210, 172 - 22 * level + 14, height=26) + (_scarecrow(150, 138) if level > 1 else "")
    for row in range(2 - level - 1, 3):
        y, count = 182 + row * 25, 2 + level + (row > 0)
        picture += solid(box(128, y + 6, 166 + row * 14 + level * 8, 28, 14), EARTH, FINE, 6)
        picture += "".join(turnip(128 + (i - (count - 1) / 2) * 38, y - 3) for i in range(count))
    return picture


def berry_rows(level):
    picture = lawn() + solid(box(128, 232, 196, 24, 12), EARTH, FINE)
    if level == 1:
        picture += beam("M42 146H214", 3, STRAW) + "".join(post(x, 214, 84, 4, STRAW) for x in (50, 128, 206))
        return picture + bush(84, 220, 1.8, PINE, RUBY) + bush(172, 220, 1.8, PINE, BLUE)
    picture += beam(arched(128, 214, 150, 150), 6, CREAM) + beam(arched(128, 214, 108, 128), 4, CREAM)
    vines = ((60, 156), (70, 116), (104, 90), (152, 90), (186, 116), (196, 156))
    picture += "".join(bush(x, y, 0.9, LEAF, (RUBY, BLUE)[x > 128]) for x, y in vines) + lantern(128, 112, 1.2)
    return (picture + bush(66, 220, 1.7, PINE, RUBY) + bush(190, 220, 1.7, PINE, BLUE) + basket(108, 240, RUBY)
            + basket(148, 238, BLUE))


def pumpkin_terrace(level):
    def terrace(y, width):
        return solid(box(128, y - 20, width - 6, 26, 12), EARTH, FINE) + wall(128, y, width, 28, PALE)

    picture = lawn()
    if level > 1:
        picture += terrace(184, 160) + leaves(70, 150, 1.3) + leaves(188, 150, 1.3) + pumpkin(128, 150, 2.8)
    return (picture + terrace(234, 206) + leaves(94, 198, 1.4) + leaves(164, 198, 1.4) + pumpkin(58, 202, 1.3)
            + pumpkin(128, 203, 2 - 0.5 * level + 0.2) + pumpkin(198, 202, 1.3))


def hen_yard(level):
    picture = lawn(STRAW) + fence(28, 228, 216, CREAM) + post(84, 226, 40) + post(164, 226, 40)
    if level > 1:
        picture += post(106, 70, 16, 2, GOLD) + hen(106, 50, GOLD)
    picture += house(106, 192, 70, 6 + 40 * level, CORAL, STRAW, "planks", 34, 38) + slab(124, 198, 122, 9, WOOD)
    picture += flat(arched(106, 188, 26, 32), INK) + porthole(106, 178 - 34 * level) + ladder(96, 234, 42)
    return picture + hen(196, 238) + (hen(48, 236, WOOD) + hen(152, 244, GOLD) if level > 1 else "")


def goat_fold(level):
    if level == 1:
        shelter = (wall(100, 214, 96, 66, dark(WOOD), "planks") + post(54, 216, 74) + post(146, 216, 60)
                   + solid(poly("38,122 164,142 164,162 38,144", 5), STRAW) + hay(92, 210))
    else:
        shelter = (house(86, 218, 96, 70, WOOD, LEAF, "logs", 54, 62) + door(86, 218, 42, 54) + porthole(86, 134)
                   + flower(124, 94, WHITE) + flower(146, 94, PINK))
    churns = barrel(34, 240, IRON) + barrel(60, 244, IRON) if level > 1 else ""
    return lawn() + wall(190, 214, 76, 28) + shelter + wall(64, 234, 80, 22) + goat(178, 238) + churns


def apple_orchard(level):
    picture = lawn() + (tree(128, 170, 1.55, PINE, RUBY) if level > 1 else "")
    picture += tree(72, 222, 1.35, LEAF, RUBY) + tree(186, 212 - 10 * level, 1.25, LEAF, RUBY) + ladder(44, 232, 62, 14)
    if level > 1:
        picture += house(164, 234, 56, 38, WOOD, TILE, "planks", 26, 30) + door(164, 234, 22, 32) + barrel(224, 240)
    return picture + basket(112, 240, RUBY)


def gardeners_hut(level):
    x, picture = 140 - 20 * level, lawn()
    if level > 1:
        picture += (face(poly("140,226 140,138 228,170 228,226"), ICE) + bush(190, 224, 1, LEAF, PINK)
                    + line("M172 152V224M200 162V224M144 190H225", WHITE, 3))
    picture += tower(x, GROUND, 104, 70, PLASTER, None, 0.96) + door(x + 16, colour=TEAL) + window(x - 24, 206)
    picture += (cone(x, 166, 144, 70 + 18 * level, STRAW)
                + line(f"M{x - 34} 156l8-14M{x} 160v-18M{x + 32} 156l-8-14", WOOD, 3))
    if level > 1:
        picture += "".join(flower(x - 38 + 13 * i, 210, c) for i, c in enumerate((CORAL, VIOLET, PINK)))
        picture += slab(x - 25, 218, 40, 11, WOOD)
    can = (beam("M196 234l-16-14", 3, IRON) + line(arc(214, 228, 11, 8, -90, 90), INK, 3)
           + solid(box(205, 240, 22, 22, 4), IRON, FINE))
    return picture + can + flower(36, 236, GOLD, 1.3)


def farmhouse(level):
    picture = lawn()
    if level > 1:
        picture += tower(198, 220, 58, 132, PALE, "logs", 1) + dome(198, 90, 66, 34, TILE) + window(200, 124)
    x = 140 - 16 * level
    picture += chimney(x - 34, 140, 40) + hall(x, GROUND, 146, 60, rise=52) + door(x) + windows(208, x - 44, x + 44)
    if level > 1:
        picture += post(x - 26, 232, 46, 4) + post(x + 26, 232, 46, 4) + awning(x, 184, 74, 20, TILE)
        picture += house(x + 8, 150, 28, 16, finish=None, rise=14, side=12) + porthole(x + 8, 138, 6)
    return picture + hay(208, 240)
