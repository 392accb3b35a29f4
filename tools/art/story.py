"""The nineteen cards of "The Star in the Quarry": Glim falls, is found, fades, is rekindled and flies home."""

import random
from dataclasses import replace

import skins
from characters import merchant, nan_tallow
from figure import FAIR, FINE, Figure, in_hand, kerchief, legs, part, spectacles, sword, torso, trim
from kit import *
from monsters import flame

WIDTH, HEIGHT = 300, 400
CARD = rect(7, 7, WIDTH - 14, HEIGHT - 14, 22)
NIGHT, DUSK, ROCK, DEEP_ROCK, JADE = "#232659", "#6A4FA3", "#5D5486", "#3D3766", "#43C596"
PATCHES = (CORAL, CREAM, TEAL, AMBER, VIOLET, LEAF, PINK)

# Scenery


def land(shape, colour, edge=FINE):
    return solid(clip(shape, CARD), colour, edge, 6)


def haze(shape, colour, opacity=1):
    return flat(clip(shape, CARD), colour, opacity=opacity)


def hill(y, colour, rise=24):
    return land(f"M0 {y}Q150 {y - rise * 2} 300 {y}V400H0Z", colour)


def night_sky(seed, low=DUSK, down_to=260):
    dice = random.Random(seed)
    stars = (sparkle(dice.uniform(22, 278), dice.uniform(22, down_to), dice.choice((2, 2.5, 3, 5)), CREAM)
             for _ in range(34))
    return fade(CARD, NIGHT, mix(NIGHT, low, 0.4), low) + "".join(stars)


def cave(top=NIGHT, low=DUSK, rock=ROCK):
    far = "0,0 300,0 300,330 268,300 258,130 220,70 150,52 84,76 44,136 34,290 0,330"
    roof = "0,0 300,0 300,120 278,44 256,84 236,34 196,26 178,56 160,24 100,28 76,72 56,36 30,50 0,130"
    return fade(CARD, top, low) + haze(poly(far, 16), dark(rock), 0.6) + land(poly(roof, 6), rock)


def room(wall="#B97A58"):
    planks = "".join(line(f"M{x} 9V310", dark(wall), 3) for x in range(50, 290, 50))
    return fade(CARD, dark(wall), wall) + planks + land(rect(0, 310, 300, 90), BARK)


def rays(x, y, colour, opacity=0.22):
    return "".join(haze([(x, y), polar(x, y, 500, a), polar(x, y, 500, a + 13)], colour, opacity)
                   for a in range(0, 360, 30))


def cloud(x, y, size, colour=CREAM):
    balls = ((-34, 4, 16), (34, 4, 16), (14, -6, 23), (-12, -8, 21), (0, 6, 17))
    return group(union([circle(*ball) for ball in balls], colour, 2.5), x, y, size)


def cottage(x, y, size, roof=CORAL):
    return group(trim(rect(-24, -34, 48, 36, 3), SAND) + trim(rect(9, -62, 9, 20, 2), STONE)
                 + trim(poly("-33,-30 0,-62 33,-30", 5), roof) + glow(0, -15, 26, GOLD)
                 + flat(rect(-8, -24, 16, 17, 5), GOLD, 3),
                 x, y, size)


def crystal(x, y, height, colour, angle=0):
    half = height * 0.13 + 5
    prism = [(-half * 0.7, 0), (-half, half - height), (0, -height - half * 0.4), (half, half - height),
             (half * 0.7, 0)]
    facet = [(0, 0), (0, -height - half * 0.4), prism[3], prism[4]]
    return group(flat(prism, light(colour)) + flat(facet, colour) + outline(prism, FINE), x, y, angle=angle)


def patchwork(shape, cell):
    left, top, right, bottom = (int(edge) for edge in bounds(shape))
    squares = "".join(flat(clip(shape, rect(x, y, cell, cell)), PATCHES[(i + 3 * j) % len(PATCHES)], 1.5)
                      for i, x in enumerate(range(left, right, cell)) for j, y in enumerate(range(top, bottom, cell)))
    return squares + group(rim(shape, INK, 12, (-0.6, -0.8)), opacity=0.2) + outline(shape)


