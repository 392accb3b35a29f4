"""The blocks of the Meadow, the Quarry and Glowroot Hollow."""

from block_parts import (FINE, LIME, MIST, NIGHT, ball, banded, cut_gem, glints, leaf, pebble, puffs, rock, scallop,
                         smoke, specks, spiral)
from kit import (AMBER, BARK, CORAL, CREAM, EARTH, GOLD, INK, IRON, LEAF, ORANGE, PINE, PINK, PLUM, RUBY, SAND, SKY,
                 STEEL, STONE, STRAW, TEAL, VIOLET, WHITE, WOOD, circle, dark, dot, ellipse, flat, glow, group, light,
                 line, mirror, mix, move, ngon, outline, path, polar, poly, rect, solid, sparkle, star, symmetric,
                 turn, union)


def turf():
    soil = solid(poly("14,56 114,56 104,102 70,118 26,106", 16), EARTH)
    soil += specks("38,92,4 84,98,3.5 62,102,2.5 94,84,2.5", SAND)
    blades = solid("24,50 20,26 34,38 42,18 52,46", LEAF, 3.5)
    grass = solid("M8 62 Q8 36 64 36 Q120 36 120 62 Q118 80 104 70 Q94 88 80 74 Q66 92 52 75 "
                  "Q36 86 28 71 Q10 80 8 62Z", LEAF)
    petals = union([circle(*polar(86, 30, 11, angle), 6.5) for angle in range(0, 360, 60)], CREAM, 3)
    return soil + blades + grass + line("M42 60 l-2 -6 M49 60 l2 -7", PINE, 3) + petals + dot(86, 30, 6, AMBER, 2.5)


def log_end(x, y, rx, ry, colour=STRAW):
    rings = "".join(outline(ellipse(x, y, rx * share, ry * share), 2.5, WOOD) for share in (0.6, 0.24))
    return flat(ellipse(x, y, rx, ry), colour, 3.5) + rings


def oak_log():
    trunk = solid("M38 38 H96 C124 38 124 102 96 102 H38Z", mix(BARK, WOOD, 0.3))
    trunk += line("M72 58 H100 M78 72 H92 M70 86 H98", dark(BARK), 3.5)
    stub = line("M80 42 L84 30", BARK, 9, 3.5) + leaf(85, 30, 27, 50)
    return group(stub + trunk + flat(ellipse(38, 70, 28, 32), BARK, 4) + log_end(38, 70, 23, 27), y=4, angle=-12,
                 about=(64, 64))


def clay():
    colour = "#E8865C"
    lump = solid("M10 96 Q18 72 14 48 Q14 34 34 30 L84 24 Q106 24 106 44 Q106 70 117 92 Q124 112 98 113 H28 "
                 "Q4 113 10 96Z", colour)
    top = flat("M20 46 Q20 38 36 35 L84 29 Q100 29 99 41 Q60 56 20 46Z", light(colour))
    dents = "".join(line([(x, y), (x + 3, 88)], dark(colour), 13) + line([(x + 2, y + 5), (x + 4, 89)], "#D56F52", 7)
                    for x, y in [(38, 68), (58, 63), (78, 66)])
    return lump + top + dents + ball(106, 104, 13, colour, 3.5)


def coal():
    lumps = ["38,64 42,26 68,14 92,34 90,68", "8,92 16,60 44,52 68,76 58,112 22,112",
             "58,88 70,58 102,56 120,84 108,114 70,114"]
    heap = "".join(rock(lump, "#575273", 7) for lump in lumps)
    shine = line("M50 34 L62 27 M22 70 L34 65 M78 68 H90", "#C5C2DE", 3.5)
    return heap + shine + glow(62, 92, 20, ORANGE) + sparkle(62, 92, 11, AMBER)


def stone():
    boulder = rock("8,84 22,36 66,16 108,38 122,88 96,114 32,114", STONE, 26)
    lichen = specks("34,82,9 45,90,7 30,95,4 48,77,3", "#B5D46A")
    return boulder + line("M80 25 L74 44 L86 56 L80 72 M86 56 L98 60", INK, 3.5) + lichen


def sand():
    colour = "#F7CE74"
    dune = path("M8 104 C22 84 40 34 68 24 C88 34 104 78 120 102 Q122 114 64 115 Q4 114 8 104Z")
    lee = flat("M68 24 C88 34 104 78 120 102 Q120 112 84 114 C100 84 62 66 68 24Z", dark(colour))
    ripples = line("M42 68 q6 -5 12 0 t12 0 M30 84 q7 -5 14 0 t14 0 t14 0 M22 100 q7 -5 14 0 t14 0", "#DDA14E", 3)
    return solid(dune, colour, 0, 8) + lee + ripples + outline(dune) + group(scallop(PINK, 7), 88, 112, 0.42, 15)


