"""The village map: one long terraced hillside, cut into tiles, and data/VillageMap.json, which places its buildings.

From right to left, as the camera's rail runs: the two islands, the village, and the High Trail up to the summit.
"""

import json
import math
import random

from backdrops import ridge, starfield
from kit import (AMBER, ART, CREAM, GOLD, INK, ORANGE, PINE, PINK, SAND, SKY, TEAL, VIOLET, WHITE, blob, bounds, dark,
                 dot, ellipse, flat, glow, group, light, line, mix, move, outline, rect, save, solid)
from village_farms import goat, hen, leaves
from village_landmarks import ASH, BASALT, FROST, MOSS
from village_parts import PALE, column, slab
from village_props import (barrel, boat, bush, cloud, crystal, fence, flame, flower, hay, lamp_post, pine, placed,
                           rock, toadstool, tree)

TILE_WIDTH, TILE_HEIGHT, COLUMNS, ROWS = 1080, 1260, 6, 2
WIDTH, HEIGHT = TILE_WIDTH * COLUMNS, TILE_HEIGHT * ROWS
HORIZON = 600
BUILDING_SIZE = 320
RAIL = (5940, 3240, 540)  # where the camera looks at rail positions 0, 1 and 2
TERRACES = (900, 1260, 1620, 1980)
WATER, GRASS = "#4DB8EA", "#93D264"

# The buildings of each terrace, from the top one down, and how far along it they stand.
HILLSIDE = (
    {"HeavenPortal": 280, "DragonColumn": 860, "Ruins": 1760, "Mill": 2360, "Miner": 3070, "Coal Burner": 3430,
     "3rd Farm": 3790, "Farmers House": 4150, "Hunters House": 4510, "Library": 4860, "Lighthouse": 5210},
    {"EndPortal": 450, "Hellfurnace": 1130, "Armory": 1560, "MuchHouse": 2020, "WatchTower": 2680, "Blacksmith": 3180,
     "2nd Farm": 3560, "1st Farm": 3930, "Townhall": 4340, "Swordsmans House": 4720, "Cartographers House": 5090},
    {"Pedestal": 270, "Hellportal": 860, "Statue": 1480, "Apiary": 2350, "Carpenter": 3080, "2nd Garden": 3540,
     "1st Garden": 3915, "Warehouse": 4400, "Warriors House": 4800},
    {"LavaSource": 1060, "SeaFort": 1850, "Kailyard": 2600, "Builders House": 3220, "3rd Garden": 3700,
     "Gardeners House": 4110, "Seaport": 4900},
)
OFFSHORE = {"GC Bridge": (5480, 1640), "Mansion": (5770, 1240), "Master Archers House": (5820, 1960),
            "Market": (6200, 1990), "TRE Bridge": (6030, 1500), "Inventors House": (6250, 1220),
            "Wizards House": (6200, 870)}
ISLANDS = {
    "GreenCape": blob([(5640, 960), (5930, 980), (5950, 1300), (5900, 1640), (6200, 1690), (6520, 1700), (6460, 2200),
                       (5950, 2230), (5580, 2130), (5600, 1750), (5570, 1450), (5590, 1200)]),
    "TwinRiversEdge": blob([(5950, 660), (6300, 640), (6640, 700), (6640, 1540), (6300, 1580), (6110, 1540),
                            (6120, 1330),
                            (6040, 1100), (6030, 920)]),
}
SEA = blob([(5300, 300), (5300, 640), (5460, 800), (5400, 1050), (5270, 1240), (5400, 1450), (5420, 1690), (5150, 1760),
            (4860, 1820), (4800, 2060), (4480, 2180), (4300, 2600), (4300, 3000), (7400, 3000), (7400, 300)])
TARN = blob([(1540, 1820), (1850, 1760), (2170, 1830), (2200, 2080), (1850, 2140), (1520, 2080)])
STAIRS = ((620, 1370, 2230, 2930, 3740, 4530), (660, 1250, 2560, 3320, 4170, 5020), (520, 1320, 2300, 2900, 3440, 4320))

