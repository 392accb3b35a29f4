"""What monsters drop, what the furnace melts and what the workbench makes from them."""

from functools import partial

import gear
import props
from kit import (AMBER, BARK, COPPER, CORAL, CREAM, GOLD, ICE, INK, IRON, LEAF, ORANGE, PARCHMENT, PINE, PINK, RUBY,
                 SAND, SKY, STEEL, STRAW, TEAL, VIOLET, WHITE, WOOD, dark, polar, symmetric)
from pen import arc, box, disc, polygon, star


def mossy_rag(pen):
    pen.solid(polygon("16 24 58 30 106 14 104 56 118 96 96 90 88 114 68 96 46 116 38 94 12 102 24 62", 5), SAND)
    for x, y, radius in ((46, 52, 14), (58, 60, 10), (88, 74, 10), (84, 38, 6)):
        pen.dot(x, y, radius, LEAF)
    pen.line("M38 80 L64 84 M45 75 L43 87 M56 77 L54 89", BARK, 3)


def old_bone(pen):
    pen.tube("M64 18 L64 40 Q30 60 30 102 M64 40 Q98 60 98 102 M22 108 L38 108 M90 108 L106 108 M56 18 L72 18",
             PARCHMENT, 16)


def gleam_bead(pen):
    pen.solid(disc(64, 66, 46), AMBER, 11)
    pen.fill("M64 34 Q84 66 64 98 Q44 66 64 34", BARK)
    pen.glint(42, 42, 17)


def silk_thread(pen):
    pen.tube("M88 70 Q122 70 110 92 Q104 104 116 112", CREAM, 3)
    pen.solid(box(30, 26, 60, 76), CREAM)
    pen.line("M34 44 L86 38 M34 60 L86 54 M34 76 L86 70 M34 92 L86 86", dark(CREAM), 3)
    for y in (12, 98):
        pen.solid(box(19, y, 82, 18, 9), WOOD, 4)


def snail_jelly(pen):
    pen.solid("M24 86 C26 10 98 8 104 84 C130 96 112 114 94 108 Q66 120 40 108 C10 116 0 94 24 86", "#C9A0F5", 10)
    pen.line("M42 62 Q44 44 58 40", CREAM, 7)
    for x, y, radius in ((78, 68, 8), (58, 86, 5), (84, 90, 4)):
        pen.dot(x, y, radius, "#EBD8FF")


def heap(pen, colour, y=64):
    with pen.placed(y=y):
        pen.solid(symmetric("M64 26 C48 26 40 62 16 80 Q14 94 64 94"), colour, 9)
    for x, rise in ((54, 4), (72, -12), (80, 12), (42, 14)):
        pen.dot(x, y + rise, 3, CREAM)


def pop_powder(pen):
    pen.put(heap, 64, 44, 0.8, colour=RUBY)
    pen.solid(symmetric("M64 62 L28 62 C4 100 24 118 64 118"), WOOD, 10)
    pen.tube("M24 62 Q64 76 104 62", STRAW, 11)
    pen.glint(100, 26, 14, GOLD)
    pen.glint(26, 30, 9, GOLD)


def warm_wax(pen):
    pen.solid(disc(64, 106, 50, 13), ORANGE, 4)
    pen.solid(box(34, 56, 60, 54, 9), ORANGE)
    pen.solid("M31 58 Q64 44 97 58 L97 78 Q88 88 82 72 Q76 70 74 90 Q64 102 58 76 Q50 66 44 78 Q32 86 31 58", SAND, 3)
    pen.put(props.flame, 64, 29, 0.42)


def ember_wick(pen):
    for step in range(5):
        with pen.placed(24 + step * 12, 104 - step * 11, turn=15 + 55 * (step % 2)):
            pen.solid(disc(64, 64, 11, 18), STRAW if step < 4 else CORAL, 4)
    pen.put(props.flame, 90, 36, 0.54, 20)


def feather(pen):
    with pen.placed(turn=40):
        pen.solid("M64 -2 C98 20 92 54 88 62 L76 68 86 72 Q80 98 64 104 Q40 92 39 60 L50 56 38 48 Q40 16 64 -2",
                  "#4660B8", 7)
        pen.fill("M64 2 Q80 13 85 30 L64 40 43 30 Q48 13 64 2", CREAM)
        pen.tube("M64 40 L64 126", CREAM, 3)


def spiral_shell(pen):
    with pen.placed(turn=35):
        for y, width, height in ((12, 10, 13), (28, 21, 14), (48, 33, 17)):
            pen.solid(disc(64, y, width, height), PINK, 5)
        pen.solid("M22 68 Q64 40 106 68 Q104 100 62 126 Q26 100 22 68", PINK)
        pen.solid("M70 70 Q94 62 95 76 Q90 98 66 112 Q60 90 70 70", CREAM, 4)


