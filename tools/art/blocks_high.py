"""The blocks of the Lost City, the High Sky and the Stars."""

from block_parts import (FINE, MIST, NIGHT, ball, banded, crescent, cut_gem, glints, leaf, pebble, pits, puffs, rock,
                         specks, spiral)
from kit import (AMBER, BARK, BLUE, COPPER, CORAL, CREAM, EARTH, EMERALD, GOLD, ICE, INK, LEAF, ORANGE, PINE, PINK,
                 PLUM, RUBY, SKY, STONE, STRAW, TEAL, VIOLET, WHITE, WOOD, arc, blob, circle, clip, dark, dot, ellipse,
                 flat, glow, group, light, line, mirror, move, ngon, outline, path, polar, poly, rect, scale, solid,
                 sparkle, star, symmetric)

SANDSTONE = "#E8C48E"
BRONZE = "#D6953F"
TURQUOISE = "#4FF0DC"
MAGENTA = "#E857C8"


def mosaic():
    tile = poly("12,12 90,12 96,28 116,36 116,116 12,116", 7)
    border = "".join(flat(rect(x, y, 11, 11, 2), SANDSTONE) for x, y in poly("21,21 21,95 95,95"))
    rose = (flat(star(64, 65, 44, 33, 8), CREAM, 3) + flat(star(64, 65, 30, 21, 8), BLUE)
            + solid(ngon(64, 65, 13, 8), AMBER, 2.5))
    return solid(tile, TEAL, depth=8) + border + rose


def column():
    shaft = solid("34,102 36,30 50,14 62,28 76,22 92,42 94,102", "#F3DDB4")
    flutes = line("M49 34 V94 M64 42 V94 M79 42 V94", "#C7A076", 4.5)
    base = solid(rect(26, 94, 76, 14, 7), SANDSTONE) + solid(rect(16, 106, 96, 14, 4), SANDSTONE)
    ivy = line("M32 92 Q60 84 70 70 Q80 58 96 56", PINE, 3.5)
    ivy += "".join(leaf(x, y, 20, angle) for x, y, angle in poly("38,90,-40 58,80,150 70,70,-25 90,57,55"))
    return shaft + flutes + base + ivy


def urn():
    body = symmetric("M64 18 H46 Q52 32 46 38 C12 52 22 90 50 108 L44 119 H64")
    handles = line("M46 30 C8 14 6 58 30 62 M82 30 C120 14 122 58 98 62", COPPER, 6, 3.5)
    zigzag = line("M32 74 L42 62 L53 76 L64 62 L75 76 L86 62 L96 74", CREAM, 4)
    return (handles + banded(body, COPPER, [(rect(0, 55, 128, 28), "#1E8F96"), (rect(0, 90, 128, 4), PLUM)]) + zigzag
            + solid(rect(38, 9, 52, 13, 6), SANDSTONE))


def gear(x, y, radius, teeth, colour):
    pitch = 360 / teeth
    shape = [polar(x, y, radius - drop, pitch * (i + share)) for i in range(teeth)
             for share, drop in [(0, 9), (0.14, 0), (0.46, 0), (0.6, 9)]]
    return (solid(shape, colour, 3.5, 5) + dot(x, y, radius * 0.5, dark(colour))
            + ball(x, y, radius * 0.27, TEAL, FINE))


def cogwork():
    return gear(96, 34, 27, 7, COPPER) + gear(101, 99, 21, 6, SANDSTONE) + gear(48, 72, 42, 9, BRONZE)


def runestone():
    sign = "M64 32 L80 50 L64 68 L48 50Z M64 68 V94 M50 82 Q64 94 78 82"
    stone = rock("24,112 26,40 52,6 90,12 104,54 104,112", "#6E7898", 14)
    return (stone + glow(64, 60, 42, TURQUOISE, 0.7) + line(sign, TURQUOISE, 6.5) + line(sign, WHITE, 2)
            + dot(64, 50, 3.5, WHITE) + pebble(22, 108, 14, SANDSTONE) + pebble(104, 110, 12, SANDSTONE))


