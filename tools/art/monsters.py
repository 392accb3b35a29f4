"""The monsters of the quarry, each on a canvas of 256 with a second frame for the moment it is hit."""

from figure import EDGE, FINE, MIDDLE, both, lantern, part, trim, whole
from kit import *

SIZE = 256
BONE, LILAC, LIME, NAVY, INDIGO = "#F3E9D2", "#C3A2F2", "#B4E04A", "#41549E", "#5A4FC4"


class Face:
    """Draws a monster's eyes and mouth: its own when at ease, screwed shut and howling when hit."""

    def __init__(self, hit):
        self.hit = hit

    def eye(self, x, y, size, side=1, white=WHITE, lid=None, slant=0, look=-0.15):
        """Side is -1 for the eye on the left and 1 for the right; a lid of the given colour slants to the nose."""
        ball = circle(x, y, size)
        if self.hit:
            reach = size * 0.5
            squeeze = [(x + side * reach, y - reach), (x - side * reach, y), (x + side * reach, y + reach)]
            return flat(ball, white, FINE) + line(squeeze, INK, max(3.5, size * 0.27))
        px, py = x + look * size, y + size * (0.22 if lid else 0.05)
        markup = (flat(ball, white) + dot(px, py, size * 0.55, INK)
                  + dot(px - size * 0.2, py - size * 0.1, size * 0.18, WHITE))
        if lid:
            cover = turn(rect(x - 2 * size, y - 2.2 * size, 4 * size, 2 * size), -side * slant, (x, y))
            markup += flat(clip(ball, cover), lid, 3)
        return markup + outline(ball, FINE)

    def eyes(self, x, y, gap, size, **style):
        return self.eye(x - gap, y, size, -1, **style) + self.eye(x + gap, y, size, 1, **style)

    def mouth(self, x, y, at_ease, size=14):
        if not self.hit:
            return at_ease
        return (flat(ellipse(x, y, size, size * 0.85), INK)
                + flat(ellipse(x, y + size * 0.4, size * 0.6, size * 0.35), CORAL))


def body(shape, colour):
    return solid(shape, colour, EDGE, 13)


def rod(shape, colour, width=8):
    return line(shape, colour, width, 4)


def puff(circles, colour):
    return union([circle(*c) for c in circles], colour, EDGE * 0.85)


def leaf(x, y, angle, size=1, colour=LEAF):
    blade = path("M0 0Q-24-24 0-54Q24-24 0 0Z")
    return (trim(move(turn(scale(blade, size, about=(0, 0)), angle, (0, 0)), x, y), colour)
            + line([(x, y), polar(x, y, 34 * size, angle - 90)], dark(colour), 3))


def flame(x, y, size=1, colour=ORANGE, core=GOLD):
    tongue = path("M0 0Q-26-2-24-26Q-22-38-14-46L-10-36Q-8-56 6-68Q6-50 18-40Q36-6 0 0Z")
    tongue = move(scale(tongue, size, about=(0, 0)), x, y)
    return (glow(x, y - 28 * size, 34 * size, core, 0.5) + flat(tongue, colour, 4)
            + flat(scale(tongue, 0.55, about=(x, y - 8 * size)), core))


def fang(x, y, height, half=6):
    return flat(poly([(x - half, y), (x + half, y), (x, y + height)], 2), WHITE, 3)


def blush(x, y, gap, size=10):
    return "".join(flat(ellipse(x + side, y, size, size * 0.62), CORAL, opacity=0.55) for side in (-gap, gap))


def specks(points, colour, size=5):
    return "".join(dot(x, y, size, colour) for x, y in poly(points))


def bolt(x, y, size=1, angle=0, flip=False):
    return group(trim("-4,-22 14,-22 5,-6 15,-6 -10,26 -3,3 -13,3", GOLD), x, y, size, angle, flip=flip)


