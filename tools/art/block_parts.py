"""Small things that many blocks are built from: rocks, crystals, leaves, flames and clouds."""

import math

from kit import (GOLD, ICE, LEAF, ORANGE, OUTLINE, WHITE, arc, bounds, circle, clip, dark, dot, ellipse, flat, group,
                 light, line, mix, move, ngon, outline, polar, poly, rect, scale, solid, sparkle, turn)

MIST = "#EEF3FF"  # white that still has a lit tone above it
NIGHT = "#4A4596"
LIME = "#B4EC51"
FINE = 3  # the outline of a detail


def rock(corners, colour, rounding=11):
    """A boulder with a lit top face."""
    body = poly(corners, rounding)
    left, top, right, bottom = bounds(body)
    width, height = right - left, bottom - top
    face = ellipse(left + width * 0.36, top + height * 0.04, width * 0.42, height * 0.24)
    return solid(body, colour, 0) + flat(clip(body, face), light(colour)) + outline(body)


def pebble(x, y, size, colour, sides=5):
    return solid(ngon(x, y, size, sides, size * 0.4, x * 7), colour, FINE)


def ball(x, y, radius, colour, edge=OUTLINE):
    shine = turn(ellipse(x - radius * 0.38, y - radius * 0.42, radius * 0.2, radius * 0.13), -40,
                 (x - radius * 0.38, y - radius * 0.42))
    return solid(circle(x, y, radius), colour, edge) + flat(shine, WHITE, opacity=0.85)


def specks(spots, colour, edge=0):
    """Dots from a string of "x,y,radius"."""
    return "".join(dot(x, y, radius, colour, edge) for x, y, radius in poly(spots))


def glints(spots, colour=WHITE, edge=0):
    return "".join(sparkle(x, y, size, colour, edge) for x, y, size in poly(spots))


def pits(spots, colour, floor=None):
    """Hollows, shaded at the upper left."""
    return "".join(dot(x, y, r, dark(dark(colour))) + dot(x + r * 0.17, y + r * 0.2, r * 0.72, floor or dark(colour))
                   for x, y, r in poly(spots))


def bubbles(spots):
    return "".join(dot(x, y, r, ICE, 2.5) + dot(x - r * 0.25, y - r * 0.25, r * 0.3, WHITE) for x, y, r in poly(spots))


def spiral(x, y, radius, turns, start=0):
    steps = round(turns * 24)
    return [polar(x, y, radius * i / steps, start + 15 * i) for i in range(steps + 1)]


def crescent(x, y, radius, angle=0):
    """Open to the right, before it is turned."""
    bite = arc(x + radius * 0.47, y, radius * 0.72, radius * 0.72, 280, 80)
    return turn(arc(x, y, radius, radius, 46, 314) + bite, angle, (x, y))


def crystal(x, y, length, width, angle, colour):
    """A six-sided point growing from (x, y), leaning by the angle."""
    half, shoulder = width / 2, -length + width * 0.7
    body = [(-half * 0.7, 0), (-half, shoulder), (0, -length), (half, shoulder), (half * 0.7, 0)]
    lit = body[:3] + [(-half * 0.35, shoulder + 3), (-half * 0.25, 0)]
    shaded = body[2:] + [(half * 0.25, 0), (half * 0.35, shoulder + 3)]
    faces = flat(body, colour) + flat(lit, mix(light(colour), WHITE, 0.3)) + flat(shaded, dark(colour))
    return group(faces + outline(body, 3.5), x, y, angle=angle)


def cut_gem(girdle, colour, table=0.55):
    """A ring of facets round a flat table; each takes the tone of the way it faces."""
    cx, cy = (sum(axis) / len(girdle) for axis in zip(*girdle))
    top = scale(girdle, table, about=(cx, cy))
    picture = flat(girdle, colour)
    for i, corner in enumerate(girdle):
        facing = math.cos(math.atan2(corner[1] + girdle[i - 1][1] - 2 * cy, corner[0] + girdle[i - 1][0] - 2 * cx)
                          - math.radians(235))
        tone = mix(colour, mix(light(colour), WHITE, 0.35) if facing > 0 else dark(dark(colour)), abs(facing) * 0.9)
        picture += flat([girdle[i - 1], corner, top[i], top[i - 1]], tone)
    return picture + flat(top, mix(colour, light(colour), 0.4)) + outline(top, 1.5, light(colour)) + outline(girdle)


def leaf(x, y, length, angle, colour=LEAF, edge=FINE):
    """Points up from its stalk at (x, y), before it is turned."""
    blade = scale("M0 0 C-15 -8 -11 -24 0 -30 C11 -24 15 -8 0 0Z", length / 30, about=(0, 0))
    return group(solid(blade, colour, edge) + line([(0, -2), (0, -length * 0.6)], dark(colour), 1.6), x, y,
                 angle=angle)


def flame(x, y, height, colour=ORANGE, core=GOLD, angle=0):
    tongue = scale("M0 0 C-22 0 -19 -20 -12 -28 Q-10 -22 -7 -21 Q-8 -35 3 -44 C3 -30 17 -27 17 -13 Q16 0 0 0Z",
                   height / 44, about=(0, 0))
    return group(flat(tongue, colour, 3.5) + flat(scale(tongue, 0.55, about=(0, -height * 0.12)), core), x, y,
                 angle=angle)


def puffs(spots, colour=MIST, edge=OUTLINE):
    """A cloud of balls under one outline."""
    shapes = [circle(*spot) for spot in poly(spots)]
    picture = "".join(outline(shape, edge * 1.8) for shape in shapes)
    for x, y, r in poly(spots):
        shade = mix(colour, "#9A9BE0", 0.45) if colour == MIST else dark(colour)
        picture += (dot(x, y, r, shade) + dot(x - r * 0.08, y - r * 0.12, r * 0.85, colour)
                    + line(arc(x, y, r * 0.72, r * 0.72, 205, 255), light(colour), r * 0.16))
    return picture


def smoke(x, y):
    return line(move("M0 0 C-12 -8 10 -14 0 -22 Q-3 -25 2 -28", x, y), "#D9D4E8", 5, 2.5)


def mound(colour):
    """The low bed that crystals and plants stand in."""
    return solid("M14 112 Q12 96 34 96 Q46 88 64 93 Q84 88 96 97 Q116 96 114 112 Q112 119 64 119 Q16 119 14 112Z",
                 colour)


def banded(body, colour, stripes):
    """A solid crossed by (convex shape, colour) stripes that stop at its edge."""
    marks = "".join(flat(clip(body, stripe), paint) for stripe, paint in stripes)
    return solid(body, colour, 0) + marks + outline(body)


def scallop(colour, edge=OUTLINE):
    """A fan shell hinged at the origin, some 80 units wide."""
    angles = range(-150, -29, 24)
    fan = [(0, 0)] + [p for angle in angles for p in arc(*polar(0, -4, 40, angle), 9, 9, angle - 80, angle + 80)]
    ribs = "".join(line([polar(0, -4, 12, angle + 12), polar(0, -4, 39, angle + 12)], dark(colour), 2.5)
                   for angle in angles[:-1])
    return solid(rect(-14, -10, 28, 14, 4), colour, edge) + solid(fan, colour, edge, 5) + ribs


def snowflake(x, y, size, colour=WHITE, edge=0):
    arms = " ".join("M{:.1f} {:.1f} L{:.1f} {:.1f}".format(*polar(x, y, size, a), *polar(x, y, -size, a))
                    for a in (30, 90, 150))
    return line(arms, colour, size * 0.28, edge)