def sour_sting(pen):
    pen.solid("M18 70 C20 14 80 0 106 52 C78 30 56 46 58 80", "#D8C85A", 7)
    pen.solid(disc(40, 90, 29, 27), PINE)
    pen.line("M20 88 Q40 102 62 86", dark(PINE))
    pen.put(props.drop, 102, 84, 0.42, colour="#B8F04A")


def lure_bulb(pen):
    pen.fill(disc(82, 80, 41), GOLD, 0.3)
    pen.tube("M22 114 C4 10 82 -6 82 48", TEAL, 9)
    pen.solid(disc(82, 80, 29), "#FFE97A", 7)
    pen.solid("M64 58 Q82 30 100 58", TEAL, 3)
    pen.dot(80, 80, 12, WHITE)


def mist_drop(pen):
    props.drop(pen, ICE)
    pen.line(props.spiral(62, 80, 27, 1.9), SKY, 6)


def curled_horn(pen):
    pen.solid("M14 50 C24 0 114 2 115 64 C114 126 30 124 38 76 Q44 58 66 62 C46 78 62 96 78 86 "
              "C100 68 72 30 44 64", SAND, 8)
    pen.line("M40 26 L53 48 M68 19 L68 43 M96 32 L83 51 M109 64 L91 66 M96 96 L85 85", WOOD)
    pen.tube("M15 50 L43 65", WOOD, 7)


def moth_dust(pen):
    pen.solid("M16 84 Q70 50 94 76 C92 112 44 114 16 84", VIOLET, 6)
    pen.solid("M14 84 C20 30 70 4 110 14 C122 66 66 84 14 84", "#C9A0F5")
    pen.solid(disc(78, 42, 14), GOLD, 0)
    pen.dot(78, 42, 6)
    pen.glint(108, 94, 12)
    pen.glint(88, 114, 7)


def stick(pen):
    pen.tube("M22 106 L104 22 M62 66 L88 70", WOOD, 15)
    pen.line("M38 88 L48 79 M78 48 L88 38", BARK, 3)


def living_twig(pen):
    pen.tube("M30 114 Q52 84 56 66 L36 34 M56 66 L86 44", BARK, 11)
    pen.put(props.leaf, 80, 88, 0.4, 80)
    pen.put(props.leaf, 30, 25, 0.32, -25)
    pen.solid(star(92, 34, 29, 17, 5, 12), PINK, 5)
    pen.dot(92, 34, 6, GOLD)


def furnace_core(pen):
    pen.solid(disc(64, 64, 50), "#B8403E", 0)
    pen.put(props.flame, 64, 64, 0.72)
    pen.tube(arc(64, 64, 49), STEEL, 8)
    pen.tube("M60 16 Q18 64 60 112 M68 16 Q110 64 68 112", STEEL, 4)
    for y in (7, 105):
        pen.solid(box(49, y, 30, 16), STEEL, 3)


def wisp_crystal(pen):
    pen.solid(polygon("64 4 100 36 94 94 64 124 34 94 28 36", 4), TEAL, 13)
    pen.put(props.flame, 64, 64, 0.42, colour=gear.MINT, core=CREAM)


def mirror_shard(pen):
    pen.solid(polygon("76 4 114 104 70 102 60 118 12 98", 4), "#D5E2F2", 9)
    pen.line("M46 86 L78 50 M66 86 L84 66", WHITE, 7)


def clay_mask(pen):
    pen.solid(symmetric("M64 16 Q36 6 18 16 C8 80 36 114 64 120"), GOLD, 9)
    for _ in pen.both_sides():
        pen.fill("M30 54 Q44 38 57 58 Q42 66 30 54", INK)
    pen.fill(disc(64, 92, 9, 7), INK)
    pen.line("M76 15 L68 28 78 34 72 44", width=3)


def storm_bloom(pen):
    for angle in range(0, 360, 72):
        pen.solid(disc(*polar(64, 66, 32, angle - 90), 25), "#4660B8", 6)
    for angle in range(0, 360, 120):
        pen.put(props.bolt, *polar(64, 66, 24, angle - 90), 0.36, angle + 180)
    pen.solid(disc(64, 66, 10), ICE, 3)


def night_dust(pen):
    pen.put(heap, 64, 76, 1.15, colour="#5B50C0")
    for x, y, size in ((100, 34, 0.3), (26, 42, 0.2), (62, 88, 0.24)):
        pen.put(props.gold_star, x, y, size)


def fired_brick(pen):
    props.ingot(pen, "#D8573F")
    pen.line(props.spiral(61, 52, 11, 1.6), dark("#D8573F"), 3)


def glass(pen):
    pen.solid(polygon("30 12 112 20 98 116 16 108", 8), ICE, 7)
    pen.line("M40 62 L72 32 M42 84 L88 42", WHITE, 7)


def amber_resin(pen):
    pen.solid(box(12, 46, 104, 60, 36), dark(AMBER), 6)
    pen.solid(disc(64, 56, 52, 31), AMBER, 7)
    pen.solid(disc(64, 56, 22, 11), ORANGE, 0)
    pen.glint(32, 38, 13)


