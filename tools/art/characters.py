"""The village folk: Nan Tallow the lamplighter, who guides the player, and the merchant."""

from figure import *
from skins import feather, gem

SILVER, SHAWL = "#D5D3E6", "#8556A8"


def nan_tallow():
    bun = line("M94 34L164 52", AMBER, 5, 2.5) + part(circle(128, 46, 28), SILVER)
    hair = both(trim, "M128 60Q54 60 60 128Q74 124 82 106Q114 104 128 82Z", SILVER)
    shawl = (part(poly("88,164 168,164 182,196 128,218 74,196", 10), SHAWL)
             + line("M88 194L128 209L168 194", AMBER, 3) + trim(circle(128, 188, 9), AMBER))
    pole = line("M196 304V92Q196 66 222 70", WOOD, 6, 3) + lantern(224, 68, 0.85)
    dress = legs(COAL) + torso(TEAL, ROBE) + trim(poly("106,218 150,218 160,286 96,286", 9), CREAM)
    return Figure(bun + face(FAIR, mouth=grin(150)) + hair + spectacles(), dress, SHAWL, FAIR, shawl, holds_right=pole)


def merchant():
    hat = (feather(140, 64, CREAM, 30, 0.9) + part(ellipse(128, 70, 78, 32), TEAL)
           + line("M92 46Q78 66 88 90M128 42V90M164 46Q178 66 168 90", dark(TEAL), 4)
           + part(rect(62, 86, 132, 18, 9), GOLD) + gem(128, 93, 13, RUBY))
    coat = torso(RUBY, ellipse(128, 218, 56, 54)) + trim(ellipse(128, 220, 28, 46), CREAM) + belt(TEAL, 232)
    purse = trim("M44 240H72L66 250Q90 286 58 288Q26 286 50 250Z", WOOD) + dot(58, 270, 8, GOLD, 2.5)
    return Figure(face(BROWN, "glad", grin(153)) + moustache(COAL) + hat + dot(61, 148, 6, GOLD, 3),
                  legs(TEAL, AMBER) + coat,
                  RUBY, BROWN, part(rect(84, 164, 88, 26, 13), CREAM), purse, gem(206, 208, 20, EMERALD))


def draw():
    guide = nan_tallow()
    raised_arm = arm((170, 224), (214, 160), SHAWL, FAIR, lantern(216, 166, 1.05))
    save("characters/guide", group(guide.bust(), -22) + raised_arm, WIDTH)
    save("characters/merchant", merchant().full(), WIDTH, HEIGHT)
