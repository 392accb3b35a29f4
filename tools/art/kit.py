"""The palette and the drawing tools that every picture of the game is made with.

A *shape* is a list of (x, y) points: make one with circle, rect, poly, blob, star or path, and change it with
move, scale, turn, mirror or clip. *Markup* is a string of SVG: get it by painting a shape with solid, flat or
line, join it with + and place it with group. Angles are degrees, clockwise from three o'clock.

    save("items/apple", solid(circle(64, 70, 44), CORAL) + line("M64 30 Q64 16 74 12", WOOD, 6, edge=OUTLINE))
"""

import colorsys
import math
import re
import zlib
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "data" / "art"

SLATE, PLUM, PARCHMENT = "#1E2235", "#3A2A4A", "#F6E7C8"
AMBER, EMERALD, CORAL, SKY = "#FFB03B", "#2FCB8B", "#FF6B5E", "#5AC8FA"
WHITE, CREAM, GOLD, COPPER, IRON, STEEL = "#FFFFFF", "#FFF6E0", "#FFCB3D", "#E5834A", "#B9C2D6", "#7C88A8"
WOOD, BARK, STRAW, SAND, EARTH, STONE = "#CE8F52", "#8E5A3C", "#F0C878", "#F2D49B", "#A06A48", "#9A9BB4"
LEAF, PINE, TEAL, BLUE, ICE = "#7CCB4E", "#2F9468", "#2EC4C0", "#4C82F0", "#BDEBFA"
VIOLET, PINK, RUBY, ORANGE, COAL = "#9B6BF0", "#FF8FBF", "#E8405E", "#FF8A3C", "#55506E"
INK = "#2E1F3E"  # the one outline colour: plum, a little deeper so that it holds against plum panels
OUTLINE = 4  # its width in a picture of 128 units

# Colour


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(min(1, max(0, c)) * 255):02X}" for c in channels)


def mix(a, b, share=0.5):
    """Colour a with the given share of colour b."""
    return _colour(x + (y - x) * share for x, y in zip(_channels(a), _channels(b)))


def _drift(colour, towards_hue, value, saturation):
    h, s, v = colorsys.rgb_to_hsv(*_channels(colour))
    gap = (towards_hue - h + 0.5) % 1 - 0.5
    hue = (h + max(-0.02, min(0.02, gap))) % 1
    return _colour(colorsys.hsv_to_rgb(hue, min(1, s * saturation), min(1, v * value)))


def light(colour):
    """The lit tone: brighter and warmer."""
    return mix(_drift(colour, 0.15, 1.14, 0.9), CREAM, 0.26)


def dark(colour):
    """The shadow tone: deeper and cooler."""
    return mix(_drift(colour, 0.72, 0.86, 1.15), "#5A3480", 0.15)


def tones(colour):
    """The three tones of a surface: (light, base, dark)."""
    return light(colour), colour, dark(colour)


# Shapes


def polar(cx, cy, radius, angle):
    return cx + radius * math.cos(math.radians(angle)), cy + radius * math.sin(math.radians(angle))


def arc(cx, cy, rx, ry, start, end):
    """An open run of points along an ellipse; painted solid, it is closed by its chord."""
    steps = max(3, round(abs(end - start) / 360 * (10 + 5 * math.sqrt(max(rx, ry)))))
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(cx + rx * math.cos(a), cy + ry * math.sin(a)) for a in angles]


def ellipse(cx, cy, rx, ry):
    return arc(cx, cy, rx, ry, 0, 360)[:-1]


def circle(cx, cy, radius):
    return ellipse(cx, cy, radius, radius)