# Each stretch of the hillside: where it ends, its ground, and what grows or lies about on it.
ZONES = (
    (650, FROST, (crystal(0, 0), crystal(0, 0, 1.2, PINK), rock(0, 0, 1, PALE), pine(0, 0, 1, "#D5E6FA"))),
    (1300, ASH, (rock(0, 0, 1.4, BASALT), rock(0, 0, 0.9, BASALT), crystal(0, 0, 1, ORANGE),
                 flame(0, -16) + rock(0, 0, 0.9, BASALT))),
    (2180, MOSS, (pine(0, 0), pine(0, 0, 1.2), toadstool(0, 0, 0.7, VIOLET), rock(0, 0, 1, PALE), bush(0, 0, 1, PINE),
                  column(0, 0, 56) + bush(14, 4, 0.6, PINE))),
    (2880, "#B2DA6A", (tree(0, 0), pine(0, 0), goat(0, 0), bush(0, 0, fruit=GOLD), fence(-30, 30, 0), hay(0, 0))),
    (5440, GRASS, (tree(0, 0), tree(0, 0, 1, PINE), tree(0, 0, 0.9, PINK), bush(0, 0, fruit=PINK), bush(0, 0),
                   pine(0, 0),
                   bush(0, 0, 1, PINE, GOLD))),
)


def level(terrace, x):
    """How far down the map a terrace's lane runs at x."""
    return round(TERRACES[terrace] + 26 * math.sin(x / 310 + terrace * 0.9))


def anchors():
    """The middle of the bottom edge of each building's picture."""
    places = {name: (x, level(terrace, x)) for terrace, row in enumerate(HILLSIDE) for name, x in row.items()}
    return places | OFFSHORE


def _inside(shape, x, y):
    crossings = (ax + (y - ay) * (bx - ax) / (by - ay) > x
                 for (ax, ay), (bx, by) in zip(shape, shape[1:] + shape[:1]) if (ay > y) != (by > y))
    return sum(crossings) % 2 == 1


def _across(name, stops):
    """A paint that changes colour along the map; stops are (x, colour). Returns (definition, paint)."""
    body = "".join(f'<stop offset="{x / WIDTH:.3f}" stop-color="{colour}"/>' for x, colour in stops)
    return (f'<defs><linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="{WIDTH}" y2="0">{body}'
            "</linearGradient></defs>", f"url(#{name})")


def _ground_paint(name, tone):
    stops = []
    for (end, colour, _), (_, following, _) in zip(ZONES, ZONES[1:]):
        stops += [(end - 130, tone(colour)), (end + 130, tone(following))]
    return _across(name, stops)


def _sky():
    definition, paint = _across("sky", ((300, "#262560"), (1000, "#A85C8C"), (1700, "#A9B8EE"), (2600, "#8AD4F8"),
                                        (5500, "#8AD4F8"), (6400, "#C0A8F0")))
    picture = definition + flat(rect(0, 0, WIDTH, 800), paint) + starfield(0, 1000, 560, 90)
    picture += glow(4700, 400, 240, CREAM) + dot(4700, 400, 60, "#FFF3B8") + dot(300, 380, 46, CREAM)
    picture += "".join(cloud(x, 170 + x * 7 % 330, 2 + x % 3 * 0.6, WHITE, 0) for x in range(1700, WIDTH, 370))
    for name, step, rise, haze in (("far", 230, 250, 0.82), ("near", 330, 130, 0.3)):
        definition, paint = _ground_paint(name, lambda colour, haze=haze: mix(dark(colour), "#94A8E8", haze))
        peaks = [(x, HORIZON + 20 - i % 2 * rise * (1.15 - x / 8000 - x % 7 / 25))
                 for i, x in enumerate(range(-200, 5300, step))]
        picture += definition + ridge(peaks + [(5480, HORIZON + 60)], 900, paint, 70)
    return picture