def snores(x, y):
    return "".join(group(line("-7,-8 7,-8 -7,8 7,8", CREAM, 3.5, 2), x + 20 * i, y - 26 * i, 0.7 + 0.25 * i, 12)
                   for i in range(3))


def note(x, y, colour):
    return line(f"M{x + 6} {y}v-26q4 8 12 10", colour, 3.5, 2) + flat(ellipse(x, y, 8.5, 7), colour, 2.5)


# The cast


def glim(x, y, size=1, mood="glad", angle=0):
    """Moods: glad, curious, asleep, singing, dim."""
    shut = {"asleep": 7, "singing": -8, "dim": 5}
    eyes = "".join(line(f"M{side - 5} 0q5 {shut[mood]} 10 0", INK, 3) if mood in shut
                   else dot(side, 0, 5, INK) + dot(side - 1.5, -1.8, 1.8, WHITE) for side in (-14, 14))
    mouth = {"glad": flat("M-7 8H7Q6 18 0 18Q-6 18-7 8Z", INK) + dot(0, 15, 2.5, CORAL),
             "curious": dot(0, 12, 3.5, INK),
             "asleep": line("M-4 11q4 4 8 0", INK, 2.5), "singing": flat(ellipse(0, 13, 5.5, 7), INK),
             "dim": line("M-5 15q5-5 10 0", INK, 2.5)}[mood]
    colour = "#D9CDB4" if mood == "dim" else "#FFC04A"
    cheeks = dot(-22, 9, 5, CORAL, opacity=0.55) + dot(22, 9, 5, CORAL, opacity=0.55)
    return group(glow(0, 0, 96, GOLD, 0.25 if mood == "dim" else 0.75)
                 + line("M0-44Q-2-62 10-62Q17-59 12-54", colour, 3.5, 2.5)
                 + solid(star(0, 0, 58, 34, 5, 15), colour, FINE, 6) + cheeks + eyes + mouth, x, y, size, angle)


def glim_lantern(x, y, size):
    glass = poly("-58,-56 58,-56 70,66 -70,66", 14)
    return group(glow(0, 0, 140, GOLD, 0.7) + line(circle(0, -106, 19), STEEL, 7, 3.5, closed=True)
                 + flat(glass, "#FFEBB0", 4)
                 + glim(0, 8, 0.92) + line("M-58-54L-69 62M58-54L69 62", STEEL, 6, 3)
                 + part(poly("-24,-94 24,-94 80,-50 -80,-50", 9), STEEL) + part(rect(-80, 60, 160, 22, 9), STEEL), x,
                 y, size)


def burr():
    fur = skins.FUR
    return Figure(skins.mole_face() + spectacles(CREAM, 122), legs(fur, PINK) + torso(fur)
                  + trim(ellipse(128, 220, 26, 32), light(fur)), fur, PINK, kerchief(LEAF), fist=16)


def wyrm_head(x, y, size, awake):
    eye = flat(circle(6, -12, 12), GOLD, 3) + flat(ellipse(3, -12, 4, 8), INK)
    far_eye = (flat(circle(-26, -22, 9), GOLD, 3)
               + dot(-28, -22, 4, INK) if awake else line("M-35-22q7 8 15 0", INK, 3.5))
    mouth = flat(ellipse(-56, 20, 9, 8), INK) if awake else line("M-62 18Q-30 32-4 16", INK, 3.5)
    return group(part("M-8-36Q0-70 28-76Q18-56 16-34Z", CREAM) + part("M18-28Q40-58 66-54Q46-40 38-14Z", CREAM)
                 + part(poly("30,-12 68,-14 54,4 66,22 30,24", 4), AMBER)
                 + part("M-44-14Q-40-46 0-44Q46-42 46 0Q44 38-10 38Q-74 40-74 10Q-74-14-44-14Z", JADE) + eye + far_eye
                 + mouth
                 + dot(-60, 0, 3, INK) + dot(-44, 2, 3, INK) + dot(16, 12, 8, CORAL, opacity=0.5), x, y, size)


def wyrm_coil(course, width=44):
    points = path(course)
    spines = "".join(trim(ngon(x, y - width * 0.56, 13, 3, 3), AMBER) for x, y in points[2::4])
    return (spines + line(points, dark(JADE), width, 4) + line(move(points, -2, -4), JADE, width - 10)
            + "".join(line(f"M{x - 6:.0f} {y - 6:.0f}q6 8 12 0", light(JADE), 3) for x, y in points[1::3]))


