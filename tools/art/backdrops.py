"""The full-screen backdrops. Short screens crop them about the centre, to the rows from 300 to 2220."""

import random
import re

from kit import (AMBER, BARK, BLUE, COAL, CREAM, EMERALD, GOLD, ICE, INK, LEAF, PINK, SKY, SLATE, TEAL, VIOLET, WHITE,
                 WOOD, blob, circle, dark, dot, ellipse, fade, flat, glow, group, light, line, mirror, mix, poly, rect,
                 save, solid, sparkle, star)
from village_landmarks import windmill
from village_parts import PANE, TILE, arched, beam, box, house, lawn, post, window
from village_props import (barrel, bush, cart, cloud, crane, crate, crystal, garland, ladder, lamp_post, lantern, pine,
                           rock, toadstool, tree)

WIDTH, HEIGHT = 1080, 2520
SCREEN = rect(0, 0, WIDTH, HEIGHT)
SANDSTONE = "#E3B287"
NIGHT = "#171A40"


def after_dark(markup):
    """The same scene by moonlight: everything sinks towards blue but lamps and windows."""
    def dimmed(match):
        colour = match.group()
        if colour in (PANE, AMBER):
            return colour
        return mix(colour, SLATE, 0.7) if colour == INK else mix(mix(colour, "#4658E0", 0.36), NIGHT, 0.66)

    return re.sub(r"#[0-9A-F]{6}", dimmed, markup)


def large(markup, x, y, size=1.8, flip=False):
    """A prop drawn about the origin, enlarged for the foreground."""
    return group(markup, x, y, size, flip=flip)


def starfield(left, width, height, count):
    chance = random.Random(count)
    places = [(left + chance.uniform(0, width), chance.uniform(0, height), chance.uniform(2, 4)) for _ in range(count)]
    return "".join(sparkle(x, y, r * 4, CREAM) if i % 6 == 0 else dot(x, y, r, ICE, opacity=0.7)
                   for i, (x, y, r) in enumerate(places))


def ridge(peaks, foot, colour, radius=60):
    """A range of far hills through the given summits and saddles."""
    return flat(poly([(peaks[0][0], foot)] + peaks + [(peaks[-1][0], foot)], radius), colour)


def _sky(night, horizon):
    if night:
        return (fade(rect(0, 0, WIDTH, horizon), "#151833", "#2A2860", "#6A4A8C")
                + starfield(0, WIDTH, horizon - 80, 80)
                + glow(300, 400, 190, ICE, 0.4) + solid(circle(300, 400, 58), CREAM, 0) + dot(284, 388, 11, "#E8D8BC")
                + dot(318, 418, 14, "#E8D8BC"))
    clouds = ((130, 230, 3.4), (820, 150, 4), (720, 420, 2.6), (500, 270, 1.8))
    return (fade(rect(0, 0, WIDTH, horizon), "#58B8F2", "#9ADCF8", "#FFF0CC") + glow(300, 400, 260, CREAM, 0.9)
            + dot(300, 400, 66, "#FFF3B8") + "".join(cloud(x, y, size, WHITE, 0) for x, y, size in clouds))


def _mountains(y):
    far = [(-80, y - 60), (120, y - 170), (330, y - 40), (560, y - 190), (760, y - 60), (940, y - 200), (1160, y - 40)]
    near = [(-80, y), (220, y - 70), (480, y + 10), (760, y - 70), (1160, y + 10)]
    return ridge(far, y + 400, "#A9B4E4") + ridge(near, y + 400, "#84BFAE", 140)


def _pit():
    """The back wall of the quarry, in benches that grow fainter towards the floor."""
    picture = ""
    chance = random.Random(4)
    for bench, y in enumerate((610, 730, 860, 1000)):
        colour = mix(SANDSTONE, "#F3D9AE", bench * 0.26)
        lip = f"M-20 {y - 50}Q540 {y + 50} 1100 {y - 50}"
        picture += flat(lip + "V2520H-20Z", colour)
        for x in range(90 + bench % 2 * 70, 1000, 150):
            top = y + 34 - ((x - 540) / 560) ** 2 * 50 + chance.uniform(0, 26)
            picture += flat(rect(x, top, chance.uniform(50, 90), 24, 12), dark(colour), opacity=0.4 - 0.08 * bench)
        picture += line(lip, light(colour) if bench else LEAF, 26)
    return picture + fade(rect(0, 1120, WIDTH, 1400), colour, mix(colour, "#C98F86", 0.5))


def _cliff(ledges, colour, flip):
    """One side of the quarry: a stack of cut blocks, each given as (top, reach into the picture)."""
    picture = ""
    for i, (top, reach) in enumerate(ledges):
        tone = mix(colour, "#B9808A", i % 2 * 0.3 + i * 0.04)
        block = poly([(-80, top), (reach, top), (reach + 8, top + 90), (reach - 34, top + 190),
                      (reach - 120, top + 420),
                      (-80, top + 420)], 26)
        marks = [rect(reach - 120, top + 62, 76, 22, 11), rect(reach - 170, top + 128, 96, 22, 11)]
        cap = rect(-80, top - 10, reach + 92, 38, 19)
        block, cap, *marks = [mirror(s, 540) if flip else s for s in (block, cap, *marks)]
        picture += solid(block, tone, 6, 24) + "".join(flat(mark, dark(tone)) for mark in marks)
        picture += solid(cap, LEAF if i == 0 and colour == SANDSTONE else light(tone), 6, 9)
    return picture