def _hillside(left):
    """The terraces, as far as they show in the column of tiles that starts at left."""
    def near(places):
        return [x for x in places if -200 < x - left < TILE_WIDTH + 200]

    grass_definition, grass = _ground_paint("grass", lambda colour: colour)
    lit_definition, lit = _ground_paint("lit", lambda colour: mix(colour, light(colour), 0.55))
    bank_definition, bank = _ground_paint("bank", dark)
    lane_definition, lane = _ground_paint("lane", lambda colour: mix(colour, "#FBDDA8", 0.85))
    xs = near(range(-60, 5600, 30))
    brow = [(x, HORIZON + 36 + (22 * math.sin(x / 240) if x < 5280 else 0)) for x in xs]
    picture = grass_definition + lit_definition + bank_definition + lane_definition
    picture += flat(brow + [(xs[-1], HEIGHT), (xs[0], HEIGHT)], grass) + line([p for p in brow if p[0] < 5300], lit, 18)
    for terrace in range(len(TERRACES)):
        course = [(x, level(terrace, x)) for x in xs]
        picture += line(move(course, 0, -40), lit, 150) + line(move(course, 0, 72), bank, 44)
        picture += "".join(flat(rect(x, level(terrace, x) + 60 + x % 3 * 5, 34, 13, 6), INK, opacity=0.13)
                           for x in near(range(20, 5400, 71)))
        picture += line(move(course, 0, 14), lane, 50)
        picture += "".join(flat(ellipse(x, level(terrace, x) + 4 + x % 4 * 7, 9, 4), INK, opacity=0.1)
                           for x in near(range(0, 5400, 97)))
    for terrace, flights in enumerate(STAIRS):
        for x in near(flights):
            top, foot = level(terrace, x) + 30, level(terrace + 1, x)
            picture += line(f"M{x} {top}C{x + 30} {top + 150} {x - 40} {foot - 130} {x} {foot}", lane, 46)
            picture += "".join(slab(x + 3, top + 28 + 17 * i, 66 + 4 * i, 18, PALE) for i in range(3))
    return picture


def _shore(shape):
    return outline(shape, 64, SAND) + flat(shape, WATER) + outline(shape, 14, light(SKY))


def _island(shape, colour):
    cliff = move(shape, 0, 44)
    return outline(cliff, 36, light(SKY)) + solid(cliff, "#B98A78", 5, 20) + solid(shape, colour, 5, 16)


def _waters():
    chance = random.Random(7)
    sea = [(x, max(y, HORIZON + 30)) for x, y in SEA]
    coast = [(x, y) for x, y in SEA if x < 5600 and y > HORIZON + 50]
    picture = _shore(TARN) + line(coast, SAND, 76) + flat(sea, WATER) + line(coast, light(SKY), 16)
    for _ in range(900):
        x, y = chance.randrange(1500, WIDTH), chance.randrange(HORIZON + 70, HEIGHT)
        if any(_inside(water, x - 30, y - 20) and _inside(water, x + 70, y + 20) for water in (sea, TARN)) and x % 2:
            picture += line(f"M{x} {y}q12 10 24 0q12 10 24 0", light(SKY), 5)
    picture += _island(ISLANDS["TwinRiversEdge"], "#86C9A8") + _island(ISLANDS["GreenCape"], "#63C47C")
    picture += line("M5610 1600Q5760 1590 5780 1460V1260M5780 1470H5900M5740 1570Q5990 1740 6010 1970M5820 1975H6200"
                    "M6150 1470Q6260 1450 6250 1240", SAND, 44)
    for brook in ("M6500 900Q6330 930 6250 960Q6140 1000 6046 990",
                  "M6500 1290Q6340 1330 6380 1430Q6400 1500 6370 1596"):
        picture += line(brook, light(SKY), 38) + line(brook, WATER, 26)
    return picture


def _willow():
    strands = "".join(line(f"M{x} -62q{x / 4} 20 {x / 5} {44 - abs(x) / 3:.0f}", TEAL, 7, 2.5)
                      for x in (-32, 32, -16, 16))
    return strands + tree(0, 0, 1, TEAL)


