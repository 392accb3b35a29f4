"""Collectible cards: a block as the hero of a small scene from its stratum, in that stratum's frame."""

import math
import random

from block_parts import LIME, flame, snowflake
from blocks import STRATA
from kit import (AMBER, BARK, COPPER, CREAM, GOLD, ICE, LEAF, ORANGE, PARCHMENT, PINK, PLUM, SKY, SLATE, STEEL, TEAL,
                 VIOLET, WHITE, arc, circle, clip, dark, dot, ellipse, fade, flat, glow, group, light, line, mirror,
                 move, ngon, outline, path, polar, poly, rect, save, scale, shadow, solid, sparkle, star)

WIDTH, HEIGHT = 300, 400
WINDOW = rect(16, 16, 268, 340)
FIRST_CARD_RUNG = 5
HERO = (150, 188)
HERO_SIZE = 1.55


def land(shape, colour, opacity=1):
    return flat(clip(shape, WINDOW), colour, opacity=opacity)


def sky(*colours):
    return fade(WINDOW, *colours)


def hills(rng, level, swell, colour):
    phase, length = rng.uniform(0, 7), rng.uniform(32, 52)
    crest = [(x, level + swell * math.sin(x / length + phase)) for x in range(0, WIDTH + 1, 10)]
    return land(crest + [(WIDTH, HEIGHT), (0, HEIGHT)], colour)


def crags(rng, base, reach, colour, step=44, rounding=4):
    """A jagged line of peaks; with a negative reach they hang from the roof."""
    start, edge = -rng.randrange(step), HEIGHT if reach > 0 else 0
    ridge = [(x, base - i % 2 * reach * rng.uniform(0.45, 1)) for i, x in enumerate(range(start, WIDTH + step, step))]
    return land(poly(ridge + [(WIDTH + step, edge), (-step, edge)], rounding), colour)


def scatter(rng, count, mark, top=34, bottom=250):
    """Calls mark(x, y, size) across the scene, with sizes from 1 to 2."""
    return "".join(mark(30 + (i + rng.random()) * 240 / count, rng.uniform(top, bottom), rng.uniform(1, 2))
                   for i in range(count))


def bank(x, y, size, colour, opacity=1):
    shape = path("M-40 0 Q-46 -16 -26 -16 Q-22 -38 2 -32 Q14 -30 18 -18 Q46 -22 42 0Z")
    return land(move(scale(shape, size, about=(0, 0)), x, y), colour, opacity)


def meadow(rng):
    picture = sky("#6CCBF7", "#E4F8F0") + dot(rng.choice((62, 238)), 64, 24, light(GOLD))
    picture += scatter(rng, 3, lambda x, y, size: bank(x, y, size * 0.55, WHITE), 70, 150)
    picture += hills(rng, 215, 18, "#9BDDB0") + hills(rng, 248, 12, "#8ED468") + hills(rng, 284, 6, "#66BB4C")
    return picture + scatter(rng, 9, lambda x, y, size: dot(x, y, 4.5, CREAM) + dot(x, y, 1.8, AMBER), 296, 335)


def quarry(rng):
    picture = sky("#F7BE8A", "#FCEBCB") + bank(rng.uniform(90, 210), 70, 0.9, CREAM)
    for top, inset, colour in [(96, 50, "#D3A98F"), (156, 76, "#BC9484"), (216, 104, "#A07F7C")]:
        for side in (0, 1):
            y = top + rng.uniform(-18, 18)
            ledge = rect(-20, y, inset + 20, 300, 10)
            for shape, tone in [(ledge, colour), (rect(-20, y, inset + 20, 9, 4), light(colour))]:
                picture += land(mirror(shape, 150) if side else shape, tone)
    picture += hills(rng, 268, 3, "#D9BC98") + line("M20 306 H280 M20 322 H280", STEEL, 4)
    return picture + "".join(line([(x, 300), (x - 4, 328)], BARK, 6, opacity=0.55) for x in range(36, 280, 29))