def mossback(face):
    tufts = [(*polar(128, 164, 66, angle), 27) for angle in range(160, 381, 31)]
    cap = (trim(rect(180, 82, 11, 22, 4), CREAM) + trim(arc(186, 86, 21, 20, 180, 360), VIOLET)
           + specks("180,77 193,79", CREAM, 3))
    return [both(part, ellipse(94, 226, 27, 14), BARK), rod("M128 80Q124 62 130 50", PINE, 6),
            leaf(130, 54, -58, 0.8), leaf(130, 54, 46, 0.95), puff(tufts, "#5DB04F"), cap,
            solid(blob("48,90 208,90 224,228 32,228"), LEAF, 0, 12),
            line("M50 206Q64 229 128 228Q192 229 206 206", INK, EDGE),
            both(part, turn(ellipse(40, 194, 16, 25), 28, (40, 194)), LEAF),
            specks("96,112 110,104 164,116 76,196", PINE, 4),
            blush(128, 174, 52), face.eyes(128, 150, 30, 19, lid="#5DB04F", slant=-8),
            face.mouth(128, 192, fang(142, 191, 17, 8) + line("M102 186Q128 198 156 186", INK, 5))]


def rattlebird(face):
    ribs = "".join(rod(f"M{x} {top}Q{x + 18} 160 {x} {low}", BONE, 8) for x, top, low in
                   ((124, 130, 192), (147, 126, 196), (170, 132, 190)))
    legs = "".join(rod(f"M{x} 194V230M{x - 20} 234L{x} 228L{x + 14} 236", BONE, 7) for x in (130, 170))
    tail = "".join(rod([(196, 146), tip], BONE, 6)
                   + puff([(tip[0] - 5, tip[1] - 3, 7), (tip[0] + 4, tip[1] + 3, 7)], BONE)
                   for tip in ((212, 98), (232, 118), (236, 148)))
    neck = "".join(trim(ellipse(x, y, 16, 10), BONE) for x, y in ((108, 140), (102, 124), (102, 108)))
    jaw = turn("M86 88L26 92Q40 116 92 106Z", -22 if face.hit else 0, (90, 96))
    return [legs, tail, part(ellipse(152, 162, 56, 40), COAL), ribs, rod("M108 140Q150 108 200 146", BONE, 10), neck,
            leaf(116, 36, 24, 0.5, TEAL), leaf(120, 40, 64, 0.6, TEAL), part(jaw, COPPER),
            body(circle(106, 70, 41), BONE),
            part("M80 56Q54 60 42 52Q8 54 14 110Q24 92 40 94H84Q92 74 80 56Z", AMBER), dot(52, 70, 3.5, INK),
            line("M128 38L122 48L130 52", INK, 3), dot(113, 72, 22, COAL), face.eye(113, 72, 16)]


def bobbin(face):
    ball = circle(128, 124, 70)
    needles = "".join(both(rod, [(96, 140), knee, foot], IRON, 6) + both(trim, circle(*knee, 9), AMBER)
                      for knee, foot in (((34, 84), (14, 176)), ((40, 144), (34, 224)), ((72, 186), (80, 236))))
    strands = "".join(line(arc(cx, cy, r, r, a, b), dark(PINK), 4) for cx, cy, r, a, b in (
        (170, 170, 112, 205, 262), (170, 170, 96, 200, 274), (170, 170, 80, 196, 286), (90, 90, 92, -8, 86),
        (90, 90, 76, -18, 98)))
    return [needles, rod("M128 56Q116 24 140 22Q160 26 148 38Q136 40 150 14", PINK, 4), body(ball, PINK), strands,
            face.eyes(128, 92, 14, 9, white=AMBER), face.eyes(128, 126, 28, 21, white=AMBER),
            face.mouth(128, 166, fang(116, 163, 15) + fang(140, 163, 15) + line("M106 158Q128 170 150 158", INK, 5))]


def slowpoke(face):
    kettle = (rod("M124 112Q122 50 160 50Q198 50 196 112", BARK, 8)
              + part("M204 170Q240 160 244 108L226 106Q222 134 200 136Z", COPPER)
              + body("M104 200Q88 104 160 100Q232 104 216 200Z", COPPER) + trim(arc(160, 106, 30, 18, 180, 360), GOLD)
              + trim(circle(160, 84, 8), RUBY)
              + line([polar(162, 154, 3 + a / 24, a) for a in range(0, 700, 15)], CREAM, 5))
    return [puff([(232, 84, 9), (224, 66, 12), (236, 54, 8)], WHITE), kettle,
            rod("M52 130L36 84M78 130L86 80", LILAC, 10),
            body("M26 150Q26 114 64 114Q100 114 104 160Q108 194 150 194H206Q232 200 244 232H62Q22 226 26 150Z", LILAC),
            specks("112,212 140,214 170,212", light(LILAC)), blush(62, 150, 24, 8),
            face.eyes(61, 74, 26, 20, lid=LILAC, slant=-6), face.mouth(60, 162, line("M46 156Q60 172 76 156", INK, 5))]


