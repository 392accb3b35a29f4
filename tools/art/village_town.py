"""The workshops, the street and the harbour of the village. Each function draws its building at level 1 or 2."""

from kit import (AMBER, BARK, BLUE, COAL, CORAL, CREAM, EARTH, GOLD, INK, IRON, PINE, SAND, SKY, STEEL, STONE, STRAW,
                 TEAL, VIOLET, WHITE, WOOD, arc, circle, clip, dot, flat, glow, group, line, outline, poly, rect,
                 solid, star)
from village_parts import (BRICK, FINE, GROUND, PALE, PANE, PLASTER, TILE, arched, archway, battlements, beam, box,
                           chimney, cone, dome, door, face, hall, house, lawn, porthole, post, roof, slab, smoke,
                           steps, tower, trestle, wall, window, windows)
from village_props import (banner, barrel, boat, brazier, bricks, bush, cart, cog, crane, crate, fence, flag, hearth,
                           lamp_post, lantern, logs, pine, placed, plaque, pool, rock, shield, wheel)

COBBLES = "#C9BFCB"


def sword(x, y, angle=0):
    blade = (flat(poly("-4,8 -4,-18 0,-25 4,-18 4,8"), WHITE, 2.5) + line("M0 9v10", BARK, 3, 2)
             + line("M-7 9h14", GOLD, 3, 2))
    return group(blade, x, y, angle=angle)


def anvil(x, y):
    return slab(x, y, 30, 13, BARK) + solid(placed(poly(
        "-27,-36 20,-36 20,-27 8,-23 13,-12 -13,-12 -8,-23 -18,-27", 2), x, y), STEEL, FINE)


def charcoal_kiln(level):
    if level == 1:
        kilns = smoke(112, 130) + slab(112, 142, 28, 14, COAL) + dome(112, GROUND, 150, 92, EARTH) + hearth(112, GROUND)
        kilns += rock(52, 234, 0.6) + rock(160, 232, 0.5, COAL)
    else:
        kilns = chimney(122, 200, 142, 28)
        for x, y in ((170, 220), (76, 230)):
            kilns += face(arched(x, y, 98, 98), BRICK, "stone", 12) + slab(x, y - 94, 26, 10, COAL) + hearth(x, y)
    return lawn(SAND) + kilns + logs(208, 242)


def smithy(level):
    picture = lawn(COBBLES) + chimney(80, 170, 38 + 40 * level, 22 + 6 * level, STONE)
    picture += hall(122, GROUND, 144, 62 + 8 * level, STONE, COAL, "stone", 42) + hearth(96, GROUND, 58, 54)
    picture += window(160, 196)
    if level > 1:
        picture += plaque(150, 128, 19) + line(arc(150, 127, 8, 9, -50, 230), STEEL, 4, 2) + lantern(212, 172)
        picture += beam("M40 216H66", 3, IRON) + solid(poly("14,194 50,212 50,220 14,234", 5), BARK, FINE)
    return picture + anvil(186, 242)


def joinery(level):
    picture = lawn(SAND) + (cog(200, 166, 44, IRON, 14) if level > 1 else "")
    picture += house(90, GROUND, 92, 20 + 42 * level, WOOD, PINE, "planks", 44, 56) + door(90, GROUND, 42, 48)
    picture += window(162, 206) + porthole(90, 194 - 42 * level)
    if level > 1:
        picture += slab(90, 172, 100, 8, BARK) + windows(158, 72, 108) + logs(34, 242, 2)
    return (picture + beam("M162 242l16-26M178 242l-16-26M204 242l16-26M220 242l-16-26", 3, BARK)
            + beam("M154 216H226", 11) + dot(228, 216, 8, STRAW, FINE))


def delvers_lodge(level):
    picture = lawn(SAND)
    if level > 1:
        picture += beam("M148 130L170 56L196 130", 6, BARK) + wheel(170, 56, 28, CORAL)
    picture += solid(poly("84,226 104,128 152,96 208,116 240,176 238,226", 14), STONE)
    picture += (flat(box(176, 226, 56, 66), INK) + post(146, 226, 66, 8) + post(206, 226, 66, 8)
                + beam("M138 158H214", 9))
    picture += (lantern(176, 180) + house(58, 232, 62, 28 + 20 * level, WOOD, AMBER, "logs", 32, 36)
                + door(58, 232, 24, 36))
    return picture + (porthole(58, 168) + cart(186, 244) if level > 1 else rock(220, 240, 0.7))


