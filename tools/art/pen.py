"""A pen for pictures that are drawn inside one another: icons, items and the store's bundles.

It moves a shape's points before the kit paints them, so a drawing that is turned, mirrored or
shrunk is still lit from the upper left.
"""

import contextlib

import kit


def _points(text):
    numbers = [float(number) for number in text.split()]
    return list(zip(numbers[::2], numbers[1::2]))


def polygon(corners, radius=3):
    return kit.poly(_points(corners) if isinstance(corners, str) else corners, radius)


def box(x, y, width, height, radius=6):
    return kit.rect(x, y, width, height, radius * 0.8)


def arc(x, y, radius, start=0, end=360):
    return kit.arc(x, y, radius, radius, start, end)


def disc(x, y, radius, height=None):
    return kit.ellipse(x, y, radius, height or radius)


def star(x, y, outer, inner, tips=5, radius=3):
    return kit.star(x, y, outer, inner, tips, radius)


class Pen:
    """Collects the markup of one picture. Wherever a shape is asked for, path data will do."""

    def __init__(self):
        self.markup = []
        self._placements = []
        self._scale = 1

    @contextlib.contextmanager
    def placed(self, x=64, y=64, scale=1, turn=0, flip=False):
        """Draws with the point (64, 64) moved to (x, y), scaled and turned about it."""
        outer_scale = self._scale
        self._placements.append((x, y, scale, turn, flip))
        self._scale *= scale
        yield
        self._placements.pop()
        self._scale = outer_scale

    def put(self, drawing, x=64, y=64, scale=1, turn=0, **options):
        with self.placed(x, y, scale, turn):
            drawing(self, **options)

    def both_sides(self):
        """Runs a loop's body once as written and once mirrored."""
        for flip in (False, True):
            with self.placed(flip=flip):
                yield

    def fill(self, shape, colour, opacity=1):
        self.markup.append(kit.flat(self._moved(shape), colour, opacity=opacity))

    def line(self, shape, colour=kit.INK, width=4):
        for run in self._runs(shape):
            self.markup.append(kit.line(run, colour, width * self._scale))

    def solid(self, shape, colour, depth=8):
        """An outlined body with a lit and a shaded rim; a depth of 0 leaves it flat."""
        points, edge = self._moved(shape), self._edge()
        self.markup.append(kit.solid(points, colour, edge, depth * self._scale + edge / 2) if depth
                           else kit.flat(points, colour, edge))

    def tube(self, shape, colour, width=10):
        """An outlined round bar along one line or several that merge."""
        runs, width = self._runs(shape), width * self._scale
        layers = ((kit.INK, width + 2 * self._edge(), 0), (kit.dark(colour), width, 0),
                  (colour, width * 0.74, width * 0.13), (kit.light(colour), width * 0.24, width * 0.28))
        for tone, thickness, shift in layers:
            self.markup += [kit.line(kit.move(run, -0.6 * shift, -0.8 * shift), tone, thickness) for run in runs]

    def dot(self, x, y, radius, colour=kit.INK):
        self.fill(disc(x, y, radius), colour)

    def glint(self, x, y, size=9, colour=kit.CREAM):
        shape = star(x, y, size, size * 0.3, 4, 1)
        self.line(shape + shape[:1], width=3)
        self.fill(shape, colour)

    def _edge(self):
        # Small copies keep a bolder line than their scale would give, so that they still read.
        return round(kit.OUTLINE * self._scale ** 0.5, 1)

    def _runs(self, shape):
        runs = ["M" + run for run in shape.split("M")[1:]] if isinstance(shape, str) else [shape]
        return [self._moved(run) for run in runs]

    def _moved(self, shape):
        points = kit.path(shape) if isinstance(shape, str) else shape
        for x, y, scale, turn, flip in reversed(self._placements):
            points = kit.move(kit.turn(kit.scale(points, -scale if flip else scale, scale), turn), x - 64, y - 64)
        return points


def save_all(folder, drawings, width=128, height=None):
    """Saves each drawing function of a table under its name."""
    for name, drawing in drawings.items():
        pen = Pen()
        drawing(pen)
        kit.save(f"{folder}/{name}", pen.markup, width, height)
