"""The furniture of the field: cells, crates, the rock on the tap button, effects and pointers."""

from kit import (AMBER, BARK, COAL, CORAL, CREAM, EMERALD, GOLD, INK, IRON, PLUM, SKY, STONE, STRAW, TEAL, VIOLET,
                 WHITE, WOOD, blob, circle, clip, dark, dot, ellipse, flat, glow, group, light, line, mix, move, ngon,
                 outline, polar, poly, rect, save, shadow, solid, sparkle, star, turn, union)

# The cracks in the order that taps open them.
CRACKS = [
    "M66 17 L61 33 L68 43", "M68 43 L60 58 L65 68", "M113 62 L97 60 L88 70", "M17 70 L33 66 L42 75",
    "M88 70 L76 63 L65 68 L54 69 L42 75", "M65 68 L60 84 L69 95 L65 111", "M60 58 L47 50 L44 39 L34 33",
    "M88 70 L90 85 L102 95 M68 43 L82 42 L92 30", "M42 75 L40 90 L31 101 M60 84 L49 96",
]


def tile(floor, lip):
    """An empty cell is a shallow hollow, so its shade lies at the upper left."""
    specks = "".join(flat(ellipse(x, y, r, r * 0.7), lip, opacity=0.45)
                     for x, y, r in [(34, 96, 4), (44, 102, 2.5), (96, 38, 3.5), (90, 92, 2)])
    return flat(rect(3, 3, 122, 122, 24), lip) + flat(rect(6, 10, 119, 115, 23), floor) + specks


def crate(boards, frame):
    picture = solid(rect(13, 15, 102, 100, 12), boards)
    picture += "".join(line([(x, 26), (x, 104)], dark(boards), 3) for x in (39, 56, 72, 89))
    for x in (11, 100):
        picture += solid(rect(x, 18, 17, 94, 5), frame)
    for y in (11, 97):
        picture += solid(rect(8, y, 112, 21, 8), frame)
        picture += "".join(dot(x, y + 10, 2.6, INK) for x in (20, 108))
    return picture


def question_mark(colour, width=11):
    return line("M50 53 C50 35 79 35 79 52 C79 63 64 62 64 73", colour, width, 3.5) + dot(64, 91, 7.5, colour, 3.5)


def box():
    rope = line("M64 13 V116 M12 64 H116", CREAM, 6, 3)
    seal = solid(star(64, 64, 20, 16, 9, 4), CORAL, 3.5) + sparkle(63.5, 63.5, 11, CREAM)
    return crate(mix(WOOD, BARK, 0.3), mix(WOOD, STRAW, 0.5)) + rope + seal


def box_random():
    mark = group(question_mark(CREAM), y=-3, size=0.9, about=(64, 64))
    return crate(VIOLET, GOLD) + mark + sparkle(110, 17, 14, WHITE, 3)


def tap_rock(damage):
    """The lamplight inside shows through more and wider cracks with every tap."""
    body = poly("10,72 22,34 58,13 96,24 118,60 110,100 76,114 28,108", 13)
    picture = solid(body, STONE, 0, 15)
    picture += flat(clip(poly("10,50 30,10 100,10 84,40 46,54", 5), body), light(STONE))
    picture += "".join(flat(ellipse(x, y, r, r * 0.7), dark(STONE)) for x, y, r in [(30, 84, 4), (78, 54, 3)])
    for x, y, size, colour in [(78, 86, 9, GOLD), (97, 46, 7, EMERALD), (31, 53, 7, GOLD)]:
        picture += solid(ngon(x, y, size, 5, 2, x), colour, 2.5)
    cracks = " ".join(CRACKS[:damage])
    if damage:
        picture += line(cracks, INK, 3.4 + damage * 0.45)
    if damage >= 4:
        picture += glow(65, 68, damage * 5, GOLD) + line(cracks, light(GOLD), damage * 0.38)
    picture += outline(body, 5)
    chips = [(14, 112, 7), (114, 114, 7), (113, 22, 6), (15, 22, 6)][:max(0, damage - 4)]
    picture += "".join(solid(ngon(x, y, size, 5, 2, y), STONE, 3) for x, y, size in chips)
    return picture + (sparkle(65, 68, (damage - 5) * 5) if damage > 6 else "")