def popcap(face):
    pod = whole("M128 66Q84 76 68 128Q34 138 38 174Q44 204 78 204Q96 226 128 226")
    return [both(part, ellipse(96, 228, 22, 11), PINE), rod("M128 70Q122 34 152 36Q172 40 178 28", STRAW, 7),
            glow(184, 26, 26, GOLD), trim(star(184, 26, 19, 8, 7, 1), GOLD), body(pod, RUBY),
            both(line, "M112 82Q96 96 90 112", dark(RUBY), 4), leaf(128, 70, -112, 0.8), leaf(128, 70, 112, 0.8),
            leaf(128, 62, 180, 0.7), both(flat, circle(70, 172, 20), CORAL), both(flat, circle(64, 165, 5), CREAM),
            face.eyes(128, 138, 25, 18, lid=dark(RUBY), slant=20), both(line, "M102 170Q110 182 102 194", INK, 4),
            face.mouth(128, 184, line("M114 183q5-7 9 0q5 7 10 0q4-7 9 0", INK, 4.5))]


def dripwick(face):
    wax = ("M62 100Q62 80 88 84Q128 94 168 82Q194 80 194 102V140Q184 156 176 138V122"
           "Q164 108 152 120Q144 130 134 116Q110 108 88 118V152Q76 172 66 152Z")
    return [rod(circle(222, 196, 17) + [(239, 196)], GOLD, 7), part(poly("22,210 234,210 208,238 48,238", 9), GOLD),
            body("M68 96H188V190Q210 200 206 214H50Q46 200 68 190Z", AMBER), part(wax, CREAM),
            line("M128 90V70", INK, 6), flame(128, 76, 0.7 if face.hit else 0.95),
            trim("M60 208h26v22q-13 14-26 0z", CREAM),
            face.eyes(134, 152, 25, 17, lid=COPPER, slant=22),
            face.mouth(134, 190, line("M116 194Q134 178 152 194", INK, 5))]


def cinderfox(face):
    head = symmetric("M100 66Q54 66 44 108L22 128Q60 168 100 168", 100)
    ears = "".join(part(poly(outer, 7), ORANGE) + flat(poly(inner, 4), PLUM) for outer, inner in (
        ("44,104 32,22 94,70", "52,80 46,46 74,70"), ("156,104 168,22 106,70", "148,80 154,46 126,70")))
    return [group(flame(0, 0, 2, RUBY, AMBER) + flame(0, -8, 0.8, GOLD, CREAM), 172, 222, angle=12),
            body("M66 150H134Q172 196 156 232H48Q36 196 66 150Z", ORANGE),
            flat("M76 160H124Q122 194 100 206Q78 194 76 160Z", CREAM),
            part(rect(66, 204, 26, 32, 11), COAL), part(rect(108, 204, 26, 32, 11), COAL), ears, part(head, ORANGE),
            flat(symmetric("M100 132Q70 118 32 130Q64 164 100 164", 100), CREAM),
            flat("M100 72Q112 90 100 98Q88 90 100 72Z", GOLD),
            face.eyes(100, 112, 27, 15, white=GOLD, lid=dark(ORANGE), slant=16), flat(ellipse(100, 134, 9, 6), INK),
            face.mouth(100, 152, fang(112, 149, 10, 5) + line("M82 145Q100 156 120 144", INK, 4), 10)]


