"""Small things that icons, items and store pictures all draw, each filling a 128-unit square."""

from kit import (AMBER, BARK, COPPER, CORAL, CREAM, EMERALD, GOLD, ICE, INK, IRON, LEAF, PARCHMENT, PINK, SKY, STEEL,
                 STRAW, VIOLET, WOOD, dark, light, path, polar, symmetric, turn)
from pen import arc, box, disc, polygon, star


def coin(pen):
    pen.solid(disc(64, 64, 53), GOLD)
    pen.dot(64, 64, 37, "#DE8F22")
    pen.dot(66, 67, 33, AMBER)
    pen.fill(star(66, 69, 29, 15), "#C97A1E")
    pen.fill(star(64, 65, 29, 15), "#FFEFAE")


def gem(pen, colour=EMERALD):
    outline = polygon("64 7 109 35 109 91 64 121 19 91 19 35", 7)
    pen.fill(outline, colour)
    pen.fill("M64 9 L107 36 87 49 64 35 41 49 41 78 20 90 20 36", light(colour))
    pen.fill("M108 36 L108 90 64 119 20 90 41 78 64 93 87 78 87 49", dark(colour))
    pen.line("M52 60 L66 50 M53 72 L76 56", light(colour), 5)
    pen.line(outline + outline[:1], INK, 5)


def heart(pen, colour=CORAL):
    pen.solid(symmetric("M64 34 C50 4 8 16 10 52 C12 78 42 100 64 115"), colour, 11)
    pen.line("M27 48 Q28 35 39 34", CREAM, 6)


def bolt(pen, colour=GOLD):
    pen.solid(polygon("54 7 96 7 77 48 108 48 44 124 55 73 21 73", 5), colour)


def gold_star(pen, colour=GOLD):
    pen.solid(star(64, 69, 63, 32, 5, 9), colour, 10)


def flame(pen, colour="#FF7A3D", core=GOLD):
    pen.solid("M60 7 C86 20 88 42 86 54 Q96 50 98 39 C124 80 102 119 64 119 C26 119 8 84 32 46 "
              "Q35 57 43 60 C40 40 62 32 60 7", colour)
    pen.fill("M65 58 C72 74 86 80 84 94 C80 116 46 116 44 94 C44 80 60 76 65 58", core)
    pen.fill(disc(64, 99, 10, 11), CREAM)


def crown(pen):
    pen.solid(polygon("12 34 40 60 64 22 88 60 116 34 104 102 24 102", 5), GOLD)
    pen.solid(disc(64, 76, 11), CORAL, 3)


def arrow(pen, colour=CREAM):
    pen.solid(polygon("64 10 116 68 84 68 84 116 44 116 44 68 12 68", 8), colour)


def cube(pen, colour=SKY):
    pen.solid(box(14, 14, 100, 100, 26), colour, 13)
    pen.fill(star(64, 63, 27, 11, 4), light(colour))


def brick(pen, colour=COPPER):
    for x, y in ((8, 68), (64, 68), (36, 28)):
        pen.solid(box(x, y, 56, 40, 9), colour)
        pen.line(f"M{x + 18} {y + 19} L{x + 25} {y + 19} M{x + 33} {y + 23} L{x + 38} {y + 23}", dark(colour))


def crate(pen):
    pen.solid(box(16, 18, 96, 94, 8), BARK, 0)
    pen.line("M48 24 L48 106 M80 24 L80 106", dark(BARK))
    pen.solid(polygon("20 88 94 28 108 42 34 102"), WOOD, 3)
    for y in (15, 92):
        pen.solid(box(11, y, 106, 22), WOOD, 4)
        pen.dot(24, y + 11, 3)
        pen.dot(104, y + 11, 3)


def chest(pen, colour=WOOD, trim=GOLD):
    pen.solid(box(13, 58, 102, 54, 9), colour)
    pen.solid(symmetric("M64 20 L38 20 Q10 20 10 52 L10 64 64 64"), colour)
    for _ in pen.both_sides():
        pen.solid(box(25, 18, 15, 96, 4), trim, 3)
    pen.solid(box(8, 56, 112, 12, 4), trim, 2)
    pen.solid(box(51, 50, 26, 34, 10), trim, 4)
    pen.line("M64 63 L64 72", INK, 7)


def gift(pen, colour=CORAL, ribbon=GOLD):
    for _ in pen.both_sides():
        pen.solid("M64 42 C52 0 16 10 28 34 Q36 44 64 42", ribbon, 5)
    pen.solid(box(20, 60, 88, 58, 9), colour)
    pen.solid(box(12, 41, 104, 26), colour, 5)
    pen.solid(box(53, 39, 22, 79, 4), ribbon, 4)


def lantern(pen, frame=STEEL, glow=GOLD):
    pen.tube(arc(64, 21, 12), frame, 5)
    pen.solid(symmetric("M64 44 L42 44 C26 62 28 90 42 104 L64 104"), glow, 6)
    pen.fill(disc(64, 76, 21, 23), light(glow))
    pen.fill("M65 56 C70 68 78 74 76 84 C72 98 54 98 52 84 C52 72 62 68 65 56", "#FF7A3D")
    pen.fill(disc(64, 86, 5, 7), CREAM)
    pen.solid(symmetric("M64 28 Q40 28 31 48 L64 48"), frame, 5)
    pen.solid(box(33, 102, 62, 16), frame, 4)