def hay_bale():
    tufts = line("M16 50 L7 44 M14 80 L6 84 M112 56 L121 50 M112 90 L121 96 M62 32 L58 20 M68 32 L75 22", GOLD, 3, 2.5)
    bale = solid(rect(12, 30, 104, 80, 20), "#F7C948") + flat(rect(22, 34, 82, 17, 8), light(GOLD))
    straws = line("M22 62 H32 M52 60 H72 M56 74 H78 M50 88 H68 M98 68 H106 M22 84 H30 M96 86 H104", "#CF9435", 3)
    return tufts + bale + straws + line("M42 31 Q35 70 42 109 M86 31 Q93 70 86 109", RUBY, 5, 2.5)


def copper_ore():
    body = rock("10,98 18,46 52,20 100,28 118,74 106,112 36,114", BARK)
    patina = specks("30,88,9 40,97,6 92,46,9 83,38,5 66,100,4", "#55CDA8")
    return body + patina + "".join(ball(*spot, ORANGE, 3.5) for spot in poly("46,54,18 84,80,16 55,85,9 104,36,10"))


def birch():
    picture = ""
    for x, y in [(70, 94), (28, 94), (49, 60)]:
        trunk = solid(rect(-21, -20, 76, 40, 20), CREAM) + line("M28 -16 V-7 M38 3 V13 M44 -12 V-6", INK, 4)
        picture += group(trunk + dot(0, 0, 20, CREAM, 4) + log_end(0, 0, 14, 14), x, y, 0.96, -42)
    return picture


def honeycomb():
    centres = [polar(64, 58, 33, angle) for angle in range(0, 360, 60)] + [(64, 58)]
    picture = "".join(outline(ngon(x, y, 20, 6), 8) for x, y in centres)
    picture += "".join(flat(ngon(x, y, 20, 6), light(GOLD)) for x, y in centres)
    for i, (x, y) in enumerate(centres):
        picture += solid(ngon(x, y, 14.5, 6, 3), "#C9742A" if i in (0, 3, 5) else AMBER, 0)
    drip = solid("M68 84 Q80 76 93 84 Q94 98 87 102 Q94 122 82 122 Q70 122 77 104 Q68 100 68 84Z", AMBER, FINE)
    return picture + drip + specks("59,53,3 43,25,2.5 77,88,2.5", WHITE)


def chalk():
    steps = solid(poly("10,114 12,72 34,70 36,44 60,42 62,16 110,18 118,114", 8), "#F1EDE6")
    return steps + line(spiral(76, 76, 23, 2.2), SKY, 4.5) + line("M24 88 L36 98 M36 88 L24 98", CORAL, 3.5)


def flint():
    body = poly("66,6 88,34 104,76 94,110 60,121 28,106 22,72 42,34", 4)
    colour = "#5B6484"
    facets = (flat("66,8 58,50 42,68 23,72 42,34", light(colour)) + flat("42,68 54,94 29,105 23,72", "#7480A2")
              + flat("66,8 88,34 104,76 94,110 60,121 54,94 78,84 74,50", dark(colour)))
    ridges = line("M74 50 L91 44 M78 84 L98 94 M58 50 L74 50", light(colour), 2)
    return flat(body, colour) + facets + ridges + outline(body) + glints("102,26,17 114,52,7", GOLD, 1.2)


def iron_ore():
    rust = [(turn(rect(-20, y, 170, height), -18), "#C4693F") for y, height in [(42, 12), (80, 15)]]
    body = banded(poly("12,108 10,50 36,18 92,20 118,54 114,112", 10), STEEL, rust)
    studs = "".join(solid(turn(rect(x, y, side, side, 4), x, (x + side / 2, y + side / 2)), "#DCE3F2", 3.5)
                    for x, y, side in [(30, 58, 24), (68, 34, 21), (76, 78, 21)])
    return body + studs


def slate():
    sheets = [(12, 92, 104, 0, "#56668F"), (18, 71, 98, -4, "#6A7CA8"), (10, 52, 94, 3, "#5D6F9A")]
    picture = ""
    for x, y, width, tilt, colour in sheets:
        sheet = poly([(x + 6, y), (x + width, y), (x + width - 5, y + 22), (x, y + 22)], 4)
        picture += solid(turn(sheet, tilt, (64, y)), colour)
    top = poly("16,46 48,16 118,24 94,58", 5)
    grain = line("M50 36 L84 39 M60 28 L92 31", "#6A7CA8", 2.5)
    return picture + flat(move(top, 0, 7), "#56668F", 4) + solid(top, "#8FA2CC") + grain