def pilfer(face):
    sack = (body("M150 84Q206 44 236 104Q252 164 196 166Q150 160 150 84Z", WOOD)
            + trim(rect(198, 112, 22, 22, 3), CORAL)
            + trim(circle(186, 58, 13), GOLD) + trim(ngon(210, 64, 12, 6, 2), EMERALD))
    lower_beak = turn("M74 104L34 108L76 122Z", -26 if face.hit else 0, (76, 108))
    return [sack, part(poly("140,180 238,196 230,216 206,212 208,230 134,206", 6), TEAL),
            rod("M96 204V232M80 236L96 230L106 237M130 204V232M114 236L130 230L140 237", AMBER, 5),
            leaf(108, 48, 10, 0.6, NAVY), leaf(112, 50, 48, 0.55, NAVY),
            body("M106 42Q156 42 156 104Q180 150 160 190Q144 214 108 212Q50 206 54 140Q40 42 106 42Z", NAVY),
            solid(ellipse(100, 170, 36, 36), WHITE, 0), part("M176 112Q190 176 134 180Q122 150 176 112Z", BLUE),
            trim(poly("48,70 156,70 180,58 174,86 156,100 52,102", 8), RUBY),
            face.eyes(98, 85, 23, 15, lid=dark(RUBY), slant=10, look=0.3),
            trim(lower_beak, COPPER), trim("M92 100Q60 88 22 108L88 114Z", AMBER)]


def claw(x, y, colour, flip=False):
    return group(part("M0 22Q-32 18-28-14Q-24-32-10-38L-4-8L14-32Q38 6 0 22Z", colour), x, y, flip=flip)


def old_helm(face):
    legs = "".join(both(rod, leg, CORAL, 9)
                   for leg in ("M90 196Q52 196 44 232", "M100 204Q76 210 76 236", "M116 206Q104 220 108 236"))
    rivets = "".join(dot(*polar(128, 118, 47, angle), 3.5, BARK) for angle in range(0, 360, 45))
    return [legs, leaf(160, 58, 22, 0.85, PINE), leaf(164, 60, 62, 0.6, LEAF), part(rect(112, 30, 32, 24, 6), GOLD),
            both(part, rect(46, 96, 22, 44, 8), GOLD), body(circle(128, 116, 72), COPPER),
            part(poly("74,176 182,176 196,206 60,206", 9), GOLD),
            specks("86,192 114,194 142,194 170,192", BARK, 3.5), part(circle(128, 118, 55), GOLD), rivets,
            dot(128, 118, 39, "#24506E", 4),
            rod("M113 140L110 112M143 140L146 112", CORAL, 6),
            flat(clip(circle(128, 160, 34), circle(128, 118, 39)), CORAL, 3),
            face.eyes(128, 106, 17, 14), face.mouth(128, 143, line("M118 139Q128 149 138 139", INK, 4), 9),
            claw(40, 176, CORAL), claw(216, 176, CORAL, True), trim(star(82, 68, 16, 8, 5, 3), PINK)]


def nettletail(face):
    tail = "".join(part(circle(x, y, r), LIME)
                   for x, y, r in ((176, 150, 25), (198, 118, 22), (202, 84, 20), (186, 54, 18)))
    sting = (part("M172 24Q132 8 104 58Q128 44 144 60Q178 66 172 24Z", VIOLET)
             + trim("M102 68Q114 86 102 90Q90 86 102 68Z", LIME))
    legs = "".join(both(rod, leg, PINE, 7) for leg in ("M92 196Q60 204 58 234", "M104 204Q86 214 88 236"))
    pincers = "".join(leaf(x, 176, side * angle, size) for x, side in ((44, -1), (212, 1))
                      for angle, size in ((24, 1.2), (-20, 1)))
    return [tail, sting, legs, both(rod, "M84 186Q54 196 44 174", PINE, 9), body(ellipse(128, 170, 62, 50), LIME),
            pincers,
            line("M108 132Q128 124 148 132", dark(LIME), 4), face.eyes(128, 162, 24, 17, lid=PINE, slant=18),
            face.mouth(128, 196, fang(118, 195, 11, 5) + fang(138, 195, 11, 5)
                       + line("M106 190Q128 202 150 190", INK, 4.5), 12)]