def temple_bell():
    bell = symmetric("M64 32 C34 32 36 62 32 80 Q30 92 18 98 V106 H64")
    stripes = [(rect(0, 56, 128, 5), BRONZE), (rect(0, 92, 128, 16), BRONZE)]
    return (ball(64, 111, 10, BRONZE) + line("M64 20 V34", BRONZE, 10, 3.5) + banded(bell, "#52B79A", stripes)
            + specks("46,76,3.5 64,77,3.5 82,76,3.5", GOLD) + solid(poly("8,6 64,11 120,6 114,24 14,24", 4), BARK))


def nightiron_ore():
    body = rock("8,104 14,50 34,36 44,10 74,26 100,16 120,66 112,114 40,118", "#3D3870", 6)
    return body + "".join(glow(x, y, size * 1.7, VIOLET) + flat(crescent(x, y, size, angle), "#D9B4FF")
                          for x, y, size, angle in poly("50,68,22,-30 92,50,13,150 88,92,12,-70"))


def hourglass():
    glass = symmetric("M64 20 H34 C30 50 56 54 58 64 C56 74 30 78 34 108 H64")
    sand = flat(clip(glass, rect(0, 38, 128, 26)), TEAL) + flat("M35 108 Q46 90 64 84 Q82 90 93 108Z", TEAL)
    frame = line("M23 20 V108 M105 20 V108", BRONZE, 6, 3)
    frame += "".join(solid(rect(12, y, 104, 17, 6), SANDSTONE) for y in (7, 104))
    return (flat(glass, "#DDF6FA") + sand + line("M64 62 V88", TEAL, 3.5) + line("M43 30 Q43 42 50 48", WHITE, 3.5)
            + outline(glass, 3.5) + frame)


def owl_statue():
    body = solid(symmetric("M64 22 Q44 20 24 8 Q20 24 25 36 C10 70 20 108 44 110 H64"), SANDSTONE)
    wing = path("M21 64 Q50 72 38 104 Q16 94 21 64Z")
    eyes = "".join(dot(x, 47, 17, CREAM, 3) + cut_gem(ngon(x, 47, 10, 6), TEAL) for x in (46, 82))
    feathers = line("M50 82 q7 8 14 0 q7 8 14 0 M57 93 q7 8 14 0", WOOD, 3)
    return (body + solid(wing, WOOD, 3) + solid(mirror(wing), WOOD, 3) + eyes + solid("57,59 71,59 64,75", BRONZE, 3)
            + feathers + solid(rect(24, 106, 80, 14, 4), STONE))


def lost_crown():
    crown = solid("24,88 12,34 42,56 64,20 86,56 116,34 104,88", GOLD) + solid(rect(20, 78, 88, 18, 7), AMBER)
    crown += "".join(ball(x, y, 7, CREAM, FINE) for x, y in poly("14,32 64,17 114,32"))
    crown += cut_gem(poly("64,48 75,62 64,76 53,62"), TEAL) + specks("40,87,4 64,87,4 88,87,4", RUBY, 2)
    rubble = "".join(pebble(x, y, size, SANDSTONE) for x, y, size in poly("22,106,15 106,104,16 50,108,15 78,108,14"))
    return rubble + group(crown, size=0.96, angle=-6, about=(64, 70))


def cloud():
    return puffs("52,46,27 86,54,22 26,76,19 103,79,18 50,82,22 79,83,21")


def rainstone():
    pool = flat(ellipse(64, 104, 55, 16), ICE, 4) + outline(ellipse(64, 104, 42, 9), 3, SKY)
    drop = solid("M64 6 C74 30 100 48 100 72 C100 118 28 118 28 72 C28 48 54 30 64 6Z", "#45A8F7")
    splashes = "".join(solid(move("M0 -12 C14 4 6 9 0 9 C-6 9 -14 4 0 -12Z", x, y), SKY, FINE)
                       for x, y in [(18, 44), (110, 34)])
    return pool + drop + line("M42 72 Q42 56 54 42", WHITE, 5) + dot(45, 84, 3, WHITE) + splashes


