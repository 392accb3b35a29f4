"""The blocks of the Sunken Sea, the Frost Vault and Ember Deep."""

import math

from block_parts import (FINE, MIST, ball, bubbles, crystal, cut_gem, flame, glints, leaf, mound, pebble, pits, puffs,
                         rock, scallop, smoke, snowflake, specks)
from kit import (AMBER, BARK, BLUE, CORAL, CREAM, EMERALD, GOLD, ICE, LEAF, ORANGE, PINE, PINK, PLUM, RUBY, SAND, SKY,
                 STEEL, TEAL, VIOLET, WHITE, WOOD, arc, blob, circle, clip, dark, ellipse, flat, glow, group, light,
                 line, mirror, mix, move, ngon, outline, path, polar, poly, rect, scale, solid, sparkle, star)

CHAR = "#4C4058"
LAVA = "#FF6A2B"


def shellstone():
    lump = rock("8,98 16,44 56,18 104,30 121,80 106,114 28,116", "#E3BE84", 18)
    return lump + specks("24,94,3 102,94,3.5 92,104,2 98,44,2.5", WOOD) + group(scallop("#FFA9A0"), 62, 96, 1.02, -8)


def kelp():
    frond = path("M-5 0 C-24 -24 2 -36 -12 -58 Q-18 -78 6 -94 C2 -74 22 -66 14 -46 C6 -28 18 -20 5 0Z")
    picture = ""
    for x, size, angle, colour in [(48, 0.82, -22, PINE), (80, 0.8, 24, LEAF), (64, 1, 0, EMERALD)]:
        rib = line("M0 -6 C-6 -28 8 -38 1 -56 Q-3 -68 0 -78", dark(colour), 2.5)
        picture += group(solid(frond, colour) + rib, x, 102, size, angle)
    return picture + solid(ellipse(64, 106, 36, 14), STEEL) + bubbles("96,16,7 112,78,5 18,84,6")


def coral():
    branches = ("M64 104 V60 Q64 44 52 36 V18 M64 56 Q80 46 80 20 M64 90 Q30 86 28 58 V40 M30 68 Q16 68 14 58 "
                "M64 82 Q100 80 100 52 L104 36 M92 74 Q110 80 114 68 M44 85 L46 60")
    colour = "#FF7F96"
    return (line(branches, dark(colour), 14, 3.5) + group(line(branches, colour, 10), -1.5, -1.5)
            + specks("50,18,3 78,20,3 26,40,3 102,36,3 44,60,2.5 62,70,2.5", light(PINK)) + mound(SAND))


def cobalt_ore():
    body = rock("10,70 30,22 84,12 118,50 114,104 70,118 20,108", "#465072")
    return body + "".join(cut_gem(ngon(x, y, size, 6, 0, x), "#3577FF") for x, y, size in
                          poly("48,50,23 88,76,21 45,92,15 90,36,12"))


def sea_sponge():
    picture = ""
    for x, height, angle, colour in [(46, 64, -20, AMBER), (84, 74, 17, AMBER), (63, 92, -2, GOLD)]:
        tube = solid(poly([(-12, 0), (-20, -height), (20, -height), (12, 0)], 8), colour)
        mouth = flat(ellipse(0, -height + 3, 19, 9), light(colour), 3.5) + flat(ellipse(0, -height + 3, 11, 4), BARK)
        pores = group(pits("-6,24,4.5 6,36,3.5 -4,46,3", colour), y=-height)
        picture += group(tube + mouth + pores, x, 108, angle=angle)
    return picture + mound(TEAL)


def barnacle():
    picture = rock("8,104 14,60 50,38 98,44 120,80 114,116 24,116", "#5D6F9A", 14)
    cone = (solid(poly("-20,10 -10,-20 10,-20 20,10 0,16", 4), CREAM, 3.5) + flat(ellipse(0, -18, 9, 5), PLUM, 2.5)
            + line("M-6 -8 L-9 7 M5 -8 L8 7", "#C9B8A8", 2.5))
    for x, y, size, angle in [(62, 42, 1.2, -4), (27, 64, 0.9, -34), (99, 54, 0.85, 30), (42, 98, 0.7, -10)]:
        picture += group(cone, x, y, size, angle)
    starfish = solid(star(86, 92, 27, 11, 5, 5, -75), CORAL, 3.5) + specks("86,92,2.5 88,82,1.6 78,90,1.6", CREAM)
    return picture + starfish