def lanternjaw(face):
    drop = -14 if face.hit else 0
    teeth = "".join(fang(x, y, -26, 8) for x, y in ((36, 166), (60, 174), (84, 178), (108, 178)))
    jaw = group(teeth + part("M18 160Q70 182 146 172Q156 218 100 220Q28 216 18 160Z", dark(TEAL)), angle=drop,
                about=(146, 180))
    return [part("M190 146L240 100Q252 150 240 196Z", VIOLET),
            part(poly("130,84 152,50 166,74 190,64 190,112", 4), VIOLET),
            rod("M104 82Q96 18 56 24Q38 28 38 48", TEAL, 6), glow(38, 60, 38, GOLD), trim(circle(38, 60, 17), GOLD),
            dot(33, 55, 5, WHITE),
            body(ellipse(124, 144, 86, 72), TEAL), flat("M40 136Q96 136 140 172L110 204L44 180Z", INK), jaw,
            part("M160 160Q204 146 198 190Q174 196 160 160Z", VIOLET), specks("166,112 182,128 162,132", light(TEAL)),
            face.eye(112, 112, 23, lid=dark(TEAL), slant=14, look=-0.3)]


def drizzle(face):
    canopy = "M20 132Q22 40 128 38Q234 40 236 132Q210 114 184 138Q156 120 128 144Q100 120 72 138Q46 114 20 132Z"
    drops = "".join(trim(f"M{x} {y}q15 22 0 25q-15-3 0-25z", SKY)
                    for x, y in ((34, 156), (62, 190), (196, 176), (224, 148), (214, 208)))
    return [drops, rod("M128 140V204", WOOD, 8), part(poly("112,192 146,192 146,238 84,238 86,216 112,212", 9), GOLD),
            trim(rect(108, 186, 42, 12, 5), AMBER), puff([(92, 142, 22), (128, 150, 24), (164, 142, 22)], WHITE),
            part(poly("120,42 128,14 136,42", 3), WOOD), body(canopy, "#A9B8E8"),
            both(line, "M116 44Q70 70 66 122", dark("#A9B8E8"), 4),
            blush(128, 108, 44, 8), face.eyes(128, 88, 25, 17, lid=STEEL, slant=-18),
            face.mouth(128, 120, line("M115 122Q128 110 141 122", INK, 5), 11)]


def boulderam(face):
    curl = [polar(54, 96, 38 - a / 17, -20 - a) for a in range(0, 520, 15)]
    fleece = [(*polar(128, 142, 50, angle), 30) for angle in range(0, 360, 45)]
    return [both(part, rect(74, 190, 36, 52, 9), STEEL), both(trim, rect(74, 226, 36, 16, 5), COAL),
            puff(fleece, STONE),
            both(part, circle(54, 94, 44), STRAW), both(line, curl, BARK, 4.5),
            body(poly("80,62 176,62 182,126 158,184 98,184 74,126", 18), IRON),
            puff([(104, 62, 17), (152, 62, 17), (128, 56, 22)], LEAF),
            line("M166 132L156 140L160 150", STEEL, 3), trim(rect(100, 142, 56, 42, 18), STEEL),
            specks("117,155 139,155", INK, 4),
            face.eyes(128, 112, 25, 16, white=AMBER, lid=STEEL, slant=22),
            face.mouth(128, 172, line("M114 173Q128 166 142 173", INK, 4), 10)]


def duskmoth(face):
    feeler = (both(rod, "M116 70Q110 44 94 30", CREAM, 3) + leaf(106, 50, -36, 0.7, CREAM)
              + leaf(150, 50, 36, 0.7, CREAM))
    spots = "".join(both(flat, circle(50, 92, r), colour) for r, colour in ((23, PLUM), (17, AMBER), (8, PLUM)))
    ruff = [(*polar(128, 128, 26, angle), 17) for angle in (0, 45, 90, 135, 180)]
    return [both(part, "M116 140Q40 134 36 184Q40 214 62 212L58 236Q112 208 116 140Z", PINK),
            both(flat, circle(72, 182, 11), CREAM),
            both(body, "M116 110Q70 34 14 42Q0 150 116 152Z", VIOLET), spots, part(ellipse(128, 180, 24, 42), LILAC),
            line("M108 182Q128 192 148 182M112 200Q128 208 144 200", dark(LILAC), 4), feeler, puff(ruff, CREAM),
            part(ellipse(128, 102, 44, 38), LILAC), face.eyes(128, 100, 20, 16),
            face.mouth(128, 125, line("M119 122Q128 131 137 122", INK, 4), 8)]