def clock(pen):
    pen.solid(disc(64, 64, 54), SKY)
    pen.solid(disc(64, 64, 39), CREAM, 0)
    pen.line("M64 38 L64 65 82 76", INK, 8)
    pen.dot(64, 65, 6, CORAL)


def book(pen, colour=VIOLET):
    pen.solid(box(22, 88, 82, 30, 9), PARCHMENT, 3)
    pen.solid(box(20, 10, 88, 90, 10), colour, 6)
    pen.line("M37 12 L37 98")
    pen.solid(polygon("76 100 92 100 92 123 84 117 76 123", 1), CORAL, 0)


def scroll(pen):
    pen.solid(box(26, 20, 76, 86, 2), PARCHMENT, 6)
    for y in (10, 98):
        pen.solid(box(16, y, 96, 19, 10), STRAW, 4)
    pen.line("M42 46 L86 46 M42 62 L86 62 M42 78 L62 78", BARK, 5)


def sack(pen, colour="#D6A468"):
    pen.solid(polygon("36 10 54 16 66 8 78 16 94 10 78 42 50 42", 5), colour, 5)
    pen.solid(symmetric("M64 38 L50 38 C12 60 2 118 44 118 L64 118"), colour, 11)
    pen.tube("M46 39 L82 39", CORAL, 6)


def round_flask(pen, colour=PINK):
    pen.solid(box(53, 6, 22, 20), WOOD, 3)
    pen.solid(path("M51 26 L51 42") + arc(64, 80, 40, 250, -70) + path("M77 42 L77 26"), ICE, 4)
    pen.fill(arc(64, 80, 33, -20, 200), dark(colour))
    pen.fill(arc(61, 78, 29, -18, 198), colour)
    pen.fill(disc(64, 69, 31, 5), light(colour))
    pen.solid(box(45, 21, 38, 11, 5), ICE, 2)
    pen.dot(74, 88, 5, light(colour))
    pen.dot(56, 96, 3, light(colour))


def note(pen, colour=CREAM):
    pen.tube("M47 92 L47 30 M101 82 L101 20", colour, 8)
    pen.solid(polygon("41 22 107 8 107 36 41 50", 5), colour, 5)
    pen.solid(disc(33, 98, 20, 17), colour, 6)
    pen.solid(disc(87, 87, 20, 17), colour, 6)


def cog(pen, colour=IRON):
    corners = [polar(64, 64, radius, tooth + offset) for tooth in range(0, 360, 45)
               for radius, offset in ((42, -15), (56, -9), (56, 9), (42, 15))]
    pen.solid(polygon(corners), colour, 7)
    pen.solid(disc(64, 64, 18), dark(dark(colour)), 0)


def leaf(pen, colour=LEAF):
    pen.solid("M64 6 C118 44 108 100 64 118 C20 100 10 44 64 6", colour, 10)
    pen.line("M64 48 L64 112", dark(colour), 8)


def drop(pen, colour=SKY):
    pen.solid(symmetric("M64 6 C50 36 22 54 22 80 C22 106 44 119 64 119"), colour, 10)


def crescent(pen, colour=CREAM):
    pen.solid("M58 12 C-4 26 0 116 66 116 Q100 114 114 80 C66 98 36 54 58 12", colour, 10)


def snowflake(pen, colour=ICE):
    arms = ("M64 64 L64 14", "M50 22 L64 36 78 22")
    pen.tube("".join("M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in turn(arm, angle))
                     for angle in range(0, 360, 60) for arm in arms), colour, 9)
    pen.solid(star(64, 64, 19, 16, 3), SKY, 4)


def keg(pen):
    pen.tube("M62 36 Q62 10 90 18", PARCHMENT, 4)
    pen.solid(symmetric("M62 34 L32 34 Q8 76 32 118 L62 118", 62), CORAL, 10)
    pen.tube("M25 51 Q62 58 99 51 M25 101 Q62 108 99 101", STEEL, 6)
    pen.solid(disc(62, 35, 30, 8), WOOD, 0)
    pen.fill(star(62, 79, 17, 8, 7, 1), CREAM)
    pen.solid(star(99, 21, 18, 9, 7, 1), GOLD, 0)


def ingot(pen, colour=IRON, stamp=None):
    body = polygon("10 70 80 26 108 36 122 66 48 110 6 94", 6)
    pen.fill(body, colour)
    pen.fill("M12 69 L80 27 107 37 42 79", light(colour))
    pen.fill("M42 79 L107 37 121 66 48 109", dark(colour))
    pen.line("M24 69 L42 75 60 64", CREAM, 3)
    pen.line(body + body[:1])
    if stamp:
        pen.put(stamp, 72, 62, 0.36)


def spiral(x, y, radius, turns=2):
    steps = round(turns * 24)
    return [polar(x, y, radius * step / steps, step * 15) for step in range(steps + 1)]