def hollow(rng):
    picture = sky("#2C2154", "#6A45A0") + crags(rng, 44, -70, "#231A44", 24, 14)
    for x in (rng.uniform(34, 60), rng.uniform(240, 266)):
        y = rng.uniform(120, 190)
        picture += land(rect(x - 7, y, 14, 170), "#59408F") + land(arc(x, y + 4, 44, 34, 180, 360), "#8A5FD0")
    picture += hills(rng, 250, 12, "#43306E") + hills(rng, 282, 7, "#3F7A58")
    return picture + scatter(rng, 9, lambda x, y, size: glow(x, y, 12, LIME) + dot(x, y, size * 1.6, CREAM), 60, 330)


def sea(rng):
    picture = sky("#4ADBD4", "#1A62A0")
    picture += scatter(rng, 4, lambda x, _, size: land([(x, 0), (x + 14 * size, 0), (x - 20, 290), (x - 70, 290)],
                                                       WHITE, 0.1))
    fish = "M-10 0 Q0 -9 9 -1 L15 -6 V6 L9 1 Q0 9 -10 0Z"
    picture += scatter(rng, 4, lambda x, y, _: land(move(fish, x, y), "#1C6C9C"), 44, 130)
    picture += hills(rng, 246, 14, "#1B5A8C")
    picture += "".join(line(f"M{x} 284 q-14 -22 0 -44 t0 -44", "#27A58C", 9) for x in (38, 262))
    return picture + hills(rng, 282, 7, "#E8CB96") + scatter(
        rng, 7, lambda x, y, size: outline(circle(x, y, size * 3), 1.5, ICE))


def frost(rng):
    picture = sky("#4A55B0", "#A9DCF7") + crags(rng, 230, 120, "#8FB0EA") + crags(rng, 262, 70, "#BBD9F8", 36)
    picture += crags(rng, 30, -56, "#DDF2FF", 14, 2) + hills(rng, 278, 8, "#E6F1FF") + hills(rng, 322, 6, "#C6D8F7")
    return picture + scatter(rng, 9, lambda x, y, size: snowflake(x, y, size * 3.5), 80, 260)


def ember(rng):
    picture = sky("#2E1C3A", "#8E2F44", "#FF8A3C") + crags(rng, 240, 130, "#63294A")
    picture += crags(rng, 36, -50, "#241832", 22)
    picture += hills(rng, 252, 4, ORANGE) + hills(rng, 266, 5, GOLD) + hills(rng, 280, 7, "#43324E")
    picture += line("M24 322 l26 -8 l18 12 l24 -4 M204 326 l22 -12 l24 8 l24 -10", ORANGE, 3)
    return picture + scatter(rng, 12, lambda x, y, size: dot(x, y, size * 1.5, AMBER))


def city(rng):
    picture = sky("#2A8F9C", "#F9D9A0")
    for x in range(rng.randrange(-20, 20), WIDTH, 52):
        y = rng.uniform(140, 210)
        picture += land(rect(x, y, 44, 160, 22), "#C9A583") + land(rect(x + 16, y + 26, 12, 24, 6), "#9C7C74")
    for x in (22, 252):
        picture += land(rect(x, 16, 26, 270), "#E8C48E") + land(rect(x + 16, 16, 10, 270), "#C79B70")
        picture += land(rect(x - 8, 40, 42, 12, 4), "#F6DDB0") + land(rect(x - 8, 256, 42, 16, 4), "#F6DDB0")
    picture += land(rect(0, 16, WIDTH, 26), "#D9B07E") + land(rect(0, 270, WIDTH, 90), "#D9B07E")
    return picture + "".join(flat(ngon(x, y, 8, 4), TEAL) for x in range(38, 280, 28) for y in (31, 318))


def high_sky(rng):
    picture = sky("#3F9BF0", "#A9E0FB", "#FFE3C4")
    picture += scatter(rng, 3, lambda x, y, size: bank(x, y, size * 0.6, WHITE, 0.7), 70, 220)
    picture += scatter(rng, 4, lambda x, y, _: line(move("M-8 0 Q-4 -5 0 1 Q4 -5 8 0", x, y), "#2E62B0", 2), 40, 90)
    for level, colour in [(312, "#D5D9FA"), (346, WHITE)]:
        picture += "".join(land(circle(x, level + rng.uniform(-8, 8), 38), colour) for x in range(20, WIDTH, 44))
    return picture