def sir_shiver(face):
    hide = "#8FA6D8"
    crown = part(poly("88,66 80,24 106,46 128,8 150,46 176,24 168,66", 3), ICE) + dot(128, 50, 7, SKY, 3)
    return [part("M190 214Q226 206 226 170Q250 184 244 212Q232 236 190 232Z", hide),
            body("M128 56Q186 56 192 128Q226 180 206 232H50Q30 180 64 128Q70 56 128 56Z", hide),
            flat(ellipse(128, 206, 46, 22), ICE),
            both(part, "M66 184Q30 200 18 234Q70 242 86 216Z", hide),
            part(poly("166,156 192,152 202,206 174,210", 5), CORAL),
            line("M174 186L196 182", CREAM, 6), part("M58 136Q128 164 198 136L202 160Q128 192 54 160Z", CORAL), crown,
            face.mouth(128, 148, "", 15), both(trim, "M98 134H116Q118 174 108 198Q96 170 98 134Z", WHITE),
            puff([(108, 126, 21), (148, 126, 21)], PARCHMENT),
            specks("100,124 110,134 98,134 156,124 146,134 158,134", EARTH, 2),
            flat(ellipse(128, 110, 12, 8), INK), face.eyes(128, 90, 28, 13, lid=dark(hide), slant=6)]


def grumbleroot(face):
    bulb = whole("M128 72Q52 72 54 140Q58 192 112 210Q124 220 128 242")
    fists = "".join(puff([(x, 176, 21), (x - 13, 162, 10), (x, 156, 10), (x + 13, 162, 10)], WOOD) for x in (32, 224))
    return [leaf(128, 84, -48, 1.4, PINE), leaf(128, 84, 48, 1.4, PINE), leaf(128, 82, 0, 1.35),
            both(rod, "M70 170Q52 206 34 186", WOOD, 12), both(rod, "M104 200Q96 228 76 232", WOOD, 11),
            body(bulb, PARCHMENT),
            solid(clip(bulb, rect(0, 0, 256, 128)), "#C063C8", 0), outline(bulb, EDGE), fists,
            line("M72 160h14M172 166h12M122 208h10", SAND, 4),
            face.eyes(128, 132, 28, 18, lid=dark("#C063C8"), slant=24),
            face.mouth(128, 178, flat("M102 186Q128 156 154 186Z", INK, 4) + fang(114, 187, -13) + fang(142, 187, -13),
                       16)]


def stoker(face):
    iron = "#6E6A8E"
    grin = ellipse(128, 176, 30, 26) if face.hit else path("M82 156H174Q170 202 128 202Q86 202 82 156Z")
    bars = "".join(flat(clip(grin, rect(x, 100, 7, 120)), INK) for x in range(97, 160, 18))
    return [puff([(164, 16, 11), (184, 16, 12), (202, 20, 8)], IRON), part(rect(140, 34, 30, 50, 3), STEEL),
            part(rect(132, 26, 46, 15, 5), COPPER),
            both(part, "M78 196L60 238H88L106 206Z", COPPER), both(rod, "M60 136Q24 140 28 176", STEEL, 12),
            both(part, circle(30, 184, 18), COPPER),
            body(ellipse(128, 148, 78, 70), iron), part(rect(70, 70, 116, 20, 8), COPPER),
            specks("86,80 114,80 142,80 170,80", BARK, 3),
            glow(128, 176, 62, ORANGE, 0.6), fade(grin, GOLD, CORAL), bars, outline(grin, EDGE),
            face.eyes(128, 124, 29, 17, white=GOLD, lid=COAL, slant=18)]


def wispkeeper(face):
    cloak = ("M104 100H176Q210 160 232 226Q204 206 190 232Q170 210 150 238"
             "Q132 210 108 232Q98 208 76 220Q96 160 104 100Z")
    hollow = "M138 58Q178 72 176 108Q170 132 138 132Q102 130 100 106Q102 72 138 58Z"
    return [body(cloak, TEAL), line("M140 160V206M172 164L184 204", dark(TEAL), 4), lantern(42, 126, 1.25, GOLD),
            part("M112 132Q84 130 52 108Q42 134 62 146Q82 178 112 172Z", TEAL),
            body("M196 18Q176 40 190 72Q212 146 138 148Q74 146 86 92Q100 22 196 18Z", TEAL), flat(hollow, INK),
            glow(138, 102, 38, ICE, 0.4), face.eyes(138, 100, 17, 12, white=ICE), trim(ngon(138, 150, 13, 4, 2), GOLD),
            flame(222, 118, 0.45, SKY, WHITE), flame(44, 76, 0.4, SKY, WHITE)]


