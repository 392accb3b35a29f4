"""The store's goods. They are shown large, so each is a small scene on a stage of 192 units."""

from functools import partial

import chests
import gear
import icons
import items
import kit
import materials
import potions
import props
from kit import (AMBER, BARK, COPPER, CORAL, CREAM, EARTH, EMERALD, GOLD, IRON, LEAF, ORANGE, PINE, PINK, RUBY, SKY,
                 STEEL, STONE, TEAL, VIOLET, WOOD, dark, path, polar, symmetric)
from pen import box, disc, polygon, save_all

STAGE = 192
MOONLIT, NIGHTIRON = gear.TIERS["moonlit"], gear.TIERS["nightiron"]


def staged(pen, scene, halo):
    pen.markup += [kit.glow(96, 96, 96, halo, 0.55), kit.shadow(96, 172, 74, 11)]
    pen.glint(14, 18, 9)
    pen.glint(180, 62, 7)
    scene(pen)


def gems(pen, *rows, size=0.36):
    """Rows of emeralds from the back to the front, each a (y, count) centred on the stage."""
    for y, count in rows:
        for place in range(count):
            offset = place - (count - 1) / 2
            pen.put(props.gem, 96 + offset * size * 78, y + abs(offset) * 3, size, offset * 17)


def spilled_gems(pen):
    pen.put(props.gem, 30, 160, 0.32, -30)
    pen.put(props.gem, 160, 158, 0.38, 22)


def emeralds_pouch(pen):
    gems(pen, (68, 2), size=0.4)
    pen.solid(symmetric("M96 94 L72 94 C30 130 40 174 96 174", 96), WOOD, 12)
    pen.solid(polygon("58 74 80 82 96 76 112 82 134 74 120 100 72 100", 6), WOOD, 5)
    pen.tube("M70 100 L122 100 M112 100 L126 122", CORAL, 6)
    pen.put(props.gem, 142, 156, 0.36, 22)


def emeralds_cache(pen):
    gems(pen, (42, 2), (64, 3))
    pen.solid(symmetric("M96 84 L58 84 C14 116 42 174 72 174 L96 174", 96), COPPER, 14)
    pen.solid(box(44, 74, 104, 19, 12), COPPER, 4)
    pen.line("M52 126 L66 114 81 130 96 114 111 130 126 114 140 126", CREAM, 6)
    spilled_gems(pen)


def emerald_chest(pen):
    pen.solid(polygon("36 104 26 44 50 26 142 26 166 44 156 104", 12), GOLD, 5)
    pen.solid(polygon("48 104 39 50 55 38 137 38 153 50 144 104", 8), dark(BARK), 0)
    gems(pen, (62, 3), (88, 4))
    pen.solid(polygon("30 108 162 108 154 174 38 174", 9), WOOD, 10)
    pen.line("M36 142 L156 142", BARK, 3)
    for x in (50, 126):
        pen.solid(box(x, 108, 16, 66, 2), GOLD, 3)
    pen.solid(box(24, 102, 144, 15), GOLD, 3)
    pen.solid(box(82, 104, 28, 36, 12), GOLD, 4)
    pen.line("M96 118 L96 128", width=7)
    spilled_gems(pen)


def wheel(pen, x, y):
    pen.solid(disc(x, y, 19), STEEL, 5)
    pen.solid(disc(x, y, 7), GOLD, 0)


def emerald_mine(pen):
    gems(pen, (34, 2), (54, 4), (76, 5))
    pen.tube("M14 176 L178 176", BARK, 6)
    pen.solid(polygon("24 96 168 96 150 156 42 156", 10), CORAL, 11)
    pen.line("M72 106 L75 152 M120 106 L117 152", dark(CORAL))
    pen.solid(box(15, 88, 162, 18), IRON, 4)
    wheel(pen, 58, 156)
    wheel(pen, 134, 156)


def royal_treasury(pen):
    gems(pen, (82, 3), (104, 4), (128, 5), (152, 6))
    pen.put(props.crown, 96, 46, 0.78, -6)
    for x, y in ((62, 168), (134, 170)):
        pen.put(props.coin, x, y, 0.28)


def banner_off(pen):
    pen.tube("M92 130 L92 166 M66 168 L118 168", STEEL, 10)
    pen.put(icons.video, 92, 82, 1.3)
    pen.solid(disc(146, 132, 33), CORAL)
    pen.line("M133 119 L159 145 M159 119 L133 145", CREAM, 9)