def prism(pen):
    pen.tube("M8 76 L44 62", WHITE, 5)
    for y, colour in ((42, CORAL), (59, GOLD), (76, SKY)):
        pen.solid(f"M70 58 L121 {y - 8} 121 {y + 9}", colour, 0)
    pen.solid(polygon("56 10 104 110 10 110", 6), ICE, 12)
    pen.line("M44 86 L58 56", WHITE, 6)


def diamond(pen):
    outline = polygon("34 20 94 20 121 52 64 116 7 52", 5)
    pen.fill(outline, gear.DIAMOND)
    pen.fill("M34 21 L64 21 86 52 9 52", WHITE)
    pen.fill("M86 52 L120 52 64 114", "#A98CF0")
    pen.line("M9 52 L119 52 M64 21 L42 52 64 112 86 52 64 21", "#8F74D8", 2.5)
    pen.line(outline + outline[:1])


def black_glass(pen):
    pen.solid(disc(64, 64, 51), "#54408A", 10)
    pen.line("M38 66 L68 36 M50 82 L86 46", "#C9A0F5", 7)


def plank(pen):
    for x, y in ((58, 44), (68, 84)):
        with pen.placed(x, y, turn=-18):
            pen.solid(box(12, 47, 104, 34, 5), WOOD, 6)
            pen.line("M28 60 L62 60 M52 69 L86 69", BARK, 3)
            pen.dot(100, 63, 3)


def cord(pen):
    pen.tube("M70 92 Q90 116 114 104", STRAW, 10)
    for radius in (42, 28):
        pen.tube(arc(60, 58, radius), STRAW, 11)
        for angle in range(0, 360, 30):
            pen.line([polar(60, 58, radius - 4, angle), polar(60, 58, radius + 4, angle + 9)], WOOD, 2.5)
    pen.solid(box(50, 76, 20, 34), CORAL, 3)


def canvas(pen):
    pen.solid(box(12, 70, 104, 36, 20), SAND, 6)
    pen.solid(polygon("28 24 104 24 118 86 10 86", 12), CREAM)
    pen.solid(polygon("78 24 104 24 110 54"), SAND, 0)
    pen.line("".join(f"M{x} 71 L{x + 8} 71" for x in range(28, 100, 16)), CORAL)


def rivets(pen):
    for x, y, angle in ((34, 46, -20), (94, 50, 22), (62, 84, 4)):
        with pen.placed(x, y, turn=angle):
            pen.solid(polygon("55 44 73 44 73 84 64 102 55 84"), COPPER, 4)
            pen.line("M56 64 L72 59 M56 77 L72 72", width=3)
            pen.solid(box(45, 35, 38, 15), COPPER, 4)


def ember_dust(pen):
    pen.put(heap, 64, 58, 0.95, colour=ORANGE)
    pen.solid(symmetric("M64 80 L9 80 Q18 114 64 114"), STEEL, 7)
    pen.glint(98, 34, 13, GOLD)
    pen.glint(30, 30, 9, GOLD)


def lens(pen):
    pen.solid(disc(64, 64, 52), IRON, 5)
    pen.solid(disc(64, 64, 38), SKY, 7)
    pen.line(arc(64, 64, 23, 185, 265), WHITE, 7)


def rune_tablet(pen):
    pen.solid(polygon("32 10 90 10 106 30 104 118 22 116 22 60 28 54 22 46", 10), STEEL)
    pen.line("M64 32 L84 56 64 78 44 56 64 32 M64 78 L64 100 M48 92 L80 92", AMBER, 7)


MATERIALS = {drawing.__name__: drawing for drawing in (
    mossy_rag, old_bone, gleam_bead, silk_thread, snail_jelly, pop_powder, warm_wax, ember_wick, feather,
    spiral_shell, sour_sting, lure_bulb, mist_drop, curled_horn, moth_dust, living_twig, furnace_core, wisp_crystal,
    mirror_shard, clay_mask, storm_bloom, night_dust, fired_brick, glass, amber_resin, prism, black_glass,
    plank, stick, cord, canvas, rivets, ember_dust, lens, rune_tablet,
)} | {"everfrost": props.snowflake, "Diamond": diamond, "TNT": props.keg, "cog": props.cog, "Arrow": gear.arrow}

INGOTS = {name: partial(props.ingot, colour=colour, stamp=stamp) for name, colour, stamp in (
    ("copper_ingot", COPPER, partial(gear.rivet, colour=TEAL)),
    ("Iron Ingot", "#A0A9C0", None),
    ("silver_ingot", "#E4ECF8", partial(props.crescent, colour=ICE)),
    ("Gold Ingot", GOLD, lambda pen: pen.glint(64, 64, 56)),
    ("cobalt_ingot", gear.COBALT, props.drop),
    ("sunsteel_ingot", gear.SUNSTEEL, partial(gear.sun_boss, colour=GOLD)),
    ("Netherite Ingot", gear.NIGHTIRON, partial(props.crescent, colour="#D9A0FF")),
    ("star_ingot", "#FFF0C0", props.gold_star),
)}