def sea_glass():
    picture = ""
    for x, y, rx, ry, tilt, colour in [(64, 98, 53, 20, 0, "#3DC9B8"), (60, 69, 41, 17, 7, "#7FE0F0"),
                                       (68, 44, 30, 14, -9, "#8DEBB4"), (62, 21, 18, 12, 8, "#C8F6F4")]:
        stone = solid(ellipse(0, 0, rx, ry), colour) + line(arc(0, 0, rx * 0.7, ry * 0.5, 195, 255), WHITE, 3.5)
        picture += group(stone, x, y, angle=tilt)
    return picture + sparkle(108, 54, 9)


def wreckwood():
    picture = ""
    for angle in range(0, 360, 45):
        reach = 24 if angle == 315 else 53
        picture += line([(64, 64), polar(64, 64, reach, angle)], WOOD, 8, 3.5)
    hoop = arc(64, 64, 44, 44, -22, 288) + [polar(64, 64, 38, 282)] + arc(64, 64, 30, 30, 292, -18)
    weed = line("M34 88 q-7 9 0 15 t-2 14 M48 100 q6 7 1 15", EMERALD, 6, 3)
    return picture + solid(hoop, mix(BARK, WOOD, 0.4), depth=5) + ball(64, 64, 13, GOLD) + weed


def tidestone():
    wave = solid("M10 106 C4 50 36 12 74 14 C104 14 120 42 106 60 C98 44 74 46 74 68 C74 90 100 94 118 86 "
                 "Q124 116 96 116 H24 Q11 116 10 106Z", "#3D9BF0")
    streaks = line("M28 100 C22 70 36 46 56 38 M48 102 Q38 78 54 58 M68 103 Q60 96 58 84", light(SKY), 4)
    return wave + streaks + puffs("60,21,9 76,20,11 93,26,11 106,39,10 107,54,7", MIST, 3.5)


def pearl():
    lower = solid("M10 88 Q64 70 118 88 Q110 120 64 120 Q18 120 10 88Z", "#B58AE8")
    return (group(scallop("#C9A4F5", 3), 64, 86, 1.38) + lower + flat(ellipse(64, 90, 46, 12), PINK, 3)
            + glow(64, 70, 42, WHITE) + ball(64, 72, 27, "#FFF0F4") + sparkle(88, 50, 11))


def snowpack():
    balls = "".join(puffs(spot) for spot in ("64,46,27", "36,90,27", "92,90,27"))
    return balls + snowflake(64, 47, 13, SKY) + snowflake(108, 22, 11, ICE, 2.5) + specks("30,96,2.5 98,94,2.5", ICE)


def icicle():
    picture = "".join(solid(poly([(x - half, 36), (x + half, 36), (x, tip)], 3), "#94DCFA", 3.5)
                      + line([(x - half * 0.3, 52), (x - 1, tip - 26)], WHITE, 2.5)
                      for x, half, tip in poly("24,13,92 104,13,100 82,14,84 46,14,104 65,16,125"))
    ledge = solid(rect(8, 22, 112, 25, 9), STEEL)
    return picture + ledge + solid("M8 28 Q8 10 40 12 Q64 4 90 12 Q122 10 120 28 Q108 38 96 30 Q80 42 64 31 "
                                   "Q46 40 34 30 Q18 38 8 28Z", MIST)


def quartz():
    points = [(48, 106, 72, 30, -27), (80, 106, 80, 31, 24), (63, 108, 101, 38, -2)]
    return "".join(crystal(*point, "#E2ECFF") for point in points) + mound("#A9B4DC") + sparkle(28, 26, 10)


def rough_diamond():
    back = rock("10,100 14,56 44,44 92,44 116,60 118,108 64,118", "#6F86B5")
    faces = [("64,6 26,52 58,62", WHITE), ("64,6 102,52 58,62", ICE), ("26,52 58,62 64,106", "#9FDDF8"),
             ("102,52 58,62 64,106", "#62AEE8")]
    gem = "".join(flat(*face) for face in faces) + outline("64,6 102,52 64,106 26,52")
    grip = rock("10,108 18,76 42,80 62,104 52,118", "#8299C6", 7) + rock("56,116 80,86 108,78 119,110", "#8299C6", 7)
    return back + gem + grip + sparkle(96, 22, 13, WHITE, 1.2)


def frost_fern():
    slab = solid(poly("22,118 14,30 44,8 104,12 114,96 100,120", 9), "#62BCE8")
    frond = line("M54 108 Q54 60 76 24", WHITE, 4)
    for x, y, length in poly("54,98,29 56,80,28 60,63,23 66,47,18 72,34,12"):
        frond += leaf(x, y, length, -58, "#E4FFF6", 0) + leaf(x, y, length, 76, "#E4FFF6", 0)
    return slab + frond + line("M28 38 L42 24", WHITE, 3.5)