def _lerp(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def _bezier(*controls):
    """The points of a curve of any degree, without its first."""
    length = sum(math.dist(a, b) for a, b in zip(controls, controls[1:]))
    steps = max(3, round(1.3 * math.sqrt(length)))
    points = []
    for i in range(1, steps + 1):
        level = controls
        while len(level) > 1:
            level = [_lerp(a, b, i / steps) for a, b in zip(level, level[1:])]
        points.append(level[0])
    return points


def _corners(points):
    return zip(points[-1:] + points[:-1], points, points[1:] + points[:1])


def poly(points, radius=0):
    """A polygon whose corners are rounded over the given distance; points may be a string, "0,0 9,0 9,9"."""
    if isinstance(points, str):
        points = [tuple(map(float, pair.split(","))) for pair in points.split()]
    if not radius:
        return list(points)
    shape = []
    for before, corner, after in _corners(list(points)):
        start, end = (_lerp(corner, p, min(0.5, radius / (math.dist(corner, p) or 1))) for p in (before, after))
        shape += [start] + _bezier(start, corner, end)
    return shape


def blob(points):
    """A smooth closed curve inside the polygon of the points."""
    return poly(points, math.inf)


def rect(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    right, bottom = x + width, y + height
    if not r:
        return [(x, y), (right, y), (right, bottom), (x, bottom)]
    return (arc(x + r, y + r, r, r, 180, 270) + arc(right - r, y + r, r, r, 270, 360)
            + arc(right - r, bottom - r, r, r, 0, 90) + arc(x + r, bottom - r, r, r, 90, 180))


def ngon(cx, cy, size, sides, radius=0, start=-90):
    return poly([polar(cx, cy, size, start + 360 * i / sides) for i in range(sides)], radius)


def star(cx, cy, outer, inner, tips=5, radius=0, start=-90):
    return poly([polar(cx, cy, inner if i % 2 else outer, start + 180 * i / tips) for i in range(tips * 2)], radius)


def path(data):
    """The shape of one SVG subpath written with M, L, H, V, Q, C and Z, in capitals (absolute) or not (relative)."""
    points = []
    for command, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        kind = command.upper()
        if kind == "Z":
            continue
        numbers = [float(n) for n in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", text)]
        count = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6}[kind]
        for i in range(0, len(numbers), count):
            here = points[-1] if points else (0, 0)
            ox, oy = here if command.islower() else (0, 0)
            args = numbers[i:i + count]
            if count == 1:
                points.append((ox + args[0], here[1]) if kind == "H" else (here[0], oy + args[0]))
            else:
                given = [(ox + x, oy + y) for x, y in zip(args[::2], args[1::2])]
                points += given if count == 2 else _bezier(here, *given)
    return points


def _shape(shape):
    """Wherever a shape is wanted, path data or a string of points will do."""
    if isinstance(shape, str):
        return path(shape) if shape.lstrip()[0] in "Mm" else poly(shape)
    return list(shape)


def move(shape, dx, dy):
    return [(x + dx, y + dy) for x, y in _shape(shape)]


def scale(shape, sx, sy=None, about=(64, 64)):
    sy = sx if sy is None else sy
    return [(about[0] + (x - about[0]) * sx, about[1] + (y - about[1]) * sy) for x, y in _shape(shape)]


def turn(shape, angle, about=(64, 64)):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return move([(x * c - y * s, x * s + y * c) for x, y in move(shape, -about[0], -about[1])], *about)


def mirror(shape, axis=64):
    return [(2 * axis - x, y) for x, y in reversed(_shape(shape))]


def symmetric(half, axis=64):
    """A whole shape from its left or right half."""
    return _shape(half) + mirror(half, axis)


def bounds(shape):
    """(left, top, right, bottom)"""
    xs, ys = zip(*_shape(shape))
    return min(xs), min(ys), max(xs), max(ys)


def _edges(shape):
    return list(zip(shape, shape[1:] + shape[:1]))


def _clockwise(shape):
    shape = [a for a, b in _edges(_shape(shape)) if math.dist(a, b) > 1e-6]
    return shape if sum(a[0] * b[1] - b[0] * a[1] for a, b in _edges(shape)) > 0 else shape[::-1]


def clip(shape, convex):
    """The part of any shape that lies inside a convex one. It stands in for clip paths, which Qt does not draw."""
    shape = _shape(shape)
    for (ax, ay), (bx, by) in _edges(_clockwise(convex)):
        kept = []
        for p, q in _edges(shape):
            side_p, side_q = ((bx - ax) * (y - ay) - (by - ay) * (x - ax) for x, y in (p, q))
            if side_p >= 0:
                kept.append(p)
            if side_p * side_q < 0:
                kept.append(_lerp(p, q, side_p / (side_p - side_q)))
        shape = kept
    return shape


# Painting


def _number(value):
    return f"{round(value, 1) + 0:g}"


def _simplified(points, tolerance=0.07):
    if len(points) < 3:
        return points
    (ax, ay), (bx, by) = points[0], points[-1]
    span = math.hypot(bx - ax, by - ay)
    gaps = [abs((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / span if span > 1e-6 else math.hypot(x - ax, y - ay)
            for x, y in points[1:-1]]
    if max(gaps) < tolerance:
        return [points[0], points[-1]]
    split = gaps.index(max(gaps)) + 1
    return _simplified(points[:split + 1])[:-1] + _simplified(points[split:])


def _data(shape, closed=True):
    if isinstance(shape, str) and shape.lstrip()[0] in "Mm":
        return shape
    points = [(round(x, 1), round(y, 1)) for x, y in _simplified(_shape(shape))]
    steps = " ".join(f"{_number(b[0] - a[0])} {_number(b[1] - a[1])}" for a, b in zip(points, points[1:]))
    text = f"M{_number(points[0][0])} {_number(points[0][1])}l{steps or '0 0'}{'z' if closed else ''}"
    return re.sub(r"(?<!\d)0\.", ".", text).replace(" -", "-")


def _opacity(opacity):
    return f' opacity="{opacity:.2g}"' if opacity < 1 else ""


def flat(shape, colour, edge=0, opacity=1):
    """A shape in one colour or gradient, with an outline of the given width if any."""
    if not shape:
        return ""
    stroke = f' stroke="{INK}" stroke-width="{edge:g}"' if edge else ""
    return f'<path d="{_data(shape)}" fill="{colour}"{stroke}{_opacity(opacity)}/>'


def line(shape, colour=INK, width=OUTLINE, edge=0, opacity=1, closed=False):
    """A round-ended stroke; with an edge it is an outlined rod, rope or stem."""
    if not shape:
        return ""
    under = line(shape, INK, width + 2 * edge, 0, opacity, closed) if edge else ""
    return (f'{under}<path d="{_data(shape, closed)}" fill="none" stroke="{colour}" stroke-width="{width:.3g}"'
            f'{_opacity(opacity)}/>')


def outline(shape, width=OUTLINE, colour=INK):
    return line(_shape(shape), colour, width, closed=True)


def dot(cx, cy, radius, colour, edge=0, opacity=1):
    stroke = f' stroke="{INK}" stroke-width="{edge:g}"' if edge else ""
    return (f'<circle cx="{_number(cx)}" cy="{_number(cy)}" r="{_number(radius)}" fill="{colour}"{stroke}'
            f'{_opacity(opacity)}/>')


def _reach(point, direction, edges):
    """How far a ray from a point on a shape's edge runs before it leaves the shape."""
    (px, py), (dx, dy) = point, direction
    hits = []
    for (ax, ay), (bx, by) in edges:
        facing = dx * (by - ay) - dy * (bx - ax)
        if facing > 1e-9 and -1e-6 <= ((ax - px) * dy - (ay - py) * dx) / facing <= 1 + 1e-6:
            hits.append(((ax - px) * (by - ay) - (ay - py) * (bx - ax)) / facing)
    return min((hit for hit in hits if hit > -1e-6), default=0)


def rim(shape, colour, depth, direction):
    """Crescents inside the edges from which the direction (a unit vector) points inwards."""
    edges = _edges(_clockwise(shape))
    faces = [direction[0] * (b[1] - a[1]) - direction[1] * (b[0] - a[0]) < -1e-9 for a, b in edges]
    if all(faces) or not any(faces):
        return ""
    first = faces.index(False)
    runs = [[]]
    for (a, b), facing in zip(edges[first:] + edges[:first], faces[first:] + faces[:first]):
        if facing:
            steps = math.ceil(math.dist(a, b) / depth)
            runs[-1] += [_lerp(a, b, i / steps) for i in range(1 if runs[-1] else 0, steps + 1)]
        elif runs[-1]:
            runs.append([])
    crescents = ""
    for run in filter(None, runs):
        reaches = (min(depth, 0.4 * _reach(p, direction, edges)) for p in run)
        inner = [(x + direction[0] * r, y + direction[1] * r) for (x, y), r in zip(run, reaches)]
        crescents += _data(run + inner[::-1])
    return flat(crescents, colour)


def solid(shape, colour, edge=OUTLINE, depth=None):
    """Any shape in three tones, lit from the upper left, and outlined. Depth is the width of its shadow side."""
    shape = _shape(shape)
    if len(shape) < 3:
        return ""
    left, top, right, bottom = bounds(shape)
    depth = depth or max(1, min(right - left, bottom - top) * 0.14 + edge / 2)
    return (flat(shape, colour) + rim(shape, dark(colour), depth, (-0.6, -0.8))
            + rim(shape, light(colour), depth * 0.7, (0.6, 0.8)) + (outline(shape, edge) if edge else ""))


def union(shapes, colour, edge=OUTLINE):
    """Several solids under one outline: a cloud, a bush, a fist."""
    return "".join(outline(s, edge * 2) for s in shapes) + "".join(solid(s, colour, 0) for s in shapes)


def group(markup, x=0, y=0, size=1, angle=0, about=(0, 0), flip=False, opacity=1):
    """Markup scaled, turned and flipped about a point, then moved by (x, y)."""
    steps = f"translate({x + about[0]:.4g} {y + about[1]:.4g})"
    if angle:
        steps += f" rotate({angle:.4g})"
    if size != 1 or flip:
        steps += f" scale({-size if flip else size:.3g} {size:.3g})"
    if about != (0, 0):
        steps += f" translate({-about[0]:.4g} {-about[1]:.4g})"
    return f'<g transform="{steps}"{_opacity(opacity)}>{markup}</g>'


def _gradient(tag, geometry, stops):
    """Returns (definition, paint). The name comes from the content, so that equal gradients are saved once."""
    body = "".join(f'<stop offset="{at:.3g}" stop-color="{colour}" stop-opacity="{alpha:.2g}"/>'
                   for at, colour, alpha in stops)
    name = f"g{zlib.crc32((geometry + body).encode()):x}"
    return f'<defs><{tag} id="{name}" {geometry}>{body}</{tag}></defs>', f"url(#{name})"


def fade(shape, *colours):
    """A shape filled from top to bottom with a run of colours: for skies."""
    stops = [(i / (len(colours) - 1), colour, 1) for i, colour in enumerate(colours)]
    definition, paint = _gradient("linearGradient", 'x1="0" y1="0" x2="0" y2="1"', stops)
    return definition + flat(shape, paint)


def glow(cx, cy, radius, colour, opacity=0.8):
    """A soft round light."""
    stops = [(0, colour, opacity), (0.45, colour, opacity * 0.55), (0.75, colour, opacity * 0.16), (1, colour, 0)]
    definition, paint = _gradient("radialGradient", 'cx=".5" cy=".5" r=".5"', stops)
    return definition + dot(cx, cy, radius, paint)


def shadow(cx, cy, rx, ry=None):
    """The patch of shade under something that stands on the ground."""
    return flat(ellipse(cx, cy, rx, ry or rx * 0.2), INK, opacity=0.25)


def sparkle(cx, cy, size, colour=WHITE, edge=0):
    """A four-pointed glint."""
    x, y, s = _number(cx), _number(cy - size), _number(size)
    return flat(f"M{x} {y}q0 {s} {s} {s}q-{s} 0-{s} {s}q0-{s}-{s}-{s}q{s} 0 {s}-{s}z", colour, edge)


def save(name, markup, width=128, height=None):
    """Writes the picture data/art/<name>.svg. Markup may be a string or a list of them."""
    height = height or width
    body = "".join(markup)
    definitions = "".join(dict.fromkeys(re.findall(r"<defs>(.*?)</defs>", body)))
    body = (f"<defs>{definitions}</defs>" if definitions else "") + re.sub(r"<defs>.*?</defs>", "", body)
    file = ART / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                    f'viewBox="0 0 {width} {height}">\n<g stroke-linejoin="round" stroke-linecap="round">\n'
                    + body.replace("/><", "/>\n<") + "\n</g>\n</svg>\n")
