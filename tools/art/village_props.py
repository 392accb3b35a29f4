"""The things that stand about in the village: plants, lanterns, barrels, signs. Each is placed by its foot."""

from kit import (AMBER, BARK, COAL, CORAL, CREAM, GOLD, INK, IRON, LEAF, ORANGE, PINE, SKY, STONE, STRAW, WHITE, WOOD,
                 circle, dark, dot, ellipse, flat, glow, light, line, move, polar, poly, scale, solid, union)
from village_parts import BRICK, FINE, GROUND, PANE, arched, beam, box, post, slab


def placed(shape, x, y, size=1):
    """A shape drawn about the origin, scaled and moved; unlike a group, it keeps its outline's width."""
    return move(scale(shape, size, about=(0, 0)), x, y)


def bush(x, y, size=1, colour=LEAF, fruit=None):
    lobes = ((0, -19, 15), (-13, -10, 11), (13, -11, 12))
    spots = ((-13, -12), (-3, -25), (3, -12), (15, -15)) if fruit else ()
    return (union([circle(x + dx * size, y + dy * size, r * size) for dx, dy, r in lobes], colour, FINE)
            + "".join(dot(x + dx * size, y + dy * size, 2 + 1.8 * size, fruit, 2) for dx, dy in spots))


def tree(x, y, size=1, colour=LEAF, fruit=None):
    trunk = solid(placed("M-9 0Q-4 -12 -5 -40H5Q4 -12 9 0Z", x, y, size), BARK, FINE)
    return trunk + bush(x, y - 27 * size, 1.6 * size, colour, fruit)


def pine(x, y, size=1, colour=PINE):
    tiers = (poly([(-half, foot), (0, foot - 42), (half, foot)], 7) for half, foot in ((32, -10), (26, -32), (19, -52)))
    return (post(x, y - 3, 12 * size, 7 * size, BARK)
            + "".join(solid(placed(t, x, y, size), colour, FINE) for t in tiers))


def rock(x, y, size=1, colour=STONE):
    return solid(placed(poly("-22,0 -19,-17 -5,-28 13,-24 23,-8 21,0", 5), x, y, size), colour, FINE)


def crystal(x, y, size=1, colour=SKY):
    shards = ("-4,0 -19,-14 -21,-27 -9,-22 2,-4", "3,0 10,-24 22,-31 22,-17 11,0", "-6,1 -9,-30 0,-44 9,-30 6,1")
    return glow(x, y - 18 * size, 44 * size, colour, 0.45) + "".join(
        solid(placed(shard, x, y, size), colour, FINE) for shard in shards)


def flower(x, y, colour=CORAL, size=1):
    petals = "".join(dot(*polar(x, y - 10 * size, 3.6 * size, 72 * i - 90), 3 * size, colour) for i in range(5))
    return line([(x, y), (x, y - 8 * size)], PINE, 2 * size) + petals + dot(x, y - 10 * size, 2.2 * size, PANE)


def toadstool(x, y, size=1, colour=CORAL):
    stem = solid(placed("M-13 0Q-15 -14 -9 -32H9Q15 -14 13 0Z", x, y, size), CREAM, FINE + 0.5)
    cap = solid(placed("M-27 -28C-28 -58 28 -58 27 -28Q0 -21 -27 -28", x, y, size), colour, FINE + 0.5)
    spots = ((-14, -35, 4), (1, -43, 4.5), (14, -34, 3.5), (0, -31, 2.2))
    return stem + cap + "".join(flat(placed(ellipse(a, b, r, r * 0.8), x, y, size), CREAM) for a, b, r in spots)


def cloud(x, y, size=1, colour=WHITE, edge=FINE):
    lobes = [circle(-4, -19, 16), circle(15, -14, 12), box(0, 0, 68, 18, 9)]
    if not edge:
        return "".join(flat(placed(lobe, x, y, size), colour) for lobe in lobes)
    return union([placed(lobe, x, y, size) for lobe in lobes], colour, edge)