def frozen_tusk():
    tusk = solid("M24 92 C8 40 60 0 118 18 C80 22 52 48 66 92Z", "#FBEBCB")
    rings = line("M26 62 Q42 66 58 66 M36 40 Q48 48 62 52", "#CDAE8C", 3)
    ice = cut_gem(poly("8,100 16,78 50,82 80,74 104,92 98,118 20,118"), "#8FD6F7", 0.62)
    return tusk + rings + ice + pebble(110, 110, 11, ICE) + sparkle(96, 54, 10)


def amethyst():
    points = [(52, 106, 54, 24, -58, "#8553DC"), (76, 106, 54, 24, 58, "#8553DC"), (56, 104, 82, 29, -28, VIOLET),
              (72, 104, 82, 29, 28, VIOLET), (64, 108, 100, 33, 0, "#B683FF")]
    return "".join(crystal(*point) for point in points) + puffs("44,108,10 84,108,10 64,106,13") + sparkle(58, 40, 8)


def glacier():
    body = poly("8,106 22,58 46,8 68,54 90,28 108,62 120,106 98,118 30,118", 3)
    faces = [("46,8 68,54 62,118 42,118 52,62", "#2C5FCB"), ("90,28 108,62 120,106 98,118 86,118 94,72", "#2C5FCB"),
             ("46,8 22,58 8,106 24,96 38,62", "#7FCBFA"), ("46,8 30,42 41,38 48,50 54,38 62,41", WHITE),
             ("90,28 75,46 86,46 93,56 96,47 101,49", WHITE)]
    return flat(body, "#4498F0") + "".join(flat(*face) for face in faces) + outline(body) + sparkle(76, 84, 9)


def sapphire():
    girdle = scale(ngon(64, 57, 51, 10), 0.82, 1)
    return cut_gem(girdle, "#2F6BF2") + puffs("24,108,11 104,108,11 44,107,13 84,107,13 64,110,11") + glints(
        "54,42,12 108,22,9")


def aurora():
    orb = ball(64, 64, 50, "#41449A") + glints("90,34,6 44,98,5 76,102,4")
    curtains = ""
    for lift, phase, colour in [(64, 0, "#4DF0AE"), (86, 2, PINK)]:
        hem = [(x, lift + 8 * math.sin(x / 13 + phase) - (x - 64) * 0.15) for x in range(8, 121, 4)]
        for height, opacity in [(26, 0.25), (16, 0.4)]:
            curtains += flat(clip(hem + move(hem, 0, -height)[::-1], circle(64, 64, 48)), colour, opacity=opacity)
        curtains += line(hem, colour, 6, 2)
    return glow(64, 64, 64, EMERALD) + orb + curtains


def ash():
    heap = solid("M8 106 Q34 84 50 48 Q64 30 78 48 Q94 84 120 106 Q120 117 64 117 Q8 117 8 106Z", "#9A92A6")
    embers = "".join(glow(x, y, size * 2.4, LAVA) + solid(ngon(x, y, size, 5, 2, x), ORANGE, 2.5)
                     for x, y, size in poly("62,68,7 44,96,9 84,96,7"))
    return smoke(64, 38) + heap + embers + specks("92,44,3 34,52,2.5 100,62,2", AMBER)


def basalt():
    picture = ""
    for x, top, foot in [(62, 22, 104), (98, 54, 110), (32, 72, 112)]:
        cap = scale(ngon(x, top, 24, 6, 0, 0), 1, 0.58, (x, top))
        column = [(x - 24, top), (x + 24, top), (x + 24, foot - 4), (x + 12, foot + 8), (x - 12, foot + 8),
                  (x - 24, foot - 4)]
        picture += (flat(column, "#5E5678") + flat(clip(column, rect(x + 12, 0, 20, 128)), "#413A58")
                    + flat(clip(column, rect(x - 32, 0, 20, 128)), "#766E92") + outline(column)
                    + flat(cap, "#9C93B4", 3.5) + line(move("M-4 24 l6 6 l-4 8", x, top), LAVA, 3))
    return picture


def brimstone():
    colour = "#F0D93A"
    crust = rock("20,84 28,56 50,60 66,50 84,60 102,54 112,90 96,114 32,114", colour, 6)
    crumbs = "".join(pebble(x, y, size, colour) for x, y, size in poly("23,102,18 104,104,16 50,110,10"))
    vents = line("M66 54 L60 72 L72 84 L68 100 M60 72 L44 80 M72 84 L90 76", "#A8642A", 3.5)
    return glow(64, 38, 36, SKY) + flame(64, 68, 62, BLUE, ICE) + crust + vents + crumbs