def stars(rng):
    picture = sky("#191840", "#3B2A80", "#8E3C9C") + glow(rng.uniform(90, 210), 100, 76, "#E857C8", 0.5)
    picture += scatter(rng, 26, lambda x, y, size: dot(x, y, size * 0.9, WHITE), 26, 290)
    picture += scatter(rng, 5, lambda x, y, size: sparkle(x, y, size * 4, light(GOLD)))
    picture += solid(circle(rng.choice((56, 244)), rng.uniform(54, 76), 15), rng.choice((TEAL, PINK, AMBER)), 0)
    picture += land(circle(150, 560, 268), "#A9A0DC")
    return picture + scatter(rng, 5, lambda x, y, size: land(ellipse(x, y, size * 8, size * 3), "#8479C0"), 322, 338)


# For each stratum: its scene, the colour of its frame, and whether its blocks rest on the ground.
SETTINGS = [(meadow, LEAF, True), (quarry, "#C9B29C", True), (hollow, VIOLET, True), (sea, TEAL, True),
            (frost, "#9FD4F7", True), (ember, "#F0643C", True), (city, "#DDA550", True), (high_sky, SKY, False),
            (stars, GOLD, False)]


def framed(scene, colour):
    border = rect(14, 14, 272, 372, 16)
    corners = "".join(solid(ngon(x, y, 14, 4, 3), CREAM, 3) for x in (25, 275) for y in (25, 375))
    return (scene + outline(border, 26) + outline(border, 18, dark(colour)) + outline(move(border, -1, -1), 14, colour)
            + outline(move(border, -4, -4), 3, light(colour)) + corners)


def plaque(place):
    """Ten studs, lit as far as the block's place in its stratum."""
    studs = "".join(dot(69 + 18 * i, 358, 7 if i == place else 5, AMBER if i <= place else "#CDBB9F", 2.2)
                    for i in range(10))
    return solid(rect(48, 341, 204, 34, 17), PARCHMENT, 3.5, 5) + studs


def card(block, stratum, place):
    scene, colour, grounded = SETTINGS[stratum]
    x, y = HERO
    beams = "".join(land([HERO, polar(x, y, 260, angle - 6), polar(x, y, 260, angle + 6)], WHITE, 0.07)
                    for angle in range(place * 7, place * 7 + 360, 30))
    lift = 8 if grounded else -14
    hero = (glow(x, y + lift, 128, CREAM, 0.6) + (shadow(x, 282, 86, 13) if grounded else "")
            + group(block(), x - 64, y - 64 + lift, HERO_SIZE, about=(64, 64)))
    sill = solid(rect(16, 338, 268, 46), colour, 4, 5)
    return framed(scene(random.Random(block.__name__)) + beams + hero + sill, colour) + plaque(place)


def back():
    lattice = "".join(sparkle(x + row % 2 * 20, 40 + row * 32, 7, "#5B4A8C")
                      for row in range(11) for x in range(40, 261, 40))
    medal = solid(star(150, 200, 98, 86, 16, 5), AMBER) + dot(150, 200, 74, PLUM, 4) + glow(150, 204, 72, AMBER, 0.7)
    lantern = (line(arc(150, 157, 14, 14, 150, 390), GOLD, 5, 3)
               + solid(poly("128,176 172,176 182,206 172,238 128,238 118,206", 8), light(GOLD))
               + flame(150, 230, 46, ORANGE, CREAM) + solid(poly("120,180 136,158 164,158 180,180", 4), COPPER)
               + solid(poly("126,236 174,236 182,252 118,252", 4), COPPER))
    return framed(fade(rect(16, 16, 268, 368), "#43346E", SLATE) + lattice + medal + lantern, AMBER)


def draw():
    for stratum, blocks in enumerate(STRATA):
        for place, block in enumerate(blocks):
            if stratum * len(blocks) + place >= FIRST_CARD_RUNG:
                save(f"cards/{block.__name__}", card(block, stratum, place), WIDTH, HEIGHT)
    save("cards/back", back(), WIDTH, HEIGHT)