def balloon(x, y, size):
    envelope = "M0-110C104-110 116 10 34 84H-34C-116 10-104-110 0-110Z"
    return group(patchwork(path(envelope), 37) + trim(rect(-38, 80, 76, 13, 5), WOOD), x, y, size)


# The cards


def a_light_falls():
    return [night_sky(1), flat("M262 26L128 186L158 206Z", GOLD, opacity=0.45),
            flat("M240 56L136 190L150 200Z", CREAM),
            land(poly("0,250 50,190 84,214 104,262 190,262 214,210 256,184 300,236 300,400 0,400", 8), ROCK),
            glow(146, 250, 80, GOLD, 0.5), glim(140, 200, 0.5, "curious", -24), hill(330, dark(PINE)),
            cottage(62, 334, 0.85), cottage(236, 336, 0.9, TEAL), cottage(146, 368, 1.15, AMBER)]


def someone_small():
    rungs = "".join(line(f"M{206 + i * 7} {268 - i * 30}h32", WOOD, 6, 3) for i in range(6))
    return [night_sky(2, down_to=170), land(poly("0,200 60,160 110,196 200,176 300,140 300,400 0,400", 10), DEEP_ROCK),
            hill(250, ROCK),
            part(ellipse(144, 296, 122, 50), STONE), flat(ellipse(144, 292, 98, 33), PLUM, 3), rungs,
            line("M198 300L248 94M230 300L280 94", WOOD, 7, 3), glim(128, 262, 1.15, "curious", -10),
            part("M22 298Q60 286 84 302Q144 316 204 302Q236 288 266 298Q256 350 144 352Q32 350 22 298Z", STONE),
            trim(ngon(46, 364, 15, 5, 4), STONE), trim(ngon(250, 366, 12, 6, 4), STONE)]


def a_bed_for_glim():
    window = (part(circle(84, 92, 52), WOOD) + dot(84, 92, 41, NIGHT, 3) + dot(70, 78, 14, CREAM)
              + dot(77, 73, 12, NIGHT)
              + sparkle(104, 108, 6) + line("M84 52V132M44 92H124", WOOD, 5, 2))
    return [room(), window, shadow(150, 352, 124, 16), part(rect(48, 196, 204, 110, 8), dark(WOOD)),
            part(rect(72, 184, 156, 70, 30), WHITE),
            glim(150, 222, 1.1, "asleep", -12), patchwork(path("M44 262Q150 232 256 262V312H44Z"), 31),
            part(rect(36, 298, 228, 56, 7), WOOD), line("M42 326H258", BARK, 3), trim(rect(34, 292, 24, 66, 5), STRAW),
            trim(rect(242, 292, 24, 66, 5), STRAW), snores(206, 152)]


def nan_tallow_knows():
    chart = (part(rect(140, 36, 136, 150, 6), PARCHMENT) + flat(rect(149, 45, 118, 132, 4), NIGHT)
             + constellation(208, 116, 0.4)
             + "".join(dot(*polar(208, 122, 13, a), 2, CORAL) for a in range(0, 360, 36)))
    stove = (line("M242 260V226Q242 214 256 214H286", STEEL, 16, 3.5) + trim(rect(208, 330, 12, 26, 3), COAL)
             + trim(rect(262, 330, 12, 26, 3), COAL)
             + part(rect(200, 254, 82, 84, 22), COAL) + flat(rect(218, 280, 46, 42, 10), INK) + flame(240, 318, 0.55))
    nan = replace(nan_tallow(), holds_right=line("M196 232L262 296", WOOD, 6, 3))
    return [room(), chart, stove, shadow(94, 374, 66), nan.at(94, 374, 0.88, raised=110),
            glim(206, 358, 0.4, "curious")]


def things_in_the_dark():
    eyes = "".join(glow(x, y, 30, colour, 0.35)
                   + group(flat("M-20-6L-4 2Q-16 12-20-6Z", colour) + flat("M20-6L4 2Q16 12 20-6Z", colour), x, y,
                           size)
                   for x, y, size, colour in ((92, 104, 1.1, LEAF), (176, 82, 0.8, CORAL), (246, 132, 1.2, CORAL),
                                              (50, 186, 0.9, VIOLET), (258, 290, 0.9, LEAF)))
    hero = replace(skins.delver(), holds_right=in_hand(sword(120), lean=52))
    return [cave(SLATE, NIGHT, DEEP_ROCK), eyes, hill(354, ROCK, 12), glim(66, 322, 0.7, "curious", 10),
            hero.at(156, 366, 0.8, raised=36)]