def pool(x, y, width, colour=SKY):
    return (flat(ellipse(x, y, width / 2, width * 0.11), colour, FINE)
            + line(f"M{x - width * 0.35:.0f} {y + 4}h14M{x + width * 0.2:.0f} {y + 7}h16", light(colour), 3))


def flame(x, y, size=1):
    tongue = "M0 0C-16 0 -15 -15 -8 -22Q-7 -16 -4 -16Q-6 -27 3 -34C2 -24 13 -21 12 -10Q11 0 0 0"
    return (glow(x, y - 13 * size, 34 * size, AMBER, 0.6) + flat(placed(tongue, x, y, size), ORANGE, 2.5)
            + flat(placed(tongue, x, y - 2, size * 0.55), PANE))


def hearth(x, y, width=34, height=40):
    return flat(arched(x, y, width, height), INK, FINE) + flame(x, y - 1, height / 44)


def brazier(x, y):
    bowl = solid(placed("M-15 -20H15Q12 -8 0 -8Q-12 -8 -15 -20", x, y), COAL, FINE)
    return flame(x, y - 16, 0.85) + post(x, y, 10, 4, COAL) + bowl


def lantern(x, y, size=1):
    """A lit lantern, placed by its middle."""
    return (glow(x, y, 28 * size, AMBER, 0.7) + flat(placed(poly("-7,-7 7,-7 5,9 -5,9", 2), x, y, size), PANE, 2.5)
            + flat(placed(ellipse(0, 2, 2.5, 4), x, y, size), WHITE)
            + flat(placed(poly("-10,-6 0,-15 10,-6", 2), x, y, size), COAL, 2.5))


def lamp_post(x, y, height=56):
    return post(x, y, height - 8, 3, COAL) + lantern(x, y - height)


def garland(start, end, sag, count, size=0.7):
    """A cord between two points, hung with lanterns."""
    def at(t):
        return start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t + 4 * sag * t * (1 - t)

    hooks = (at((i + 0.5) / count) for i in range(count))
    return (line([at(i / 24) for i in range(25)], INK, 2 + size)
            + "".join(lantern(x, y + 14 * size, size) for x, y in hooks))


def flag(x, y, colour=CORAL, height=30):
    cloth = placed("M0 0Q8 -4 15 1Q21 5 29 4Q22 13 14 13Q7 12 0 16Z", x, y - height)
    return flat(cloth, colour, 2.5) + line([(x, y), (x, y - height - 2)], INK, 3.5)


def banner(x, y, colour=CORAL):
    """A hanging banner, placed by its top."""
    return solid(placed("-9,0 9,0 9,34 0,27 -9,34", x, y), colour, FINE) + dot(x, y + 13, 4, GOLD)


def shield(x, y, radius=13, colour=CORAL):
    return (dot(x, y, radius, IRON, FINE) + solid(circle(x, y, radius * 0.74), colour, 0)
            + dot(x, y, radius * 0.26, GOLD, 2))


def plaque(x, y, radius=16, colour=CREAM):
    return solid(circle(x, y, radius), colour, FINE, 3)


def wheel(x, y, radius, colour=WOOD):
    spokes = "".join(line([polar(x, y, radius, a), polar(x, y, radius, a + 180)], colour, 2.5, 2)
                     for a in (15, 75, 135))
    return spokes + line(circle(x, y, radius), colour, 5, FINE, closed=True) + dot(x, y, 5, IRON, FINE)


def cog(x, y, radius, colour=GOLD, teeth=8):
    step = 360 / teeth
    tooth = ((0.76, 0), (1, 0.14), (1, 0.46), (0.76, 0.6))
    shape = [polar(x, y, radius * r, step * (i + at)) for i in range(teeth) for r, at in tooth]
    return solid(shape, colour, FINE, 4) + dot(x, y, radius * 0.28, dark(colour), FINE)