def chest_with(pen, kind, behind=(), left=None, right=None):
    """The very chest that the player will open, among a few of the things it may hold."""
    for drawing, x, y, size, angle in behind:
        pen.put(drawing, x, y, size, angle)
    pen.markup.append(kit.group(chests.shut(chests.kinds()[kind]), 26, 42, 1.1))
    for drawing, x, angle in ((left, 35, -12), (right, 157, 12)):
        if drawing:
            pen.put(drawing, x, 153, 0.46, angle)


def crossed(tier):
    return ((partial(gear.pickaxe, tier=tier), 64, 64, 0.86, -80),
            (partial(gear.sword, tier=tier), 128, 64, 0.86, -5))


def sword_pickaxe(pen):
    pen.put(gear.pickaxe, 78, 94, 1.12, -72, tier=MOONLIT)
    pen.put(gear.sword, 122, 104, 1.12, -18, tier=MOONLIT)


def full_armor(pen):
    pen.put(gear.greaves, 46, 136, 0.66, 6, tier=MOONLIT)
    pen.put(gear.boots, 148, 138, 0.64, tier=MOONLIT)
    pen.put(gear.cuirass, 96, 108, 0.82, tier=MOONLIT)
    pen.put(gear.helmet, 96, 44, 0.68, tier=MOONLIT)


def kegs(pen):
    for x, y, size, angle in ((96, 66, 0.85, 0), (52, 130, 0.78, -10), (138, 130, 0.78, 8)):
        pen.put(props.keg, x, y, size, angle)


def barrow(pen):
    pen.put(props.brick, 88, 62, 0.95)
    pen.tube("M56 156 L128 134 180 92 M126 136 L136 170", BARK, 8)
    pen.solid(polygon("18 90 158 90 132 140 52 140", 10), TEAL, 9)
    pen.solid(box(12, 84, 152, 14), IRON, 3)
    wheel(pen, 54, 156)


def pallet(pen):
    for x in (26, 84, 142):
        pen.solid(box(x, 160, 24, 16, 3), BARK, 3)
    for row, count in enumerate((3, 4, 3)):
        for place in range(count):
            width = 136 / count
            pen.solid(box(28 + place * width, 120 - row * 30, width, 30), COPPER, 5)
    pen.solid(box(18, 150, 156, 14, 4), WOOD, 3)
    pen.solid(box(85, 58, 22, 94, 2), SKY, 4)
    loop = path("M96 58 C78 8 36 22 52 50 Q64 60 96 58")
    pen.solid(loop, SKY, 6)
    pen.solid(kit.mirror(loop, 96), SKY, 6)
    pen.solid(disc(96, 55, 12), SKY, 4)


def gilded_furnace(pen):
    for x in (44, 122):
        pen.put(props.flame, x + 13, 24, 0.3)
        pen.solid(box(x, 44, 26, 56), COPPER, 5)
        pen.solid(box(x - 5, 38, 36, 13), GOLD, 3)
    pen.solid(symmetric("M96 56 C40 56 26 104 26 162 L96 162", 96), GOLD, 14)
    pen.solid(symmetric("M96 92 Q54 92 54 136 L54 162 96 162", 96), "#57304A", 0)
    pen.put(props.flame, 96, 131, 0.56)
    pen.put(props.gem, 96, 74, 0.22, colour=RUBY)
    pen.solid(box(16, 158, 160, 18), VIOLET, 4)


def gilded_still(pen):
    pen.put(items.still, 100, 88, 1.25, metal=GOLD)
    pen.put(potions.POTIONS["depth_potion"], 34, 152, 0.46)
    pen.put(potions.POTIONS["wisdom_potion"], 104, 156, 0.44)


def island(pen):
    pen.solid(disc(96, 140, 88, 38), SKY, 8)
    pen.line("M24 146 Q32 152 42 150 M138 160 Q150 160 158 152", CREAM)
    pen.solid(polygon("32 112 160 112 152 144 110 160 68 158 40 142", 12), EARTH, 9)
    pen.solid(disc(96, 112, 67, 26), LEAF, 7)