def a_lantern_to_ride_in():
    return [fade(CARD, DUSK, "#D9738A"), rays(150, 214, GOLD), land(rect(0, 318, 300, 90), WOOD),
            line("M9 352H291", BARK, 3),
            shadow(150, 332, 112, 12), glim_lantern(150, 222, 1.3), sparkle(46, 90, 14), sparkle(254, 70, 10),
            sparkle(268, 200, 8)]


def burr_the_mole():
    chart = (part(poly("74,252 226,252 220,292 228,334 72,334 80,292", 4), PARCHMENT)
             + "".join(dot(x, y, 2.5, BARK) for x, y in path("M96 316Q116 256 146 296Q170 326 192 284")[::2])
             + line("M192 268l14 14M206 268l-14 14", RUBY, 4.5))
    return [cave(DUSK, COPPER), hill(330, BARK, 10), burr().at(150, 384, 1.12),
            land("M14 400Q40 306 150 304Q260 306 286 400Z", EARTH), chart,
            part(circle(76, 290, 17), PINK), part(circle(224, 290, 17), PINK), trim(ngon(42, 256, 10, 5, 3), EARTH),
            trim(ngon(262, 236, 12, 5, 3), EARTH), trim(ngon(112, 366, 9, 5, 3), STONE),
            trim(ngon(198, 362, 7, 5, 3), STONE)]


def the_rope_bridge():
    deck = path("M48 236Q150 290 252 236")
    planks = "".join(line([(x, y - 36), (x, y)], STRAW, 2) + trim(rect(x - 7, y - 3, 14, 9, 2), WOOD) for x, y in deck)
    return [cave(DUSK, SLATE), haze("96,400 124,310 146,400", DEEP_ROCK), haze("160,400 184,330 204,400", DEEP_ROCK),
            land(poly("0,234 62,236 50,290 72,330 54,400 0,400", 6), ROCK),
            land(poly("300,234 238,236 252,300 230,346 244,400 300,400", 6), ROCK),
            planks, line(move(deck, 0, -36), STRAW, 3, 2), line("M46 238V190M254 238V190", WOOD, 8, 3),
            burr().at(98, 254, 0.28), line("M170 236L200 136", WOOD, 3, 2), skins.delver().at(150, 261, 0.36),
            glim_lantern(204, 168, 0.3)]


def the_sunken_lake():
    fish = "".join(group(glow(0, 0, 36, colour, 0.6) + trim("12,0 30,-11 30,11", colour)
                         + trim(ellipse(0, 0, 19, 11), colour)
                         + dot(-9, -2, 2.5, INK), x, y, size, flip=x < 150)
                   for x, y, size, colour in ((70, 310, 1, PINK), (216, 304, 0.8, ICE), (166, 352, 1.2, LEAF),
                                              (66, 364, 0.6, ICE), (250, 356, 0.6, PINK)))
    return [cave(NIGHT, TEAL), fade(clip(rect(0, 240, 300, 160), CARD), "#2B8FB8", NIGHT), burr().at(86, 258, 0.36),
            skins.delver().at(156, 256, 0.46),
            line("M238 226Q262 130 236 118", WOOD, 5, 3), glim_lantern(230, 152, 0.3),
            part("M36 212Q150 240 262 208Q250 268 150 268Q52 268 36 212Z", WOOD),
            line("M56 238Q150 258 244 236", BARK, 3),
            line("M28 268H84M110 278H196M222 266H274", ICE, 3.5, opacity=0.7), fish]


def glim_grows_dim():
    palm = "M150 300Q112 296 84 262Q70 240 72 216Q60 196 46 216Q34 280 74 322L96 344Q146 346 150 300Z"
    hand = (land(poly("66,316 122,346 96,400 10,400", 5), PARCHMENT) + part(palm, FAIR)
            + line("M70 270Q88 304 124 318", dark(FAIR), 3.5))
    return [cave(SLATE, DEEP_ROCK, DEEP_ROCK), glim(150, 226, 1.4, "dim", 14), hand,
            group(hand, about=(150, 0), flip=True),
            sparkle(84, 132, 6, STONE), sparkle(226, 150, 8, STONE), sparkle(196, 104, 4, STONE)]