def crate(x, y, size=26):
    inner = size / 2 - 4
    return (solid(box(x, y, size, size), WOOD, FINE, 3)
            + line(f"M{x - inner} {y - 4}l{2 * inner} -{2 * inner}h-{2 * inner}v{2 * inner}h{2 * inner}v-{2 * inner}",
                   BARK, 2))


def barrel(x, y, colour=WOOD):
    return (solid(placed("M-9 0Q-16 -14 -9 -28H9Q16 -14 9 0Z", x, y), colour, FINE)
            + line(f"M{x - 11} {y - 8}h22M{x - 11} {y - 20}h22", COAL, 2.5))


def basket(x, y, fruit):
    return ("".join(dot(x + dx, y + dy, 5.5, fruit, 2.5) for dx, dy in ((0, -22), (-8, -17), (8, -17), (0, -15)))
            + solid(placed(poly("-16,-15 16,-15 12,0 -12,0", 3), x, y), STRAW, FINE))


def _pile(x, y, rows, step_x, step_y):
    return [(x + (i - (rows - row - 1) / 2) * step_x, y - row * step_y) for row in range(rows)
            for i in range(rows - row)]


def logs(x, y, rows=3):
    return "".join(dot(a, b - 8, 8, STRAW, FINE) + dot(a, b - 8, 3, WOOD) for a, b in _pile(x, y, rows, 16, 13))


def bricks(x, y, rows=3):
    return "".join(solid(box(a, b, 19, 11), BRICK, 2.5) for a, b in _pile(x, y, rows, 19, 11))


def hay(x, y):
    return solid(box(x, y, 38, 25, 7), GOLD, FINE) + line(f"M{x - 8} {y - 23}v21M{x + 8} {y - 23}v21", BARK, 2.5)


def fence(left, right, y=GROUND, colour=WOOD, height=20):
    gaps = max(1, round((right - left) / 22))
    return (beam([(left, y - height * 0.55), (right, y - height * 0.55)], 3.5, dark(colour))
            + "".join(post(left + (right - left) * i / gaps, y, height, 4.5, colour) for i in range(gaps + 1)))


def ladder(x, y, height, lean=10):
    rungs = "".join(f"M{x - 8 + lean * up / height:.0f} {y - up}h16" for up in range(9, height - 3, 13))
    return line(rungs, light(WOOD), 3, 2) + line(f"M{x - 8} {y}l{lean} -{height}M{x + 8} {y}l{lean} -{height}", WOOD,
                                                 3, 2.5)


def crane(x, y, height, reach):
    """A mast and jib with a crate on its rope."""
    tip = (x + reach, y - height - 12)
    rope = [(x - reach * 0.4, y), (x, y - height + 14), tip, (tip[0], tip[1] + 30)]
    return (line(rope, INK, 2.5) + crate(tip[0], tip[1] + 56, 28) + beam([(x, y - height * 0.3), tip], 7)
            + post(x, y, height - 14, 8, BARK) + cog(*tip, 10, IRON) + cog(x, y - height * 0.3, 14, IRON))


def cart(x, y, load=SKY):
    return (crystal(x, y - 22, 0.65, load) + solid(placed(poly("-23,-28 23,-28 18,-6 -18,-6", 3), x, y), COAL, FINE)
            + slab(x, y - 24, 50, 7, IRON) + dot(x - 11, y - 4, 6, IRON, FINE) + dot(x + 11, y - 4, 6, IRON, FINE))


def boat(x, y, size=1, sail=None):
    rig = ""
    if sail:
        rig = (solid(placed("M3 -76Q34 -52 32 -22H3Z", x, y, size), CREAM, FINE)
               + solid(placed("M-3 -66Q-22 -44 -27 -22H-3Z", x, y, size), sail, FINE)
               + post(x, y - 9, 70 * size, 2, BARK))
    return (rig + solid(placed("M-35 -18Q0 -11 37 -19Q30 2 16 2H-18Q-31 0 -35 -18", x, y, size), CORAL, FINE)
            + line(placed("M-26 -10Q0 -5 27 -10", x, y, size), CREAM, 2.5))