def _scenery():
    """Trees, stones and lamps as (x, y, markup), kept off the lanes, the water and the building sites."""
    chance = random.Random(11)
    sites = list(anchors().values())
    things = [(5330, 2080, boat(0, 0, 1.3, AMBER)), (4980, 2330, boat(0, 0, 1.1, VIOLET)),
              (5640, 800, boat(0, 0, 0.8, PINK)),
              (5470, 1240, rock(0, 0)), (5620, 2380, rock(0, 0, 1.3)), (4640, 1940, barrel(0, 0) + barrel(26, 6)),
              (4130, 1210, hen(0, 0)), (6400, 820, _willow()), (6430, 1130, _willow()), (6010, 780, _willow())]
    things += [(x + 62, level(terrace, x) - 6, lamp_post(0, 0)) for terrace, row in enumerate(STAIRS) for x in row
               if all(abs(x + 62 - other) > 150 for other in HILLSIDE[terrace].values())]
    undergrowth = {"GreenCape": (leaves(0, 0, 1.6), bush(0, 0, 1, PINE), leaves(0, 0, 1.2)),
                   "TwinRiversEdge": (flower(-8, 0, VIOLET, 1.6) + flower(10, 4, PINK, 1.3),)}
    for _ in range(4200):
        x, y = chance.randrange(20, WIDTH), chance.randrange(HORIZON + 70, HEIGHT + 40)
        if any(abs(x - a) < 185 and -270 < y - b < 135 for a, b in sites):
            continue
        if any(math.hypot(x - a, y - b) < 112 for a, b, _ in things):
            continue
        around = ((x - 60, y), (x + 60, y), (x, y - 50), (x, y + 50))
        island = next((name for name, shape in ISLANDS.items() if all(_inside(shape, *p) for p in around)), None)
        if island:
            things.append((x, y, chance.choice(undergrowth[island])))
        elif x < ZONES[-1][0] and not any(_inside(water, *p) for water in (SEA, TARN) for p in around):
            on_lane = any(-24 < y - level(t, x) < 165 for t in range(len(TERRACES)))
            on_stairs = any(abs(x - a) < 80 and 0 < y - level(t, x) < 360 for t, row in enumerate(STAIRS) for a in row)
            if not on_lane and not on_stairs:
                things.append((x, y, chance.choice(next(kinds for end, _, kinds in ZONES if x < end))))
    return sorted(things, key=lambda thing: thing[1])


def _tufts():
    chance = random.Random(3)
    for i in range(700):
        x, y = chance.randrange(5300), chance.randrange(HORIZON + 90, HEIGHT)
        if not any(-24 < y - level(t, x) < 120 for t in range(len(TERRACES))):
            blades = line(placed("M-8 -9L-4 0L0 -13L4 0L8 -9", x, y), INK, 3, opacity=0.16)
            yield x, y, flower(x, y, (WHITE, PINK, GOLD)[i % 3], 1.3) if i % 4 == 0 and x > 1400 else blades


def _write_layout(tiles):
    def entries(lines):
        return ",\n".join(f"    {text}" for text in lines)

    def area(shape):
        left, top, right, bottom = (round(value) for value in bounds(shape))
        return {"x": left, "y": top, "width": min(right, WIDTH) - left, "height": bottom - top}

    islands = entries(f'"{name}": {json.dumps(area(shape))}' for name, shape in ISLANDS.items())
    buildings = entries(f'"{name}": {json.dumps({"x": x, "y": y})}' for name, (x, y) in anchors().items())
    (ART.parent / "VillageMap.json").write_text(
        f'{{\n  "width": {WIDTH},\n  "height": {HEIGHT},\n  "buildingSize": {BUILDING_SIZE},\n'
        f'  "rail": {json.dumps([{"x": x, "y": HEIGHT // 2} for x in RAIL])},\n'
        f'  "tiles": [\n{entries(map(json.dumps, tiles))}\n  ],\n  "islands": {{\n{islands}\n  }},\n'
        f'  "buildings": {{\n{buildings}\n  }}\n}}\n')


def draw():
    sky, waters, tufts = _sky(), _waters(), list(_tufts())
    scenery = [(x, y, group(flat(ellipse(0, 0, 26, 6), INK, opacity=0.16) + thing, x, y, 1.4))
               for x, y, thing in _scenery()]
    tiles = []
    for index in range(COLUMNS * ROWS):
        left, top = index % COLUMNS * TILE_WIDTH, index // COLUMNS * TILE_HEIGHT

        def in_view(things, left=left, top=top):
            return "".join(markup for x, y, markup in things
                           if -100 < x - left < TILE_WIDTH + 100 and -60 < y - top < TILE_HEIGHT + 180)

        land = (sky if top == 0 else "") + _hillside(left)
        name = f"village/map_{index}"
        save(name, group(land + in_view(tufts) + waters + in_view(scenery), -left, -top), TILE_WIDTH, TILE_HEIGHT)
        tiles.append({"sprite": name, "x": left, "y": top, "width": TILE_WIDTH, "height": TILE_HEIGHT})
    _write_layout(tiles)