def fern_headland(pen):
    island(pen)
    pen.solid(polygon("62 112 78 62 102 30 122 60 136 48 158 114", 5), STONE, 12)
    pen.line("M104 50 L110 72 102 86 M134 70 L138 88", dark(STONE))
    for x, y, reach in ((66, 114, 30), (126, 126, 17)):
        for angle in (-70, 70, -35, 35, 0):
            pen.put(props.leaf, *polar(x, y, reach, angle - 90), reach / 80, angle, colour=PINE)


def willow_isle(pen):
    island(pen)
    pen.tube("M80 108 Q54 116 62 130 L62 152 M112 108 Q138 116 130 130 L130 152", SKY, 9)
    pen.solid(symmetric("M96 60 L88 60 Q90 106 78 118 L96 120", 96), BARK, 5)
    pen.solid(symmetric("M96 18 C50 18 36 56 40 94 Q50 104 56 80 Q64 108 74 74 Q84 90 96 64", 96), PINE, 10)
    pen.line("M66 44 Q56 56 55 70 M86 36 Q76 50 75 64 M112 38 Q120 50 120 66", LEAF)


def energy_refill(pen):
    pen.put(potions.bottle, 96, 98, 1.36, colour=SKY)
    pen.put(props.bolt, 96, 126, 0.62)


def energy_subscription(pen):
    for side in (-1, 1):
        for angle in range(75, 0, -18):
            x, y = polar(0, 96, 74, angle)
            pen.put(props.leaf, 96 + side * x, y, 0.27, side * (angle - 10), colour=EMERALD)
    pen.tube("M96 88 C60 40 22 58 22 88 C22 118 60 136 96 88 C132 40 170 58 170 88 C170 118 132 136 96 88", SKY, 11)
    pen.put(props.bolt, 96, 88, 0.95)


def chest_scene(kind, behind=(), left=None, right=None):
    return partial(chest_with, kind=kind, behind=behind, left=left, right=right)


SCENES = {
    "emeralds_pouch": (emeralds_pouch, EMERALD), "emeralds_cache": (emeralds_cache, EMERALD),
    "emerald_chest": (emerald_chest, EMERALD), "emerald_mine": (emerald_mine, EMERALD),
    "royal_treasury": (royal_treasury, GOLD), "banner_off": (banner_off, VIOLET),
    "full_armor": (full_armor, SKY), "sword_pickaxe": (sword_pickaxe, SKY), "tnt": (kegs, AMBER),
    "building_blocks": (barrow, AMBER), "building_blocks_offer": (pallet, AMBER),
    "furnace": (gilded_furnace, ORANGE), "brewing_stand": (gilded_still, VIOLET),
    "gc_island": (fern_headland, SKY), "tre_island": (willow_isle, SKY),
    "energy_refill": (energy_refill, GOLD), "energy_subscription": (energy_subscription, GOLD),
    "dragonslayer_chest": (chest_scene("dragonslayer", crossed(NIGHTIRON), partial(gear.helmet, tier=NIGHTIRON),
                                       partial(gear.cuirass, tier=NIGHTIRON)), ORANGE),
    "pro_chest": (chest_scene("blocks", crossed(MOONLIT), partial(gear.helmet, tier=MOONLIT),
                              partial(gear.cuirass, tier=MOONLIT)), SKY),
    "alchemy_chest": (chest_scene("alchemy", [(potions.POTIONS["depth_potion"], 132, 48, 0.6, 16)],
                                  potions.POTIONS["haste_potion"], potions.POTIONS["hunter_potion"]), VIOLET),
    "craftsman_chest": (chest_scene("craftsman", [(gear.hammer, 136, 58, 0.75, -10), (props.cog, 50, 72, 0.5, 0)],
                                    materials.INGOTS["Gold Ingot"], materials.INGOTS["cobalt_ingot"]), AMBER),
    "archery_chest": (chest_scene("archery", [(gear.crossbow, 76, 62, 0.8, -65)], materials.feather, gear.arrow),
                      LEAF),
    "mystery_chest": (chest_scene("mystery", (), props.coin, props.gem), VIOLET),
    "skin_chest": (chest_scene("skin", [(icons.skin, 70, 50, 0.66, -14)], None, props.crown), PINK),
}


def draw():
    save_all("store", {name: partial(staged, scene=scene, halo=halo) for name, (scene, halo) in SCENES.items()}, STAGE)