def whirlwind():
    colour = "#8FEBCB"
    picture = "".join(solid(ellipse(x, y, rx, ry), colour) + line(arc(x, y - 2, rx * 0.7, ry * 0.5, 80, 160), WHITE, 3)
                      for x, y, rx, ry in poly("56,111,12,9 66,96,21,12 70,76,31,15 62,54,42,17 64,30,54,20"))
    eye = line(scale(spiral(64, 28, 40, 2), 1, 0.28, (64, 28)), "#2FA88E", 3.5)
    return picture + eye + leaf(28, 98, 24, -40) + leaf(98, 108, 22, 45, AMBER)


def sky_nest():
    egg = scale("M0 -26 C14 -26 20 0 20 8 C20 32 -20 32 -20 8 C-20 0 -14 -26 0 -26Z", 1)
    eggs = "".join(group(solid(egg, "#8FD8FA") + specks("-6,-8,2.5 6,0,3 4,-15,1.8", BLUE), x, y, angle=angle)
                   for x, y, angle in poly("62,44,0 40,62,-18 82,62,16"))
    bowl = solid("M8 68 Q64 88 120 68 Q120 118 64 118 Q8 118 8 68Z", WOOD)
    twigs = line("M20 88 Q50 104 84 96 M44 108 Q84 110 106 88", BARK, 3.5)
    twigs += line("M9 70 Q44 90 80 82 M56 88 Q94 86 120 68", STRAW, 5, 2.5)
    return leaf(98, 68, 50, 14, MIST, 3.5) + eggs + bowl + twigs


def thunderstone():
    bolt = solid("56,48 86,48 74,74 94,74 50,124 58,90 38,90", GOLD, depth=5)
    return (puffs("50,32,23 82,36,21 24,56,17 104,58,16 48,58,19 78,59,18", "#6D77A6") + glow(64, 86, 38, GOLD) + bolt
            + line("M24 86 l-4 12 M106 88 l-4 12", SKY, 4, 2.5))


def rainbow():
    def bow(radius):
        return [(64 - radius, 92)] + arc(64, 72, radius, radius, 180, 360) + [(64 + radius, 92)]

    stripes = "".join(line(bow(radius), colour, 8.6) for radius, colour in
                      [(48, CORAL), (40, GOLD), (32, EMERALD), (24, BLUE)])
    clouds = puffs("28,88,14 18,101,11 40,102,13") + puffs("100,88,14 110,101,11 88,102,13")
    return line(bow(36), INK, 40) + stripes + clouds


def floating_isle():
    under = solid(poly("12,70 116,70 98,98 80,102 62,124 46,102 28,96", 5), EARTH)
    lawn = solid(blob("0,76 16,54 112,54 128,76 64,86"), LEAF)
    fall = solid("M76 62 H90 Q100 66 99 110 H83 Q85 74 76 62Z", SKY, FINE) + line("M91 78 V98", WHITE, 2.5)
    tree = line("M48 64 V40", BARK, 8, 3.5) + puffs("48,22,15 32,35,12 64,35,12 48,37,11", PINK, 3.5)
    return under + lawn + fall + puffs("85,113,6 97,112,7", MIST, FINE) + tree


def sky_lantern():
    paper = solid(ellipse(64, 54, 46, 38), ORANGE) + glow(64, 56, 38, "#FFF3B0", 1)
    ribs = "".join(outline(ellipse(64, 54, rx, 37), 2.5, "#E2602F") for rx in (12, 31))
    caps = "".join(solid(rect(44, y, 40, 12, 4), RUBY, 3.5) for y in (9, 86))
    tassel = solid(poly("60,104 68,104 75,123 53,123", 3), RUBY, FINE) + dot(64, 104, 5, GOLD, FINE)
    return glow(64, 56, 64, AMBER) + paper + ribs + caps + tassel