def storehouse(level):
    foot = GROUND - 44 * (level - 1)
    picture = lawn(COBBLES) + house(96, foot, 112, 66, WOOD, BLUE, "planks", 48, 52)
    if level > 1:
        picture += wall(120, GROUND, 168, 46) + window(96, 150, 26, 32) + beam("M176 112h54", 6)
        picture += line("M226 114v36", INK, 2.5) + barrel(226, 172) + barrel(24, 234) + barrel(48, 242)
    else:
        picture += porthole(96, 148)
    picture += solid(box(96, GROUND, 58, 52), BARK, FINE) + line("M72 181l48 42m0-42l-48 42", CREAM, 3)
    return picture + crate(178, 240, 30) + crate(210, 238, 30) + crate(193, 209)


def reading_room(level):
    x, picture = 130 - 24 * level, lawn(COBBLES)
    picture += house(x, GROUND, 76, 104, PLASTER, BLUE, "beams", 50, 42) + door(x, colour=BLUE) + window(x + 57, 206)
    if level > 1:
        picture += tower(178, 230, 66, 144, PALE, taper=1) + dome(178, 86, 72, 44, BLUE) + slab(178, 92, 80)
        picture += dot(178, 38, 6, GOLD, FINE) + porthole(178, 126, 17) + window(178, 200, 20, 30)
    book = placed("M0 -8Q-10 -15 -22 -11V12Q-10 8 0 14Q10 8 22 12V-11Q10 -15 0 -8", x, 154)
    return (picture + porthole(x, 112) + line(book, CORAL, 5, 2.5, closed=True) + flat(book, WHITE)
            + line(f"M{x} 147v20m-16-17h10m-10 7h10m12-7h10m-10 7h10", STEEL, 2) + bush(x - 48, 238, 0.8))


def harbour(level):
    picture = pool(128, 226, 240) + (crane(116, 196, 136, 56) if level > 1 else "")
    picture += "".join(post(x, 228, 30, 8, BARK) for x in (28, 66, 104, 142)) + slab(86, 202, 146, 12, WOOD)
    picture += house(56, 191, 58, 32 + 14 * level, CREAM, TEAL, "planks", 32, 32) + door(56, 191, 22, 34, TEAL)
    picture += line(circle(100, 170, 7), CORAL, 5, 2, closed=True) + barrel(138, 191)
    return picture + (boat(198, 236, 1.35, AMBER) if level > 1 else boat(196, 232, 1.1))


def fencing_school(level):
    picture = lawn(COBBLES)
    if level > 1:
        picture += flag(122, 58) + hall(122, 150, 110, 58, CREAM, VIOLET, rise=38) + windows(124, 90, 154)
    picture += (hall(122, GROUND, 164, 68, CREAM, VIOLET, rise=38) + door(122, width=34, height=44)
                + windows(210, 84, 160))
    picture += plaque(122, 146, 26, CORAL) + sword(122, 147, 42) + sword(122, 147, -42)
    if level > 1:
        picture += banner(54, 170) + banner(190, 170) + post(222, 242, 40) + beam("M204 208h36", 4)
        picture += solid(box(222, 228, 22, 28, 9), STRAW, FINE) + solid(circle(222, 192, 10), STRAW, FINE)
    return picture


def guardhouse(level):
    if level == 1:
        body = hall(128, GROUND, 132, 78, STONE, STEEL, "stone", 36) + shield(128, 152, 19)
    else:
        body = (brazier(128, 76) + tower(128, 150, 76, 60) + battlements(128, 98, 84)
                + tower(128, GROUND, 168, 84, taper=0.94)
                + battlements(128, 148, 172) + shield(128, 150, 21) + banner(62, 152) + banner(194, 152))
    return lawn(COBBLES) + body + door(128, width=38, height=48) + windows(208, 86, 170) + lamp_post(226, 236, 44)


def masons_yard(level):
    picture = lawn(SAND)
    if level > 1:
        picture += crane(112, 170, 126, 84) + wheel(108, 122, 36) + archway(196, 226, 74, 92)
    x = 114 - 24 * level
    picture += house(x, GROUND, 74, 58, BRICK, STEEL, "stone", 36, 44) + door(x, colour=TEAL) + porthole(x, 166, 8)
    return picture + window(x + 58, 208) + bricks(188, 242, 5 - level) + bricks(138, 246, 2)


