"""The bridges and buildings of the two premium islands."""

from kit import (AMBER, BARK, COPPER, CORAL, CREAM, EMERALD, GOLD, INK, IRON, PINE, PINK, RUBY, SAND, SKY, STRAW, TEAL,
                 VIOLET, WOOD, arc, dot, ellipse, flat, glow, group, line, poly, solid, sparkle)
from village_parts import (FINE, GROUND, PALE, arched, awning, beam, box, chimney, cone, dome, door, hall, house, lawn,
                           porthole, post, slab, tower, wall, window, windows)
from village_props import basket, bush, cog, crate, crystal, flag, garland, lamp_post, lantern, plaque, rock


def bridge_site():
    """Bare piles and a rope, where a bridge is still to be built."""
    piles = "".join(line(arc(x, 230, 15, 5, 0, 180), CREAM, 3) + post(x, 228, height, 11, BARK)
                    for x, height in ((24, 60), (92, 34), (164, 34), (232, 60)))
    return piles + line("M24 176Q128 222 232 176", STRAW, 3, 2) + flag(24, 164, AMBER)


def fernhead_bridge(_level):
    def sag(x):
        return 208 - ((x - 128) / 104) ** 2 * 16

    hangers = "".join(line([(x, sag(x)), (x, sag(x) * 2.4 - 326)], STRAW, 2, 2) for x in range(48, 220, 32))
    planks = "".join(slab(x, sag(x) + 9, 18, 15, WOOD) for x in range(32, 232, 16))
    piers = "".join(post(x, 224, 100, 11, BARK) + lantern(x, 106, 1.2) + rock(x, 236, 0.9) for x in (24, 232))
    return hangers + line("M24 132Q128 214 232 132", STRAW, 4, 2.5) + planks + piers


def twinbrook_bridge(_level):
    span = [(6, 234), (6, 186)] + arc(128, 186, 122, 30, 185, 355) + [(250, 186), (250, 234)]
    span += arched(180, 234, 72, 50)[::-1] + arched(76, 234, 72, 50)[::-1]
    stones = "".join(flat(box(x, y, 15, 7, 3), IRON) for x, y in ((22, 204), (128, 196), (126, 216), (232, 208)))
    return (lamp_post(30, 170, 44) + lamp_post(226, 170, 44) + lamp_post(128, 156, 50) + solid(span, PALE, depth=6)
            + stones
            + beam(arc(128, 184, 120, 30, 186, 354), 8, CREAM))


def amber_manor(level):
    picture = lawn()
    if level > 1:
        picture += "".join(hall(x, 222, 62, 72, CREAM, AMBER, None, 34) + window(x + dx, 200, 20, 32)
                           for x, dx in ((48, -6), (208, 6)))
        picture += wall(128, 86, 34, 30, CREAM, None) + dome(128, 58, 44, 24, GOLD) + flag(128, 36, height=24)
    picture += chimney(166, 100, 28, 14) + hall(128, 224, 116, 106, CREAM, AMBER, None, 44) + windows(158, 94, 128, 162)
    picture += windows(208, 92, 164) + door(128, 224, 30, 44, TEAL) + slab(128, 172, 122, 8)
    if level > 1:
        return (picture + line("M128 228q-4-40-20-4M128 228q4-40 20-4", SKY, 4, 2) + slab(128, 246, 70, 16)
                + bush(62, 244, 0.7, PINE, PINK) + bush(194, 244, 0.7, PINE, PINK))
    return picture + bush(54, 234, 1, PINE, PINK) + bush(202, 234, 1, PINE, PINK)


def fletchers_range(level):
    picture = lawn()
    if level > 1:
        picture += (tower(166, 214, 56, 126, WOOD, "logs") + window(166, 122) + flag(166, 44, GOLD)
                    + cone(166, 90, 82, 48, PINE))
    picture += (house(78, GROUND, 84, 62, EMERALD, PINE, "planks", 44, 50) + door(78) + porthole(78, 158)
                + window(142, 208))
    picture += flag(78, 116) if level > 1 else ""
    target = beam("M190 242l14-40 14 40", 4) + plaque(204, 204, 27, STRAW) + dot(204, 204, 18, CORAL)
    return (picture + target + dot(204, 204, 12, CREAM) + dot(204, 204, 6, CORAL) + line("M204 204l26-18", INK, 3)
            + flat("226,188 230,176 240,180 238,190", SKY, 2))


def night_bazaar(level):
    def stall(x, colour, fruit):
        return (post(x - 34, 230, 70, 4) + post(x + 34, 230, 70, 4) + basket(x - 15, 212, fruit)
                + basket(x + 15, 212, GOLD)
                + wall(x, 234, 78, 28, WOOD, "planks") + awning(x, 164, 94, 32, colour))

    picture = lawn(SAND)
    if level > 1:
        picture += (wall(128, 216, 140, 100, VIOLET, "planks") + flat(arched(128, 216, 44, 74), INK)
                    + lantern(128, 172, 1.2)
                    + flag(128, 44, GOLD) + awning(128, 116, 170, 74, VIOLET, 82) + post(12, 222, 130, 3)
                    + post(244, 222, 130, 3)
                    + garland((12, 92), (124, 46), 12, 3) + garland((132, 46), (244, 92), 12, 3))
    apart = 42 + 14 * level
    return picture + stall(128 - apart, CORAL, RUBY) + stall(128 + apart, TEAL, EMERALD) + (
        lamp_post(128, 236, 112) if level == 1 else "")


def tinkers_workshop(level):
    picture = lawn(SAND) + cog(70, 128, 38)
    if level > 1:
        picture += (line("M190 104Q196 130 176 150M176 74l8 22M204 74l-8 22", INK, 2.5)
                    + solid(ellipse(190, 48, 34, 36), CORAL)
                    + flat(ellipse(190, 48, 13, 36), CREAM, FINE) + crate(190, 110, 18)
                    + chimney(120, 120, 52, 14, IRON)
                    + beam("M186 206h36v-56h10M56 204H28v-34", 9, TEAL) + plaque(222, 180, 10)
                    + line("M222 180l4-5", RUBY, 2))
    picture += wall(124, GROUND, 136, 66, PALE) + dome(124, 164, 152, 62, COPPER)
    picture += line("M86 160Q90 120 112 104M162 160Q158 120 136 104", BARK, 2.5) + porthole(124, 136, 14)
    return picture + slab(124, 170, 158, 9, TEAL) + door(102) + window(156, 210, 28, 26) + cog(202, 230, 15, IRON)


def stargazers_spire(level):
    height = 78 + 26 * level
    top = GROUND - height
    spire = (tower(122, GROUND, 76, height, VIOLET, taper=0.7) + door(122) + window(122, top + 42)
             + slab(122, top + 9, 68))
    spire += cone(122, top, 98, 74, "#4A48A8") + sparkle(118, top - 22, 9, GOLD) + sparkle(136, top - 9, 5, GOLD)
    if level > 1:
        rings = ((150, 62), (176, 74))
        spire = ("".join(line(arc(122, y, r, 11, 180, 360), GOLD, 3, 2.5) for y, r in rings) + spire
                 + "".join(line(arc(122, y, r, 11, 0, 180), GOLD, 3, 2.5) for y, r in rings))
        spire += glow(54, 78, 40, SKY) + solid(poly("54,50 69,78 54,106 39,78", 2), SKY, FINE) + lantern(166, top + 16)
    return (lawn(TEAL, 96) + group(spire, angle=5, about=(122, GROUND)) + rock(84, 236, 0.8)
            + crystal(176, 238, 0.8, PINK))