def slash():
    return (flat("M118 8 C112 66 70 110 8 120 C52 92 92 58 118 8Z", SKY, 3)
            + flat("M116 14 C102 62 66 98 14 117 C52 92 92 58 116 14Z", WHITE)
            + flat("M84 18 Q58 58 20 82 Q48 50 84 18Z", WHITE, opacity=0.8) + sparkle(98, 98, 13))


def arrow_shot():
    """Flies to the right."""
    feathers = "".join(solid([(6, 64 + side * 16), (27, 64 + side * 16), (40, 64), (17, 64)], CORAL, 3.5)
                       for side in (-1, 1))
    return feathers + line("M14 64 H98", STRAW, 6, 3) + solid(poly("125,64 88,46 95,64 88,82", 3), IRON, 3.5)


def mine_rock():
    colour = mix(STONE, COAL, 0.3)
    picture = shadow(64, 112, 56, 9) + solid(poly("22,40 56,12 94,20 114,62 104,108 26,108 12,80", 14), colour)
    picture += flat(poly("28,42 57,18 88,24 72,44 44,54", 5), light(colour))
    picture += line("M72 44 L80 62 L74 74 M80 62 L96 66", dark(colour), 4)
    picture += solid(poly("8,114 12,88 36,78 56,94 54,116", 9), STONE) + solid(ngon(103, 104, 16, 5, 6), STONE)
    return picture + solid(ngon(52, 66, 8, 5, 2), GOLD, 3) + solid(ngon(92, 46, 6, 4, 2), TEAL, 3)


def mine_hole():
    picture = solid(blob("2,50 34,16 98,16 126,52 122,104 66,120 6,104"), BARK)
    picture += flat(ellipse(64, 67, 44, 35), INK) + flat(ellipse(67, 77, 33, 22), PLUM) + glow(66, 80, 26, AMBER, 0.45)
    for x, y, size in [(20, 92, 12), (37, 105, 9), (104, 96, 13), (103, 36, 9), (28, 34, 10)]:
        picture += solid(ngon(x, y, size, 5, 4, x), STONE, 3.5)
    return picture


def explosion():
    puffs = [circle(*polar(64, 64, 29, angle), 19 + angle % 3 * 2) for angle in range(10, 360, 52)]
    return (flat(star(64, 64, 63, 32, 9, 2), CORAL, 3) + union(puffs + [circle(64, 64, 26)], AMBER, 3)
            + flat(star(64, 64, 40, 19, 8, 3), light(GOLD)) + flat(star(64, 64, 22, 11, 6, 2), WHITE))


def finger():
    """A miner's glove; the fingertip is at (16, 18)."""
    parts = [rect(80, 55, 18, 34, 9), rect(66, 48, 18, 36, 9), rect(53, 44, 18, 36, 9),
             turn(rect(20, 60, 19, 44, 9.5), -36, (30, 82)), rect(36, 62, 62, 46, 21), rect(36, 2, 21, 84, 10.5)]
    hand = "".join(outline(part, 9) for part in parts) + "".join(flat(part, CREAM) for part in parts)
    hand += flat("M98 70 V87 Q98 108 77 108 H56 Q90 102 98 70Z", "#E3C9B4")
    hand += line("M57 50 V64 M71 54 V66 M84 60 V69", INK, 3) + solid(rect(42, 102, 52, 18, 7), AMBER, 4.5)
    return group(hand, x=1, y=-1, size=0.94, angle=-32, about=(64, 64))


def arrow():
    """Points down."""
    shape = poly("42,8 86,8 86,58 120,58 64,124 8,58 42,58", 9)
    return solid(shape, AMBER, 5, 12) + line(move("M0 0 V26", 54, 22), CREAM, 5)


def draw():
    for damage in range(len(CRACKS) + 1):
        save(f"field/tap_{damage}", tap_rock(damage))
    for piece in (box, box_random, slash, arrow_shot, mine_rock, mine_hole, explosion, finger, arrow):
        save(f"field/{piece.__name__}", piece())
    save("field/tile_light", tile("#E9D2A4", "#C9A877"))
    save("field/tile_dark", tile("#47466C", "#2B2A47"))
    save("field/spark", glow(64, 64, 52, GOLD, 0.7) + sparkle(64, 64, 60, light(GOLD)) + sparkle(64, 64, 40))
    save("field/star", solid(star(64, 68, 64, 32, 5, 10), GOLD, 5, 11) + dot(52, 54, 4.5, WHITE))
    save("field/glow", glow(64, 64, 64, "#FFF0BE", 1))