def map_house(level):
    upper = house(112, 172, 96, 56, TEAL, TILE, "planks", 44, 40) + plaque(112, 134, 23)
    upper += flat(star(112, 134, 20, 6, 4), CORAL, 2) + dot(112, 134, 3, GOLD, 2) + window(178, 156, 14, 20)
    deck = ""
    if level > 1:
        deck = (trestle(176, 140, 56, 76) + beam("M168 58l8-20 8 20", 2, BARK) + beam("M160 44l26-14", 7, GOLD)
                + beam("M186 30l18-10", 12, AMBER) + fence(144, 208, 56, height=12) + flag(104, 74, SKY))
    return (lawn(COBBLES) + deck + wall(128, GROUND, 112, 62, PALE) + door(108) + window(154, 208)
            + group(upper, angle=-5, about=(128, 172)) + barrel(204, 236))


def trackers_cabin(level):
    x, picture = 140 - 24 * level, lawn()
    if level > 1:
        picture += post(174, 110, 44, 4) + post(222, 110, 44, 4) + trestle(198, 226, 50, 116)
        picture += fence(170, 226, 104, height=14) + roof(198, 70, 80, 28, PINE, 28)
        picture += line("M176 122l36 40M192 120l28 28M176 140l20 24M220 122l-36 40M204 120l-28 28M220 140l-20 24",
                        CREAM, 2)
    else:
        picture += pine(208, 222, 1.2)
    picture += face([(x - 68, GROUND), (x, 92), (x + 68, GROUND)], WOOD, "logs")
    picture += line([(x - 72, 224), (x, 88), (x + 72, 224)], PINE, 13, 4) + door(x) + plaque(x, 160, 18)
    toes = "".join(dot(x + dx, 160 + dy, 3.2, BARK) for dx, dy in ((-9, -2), (-4, -8), (4, -8), (9, -2)))
    return picture + toes + dot(x, 165, 6.5, BARK) + logs(x + 54, 244, 2)


def lantern_hall(level):
    picture = lawn(COBBLES) + hall(128, 222, 192, 66, PLASTER, TILE, rise=48) + windows(202, 56, 82, 174, 200)
    if level > 1:
        picture += lantern(128, 48, 2.7) + tower(128, 222, 62, 144, PALE, taper=0.94) + slab(128, 82, 74, 11, GOLD)
        picture += (plaque(128, 114, 21) + line("M128 100v14l9 6", INK, 3.5) + flag(66, 112, AMBER)
                    + flag(182, 112, AMBER))
    else:
        picture += house(128, 222, 58, 76, PALE, TILE, "stone", 32, 10) + lantern(128, 152, 1.3)
    board = (post(200, 244, 20, 3) + post(226, 244, 20, 3) + slab(213, 232, 42, 28, WOOD)
             + flat(box(204, 226, 11, 15), WHITE) + flat(box(220, 224, 11, 13), CREAM))
    return picture + door(128, 222, 34, 48) + steps(128, 240, 86, 2) + board


def beacon(level):
    height = 34 + 56 * level
    top = 222 - height
    shaft = poly([(88, 222), (104, top), (152, top), (168, 222)], 3)
    picture = lawn(SAND, 96) + glow(128, top - 18, 56, PANE)
    if level > 1:
        picture += "".join(flat([(128, top - 18), (x, top - 46), (x, top + 8)], PANE, opacity=0.6) for x in (2, 254))
    picture += solid(shaft, CREAM, 0, 11)
    picture += "".join(solid(clip(shaft, rect(0, y, 256, 22)), CORAL, 0, 5) for y in range(top + 14, 200, 46))
    picture += outline(shaft) + wall(128, top, 38, 34, PANE, None) + dot(128, top - 17, 9, WHITE)
    picture += cone(128, top - 34, 60, 28, CORAL) + slab(128, top + 6, 60 + 10 * level, 9, COAL) + door(128, 222)
    if level > 1:
        picture += fence(92, 164, top - 3, IRON, 9) + window(128, 146, 14, 20)
    return picture + rock(78, 236, 1.1) + rock(176, 236, 0.9)
