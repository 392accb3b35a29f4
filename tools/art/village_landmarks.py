"""The collectible buildings of the High Trail. Each function draws one at stage 0 to 3; the last is lit and gilded."""

import math

from village_farms import leaves
from kit import (AMBER, BARK, BLUE, COAL, CORAL, CREAM, EARTH, EMERALD, GOLD, ICE, INK, IRON, ORANGE, PINE, PINK, SAND,
                 SKY, SLATE, STEEL, STONE, STRAW, TEAL, VIOLET, WHITE, WOOD, arc, circle, dark, dot, ellipse, flat,
                 glow, group, light, line, ngon, polar, poly, solid, sparkle, star)
from village_parts import (FINE, GROUND, PALE, PANE, PLASTER, TILE, archway, awning, battlements, beam, box, chimney,
                           column, cone, dome, door, hall, lawn, porthole, post, roof, slab, steps, tower, trestle,
                           wall, window)
from village_props import (banner, brazier, bush, cloud, crystal, fence, flag, flame, flower, hearth, ladder,
                           lamp_post, lantern, placed, pool, rock, shield, toadstool)
from village_town import anvil, sword

LAST = 3
BIRCH, BASALT, ASH, MOSS, FROST = "#F1DDB4", "#6B5A7C", "#96707A", "#6DBB7E", "#A9A4E6"


def _trim(stage, colour=PALE):
    return GOLD if stage == LAST else colour


def lookout(stage):
    height = (76, 98, 112, 122)[stage]
    top = GROUND - height
    picture = lawn(width=96)
    if stage:
        picture += post(100, top, 42, 5, BIRCH) + post(156, top, 42, 5, BIRCH)
        picture += dome(128, top - 16, 24, 22, GOLD) if stage > 1 else ""
        picture += flag(128, top - 72, height=26) if stage == LAST else ""
        picture += roof(128, top - 40, 96, 32, (STRAW, TILE, GOLD)[stage - 1], 38)
    if stage < 2:
        picture += trestle(128, GROUND, 72, height, BIRCH) + ladder(74, 234, height, 16)
    else:
        picture += (tower(128, GROUND, 86, height, PALE) + door(128) + window(128, top + 52)
                    + slab(128, top + 6, 96, 11, WOOD))
    if stage == LAST:
        picture += lantern(80, top + 24) + lantern(176, top + 24) + bush(76, 236, 0.9, fruit=GOLD)
    return picture + fence(88, 168, top - 5, BIRCH, 12) + bush(184, 236, 0.8)