def glimmerglass(face):
    glass = ellipse(128, 116, 53, 73)
    shine = flat(clip(glass, poly("60,120 150,30 172,30 60,142")), WHITE, opacity=0.55)
    feet = "".join(puff([(x, 228, 11), (x - 13, 231, 8), (x + 13, 231, 8)], GOLD) for x in (62, 194))
    return [both(rod, "M128 204Q80 200 64 222", BARK, 11), feet, both(rod, "M46 112Q40 200 128 208", BARK, 9),
            both(trim, circle(48, 112, 13), GOLD),
            part(poly("98,42 92,16 114,26 128,6 142,26 164,16 158,42", 3), GOLD),
            part(ellipse(128, 116, 68, 88), VIOLET),
            fade(glass, ICE, SKY), shine, line("M160 60L146 76L156 86L146 96M146 76L134 72M88 160L102 164L106 180",
                                               INK, 3), outline(glass, 4),
            face.eyes(128, 112, 23, 16, lid=VIOLET, slant=9, look=0.35),
            face.mouth(128, 152, flat("M102 144Q132 152 158 136Q152 166 128 164Q110 162 102 144Z", WHITE, 4)
                       + line("M122 148V162M140 145V160", INK, 2.5)),
            sparkle(218, 56, 14), sparkle(34, 62, 9)]


def masked_one(face):
    palm = [rect(18, 192, 46, 40, 15), rect(16, 168, 14, 38, 7), rect(33, 160, 14, 44, 7), rect(50, 166, 14, 40, 7),
            rect(56, 204, 28, 15, 7)]
    hands = "".join(union([side(s) for s in palm], STONE, EDGE * 0.85) for side in (list, lambda s: mirror(s, MIDDLE)))
    return [glow(128, 106, 106, AMBER, 0.5), part(star(128, 106, 98, 64, 12, 4), ORANGE),
            body(circle(128, 106, 64), GOLD),
            trim(ngon(128, 66, 12, 4, 2), TEAL), both(line, "M86 122L98 130M86 134L96 140", TEAL, 4.5),
            face.eyes(128, 100, 26, 17, white=ICE, lid=COPPER, slant=10),
            trim(poly("128,102 138,128 118,128", 4), AMBER),
            face.mouth(128, 147, trim(rect(108, 138, 40, 15, 7), CORAL) + line("M112 145.5H144", INK, 3), 12),
            hands, both(line, circle(41, 212, 7), TEAL, 4, 0, 1, True)]


def thunderwing(face):
    wing = "M84 110Q50 92 16 50Q2 90 22 108Q6 112 10 124Q18 144 38 144Q26 156 36 164Q56 184 86 176Z"
    marks = "".join(line(f"M{x - 7} {y}l7 7l7-7", NAVY, 3.5) for x, y in ((114, 166), (142, 166), (128, 182)))
    cloud = puff([(66, 222, 17), (190, 222, 17), (96, 222, 22), (160, 222, 22), (128, 224, 22)], IRON)
    return [both(part, wing, BLUE), both(line, "M72 130L34 106M72 152L44 144", dark(BLUE), 4), cloud,
            body(blob("62,48 194,48 204,212 52,212"), NAVY), solid(ellipse(128, 178, 36, 28), ICE, 0), marks,
            both(trim, rect(94, 200, 26, 15, 7), AMBER), union([circle(102, 108, 29), circle(154, 108, 29)], ICE, 2),
            face.eyes(128, 108, 26, 19, white=GOLD), both(trim, "124,98 90,88 94,78 52,42 104,62 100,72", GOLD),
            face.mouth(128, 142, "", 11), trim(poly("116,120 140,120 128,146", 4), AMBER), bolt(28, 204, 0.9),
            bolt(228, 200, 0.9, flip=True)]