def granite():
    colour = "#DE9A9A"
    block = solid(poly("10,114 16,42 112,42 118,114", 9), colour) + flat(rect(22, 46, 82, 13, 5), light(colour))
    grains = (specks("30,72,3.5 46,96,4 88,74,4 98,98,3 28,100,2.5 78,100,2.5", PLUM)
              + specks("44,76,3 84,88,3 100,66,2.5 36,88,2 56,104,2.5", CREAM))
    wedge = solid("53,18 79,18 66,62", IRON, 3.5) + solid(rect(48, 10, 36, 11, 4), STEEL, 3.5)
    return block + grains + line("M66 58 L61 74 L69 84 L65 94", INK, 3.5) + wedge


def fossil():
    slab = solid(poly("10,40 40,10 106,14 120,70 104,118 18,112", 10), "#CFA473")
    ribs = "".join(line([polar(64, 64, 12 + i * 0.55, i * 26), polar(64, 64, 25 + i * 0.8, i * 26 + 6)], WOOD, 2.5)
                   for i in range(1, 15))
    coil = spiral(64, 64, 39, 2.5, -150)
    return slab + flat(coil[-25:], CREAM) + ribs + line(coil + [coil[-25]], BARK, 4)


def rock_salt():
    picture = ""
    for x, y, side, angle, colour in [(66, 46, 56, 22, "#FFC4CF"), (36, 86, 48, -12, "#FFA3B4"),
                                      (92, 90, 44, 10, "#FFB4B0"), (63, 104, 24, 40, "#FFDDE0")]:
        picture += cut_gem(ngon(x, y, side * 0.707, 4, 0, 45 + angle), colour, 0.62)
    return picture + glints("58,38,9 108,30,8")


def silver_ore():
    veins = "M58 110 L62 80 L46 58 L50 28 M62 80 L84 62 L82 32 M84 62 L106 70 M46 58 L24 66 M60 96 L34 92"
    body = rock("8,76 28,24 72,10 108,30 121,84 92,116 30,114", "#4F5578")
    return (body + line(veins, "#A9B8DC", 9) + group(line(veins, WHITE, 4.5), -1, -1) + pebble(62, 80, 13, MIST)
            + sparkle(84, 32, 15, WHITE, 1.2))


def marble():
    plinth = solid(rect(40, 84, 48, 22, 3), IRON) + solid(rect(24, 102, 80, 17, 5), MIST)
    veins = line("M36 26 Q50 44 66 42 Q80 44 88 62 L101 66 M66 42 Q74 32 72 14 M28 64 Q48 60 58 74 L74 82",
                 "#A5A8C4", 3)
    return plinth + ball(64, 50, 42, MIST) + veins + outline(circle(64, 50, 42))


def geode():
    crust = solid(star(64, 65, 60, 51, 7, 7), "#8D8498") + dot(62, 63, 42, "#F0E4FF", 3) + dot(62, 63, 36, "#452A78")
    teeth = ""
    for i, angle in enumerate(range(0, 360, 36)):
        tip = polar(62, 63, 11 + i % 2 * 7, angle)
        left, right = (polar(62, 63, 37, angle + side) for side in (-18, 18))
        teeth += flat([left, tip, right], VIOLET) + flat([left, tip, polar(62, 63, 37, angle)], "#CDA8FF")
    return crust + teeth + sparkle(62, 63, 9)


def tangleroot():
    roots = [("M14 104 C44 110 34 46 64 26 C92 10 112 44 88 62", BARK),
             ("M114 106 C84 112 100 70 60 66 C14 62 16 20 44 22", WOOD),
             ("M44 22 C74 26 84 70 62 90 Q52 100 62 115", WOOD), ("M88 62 C70 78 40 92 14 74", BARK)]
    picture = leaf(96, 30, 25, 40, LIME)
    for root, colour in roots:
        picture += line(root, colour, 14, 3.5) + line(move(root, -2, -3), light(colour), 3.5)
    return picture + line("M36 23 Q44 21 52 24", WOOD, 13) + line("M94 56 L84 65", BARK, 13)


def gold_ore():
    body = rock("8,100 16,54 48,34 96,38 120,76 110,114 26,116", "#74506A")
    nuggets = "".join(solid(ngon(x, y, size, 6, 7, x), GOLD, 3.5) + dot(x - size * 0.3, y - size * 0.3, 3, WHITE)
                      for x, y, size in poly("62,38,27 34,78,19 90,72,20 62,98,12"))
    return body + nuggets + sparkle(104, 26, 12, light(GOLD), 1.2)


def toadstool():
    stem = solid("M42 60 Q44 90 34 110 Q54 122 74 110 Q66 90 68 60Z", CREAM)
    cap = solid("M7 62 C8 -4 104 -4 106 62 Q56 82 7 62Z", VIOLET) + specks("34,42,8 62,28,7 80,52,8 54,56,4.5", CREAM)
    small = solid(rect(90, 94, 16, 23, 6), CREAM, 3.5) + solid("M76 98 C76 68 120 68 120 98 Q98 105 76 98Z", PINK, 3.5)
    return stem + cap + small + specks("92,87,3.5 106,91,3", CREAM)


