"""Every item that is not a block: gear, artefacts, stations and prizes, with the materials and potions."""

from functools import partial

import gear
import icons
import materials
import potions
import props
from kit import (BARK, COPPER, CORAL, CREAM, GOLD, ICE, IRON, LEAF, ORANGE, PINK, RUBY, SAND, SKY, STEEL, STRAW, TEAL,
                 VIOLET, WHITE, WOOD, polar, symmetric)
from pen import arc, box, disc, polygon, save_all, star

TOOLS = {"sword": gear.sword, "pickaxe": gear.pickaxe}
ARMOUR = {"helmet": gear.helmet, "chestplate": gear.cuirass, "leggings": gear.greaves, "boots": gear.boots}
TOOL_ONLY_TIERS = ("wooden", "stone")
STORE_SET_IDS = {"nightiron": "Netherite", "moonlit": "Enchanted"}


def thorn_charm(pen):
    pen.tube(arc(64, 22, 14), CORAL, 3)
    pen.put(materials.old_bone, 64, 72, 0.86)
    pen.tube("M52 46 L76 50 M52 56 L76 58", CORAL, 4)
    pen.line("M64 62 L64 80", CORAL)
    pen.put(materials.gleam_bead, 64, 90, 0.32)


def ember_lamp(pen):
    pen.tube(arc(102, 78, 15), COPPER, 5)
    pen.solid(polygon("52 98 76 98 88 118 40 118"), COPPER, 4)
    pen.solid("M12 66 L30 66 Q40 78 50 68 L94 68 C108 116 26 118 12 66", COPPER)
    pen.solid("M50 68 Q72 42 94 68", GOLD, 4)
    pen.put(props.flame, 28, 36, 0.5)


def tide_compass(pen):
    for angle in (-160, -20, -125, -55, -90):
        pen.solid(disc(*polar(64, 66, 36, angle), 22), PINK, 5)
    pen.solid(disc(64, 78, 40), GOLD, 5)
    pen.solid(disc(64, 78, 29), CREAM, 0)
    pen.solid("M57 71 L82 60 71 85", CORAL, 0)
    pen.solid("M57 71 L46 96 71 85", SKY, 0)


def frost_bell(pen):
    pen.tube("M30 36 L64 9 98 36", CREAM, 2)
    for x, y in ((28, 76), (100, 76), (64, 92)):
        pen.tube(f"M{x} 38 L{x} {y}", CREAM, 2)
        pen.solid(polygon(f"{x} {y - 26} {x + 16} {y - 6} {x} {y + 32} {x - 16} {y - 6}"), ICE, 6)
    pen.tube("M18 38 Q64 28 110 38", SKY, 9)


def eclipse_mirror(pen):
    with pen.placed(turn=30):
        pen.tube("M64 86 L64 120", GOLD, 12)
        pen.solid(star(64, 48, 48, 40, 10), GOLD, 4)
    pen.put(materials.black_glass, 72, 50, 0.62)


def star_lantern(pen):
    pen.tube(arc(64, 19, 11), GOLD, 5)
    pen.solid(polygon("38 40 90 40 106 68 88 106 40 106 22 68"), "#5B50C0", 6)
    pen.put(props.gold_star, 64, 72, 0.46, colour="#FFF0A0")
    pen.solid(polygon("64 22 100 45 28 45"), "#FFE9A6", 5)
    pen.solid(box(32, 102, 64, 16), "#FFE9A6", 4)
    pen.glint(110, 26, 12)
    pen.glint(16, 102, 9)


def frost_bow(pen):
    gear.bow(pen, "ice", ICE, SKY)
    pen.put(props.snowflake, 79, 49, 0.32, colour=WHITE)


def still(pen, metal=COPPER):
    pen.tube("M44 40 C44 4 100 6 100 44 L100 64", metal, 7)
    pen.tube("M26 100 L20 116 M62 100 L68 116", STEEL, 6)
    pen.solid(symmetric("M44 34 L34 34 32 50 C-4 66 6 106 44 106", 44), metal, 9)
    pen.solid(disc(44, 77, 14), LEAF, 4)
    pen.put(props.round_flask, 100, 92, 0.48)


def enchanting_table(pen):
    pen.solid(symmetric("M64 76 L30 76 Q32 102 14 116 L44 112 64 119"), BARK)
    pen.solid(disc(64, 77, 35, 11), STRAW, 0)
    pen.tube(arc(64, 38, 27), VIOLET, 7)
    pen.glint(64, 38, 17, gear.MINT)
    pen.glint(108, 50, 10)
    pen.glint(20, 28, 10)


def vegetables(pen):
    pen.tube("M22 70 C18 -6 110 -6 106 70", BARK, 6)
    pen.put(props.leaf, 90, 42, 0.42, 25)
    pen.solid(disc(44, 56, 22), LEAF, 6)
    pen.solid(disc(88, 64, 18), ORANGE, 5)
    pen.solid(disc(65, 66, 15), RUBY, 5)
    pen.solid(polygon("16 72 112 72 98 118 30 118", 10), WOOD)
    pen.line("M28 92 L100 92 M32 105 L96 105 M48 78 L51 114 M80 78 L77 114", BARK, 3)
    pen.tube("M15 73 L113 73", STRAW, 9)


def emeralds(pen):
    for x, y, size, angle in ((34, 78, 0.55, -22), (96, 80, 0.52, 22), (64, 60, 0.82, 0)):
        pen.put(props.gem, x, y, size, angle)


def lucky_chest(pen):
    props.chest(pen, TEAL)
    for angle in range(45, 360, 90):
        pen.put(props.heart, *polar(64, 66, 14, angle), 0.26, angle + 90, colour=LEAF)


def builders_crate(pen):
    pen.put(props.brick, 50, 38, 0.62)
    pen.tube("M104 32 L96 66", BARK, 8)
    pen.solid(polygon("110 4 122 40 88 32"), IRON, 4)
    pen.put(props.crate, 64, 86, 0.72)


def gear_sets():
    drawings = {}
    for name, tier in gear.TIERS.items():
        for piece, drawing in (TOOLS if name in TOOL_ONLY_TIERS else TOOLS | ARMOUR).items():
            item = f"{STORE_SET_IDS[name]} {piece.title()}" if name in STORE_SET_IDS else f"{name}_{piece}"
            drawings[item] = partial(drawing, tier=tier)
    return drawings


BOWS = {
    "short_bow": gear.bow, "frost_bow": frost_bow, "crossbow": gear.crossbow,
    "silver_bow": partial(gear.bow, limb="recurve", colour="#E4ECF8", grip=VIOLET),
    "horn_bow": partial(gear.bow, limb="horn", colour=SAND, grip=gear.COBALT),
}
ARTEFACTS = {drawing.__name__: drawing
             for drawing in (thorn_charm, ember_lamp, tide_compass, frost_bell, eclipse_mirror, star_lantern)}
STATIONS = {"OvenButton": icons.furnace, "MineButton": icons.quarry, "BrewingStandButton": still,
            "EnchantmentTableButton": enchanting_table}
PRIZES = {"ExperienceItem": icons.experience, "Goods": vegetables, "Building Blocks": props.brick,
          "Emeralds": emeralds, "LuckyChest": lucky_chest, "BlocksChest": builders_crate}


def draw():
    for table in (materials.MATERIALS, materials.INGOTS, potions.POTIONS, gear_sets(),
                  BOWS, ARTEFACTS, STATIONS, PRIZES):
        save_all("items", table)
