"""The parts that buildings are put together from: walls, roofs, towers, doors and windows.

Every part is placed by the middle of its foot, (x, y), in a picture of 256 units whose ground is at GROUND.
"""

from kit import (AMBER, BARK, CREAM, GOLD, INK, LEAF, STONE, WOOD, arc, bounds, circle, clip, dark, dot, ellipse, flat,
                 light, line, mix, outline, poly, rect, solid)

SIZE = 256
GROUND = 228
EDGE, FINE = 4, 3  # the outlines of walls and of small things
PLASTER, PALE, BRICK, TILE, PANE = "#FBE9C6", "#D9D3DE", "#D9775A", "#EE6A55", "#FFD96B"


def box(x, y, width, height, radius=2):
    return rect(x - width / 2, y - height, width, height, radius)


def arched(x, y, width, height):
    r = width / 2
    return [(x - r, y)] + arc(x, y - height + r, r, r, 180, 360) + [(x + r, y)]


def lawn(colour=LEAF, width=116):
    """The patch of ground that a building stands on."""
    return (flat(ellipse(128, GROUND + 3, width, 22), dark(colour))
            + flat(ellipse(127, GROUND - 1, width - 2, 20), colour))


def _grain(shape, colour, finish):
    """The joints of planks, logs or stones, or the beams of a timber frame, within a convex shape."""
    left, top, right, bottom = bounds(shape)
    width, height = round(right - left), round(bottom - top)
    tone, marks = dark(colour), []
    if finish == "planks":
        marks = [(rect(left + x, top, 2, height), tone) for x in range(11, width - 4, 12)]
    elif finish == "logs":
        marks = [(rect(left, bottom - y, width, 2.5), tone) for y in range(11, height, 11)]
    elif finish == "stone":
        for row, y in enumerate(range(13, height, 13)):
            marks += [(rect(left + x, bottom - y, 15, 7, 3), light(colour) if (row + i) % 3 == 0 else tone)
                      for i, x in enumerate(range(5 - row % 2 * 15, width, 34))]
    elif finish == "beams":
        marks = [(rect(x, top, 7, height), BARK) for x in (left, right - 7)]
        marks += [(rect(left, bottom - y, width, 5), BARK) for y in range(5, height, 44)]
    return "".join(flat(clip(mark, shape), paint) for mark, paint in marks)


def face(shape, colour, finish=None, depth=5):
    """A convex stretch of wall."""
    return solid(shape, colour, 0, depth) + _grain(shape, colour, finish) + outline(shape, EDGE)


def wall(x, y, width, height, colour=STONE, finish="stone"):
    return face(box(x, y, width, height), colour, finish)