def dawnstone():
    beams = solid(clip(star(64, 68, 61, 38, 12, 3), rect(0, 0, 128, 90)), ORANGE, 3.5, 4)
    return (glow(64, 62, 62, GOLD) + beams + ball(64, 68, 34, GOLD)
            + puffs("22,96,14 106,96,14 44,96,19 86,98,18 65,103,16", "#FFB3CE"))


def wind_harp():
    wing = path("M36 82 Q12 86 12 70 Q2 62 8 52 Q0 40 6 26 Q22 44 40 48Z")
    strings = line("M53 28 V98 M64 28 V100 M75 28 V98", INK, 5) + line("M53 28 V98 M64 28 V100 M75 28 V98", ICE, 2.4)
    arms = "M30 18 C54 10 40 44 35 64 C28 112 100 112 93 64 C88 44 74 10 98 18"
    frame = line("M42 28 H86", AMBER, 6, 3) + line(arms, GOLD, 10, 3.5) + line(move(arms, -1.5, -2), light(GOLD), 3)
    return (solid(wing, MIST, 3.5) + solid(mirror(wing), MIST, 3.5) + strings + solid(rect(42, 106, 44, 14, 6), AMBER)
            + frame + ball(64, 101, 8, SKY, FINE))


def moonrock():
    colour = "#E9E6F7"
    moon = solid(crescent(66, 64, 56, -28), colour, depth=9)
    return moon + pits("30,60,8 50,96,9 82,103,5 36,36,4 30,82,3", colour) + glints("90,48,14 110,28,6", GOLD, 1.2)


def meteorite():
    fire = path("M22 52 Q44 24 72 12 L68 28 L120 8 L102 58 L116 54 Q104 88 78 108 C40 140 -14 96 22 52Z")
    return (flat(fire, CORAL, 4) + flat(scale(fire, 0.86, about=(44, 84)), AMBER)
            + solid(ngon(53, 76, 36, 8, 8), "#5E5070") + pits("42,66,9 66,84,8 44,92,4 65,59,5", "#6E6080"))


def star_ore():
    body = rock("8,78 22,28 66,12 110,30 121,86 92,116 28,112", NIGHT, 14)
    stars = "".join(glow(x, y, size * 1.4, GOLD, 0.5) + solid(star(x, y, size, size * 0.5, 5, 3, x * 3), GOLD, FINE)
                    for x, y, size in poly("50,56,29 90,84,20 96,38,14 42,96,12"))
    return body + stars + specks("68,100,2 22,74,2 106,62,2", WHITE)


def comet():
    tail = path("M64 108 C30 80 14 44 8 8 L36 30 L38 10 L62 32 L70 18 Q96 40 112 66Z")
    return (flat(tail, "#3CC8F0", 4) + flat(scale(tail, 0.74, about=(90, 90)), "#B4F4FF")
            + cut_gem(ngon(87, 87, 33, 9), ICE, 0.6) + glints("80,80,10 22,92,9 106,22,7"))


def ringed_world():
    def ring(start, end):
        run = arc(64, 64, 55, 17, start, end)
        return line(run, "#C99BFF", 8, 3.5)

    stripes = [(rect(0, 40, 128, 8), "#F5876C"), (rect(0, 55, 128, 5), CREAM), (rect(0, 88, 128, 6), "#D9695E")]
    planet = banded(circle(64, 64, 41), "#FFB48A", stripes)
    front = line(arc(64, 64, 55, 17, 30, 150), INK, 15) + line(arc(64, 64, 55, 17, 0, 180), "#C99BFF", 8)
    return group(ring(0, 360) + planet + front, angle=-24, about=(64, 64)) + glints("20,22,9 108,108,8", GOLD)