def obsidian():
    blade = poly("90,5 102,52 86,112 40,114 32,76 56,34", 2)
    faces = flat("90,5 56,34 32,76 40,114 56,70", "#6A4CA8") + flat("90,5 102,52 86,112 68,113 78,60", "#2B2148")
    shard = solid("14,80 40,96 44,116 20,116", "#53408A") + solid("114,76 110,116 80,116", "#53408A")
    return (flat(blade, "#43326F") + faces + line("M80 20 L60 40 L46 66", "#DCC4FF", 3.5) + outline(blade) + shard
            + line("M58 86 q8 -8 14 2 M56 98 q9 -7 14 1", VIOLET, 2.5) + sparkle(96, 34, 11))


def pumice():
    body = solid(blob("0,70 18,20 70,10 124,28 126,90 90,122 22,118"), "#DDD0C8")
    holes = "44,46,12 84,42,9 74,76,14 34,80,9 102,68,6 52,100,6 63,28,4 92,96,4"
    return body + pits(holes, "#C9604A", AMBER) + specks("76,79,5 46,49,4", light(GOLD))


def sunsteel_ore():
    body = rock("8,84 18,32 60,10 106,24 121,70 104,114 34,116", CHAR)
    burst = flat(star(64, 66, 46, 19, 9, 1), "#F0452E") + flat(star(64, 66, 32, 17, 9), ORANGE)
    return body + glow(64, 66, 50, LAVA, 0.6) + burst + ball(64, 66, 16, GOLD, FINE)


def magma():
    cone = solid(poly("6,116 44,44 84,44 122,116", 9), "#66506A")
    flow = solid("M42 46 Q64 36 86 46 L96 70 Q94 84 84 72 Q80 62 76 72 V98 Q68 112 60 98 V76 Q56 64 50 76 "
                 "Q40 96 34 82 Q32 68 42 46Z", LAVA, 3.5)
    spray = "".join(ball(*spot, AMBER, FINE) for spot in poly("34,24,7 96,22,8"))
    return glow(64, 40, 40, ORANGE) + flame(64, 48, 42) + cone + flow + flat(ellipse(64, 48, 17, 4), GOLD) + spray


def ruby():
    gem = cut_gem(poly("22,18 64,10 106,18 114,32 96,74 72,106 56,106 32,74 14,32"), "#F52F55")
    claw = path("M46 118 Q6 114 12 58 Q24 84 50 92Z")
    return (gem + solid(claw, CHAR) + solid(mirror(claw), CHAR)
            + solid(poly("34,120 50,98 64,86 78,98 94,120", 4), CHAR) + sparkle(50, 38, 12))


def drake_scale():
    shield = path("M0 -26 Q14 -18 25 -22 C28 4 16 22 0 32 C-16 22 -28 4 -25 -22 Q-14 -18 0 -26Z")
    picture = ""
    for x, y, size, angle, colour in [(64, 86, 1.1, 0, "#B92C4C"), (35, 62, 1, 18, "#D93A4A"),
                                      (93, 62, 1, -18, "#D93A4A"), (64, 42, 1.2, 0, "#F5564A")]:
        picture += group(solid(shield, colour, 3.5) + flat("0,-16 4,2 0,22 -4,2", AMBER), x, y, size, angle)
    return picture


def phoenix_egg():
    egg = solid("M64 8 C88 8 100 50 100 70 C100 114 28 114 28 70 C28 50 40 8 64 8Z", GOLD)
    marks = line("M34 58 L46 48 L56 60 L68 46 L78 60 L93 50", LAVA, 4.5) + line("M46 34 Q50 22 58 19", WHITE, 4)
    behind = flame(28, 108, 60, RUBY, ORANGE, -8) + group(flame(0, 0, 60, RUBY, ORANGE, -8), 100, 108, flip=True)
    nest = flame(42, 119, 38, LAVA, GOLD, -20) + flame(86, 119, 38, LAVA, GOLD, 20) + flame(64, 121, 42, LAVA)
    return glow(64, 60, 62, AMBER) + behind + egg + marks + nest


SEA = [shellstone, kelp, coral, cobalt_ore, sea_sponge, barnacle, sea_glass, wreckwood, tidestone, pearl]
FROST = [snowpack, icicle, quartz, frost_fern, rough_diamond, frozen_tusk, amethyst, glacier, sapphire, aurora]
EMBER = [ash, basalt, brimstone, obsidian, pumice, sunsteel_ore, magma, ruby, drake_scale, phoenix_egg]