def _tiled(corners, colour):
    """A slope of roof with rows of scalloped tiles."""
    shape = poly(corners, 5)
    left, top, right, bottom = bounds(shape)
    tiles = ""
    for row, y in enumerate(range(round(top) + 11, round(bottom) - 7, 12)):
        start, _, end, _ = bounds(clip(corners, rect(left, y, right - left, 4)))
        count = int((end - start - 12 - row % 2 * 8) // 14)
        if count > 0:
            tiles += f"M{(start + end) / 2 - count * 7:.0f} {y}" + "q7 8 14 0" * count
    return solid(shape, colour, 0, 6) + line(tiles, dark(colour), 2.2) + outline(shape, EDGE)


def roof(x, y, width, height, colour=TILE, inset=18):
    """A hipped roof seen from its eaves."""
    half = width / 2
    return _tiled([(x - half, y), (x - half + inset, y - height), (x + half - inset, y - height), (x + half, y)],
                  colour)


def hall(x, y, width, height, colour=PLASTER, tiles=TILE, finish="beams", rise=40):
    """A building that shows its long side."""
    eaves = y - height
    return (wall(x, y, width, height, colour, finish) + flat(box(x, eaves + 11, width, 9), INK, opacity=0.2)
            + roof(x, eaves + 4, width + 20, rise, tiles, min(20, width / 4)))


def house(x, y, width, height, colour=PLASTER, tiles=TILE, finish="beams", rise=42, side=44):
    """A building that shows its gable, with its shaded side running off to the right."""
    left, right, eaves, ridge = x - width / 2, x + width / 2, y - height, y - height - rise
    flank = wall(right + side / 2 - 4, y, side, height, dark(colour), finish)
    slope = _tiled([(x, ridge - 4), (x + side, ridge - 4), (right + side + 7, eaves + 8), (right, eaves + 8)], tiles)
    gable = face([(left, y), (left, eaves), (x, ridge), (right, eaves), (right, y)], colour, finish)
    verge = line([(left - 6, eaves + 5), (x, ridge), (right + 5, eaves + 5)], light(tiles), 7, 3.5)
    return flank + slope + gable + verge


def tower(x, y, width, height, colour=STONE, finish="stone", taper=0.88):
    foot, head = width / 2, width * taper / 2
    shape = poly([(x - foot, y), (x - head, y - height), (x + head, y - height), (x + foot, y)], 3)
    return face(shape, colour, finish, width * 0.16)


def cone(x, y, width, height, colour=TILE):
    half = width / 2
    shape = (f"M{x - half} {y}Q{x - half * 0.35} {y - height * 0.4} {x} {y - height}"
             f"Q{x + half * 0.35} {y - height * 0.4} {x + half} {y}Q{x} {y + 9} {x - half} {y}")
    return solid(shape, colour, EDGE, width * 0.16) + dot(x, y - height, 4.5, GOLD, FINE)


def dome(x, y, width, height, colour):
    return solid(arc(x, y, width / 2, height, 180, 360), colour, EDGE)


def slab(x, y, width, height=9, colour=PALE):
    return solid(box(x, y, width, height, 3), colour, EDGE - 0.5, 3.5)


def battlements(x, y, width, colour=STONE):
    teeth = max(3, round(width / 24))
    step, left = width / (2 * teeth - 1), x - width / 2
    crest = []
    for i in range(2 * teeth - 1):
        top = y - (11 if i % 2 else 22)
        crest += [(left + i * step, top), (left + (i + 1) * step, top)]
    return solid(poly([(left, y)] + crest + [(left + width, y)], 2), light(colour), EDGE, 4)


def steps(x, y, width, count, colour=PALE):
    return "".join(slab(x, y - i * 11, width - i * 26, 12, colour) for i in range(count))


def column(x, y, height, colour=PALE, width=20):
    return (face(box(x, y, width, height), colour, "planks") + slab(x, y, width + 10, 9, colour)
            + slab(x, y - height + 4, width + 10, 9, colour))


def archway(x, y, width, height, colour=PALE, thickness=16):
    """A free-standing arch, open in the middle."""
    band = arched(x, y, width, height) + arched(x, y, width - 2 * thickness, height - thickness)[::-1]
    keystone = poly([(x - 8, y - height - 4), (x + 8, y - height - 4), (x + 5, y - height + thickness + 2),
                     (x - 5, y - height + thickness + 2)], 2)
    return solid(band, colour, EDGE, 5) + solid(keystone, light(colour), FINE)


def door(x, y=GROUND, width=26, height=40, colour=BARK):
    return (solid(arched(x, y, width, height), colour, FINE, 4)
            + line([(x, y - height + 4), (x, y - 3)], dark(colour), 2)
            + dot(x + width / 4, y - height * 0.4, 2.2, GOLD))


def window(x, y, width=17, height=22):
    """A lit window."""
    bars = f"M{x} {y}v-{height}M{x - width / 2} {y - height * 0.45:.0f}h{width}"
    shape = arched(x, y, width, height)
    return (flat(shape, PANE) + flat(box(x, y, width, height * 0.4, 0), AMBER) + line(bars, BARK, 2)
            + outline(shape, FINE))


def windows(y, *xs):
    return "".join(window(x, y) for x in xs)


def porthole(x, y, radius=9):
    return (dot(x, y, radius, PANE) + line(f"M{x - radius} {y}h{2 * radius}M{x} {y - radius}v{2 * radius}", BARK, 2)
            + outline(circle(x, y, radius), FINE))


def smoke(x, y):
    puffs = ((0, -8, 6), (7, -18, 8), (18, -26, 10))
    return "".join(dot(x + dx, y + dy, r, mix(CREAM, PALE, 0.6 - r / 20)) for dx, dy, r in puffs)


def chimney(x, y, height, width=18, colour=BRICK):
    return smoke(x, y - height - 3) + wall(x, y, width, height, colour) + slab(x, y - height + 4, width + 8, 9, colour)


def beam(points, width=6, colour=WOOD):
    return line(points, colour, width, FINE)


def post(x, y, height, width=6, colour=WOOD):
    return beam([(x, y), (x, y - height)], width, colour)


def trestle(x, y, width, height, colour=WOOD):
    """Two cross-braced legs under a deck."""
    left, right, top = x - width / 2, x + width / 2, y - height
    return (beam(f"M{left} {y - 10}L{right - 4} {top + 6}M{right} {y - 10}L{left + 4} {top + 6}", 4, dark(colour))
            + beam(f"M{left} {y}L{left + 4} {top}M{right} {y}L{right - 4} {top}", 7, colour)
            + slab(x, top + 3, width + 18, 10, colour))


def awning(x, y, width, height, colour, inset=10):
    """Striped canvas with a scalloped hem; a large inset makes it a tent's roof."""
    count = round(width / 32) * 2 + 1
    low, high = width / count, (width - 2 * inset) / count
    stripes, hem = "", []
    for i in range(count):
        foot, head = x - width / 2 + i * low, x - width / 2 + inset + i * high
        scallop = arc(foot + low / 2, y, low / 2, 7, 180, 0)
        hem += scallop
        stripes += flat(scallop + [(head + high, y - height), (head, y - height)], CREAM if i % 2 else colour)
    border = hem + [(x + width / 2 - inset, y - height), (x - width / 2 + inset, y - height)]
    return stripes + flat(hem, INK, opacity=0.14) + outline(border, EDGE - 0.5)
