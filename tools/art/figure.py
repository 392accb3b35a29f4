"""The rig that the delver, every skin and the village folk are built on.

A figure stands on a canvas of 256 by 320 with its feet at y = 308. Its four parts share that canvas and stack in the
order body, left, right, head; left and right are as the player sees them. They turn about these pivots:

    head (128, 170)    left arm (94, 186)    right arm (162, 186)    body (128, 308)

The hands are at (60, 232) and (196, 232), the chest at (128, 210) and the boots at (128, 295).
"""

import re
from dataclasses import dataclass

from kit import *

WIDTH, HEIGHT, MIDDLE = 256, 320, 128
EDGE, FINE = 5, 3.5
LEFT_SHOULDER, RIGHT_SHOULDER = (94, 186), (162, 186)
LEFT_HAND, RIGHT_HAND = (60, 232), (196, 232)
FAIR, TAN, BROWN, DEEP = "#FFD2A8", "#F0B384", "#CC8A5C", "#A2663F"
SKULL = blob("66,60 190,60 198,176 58,176")
TORSO = poly("94,164 162,164 174,262 82,262", 20)
ROBE = poly("96,164 160,164 186,296 70,296", 18)


def part(shape, colour, edge=EDGE):
    return solid(shape, colour, edge)


def trim(shape, colour):
    return solid(shape, colour, FINE)


def both(paint, shape, *style):
    """A shape and its mirror image, each lit from the upper left."""
    shape = path(shape) if isinstance(shape, str) and shape[0] == "M" else shape
    return paint(shape, *style) + paint(mirror(shape, MIDDLE), *style)


def whole(half):
    return symmetric(half, MIDDLE)


def bead_eye(x, y, size=9):
    return flat(ellipse(x, y, size * 0.82, size * 1.1), INK) + dot(x - size * 0.25, y - size * 0.4, size * 0.34, WHITE)


def eyes(mood="open", y=128, gap=25):
    if mood == "open":
        return bead_eye(MIDDLE - gap, y) + bead_eye(MIDDLE + gap, y)
    lift = -13 if mood == "glad" else 10
    return "".join(line(f"M{MIDDLE + side - 9} {y + 2}q9 {lift} 18 0", INK, 4.5) for side in (-gap, gap))


def cheeks(y=146, gap=41):
    return both(flat, ellipse(MIDDLE - gap, y, 10, 6.5), CORAL, 0, 0.45)


def smile(y=150):
    return line(f"M117 {y}q11 11 22 0", INK, 4)


def grin(y=148):
    return flat(f"M114 {y}h28q-1 16-14 16q-13 0-14-16z", INK, 2) + flat(ellipse(MIDDLE, y + 11.5, 7, 4), CORAL)


def nose(tone):
    return flat(ellipse(MIDDLE, 139, 7, 5), dark(tone))


def skull(tone):
    return both(part, circle(63, 130, 12), tone) + solid(SKULL, tone, EDGE, 7)


def face(tone=FAIR, mood="open", mouth=None):
    return skull(tone) + cheeks() + nose(tone) + eyes(mood) + (smile() if mouth is None else mouth)


def fringe(colour):
    return trim("M62 124Q54 64 128 62Q202 64 194 124Q180 116 176 100Q156 114 134 102Q110 116 82 102Q76 118 62 124Z",
                colour)


def moustache(colour):
    return both(trim, "M128 143Q112 136 104 147Q98 151 92 146Q94 162 112 158Q124 156 128 149Z", colour)


def spectacles(colour=GOLD, y=128):
    lens = circle(102, y, 19)
    return line(f"M121 {y}h14", colour, 3, 1.5) + both(line, lens, colour, 3, 1.5, 1, True)


def legs(trousers, boots=BARK):
    return (both(part, rect(92, 244, 32, 50, 8), trousers)
            + both(part, poly("90,282 125,282 125,308 76,308 78,292", 9), boots))


def torso(colour, shape=TORSO):
    return solid(shape, colour, EDGE, 11)