def peat():
    picture = smoke(94, 40)
    for x, y in [(8, 90), (64, 90), (14, 64), (62, 64), (30, 38)]:
        picture += solid(rect(x, y, 54, 27, 7), "#77503F" if y == 64 else "#66443C")
        picture += line(move("M12 11 H22 M30 16 H41", x, y), WOOD, 2.5)
    return picture + line("M44 37 L41 28 M50 37 L53 26", LEAF, 3, 2.5)


def glowmoss():
    picture = ""
    for stalk, x, y in [("M40 80 Q40 56 28 42", 27, 38), ("M64 70 Q58 44 66 24", 66, 20),
                        ("M88 80 Q88 56 100 46", 101, 42)]:
        picture += glow(x, y, 20, LIME) + line(stalk, LEAF, 4, 2.5) + ball(x, y, 10, "#F4FF9C", FINE)
    cushion = puffs("44,84,20 78,82,22 26,100,16 102,100,16 52,101,16 78,102,15", "#94DB45")
    return picture + cushion + specks("42,80,2.5 82,78,3 58,100,2.5 100,98,2", CREAM)


def amber():
    drop = solid("M64 7 C76 34 108 50 108 80 C108 134 20 134 20 80 C20 50 54 34 64 7Z", "#FFA024")
    wings = [path("M64 80 C52 56 30 66 40 82 Q46 88 52 86 C40 100 58 106 64 88Z")]
    moth = "".join(flat(wing, "#A2502A") for wing in wings + [mirror(wings[0])]) + specks("48,76,3.5 80,76,3.5", GOLD)
    moth += line("M64 74 V94", "#66301F", 6) + line("M64 74 L58 62 M64 74 L70 62", "#66301F", 2)
    return drop + glow(62, 80, 34, light(GOLD)) + moth + line("M38 56 Q44 46 52 38", WHITE, 4)


def puffball():
    picture = specks("50,14,5 36,22,3 66,9,3 98,36,5 110,26,3 20,44,4 112,48,2.5", LIME, 2)
    for x, y, radius in poly("58,60,33 96,92,24 32,96,21"):
        picture += solid(circle(x, y, radius), "#F8E8C4")
        picture += flat(ellipse(x, y - radius * 0.62, radius * 0.26, 3.5), BARK)
        picture += "".join(dot(*polar(x, y, radius * 0.45, angle), 2.2, WOOD) for angle in (20, 110, 180))
    return picture


def beetle_shell():
    case = path("M63 40 H28 C8 70 24 112 60 120Z")
    horn = line("M64 26 V15 M54 8 Q64 22 74 8", NIGHT, 5, 3)
    halves = solid(case, TEAL) + solid(mirror(case), TEAL)
    sheen = (line("M35 54 Q29 76 40 96", LIME, 5) + line("M49 54 Q46 80 52 100", light(TEAL), 3.5)
             + line("M79 54 Q82 80 76 100", SKY, 4) + line("M92 54 Q97 74 89 92", VIOLET, 5))
    return horn + halves + sheen + solid("M28 44 C30 14 98 14 100 44 Q64 54 28 44Z", "#3B8FB8")


def jade():
    colour = "#45C48C"
    ring = solid(circle(64, 64, 53), colour) + dot(63, 62, 22, dark(colour)) + dot(64, 64, 17, "#1F5A52", 4)
    swirls = "".join(line(spiral(*polar(63, 63, 34, angle), 10, 1.4, angle), "#C4F7D4", 3)
                     for angle in range(-90, 270, 72))
    return ring + swirls + sparkle(102, 24, 12, WHITE, 1.2)


def heartwood():
    stump = solid("M26 30 H102 Q98 84 120 110 Q104 118 92 108 Q82 122 64 114 Q46 122 36 108 "
                  "Q22 118 8 110 Q30 84 26 30Z", BARK)
    heart = solid(symmetric("M64 62 C52 44 28 62 46 84 L64 100"), CORAL, 3.5) + dot(53, 66, 3.5, WHITE)
    return stump + log_end(64, 29, 38, 15) + glow(64, 76, 42, AMBER, 1) + heart + leaf(101, 56, 25, 48, LIME)


MEADOW = [turf, oak_log, clay, coal, stone, sand, hay_bale, copper_ore, birch, honeycomb]
QUARRY = [chalk, flint, iron_ore, slate, granite, fossil, rock_salt, silver_ore, marble, geode]
HOLLOW = [tangleroot, gold_ore, toadstool, peat, glowmoss, amber, puffball, beetle_shell, jade, heartwood]