def nebula():
    outer = puffs("42,40,26 84,36,22 102,66,19 26,76,19 82,92,25 48,96,20 62,66,28", "#7A4BD8")
    inner = specks("50,54,19 78,56,19 68,80,20 44,76,13", "#B852D8") + specks("58,62,15 74,70,14", MAGENTA)
    return outer + inner + glow(64, 66, 28, "#FFD6F2", 1) + glints("64,66,17 34,38,8 96,90,8 90,32,6 42,100,5")


def constellation():
    tablet = solid(rect(11, 9, 106, 110, 20), "#33408F", depth=8) + outline(rect(20, 18, 88, 92, 13), 2, "#6C7BD8")
    pick = line("M40 32 L64 32 L83 44 L94 62 L96 86 M83 44 L60 69 L36 96", SKY, 3.5)
    stars = "".join(glow(x, y, size * 1.4, GOLD) + sparkle(x, y, size, light(GOLD))
                    for x, y, size in poly("40,32,10 64,32,7 83,44,14 94,62,7 96,86,10 60,69,8 36,96,11"))
    return tablet + pick + stars


def eclipse():
    corona = flat(star(64, 64, 61, 42, 14, 3), AMBER, 3.5) + dot(64, 64, 44, light(GOLD))
    return glow(64, 64, 64, GOLD) + corona + solid(circle(65, 65, 37), "#2F2852", 3) + sparkle(37, 37, 20)


def galaxy():
    def arm(start):
        shares = [i / 30 for i in range(31)]
        outer, inner = ([polar(64, 64, 14 + 48 * t + side * 13 * (1 - t * t), start + 290 * t) for t in shares]
                        for side in (1, -1))
        return scale(outer + inner[::-1], 1, 0.86)

    arms = [(arm(70), MAGENTA), (arm(250), "#6C8CFF")]
    disc = "".join(outline(shape, 6) for shape, _ in arms) + "".join(solid(*each, 0, 5) for each in arms)
    dust = specks("40,42,2.5 88,86,2.5 80,30,2 48,98,2 98,58,2 30,70,2", WHITE)
    core = glow(64, 64, 38, "#FFE0F4", 1) + flat(ellipse(64, 64, 16, 13), CREAM) + sparkle(64, 64, 22)
    return (glow(64, 64, 64, VIOLET) + group(disc + dust + core, angle=-30, about=(64, 64))
            + glints("18,18,8 110,110,8", GOLD))


def first_star():
    glass = poly("36,36 92,36 102,70 92,104 36,104 26,70", 8)
    halo = glow(64, 68, 64, GOLD, 1) + flat(star(64, 68, 62, 30, 12, 0, 0), light(GOLD), opacity=0.85)
    inside = flat(glass, "#6B4FC8") + glow(64, 70, 40, "#FFE9A0", 1)
    inside += solid(star(64, 72, 32, 15, 5, 4), "#FFF6C8", 2.5)
    cage = line(glass, GOLD, 4, 2.5, closed=True) + line(arc(64, 19, 12, 12, 150, 390), GOLD, 4, 2.5)
    cage += solid(poly("28,40 46,20 82,20 100,40", 4), GOLD) + solid(poly("34,102 94,102 102,120 26,120", 4), GOLD)
    return halo + inside + cage + specks("64,31,4 64,111,4", MAGENTA, 2) + glints("112,26,10 16,104,8")


CITY = [mosaic, column, urn, cogwork, runestone, temple_bell, nightiron_ore, hourglass, owl_statue, lost_crown]
HIGH_SKY = [cloud, rainstone, whirlwind, sky_nest, thunderstone, rainbow, floating_isle, sky_lantern, dawnstone,
            wind_harp]
STARS = [moonrock, meteorite, star_ore, comet, ringed_world, nebula, constellation, eclipse, galaxy, first_star]