def belt(colour=BARK, y=234):
    return trim(rect(83, y, 90, 13, 4), colour) + trim(rect(118, y - 3, 20, 19, 5), GOLD)


def buttons(colour=GOLD, x=MIDDLE, rows=(198, 214, 230)):
    return "".join(dot(x, y, 4, colour, 2) for y in rows)


def dungarees(colour):
    return (both(line, "M106 172L108 204", colour, 8, 2.5)
            + part(poly("102,200 154,200 156,226 170,230 173,262 83,262 86,230 100,226", 6), colour)
            + flat(rect(115, 218, 26, 19, 6), dark(colour), 2.5) + both(flat, circle(109, 207, 4), GOLD, 2))


def kerchief(colour):
    return trim(poly("90,164 166,164 160,182 128,204 96,182", 8), colour)


def arm(shoulder, hand, sleeve, tone, held="", fist=13):
    cuff = tuple(s + (h - s) * 0.78 for s, h in zip(shoulder, hand))
    rod = [shoulder, cuff]
    return (line(rod, dark(sleeve), 23, EDGE * 0.9) + line(move(rod, -2, -2), sleeve, 17) + held
            + part(circle(*hand, fist), tone))


def in_hand(markup, hand=RIGHT_HAND, lean=12):
    """Places a tool that was drawn upright with its grip at (0, 0)."""
    return group(markup, *hand, angle=lean if hand == RIGHT_HAND else -lean)


def lantern(x, y, size=1, frame=COAL, flame=None):
    """A hand lantern hanging from (x, y)."""
    glass = poly("-17,20 17,20 21,58 -21,58", 7)
    flame = flame or flat("M0 27Q13 42 8 49Q0 57-8 49Q-13 42 0 27Z", CREAM)
    return group(glow(0, 40, 36, GOLD, 0.8) + line(circle(0, 6, 8), frame, 3, 1.5, closed=True)
                 + flat(glass, GOLD, FINE) + flame + trim(poly("-9,9 9,9 23,23 -23,23", 4), frame)
                 + trim(rect(-23, 55, 46, 9, 4), frame), x, y, size)


def sword(length=104):
    return (trim(poly([(-9, -14), (-9, 16 - length), (0, -length), (9, 16 - length), (9, -14)], 3), IRON)
            + line("M0-12V18", BARK, 7, 3) + trim(rect(-19, -21, 38, 10, 5), GOLD))


def silhouette(markup):
    return re.sub(r"#[0-9A-Fa-f]{6}", "#4A3D63", re.sub(r'<(path|circle)[^>]*opacity="[^>]*/>', "", markup))


@dataclass
class Figure:
    """One dress for the rig. The collar is worn over the clothes, and shows in the bust as well."""

    head: str
    clothes: str
    sleeve: str
    hands: str = FAIR
    collar: str = ""
    holds_left: str = ""
    holds_right: str = ""
    over_left: str = ""
    fist: int = 13

    def parts(self):
        return {"body": self.clothes + self.collar,
                "left": arm(LEFT_SHOULDER, LEFT_HAND, self.sleeve, self.hands, self.holds_left, self.fist)
                + self.over_left,
                "right": arm(RIGHT_SHOULDER, RIGHT_HAND, self.sleeve, self.hands, self.holds_right, self.fist),
                "head": self.head}

    def full(self):
        return "".join(self.parts().values())

    def bust(self):
        """Head and shoulders, for a canvas of 256 by 256."""
        shoulders = part("M62 212Q62 164 128 162Q194 164 194 212Q194 220 186 220H70Q62 220 62 212Z", self.sleeve)
        return group(shoulders + self.collar + self.head, 0, 2, 1.12, about=(MIDDLE, 0))

    def at(self, x, y, size, flip=False, raised=0):
        """The figure standing at (x, y) of a scene, its right arm raised by so many degrees."""
        parts = self.parts()
        parts["right"] = group(parts["right"], angle=-raised, about=RIGHT_SHOULDER)
        return group("".join(parts.values()), x - MIDDLE, y - 308, size, about=(MIDDLE, 308), flip=flip)