def _cottage(x, y, size, tiles):
    return large(house(0, 0, 64, 46, tiles=tiles, rise=32) + window(0, -14, 20, 26)
                 + window(52, -14, 14, 20), x, y, size)


def _village(top):
    """The roofs of the village, down the hill."""
    picture = solid(blob([(-500, top - 260), (540, top + 190), (1580, top - 260), (1580, 3200), (-500, 3200)]), LEAF,
                    6, 30)
    picture += line(f"M560 {top + 116}Q420 {top + 200} 560 {top + 300}Q700 {top + 420} 500 2700", "#F2D49B", 70)
    picture += (large(pine(0, 0), 40, top + 40) + large(tree(0, 0), 1040, top + 50)
                + large(tree(0, 0), 290, top + 130, 1.3))
    homes = ((120, 130, 1.6, TILE), (860, 140, 1.6, BLUE), (260, 270, 1.8, TEAL), (760, 300, 1.8, TILE),
             (50, 420, 2.1, AMBER), (930, 450, 2.1, VIOLET), (300, 540, 2.2, TILE))
    picture += "".join(_cottage(x, top + dy, size, mix(tiles, CREAM, 0.05)) for x, dy, size, tiles in homes)
    return picture + large(bush(0, 0, fruit=PINK), 1020, top + 270) + large(pine(0, 0), 760, top + 560, 2.2)


def _quarry(night):
    ground = _mountains(560) + _pit()
    ground += large(crane(0, 0, 110, -90), 985, 520) + large(pine(0, 0), 50, 490, 2) + large(pine(0, 0), 140, 490, 1.4)
    ground += _cliff(((490, 190), (760, 120), (1060, 74), (1380, 70), (1700, 116)), SANDSTONE, False)
    ground += _cliff(((520, 200), (830, 110), (1160, 70), (1480, 76), (1760, 130)), SANDSTONE, True)
    ground += large(ladder(0, 0, 136, -6), 62, 756, 2) + large(barrel(0, 0), 1030, 822) + large(crate(0, 0), 1050, 1472)
    ground += large(cart(0, 0, GOLD), 1010, 1748) + _village(1990)
    lights = large(garland((0, 0), (350, 10), 34, 7, 0.85), 190, 512, 2)
    lights += large(lamp_post(0, 0), 36, 1050) + large(lamp_post(0, 0), 1046, 1150) + large(lamp_post(0, 0), 84, 1690)
    lights += large(crystal(0, 0), 34, 1372, 1.5) + large(crystal(0, 0, 1, PINK), 30, 1692, 1.3)
    if not night:
        return _sky(night, 640) + ground + lights
    lamps = ((36, 950), (1046, 1050), (84, 1590), (340, 590), (540, 620), (740, 600), (150, 2080), (890, 2090))
    return _sky(night, 640) + after_dark(ground) + "".join(glow(x, y, 230, AMBER, 0.2) for x, y in lamps) + lights


def loader():
    """Dusk: a star falls towards the lit mouth of the quarry. The sky is left clear for the title."""
    picture = fade(rect(0, 0, WIDTH, 1500), "#151833", "#2A2860", "#6A4A8C", "#F09A7C") + starfield(0, WIDTH, 1100, 120)
    picture += (flat("M1060 330Q930 400 822 512L850 540Q940 420 1060 330Z", PANE, opacity=0.6)
                + glow(830, 530, 130, AMBER))
    picture += solid(star(830, 530, 44, 24, radius=6, start=-76), GOLD, 0)
    hill = _mountains(1450)
    for top, half in ((1180, 170), (1310, 290), (1440, 410), (1570, 600)):
        bench = poly([(540 - half, top), (540 + half, top), (580 + half, top + 500), (500 - half, top + 500)], 30)
        hill += solid(bench, SANDSTONE, 6, 30) + solid(rect(526 - half, top - 12, 2 * half + 28, 36, 18), LEAF, 6, 9)
        hill += "".join(flat(rect(540 + side * (half - 80) - 40, top + 56 + side * 12, 80, 20, 10), dark(SANDSTONE))
                        for side in (-1, 1))
    hill += (large(crane(0, 0, 90, 70), 590, 1166, 1.5) + large(pine(0, 0), 430, 1170, 1.4)
             + large(pine(0, 0), 790, 1300, 1.3))
    hill += large(ladder(0, 0, 76), 330, 1430) + large(windmill(2).replace(lawn(width=100), ""), -20, 1380, 0.8)
    mouth = (glow(540, 1700, 380, AMBER, 0.55) + flat(arched(540, 1830, 220, 230), AMBER, 6)
             + flat(arched(540, 1830, 140, 170), PANE) + large(beam("M-64 0v-118M64 0v-118", 10, BARK)
                                                               + beam("M-78 -120H78", 12), 540, 1830))
    lights = "".join(large(garland((0, 0), (half, 0), 14, count), 540 - half, y, 2)
                     for half, y, count in ((160, 1206, 3), (280, 1336, 5), (400, 1466, 7)))
    return picture + after_dark(hill) + lights + mouth + after_dark(_village(1730))


def draw():
    scenes = {"quarry_day": _quarry(night=False), "quarry_night": _quarry(night=True), "loader": loader()}
    for name, picture in scenes.items():
        save(f"backdrops/{name}", picture, WIDTH, HEIGHT)