def the_golden_mirror():
    disc = (line("M216 220V330M186 342L216 320L246 342", COPPER, 9, 3.5) + part(star(216, 176, 66, 55, 14, 4), GOLD)
               + dot(216, 176, 45, CREAM, 3.5) + line("M194 178L218 152M202 192L232 160", WHITE, 6))
    return [cave(DUSK, COPPER), hill(340, ROCK, 10), haze("84,0 142,0 240,156 190,200", CREAM, 0.55), disc,
            flat("198,150 236,202 118,352 34,282", GOLD, opacity=0.45), part(ellipse(86, 352, 58, 20), STONE),
            glim(88, 298, 0.9, angle=12),
            sparkle(216, 176, 24), sparkle(150, 226, 9)]


def the_singing_crystals():
    stand = ((70, 340, 200, VIOLET, -6), (232, 340, 220, SKY, 5), (52, 362, 104, PINK, -12), (250, 364, 110, PINK, 10),
             (98, 372, 56, SKY, -8), (206, 374, 62, VIOLET, 12))
    return [cave(NIGHT, VIOLET), hill(344, ROCK, 10), "".join(crystal(*each) for each in stand),
            part(rect(116, 310, 68, 50, 12), STONE),
            glim(150, 264, 1, "singing", -6), note(126, 170, CREAM), note(168, 136, GOLD), note(130, 102, PINK),
            note(178, 190, ICE)]


def the_frozen_door():
    seams = "".join(line([polar(150, 210, 92, a), polar(150, 210, 122, a)], BLUE, 3) for a in range(15, 360, 30))
    frost = "".join(line([polar(150, 210, 60, a), polar(150, 210, 84, a)], WHITE, 5) for a in range(180, 361, 30))
    drips = "".join(trim(f"M{x} {y}q10 16 0 18q-10-2 0-18z", SKY)
                    for x, y in ((104, 206), (198, 214), (214, 270), (84, 268)))
    return [cave(NIGHT, BLUE, STEEL), part(circle(150, 210, 124), SKY), seams, part(circle(150, 210, 92), ICE), frost,
            flat("M90 330Q78 230 112 196Q120 214 128 186Q150 166 172 188Q180 212 190 196Q224 240 210 330Z", DUSK, 4),
            hill(336, "#DFF3FF", 10),
            flat(ellipse(150, 352, 86, 16), SKY, 3), glim(150, 280, 0.95), drips]


def the_sleeping_wyrm():
    embers = "".join(trim(ngon(x, y, r, 6, 3), colour)
                     for x, y, r, colour in ((112, 268, 18, RUBY), (166, 268, 19, CORAL), (138, 272, 20, ORANGE)))
    return [cave(PLUM, "#B04A5A"), hill(300, DEEP_ROCK, 12),
            wyrm_coil("M228 300Q286 200 160 186Q40 184 46 280Q50 330 96 336"),
            flame(138, 264, 1), embers, part(poly("88,312 142,346 84,362", 6), AMBER),
            wyrm_head(208, 312, 1.02, awake=False), snores(180, 136)]


def a_spark_is_given():
    return [fade(CARD, "#B04A5A", ORANGE), rays(92, 262, GOLD, 0.35), hill(364, DEEP_ROCK, 10),
            wyrm_coil("M170 360Q262 366 252 280Q236 210 244 130", 48),
            group(wyrm_head(0, 0, 1.1, awake=True), 212, 116, angle=-18),
            flat("M158 156Q104 176 96 220L128 226Q128 184 158 156Z", CREAM),
            trim(star(92, 268, 80, 58, 12, 3), CREAM), glim(92, 268, 1.05), sparkle(132, 182, 17, GOLD, 3),
            sparkle(44, 160, 11), sparkle(176, 300, 10)]