def herb_garden(stage):
    picture = lawn()
    if stage == LAST:
        picture += wall(128, 206, 216, 56, PALE) + lamp_post(28, 150, 30) + lamp_post(228, 150, 30)
    for tier in range(min(stage, 2) + 1):
        y, width = 234 - tier * 36, (130, 170, 190, 190)[stage] - tier * 56
        picture += wall(128, y, width, 28, SAND if stage else WOOD, "stone" if stage else "logs")
        picture += solid(box(128, y - 24, width - 6, 13, 6), EARTH, FINE)
        for i, x in enumerate(range(142 - width // 2, 120 + width // 2, 25)):
            picture += leaves(x, y - 28) + flower(x, y - 40, (VIOLET, PINK, WHITE)[(i + tier) % 3])
    if stage > 1:
        top = 126 - 14 * stage
        picture += (column(128, 134, 134 - top, width=14)
                    + flat(placed("-12,0 14,-28 14,0", 128, top - 6), _trim(stage, IRON), FINE))
        picture += solid(ellipse(128, top - 3, 32, 8), _trim(stage, IRON), FINE)
    return picture


def _skep(x, y, size=1):
    coils = (box(0, foot, width, 14, 7) for foot, width in ((-33, 22), (-22, 38), (-11, 46), (0, 48)))
    return "".join(solid(placed(c, x, y, size), STRAW, FINE) for c in coils) + dot(x, y - 8 * size, 5 * size, INK)


def _bee(x, y):
    return (dot(x, y - 7, 4.5, WHITE, 2) + flat(ellipse(x, y, 8, 5.5), GOLD, 2)
            + line(f"M{x - 2} {y - 4}v8m4 0v-8", INK, 2))


def bee_meadow(stage):
    picture = lawn()
    if stage == LAST:
        picture += column(42, 222, 120, CREAM, 12) + column(214, 222, 120, CREAM, 12)
        cells = [(44 + 33.6 * i, 90) for i in range(6)] + [(77.6 + 33.6 * i + 16.8, 61) for i in range(3)]
        picture += "".join(solid(ngon(x, y, 20, 6, 2), (GOLD, AMBER)[i % 2], FINE) for i, (x, y) in enumerate(cells))
    if stage > 1:
        picture += "".join(slab(128, 222 - 24 * i, 58, 25, c) + flat(box(128, 214 - 24 * i, 18, 5), INK)
                           for i, c in enumerate((SKY, CREAM, PINK))) + roof(128, 150, 78, 24, AMBER, 26)
    for x in ((128,), (92, 164), (68, 188), (70, 186))[stage]:
        picture += slab(x, 234, 62, 12, WOOD) + _skep(x, 222, (1.6, 1.35, 1.1, 1.1)[stage])
    picture += "".join(_bee(x, y) for x, y in ((184, 146), (72, 138), (198, 124), (88, 120))[:stage + 1])
    return picture + flower(30, 238, PINK, 1.3) + flower(226, 238, VIOLET, 1.3) + flower(124, 248, WHITE)


def windmill(stage):
    hub, reach = (150, 128, 108, 94)[stage], (56, 68, 82, 92)[stage]
    picture = lawn(width=100)
    if stage == 0:
        picture += (trestle(128, GROUND, 44, 30) + wall(128, 194, 54, 48, WOOD, "planks")
                    + roof(128, 150, 68, 26, STRAW, 24))
    else:
        picture += tower(128, GROUND, 72 + 12 * stage, GROUND - hub, (WOOD, PALE, PLASTER)[stage - 1],
                         "planks" if stage == 1 else "stone", 0.62)
        picture += dome(128, hub + 4, 56 + 8 * stage, 36, _trim(stage, TILE)) + door(128)
    if stage > 1:
        picture += slab(128, 182, 112, 8, WOOD) + window(128, 168)
    for i in range(4):
        cloth = (CORAL, TEAL, AMBER, BLUE)[i] if stage == LAST else CREAM
        sail = (solid(poly([(16, 0), (reach, 0), (reach, reach * 0.3), (20, reach * 0.2)], 3), cloth, FINE)
                + line("".join(f"M{x} 2v{reach * 0.17:.0f}" for x in range(32, reach - 5, 14)), dark(cloth), 2)
                + beam([(0, 0), (reach, 0)], 3, BARK))
        picture += group(sail, 128, hub, angle=32 + 90 * i)
    return picture + dot(128, hub, 8, _trim(stage, IRON), FINE) + (lamp_post(200, 236, 44) if stage == LAST else "")


def toadstool_inn(stage):
    size = (2.1, 2.7, 3.3, 3.9)[stage]
    picture = lawn(MOSS) + toadstool(128, GROUND, size) + door(128, height=32 + 3 * stage)
    if stage > 1:
        picture += porthole(128, GROUND - 18 * size, 10)
    for x, grown, colour in ((204, 1.7, VIOLET), (50, 1.55, TEAL))[:stage]:
        picture += toadstool(x, 238, grown, colour) + window(x, 228)
    if stage == LAST:
        picture += lantern(40, 134) + lantern(216, 134) + toadstool(92, 246, 0.6, GOLD) + toadstool(162, 247, 0.5, GOLD)
    return picture + (toadstool(70, 238, 0.6, AMBER) if stage < 2 else "")


def old_arches(stage):
    picture = lawn(MOSS)
    if stage == 0:
        broken = solid(poly("106,222 106,132 118,144 128,126 138,150 150,142 150,222", 2), PALE)
        return (picture + broken + line("M120 158v56M136 162v52", IRON, 3) + slab(128, 232, 64, 14)
                + rock(186, 238, 0.9, PALE)
                + bush(92, 238, 0.8, PINE))
    spans = ((128,), (90, 166), (56, 200, 128))[stage - 1]
    if stage == LAST:
        picture += archway(92, 122, 84, 76) + archway(164, 122, 84, 76) + lantern(92, 88) + lantern(164, 88)
        picture += solid(star(128, 40, 18, 9, radius=2), GOLD, FINE)
    picture += "".join(archway(x, GROUND, 94 + 20 * (stage == 1), 108, thickness=22) for x in spans)
    if stage > 1:
        picture += slab(128, 124, 40 + 66 * stage, 12, _trim(stage)) + "".join(lantern(x, 158) for x in spans)
    for x in spans:
        picture += bush(x - 26, 146, 0.55, PINE) + bush(x + 32, 238, 0.65, PINE, PINK if stage == LAST else None)
    return picture


def hall_of_shields(stage):
    picture = lawn(MOSS)
    if stage == 0:
        return (picture + post(78, GROUND, 84) + post(178, GROUND, 84) + beam("M78 206H178", 5) + sword(102, 202)
                + sword(122, 202) + shield(154, 208, 17, BLUE) + awning(128, 152, 130, 32, BLUE))
    if stage > 1:
        top = 150 - 26 * stage
        picture += (flag(128, top - 14, GOLD, 40) + tower(128, 200, 88, 200 - top)
                    + battlements(128, top, 96, _trim(stage, STONE)))
        picture += shield(128, top + 26, 18, _trim(stage, BLUE))
    picture += hall(128, GROUND, 150, 78, STONE, BLUE, "stone", 36) + door(128, width=34, height=48)
    picture += shield(88, 186, 15) + shield(168, 186, 15, EMERALD)
    if stage == LAST:
        picture += "".join(tower(x, 232, 44, 112) + cone(x, 122, 58, 46, GOLD) + banner(x, 136, BLUE) + window(x, 210)
                           for x in (38, 218))
    return picture


def tarn_keep(stage):
    picture = pool(128, 228, 236) + solid(poly("30,234 50,202 128,190 208,202 228,234", 10), STEEL)
    if stage > 1:
        top = 162 - 26 * stage
        picture += tower(128, 200, 66, 200 - top, PALE) + window(128, top + 36) + flag(128, top - 46, GOLD, 26)
        picture += cone(128, top, 86, 48, SKY) + slab(128, top + 9, 74, 8, _trim(stage))
    height = 36 + 8 * stage
    picture += wall(128, 212, 100 + 12 * stage, height, PALE) + battlements(128, 214 - height, 106 + 12 * stage, PALE)
    for x in ((), (184,), (62, 194), (56, 200))[stage]:
        top = 140 - 6 * stage
        picture += tower(x, 218, 44, 218 - top, PALE) + dome(x, top, 54, 32, SKY) + window(x, top + 38, 14, 20)
        picture += (line(f"M{x - 12} {top - 3}q0-18 12-27q12 9 12 27", BLUE, 2)
                    + dot(x, top - 35, 5, _trim(stage, WHITE), FINE))
    return picture + door(128, 212, 26, 32, BLUE) + (lantern(100, 186) + lantern(156, 186) if stage == LAST else "")


def first_delver(stage):
    picture = lawn(MOSS, 96)
    if stage == 0:
        return (picture + rock(128, 230, 3.1) + line("M112 176v6M140 176v6M114 198q12 8 24 0", dark(dark(STONE)), 4)
                + rock(198, 240, 0.5) + ladder(60, 236, 56, 22))
    colour = (STONE, PALE, GOLD)[stage - 1]
    figure = beam("M-13 -6v-22M13 -6v-22", 15, colour) + beam("M-22 -62l-12 24", 12, colour)
    if stage > 1:
        figure += beam("M20 -62l24-16 4-24", 12, colour) + lantern(50, -122, 1.6)
        figure += beam("M-40 -2v-50", 4, dark(colour)) + solid("M-68 -40Q-40 -78 -12 -40Q-40 -54 -68 -40", colour, FINE)
    figure += (solid(box(0, -22, 50, 50, 14), colour) + line("M-22 -38h44", dark(colour), 5)
               + solid(circle(0, -90, 26), colour))
    figure += dome(0, -98, 58, 28, dark(colour)) + slab(0, -94, 68, 8, colour) + dot(0, -113, 7, light(colour), FINE)
    figure += dot(-9, -85, 2.8, INK) + dot(9, -85, 2.8, INK) + line("M-7 -76q7 6 14 0", INK, 2.5)
    picture += steps(128, 236, 104 + 20 * stage, stage) + group(figure, 128, 235 - 11 * stage, 0.8 + 0.15 * stage)
    return picture + (rock(100, 228, 1.3) + rock(154, 228, 1.5) if stage == 1 else "")


def ember_spring(stage):
    picture = lawn(ASH) + glow(128, 190, 64, ORANGE, 0.6)
    if stage == 0:
        return (picture + rock(92, 222, 1.7, BASALT) + rock(164, 222, 2, BASALT) + flame(126, 226, 1.7)
                + line("M62 232l30-6 20 10 22-10 26 10 34-6", AMBER, 7, FINE))
    bowls = [(236 - 50 * tier, 130 + 26 * stage - 58 * tier) for tier in range(stage)]
    top = bowls[-1][0] - 30
    picture += tower(128, 220, 30, 220 - top, BASALT) + flame(128, top + 2, 2)
    for tier, (y, width) in enumerate(bowls):
        half = width / 2
        picture += solid(poly([(128 - half, y - 28), (128 + half, y - 28), (112 + half, y), (144 - half, y)], 6),
                         BASALT)
        picture += (flat(ellipse(128, y - 29, half, 9), _trim(stage, ASH), FINE)
                    + flat(ellipse(128, y - 30, half - 9, 5), ORANGE))
        if tier:
            picture += "".join(line(f"M{128 + s * (half - 10)} {y - 30}q{s * 22} 0 {s * 22} 48", AMBER, 6, 2)
                               for s in (-1, 1))
    return picture


def great_forge(stage):
    picture = lawn(ASH)
    if stage == 0:
        return (picture + chimney(128, 160, 28, 22, BASALT) + dome(128, GROUND, 124, 82, BASALT)
                + hearth(128, GROUND, 44, 48))
    stacks = (((128, 110),), ((92, 130), (164, 112)), ((66, 130), (128, 160), (190, 130)))[stage - 1]
    for x, height in stacks:
        picture += chimney(x, 204, height, 28, BASALT) + slab(x, 228 - height, 34, 8, _trim(stage, ORANGE))
    width = 96 + 36 * stage
    picture += hall(128, GROUND, width, 62 + 6 * stage, BASALT, _trim(stage, CORAL), "stone", 32)
    picture += hearth(128, GROUND, 44 + 6 * stage, 48 + 5 * stage)
    if stage > 1:
        picture += hearth(154 - width / 2, 214, 24, 32) + hearth(102 + width / 2, 214, 24, 32)
    return picture + anvil(190, 248)


def cinder_gate(stage):
    picture = lawn(ASH)
    if stage < 2:
        size = 0.85 + 0.35 * stage
        horn = placed("M-66 0C-84 -50 -62 -98 -18 -112C-44 -84 -46 -44 -30 0Z", 128, GROUND, size)
        horns = solid(horn, BASALT) + line(placed("M-52 -20l-6-14 8-10-4-16", 128, GROUND, size), ORANGE, 3)
        return (picture + horns + group(horns, about=(128, 0), flip=True) + steps(128, 240, 110, stage + 1, BASALT)
                + flame(128, 228 - 11 * stage, 0.8 + stage))
    radius = 32 + 16 * stage
    y = 204 - radius
    swirl = [polar(128, y, i * radius / 105, i * 11) for i in range(88)]
    picture += glow(128, y, radius * 1.5, AMBER) + dot(128, y, radius, ORANGE if stage == LAST else COAL)
    picture += line(swirl, PANE if stage == LAST else ORANGE, 3 * stage - 1)
    picture += (line(circle(128, y, radius), BASALT, 20, 4, closed=True)
                + line(arc(128, y, radius + 5, radius + 5, 170, 280), ASH, 4))
    picture += "".join(solid(ngon(*polar(128, y, radius, a), 11, 4, 2), _trim(stage, ORANGE), FINE)
                       for a in range(-210, 31, 40))
    return picture + steps(128, 240, 170, 3, BASALT) + (brazier(28, 234) + brazier(228, 234) if stage == LAST else "")


def _wyrm_head(x, y, colour):
    return (beam(f"M{x - 12} {y - 14}l-8-16M{x + 2} {y - 16}l-2-16", 4, GOLD)
            + solid(placed("M-22 0C-22 -24 10 -22 16 -10C42 -14 42 16 18 16C0 20 -22 18 -22 0", x, y), colour)
            + dot(x, y - 4, 6.5, WHITE, 2) + dot(x + 1.5, y - 4, 3.2, INK) + dot(x + 28, y - 3, 1.8, INK)
            + line(f"M{x + 6} {y + 7}q9 5 18 1", INK, 2.5))


def wyrm_pillar(stage):
    height = (62, 100, 132, 160)[stage]
    top, colour = 224 - height, EMERALD if stage > 1 else MOSS
    turns = range(204, top + 20, -42) if stage else ()
    picture = lawn(ASH, 96) + "".join(beam(f"M158 {y - 16}Q166 {y - 32} 128 {y - 34}Q90 {y - 34} 98 {y - 42}", 13,
                                           dark(colour))
                                      for y in turns if y - 42 > top)
    picture += tower(128, 224, 52, height, PALE, "planks") + slab(128, top + 6, 68, 13, _trim(stage))
    picture += steps(128, 240, 110, 2, _trim(stage, BASALT))
    if stage == 0:
        return picture + line([polar(128, 194, i * 0.4, i * 18) for i in range(42)], PINE, 3.5)
    for y in turns:
        coil = f"M98 {y}Q104 {y + 12} 130 {y + 2}Q156 {y - 6} 158 {y - 16}"
        picture += beam(coil, 15, colour) + line(coil, light(colour), 4)
    picture += (beam(f"M158 {turns[-1] - 16}Q166 {top + 4} 134 {top - 12}", 15, colour)
                + _wyrm_head(132, top - 20, colour))
    return picture + (brazier(52, 234) + brazier(204, 234) if stage == LAST else "")


def _moon(x, y, radius):
    craters = ((-0.3, -0.25, 0.2), (0.3, 0.15, 0.26), (-0.2, 0.45, 0.13))
    return (glow(x, y, radius * 2.2, ICE) + solid(circle(x, y, radius), CREAM)
            + "".join(dot(x + a * radius, y + b * radius, r * radius, SAND) for a, b, r in craters))


def moon_dial(stage):
    picture = lawn(FROST, 100) + steps(128, 238, 120 + 16 * stage, 2) + column(128, 216, 36, width=44)
    picture += solid(ellipse(128, 178, 50, 11), _trim(stage, IRON), FINE)
    if stage == 0:
        return picture + flat(ellipse(128, 177, 20, 4), CREAM)
    radius = 22 + 18 * stage
    y = 172 - radius
    picture += beam(arc(128, y, radius, radius, -20 if stage == 1 else 0, 200 if stage == 1 else 360), 5, IRON)
    orbits = (-24, 28)[:stage - 1]
    picture += "".join(group(beam(arc(0, 0, radius + 14, 20, 180, 360), 3, _trim(stage)), 128, y, angle=a)
                       for a in orbits)
    picture += _moon(128, y, 12 + 7 * stage)
    for angle, planet in zip(orbits, (SKY, CORAL)):
        near = beam(arc(0, 0, radius + 14, 20, 0, 180), 3, _trim(stage)) + dot(-radius, 10, 9, planet, FINE)
        picture += group(near, 128, y, angle=angle)
    return picture


def _comet(x, y, angle, colour):
    tail = flat("M0 -9Q-26 -12 -52 8Q-24 2 0 9Z", colour, 2.5)
    return group(glow(0, 0, 26, colour) + tail + solid(star(0, 0, 14, 8, radius=2), PANE, FINE), x, y, angle=angle)


def comet_well(stage):
    width = 92 + 26 * stage
    picture = lawn(FROST)
    if stage:
        picture += archway(128, 196, width - 6, 70 + 24 * stage, _trim(stage), 13)
    picture += wall(128, 234, width, 44, STEEL) + solid(ellipse(128, 190, width / 2 + 6, 20), _trim(stage))
    picture += flat(ellipse(128, 189, width / 2 - 8, 12), SLATE, FINE) + glow(128, 168, 20 + 14 * stage, VIOLET, 0.7)
    picture += "".join(sparkle(128 + dx, 189 + dy, 5) for dx, dy in ((-22, 0), (2, -3), (22, 3)))
    comets = ((138, 138, -40, SKY), (214, 84, 50, PINK), (62, 56, -40, TEAL))
    return picture + "".join(_comet(*comet) for comet in comets[:stage]) + (crystal(224, 240, 0.7) if stage > 1 else "")


def star_stair(stage):
    picture = lawn(FROST, 100) + steps(128, 238, 132, 3, WHITE)
    count = (0, 4, 7, 10)[stage]
    treads = [(128 + 54 * math.sin(i * 0.72 + 0.4), 200 - i * 13) for i in range(count)]
    if stage:
        picture += column(128, 206, 13 * count + 4, _trim(stage, ICE), 12)
    picture += "".join(cloud(x, y, size) for x, y, size in ((62, 190, 1), (200, 138, 1.1), (56, 92, 1.1))[:stage])
    picture += "".join(slab((x + 128) / 2 + (x - 128) * 0.2, y, 34 + abs(x - 128) * 0.6, 13, WHITE) for x, y in treads)
    y, size = 178 - 13 * count - 2 * stage, 13 + 7 * stage
    return picture + glow(128, y, min(y, size * 2), PANE) + solid(star(128, y, size, size * 0.52, radius=3), GOLD, FINE)