def stargulper(face):
    whale = "M14 150Q14 76 100 76Q160 78 184 136Q200 154 208 116L226 116Q236 218 116 222Q14 222 14 150Z"
    maw = ("M16 158Q70 150 112 158Q96 208 40 200Q20 186 16 158Z" if face.hit
           else "M15 156Q70 170 116 152Q94 192 26 186Z")
    stars = "".join(sparkle(x, y, s, CREAM) for x, y, s in ((58, 110, 9), (88, 96, 6), (146, 116, 8), (166, 146, 6),
                                                            (200, 168, 8), (40, 132, 5)))
    return [glow(120, 150, 104, VIOLET, 0.4),
            part("M217 128Q178 112 180 76Q206 78 217 98Q226 76 250 74Q254 112 217 128Z", INDIGO),
            line("M92 76Q90 44 66 44M96 76V34M100 76Q104 46 126 46", SKY, 5), trim(star(60, 44, 13, 7, 5, 2), GOLD),
            trim(star(96, 24, 16, 8, 5, 2), GOLD), trim(star(132, 46, 12, 6, 5, 2), GOLD), body(whale, INDIGO),
            flat("M24 186Q100 200 178 204Q150 220 116 220Q46 220 24 186Z", LILAC), flat(maw, INK, 3),
            flat(star(58, 175, 11, 5.5), GOLD),
            stars, part("M134 178Q176 176 178 228Q140 222 134 178Z", VIOLET),
            face.eye(112, 128, 17, lid=VIOLET, slant=-4)]


def hoard_drake(face):
    chest = (part(rect(72, 176, 112, 60, 8), WOOD) + part(rect(68, 160, 120, 34, 14), BARK)
             + both(trim, rect(84, 160, 13, 76, 3), GOLD)
             + trim(rect(116, 182, 24, 28, 7), GOLD) + dot(128, 195, 4, INK))
    return [both(part, "M84 130Q60 74 14 72Q24 98 12 122Q34 120 36 146Q54 138 66 162Z", AMBER),
            rod("M186 214Q232 222 232 184", RUBY, 14),
            trim(poly("232,156 248,188 216,188", 4), AMBER), body(ellipse(128, 176, 72, 56), RUBY),
            both(part, ellipse(58, 224, 22, 15), RUBY),
            both(part, "M84 60Q66 40 76 14Q88 36 108 42Z", CREAM), trim(poly("116,42 128,18 140,42", 3), AMBER), chest,
            both(part, turn(ellipse(70, 174, 15, 24), -32, (70, 174)), RUBY), body(ellipse(128, 92, 62, 54), RUBY),
            trim(ellipse(128, 122, 41, 26), CORAL), specks("116,110 140,110", INK, 3.5), face.eyes(128, 80, 28, 17),
            face.mouth(128, 132, fang(110, 128, 12, 5) + fang(146, 128, 12, 5)
                       + line("M102 124Q128 138 154 124", INK, 4), 11)]


MONSTERS = {
    "zombie": mossback, "skeleton": rattlebird, "spider": bobbin, "slug": slowpoke, "creeper": popcap,
    "magma_cube": dripwick, "blaze": cinderfox, "piglin": pilfer, "drowned": old_helm, "cave_spider": nettletail,
    "guardian": lanternjaw, "ghast": drizzle, "ravager": boulderam, "vex": duskmoth, "cryomancer": sir_shiver,
    "jungle_abomination": grumbleroot, "redstone_monstosity": stoker, "wicked_wraith": wispkeeper,
    "enderman": glimmerglass, "nameless": masked_one, "wither": thunderwing, "warden": stargulper,
    "sale_magma_cube": hoard_drake,
}


def reeling(markup):
    stars = "".join(trim(star(x, y, size, size / 2, 5, 2, tilt), GOLD)
                    for x, y, size, tilt in ((28, 32, 17, -70), (62, 16, 10, -100), (232, 38, 13, -110)))
    return group(markup, size=0.92, angle=6, about=(MIDDLE, 150)) + stars


def draw():
    for name, monster in MONSTERS.items():
        save(f"monsters/{name}", monster(Face(hit=False)), SIZE)
        save(f"monsters/{name}_hit", reeling("".join(monster(Face(hit=True)))), SIZE)