def the_whole_village_sews():
    needle = line("M186 236L250 216", WHITE, 5, 3) + line("M250 216Q290 200 260 130", RUBY, 5)
    sewers = ((skins.gardener(), 54, 380, False), (merchant(), 246, 380, True), (nan_tallow(), 140, 384, False))
    return [fade(CARD, SKY, CREAM), cloud(58, 54, 0.7), cloud(250, 76, 0.6), hill(290, LEAF), cottage(40, 278, 0.65),
            cottage(262, 280, 0.65, TEAL),
            line("M84 190L62 290M216 190L238 290", BARK, 3), balloon(150, 156, 1.18),
            "".join(replace(who, holds_left="", holds_right=needle).at(x, y, 0.42, flip, 58)
                    for who, x, y, flip in sewers)]


def up_through_the_clouds():
    bank = "".join(haze(circle(x, y, r), colour)
                   for colour, row in ((PINK, ((20, 340, 50), (104, 358, 56), (196, 362, 56), (282, 336, 52))),
                                                                     (CREAM,
                                                                      ((0, 392, 50), (72, 398, 46), (150, 404, 50),
                                                                       (228, 396, 46), (300, 390, 48))))
                   for x, y, r in row)
    return [fade(CARD, DUSK, CORAL, GOLD), glow(70, 310, 64, CREAM), dot(70, 310, 36, CREAM), bank,
            cloud(54, 214, 0.7, light(PINK)), cloud(254, 250, 0.6),
            sparkle(40, 50, 7), sparkle(268, 40, 5), line("M128 208L116 280M188 208L200 280", CREAM, 2.5, 1.5),
            balloon(158, 130, 0.92),
            skins.delver().at(140, 310, 0.29), glim(184, 258, 0.36),
            part(poly("110,278 206,278 196,322 120,322", 7), WOOD),
            line("M120 294H196M124 308H192", BARK, 2.5), trim(rect(105, 273, 106, 11, 5), STRAW)]


def constellation(x, y, size):
    """The Lantern, whose flame is Glim's place in the sky."""
    cage = poly("-30,-104 30,-104 72,-62 88,100 -88,100 -72,-62")
    handle = poly("-30,-104 0,-146 30,-104")
    return group(line(cage, ICE, 3, closed=True) + line(handle, ICE, 3) + line("M-72-62H72", ICE, 3)
                 + "".join(glow(*at, 24, ICE, 0.6) + flat(star(*at, 12, 6, 5, 1), CREAM) for at in cage + handle[1:2]),
                 x, y, size)


def home():
    return [night_sky(18, down_to=370), rays(150, 216, GOLD, 0.09), constellation(150, 196, 1.05),
            glim(150, 216, 1.05),
            cloud(74, 356, 0.9, DUSK), cloud(232, 362, 0.8, DUSK), balloon(160, 342, 0.16),
            flat(rect(155, 360, 10, 7, 2), WOOD, 1.5)]


def the_brightest_window():
    tiles = "".join(line(f"M{x + y % 44} {y}q14 14 28 0", dark(CORAL), 3) for y in (344, 366)
                    for x in range(-4, 236, 34) if x + y % 44 > 12)
    friends = ((replace(nan_tallow(), holds_right=""), 62, 0.46), (skins.delver(), 146, 0.48), (burr(), 226, 0.38))
    return [night_sky(19), sparkle(196, 86, 66, CREAM), glim(196, 86, 0.6),
            haze("M0 300Q70 240 150 290Q230 236 300 280V400H0Z", DEEP_ROCK),
            land(rect(0, 322, 300, 80), CORAL), tiles, land(rect(0, 316, 300, 14), BARK),
            "".join(who.at(x, 320, size, raised=78) for who, x, size in friends)]


CARDS = (a_light_falls, someone_small, a_bed_for_glim, nan_tallow_knows, things_in_the_dark, a_lantern_to_ride_in,
         burr_the_mole, the_rope_bridge, the_sunken_lake, glim_grows_dim, the_golden_mirror, the_singing_crystals,
         the_frozen_door, the_sleeping_wyrm, a_spark_is_given, the_whole_village_sews, up_through_the_clouds, home,
         the_brightest_window)


def draw():
    frame = line(rect(8, 8, WIDTH - 16, HEIGHT - 16, 21), PARCHMENT, 8, 3, closed=True)
    for number, scene in enumerate(CARDS, 1):
        save(f"cards/story_{number:02}", scene() + [frame], WIDTH, HEIGHT)
