"""Icons: currencies, stations, controls and the faint pictures of empty slots."""

import re
from dataclasses import replace
from functools import partial

import gear
import props
from kit import (AMBER, BARK, COPPER, CORAL, CREAM, EMERALD, GOLD, INK, IRON, LEAF, PARCHMENT, PINK, SKY, STEEL,
                 STONE, VIOLET, WOOD, dark, light, path, polar, symmetric)
from pen import arc, box, disc, polygon, save_all, star

SLOT_BODY = "#9A92AC"
SLOT_LINE = "#756C8C"
EVERYDAY = replace(gear.TIERS["iron"], colour="#D5E2F2", trim=GOLD, accent=CORAL, emblem=gear.rivet)


def experience(pen):
    pen.solid(star(64, 64, 61, 27, 4, 8), SKY, 9)
    pen.fill(star(63, 63, 24, 9, 4), CREAM)
    pen.glint(104, 24, 14, light(SKY))


def rising(pen, drawing):
    pen.put(drawing, 55, 58, 0.88)
    pen.put(props.arrow, 96, 92, 0.54, colour=EMERALD)


def premium(pen, drawing):
    pen.put(drawing, 60, 70, 0.9)
    pen.put(props.crown, 98, 25, 0.46, 18)


def struck_out(pen, drawing):
    drawing(pen)
    pen.tube("M22 20 L106 108", CORAL, 10)


def damage(pen):
    pen.solid(star(64, 64, 60, 40, 9), CORAL, 6)
    pen.put(gear.sword, scale=0.9)


def lock(pen):
    pen.tube(path("M40 60") + arc(64, 40, 24, 180, 360) + path("M88 60"), IRON, 11)
    pen.solid(box(20, 54, 88, 64, 16), AMBER)
    pen.dot(64, 79, 10)
    pen.line("M64 82 L64 98", width=9)


def glyph(data, colour=CREAM, width=20):
    return lambda pen: pen.tube(data, colour, width)


def badge(colour, stroke, dot_y, ink=CREAM):
    def drawing(pen):
        pen.solid(disc(64, 64, 54), colour)
        pen.line(stroke, ink, 14)
        pen.dot(64, dot_y, 9, ink)
    return drawing


def turned_arrow(angle):
    return lambda pen: pen.put(props.arrow, turn=angle)


def speaker(pen):
    pen.solid(polygon("10 44 34 44 68 14 68 114 34 84 10 84", 8), CREAM)


def sound_on(pen):
    speaker(pen)
    pen.tube("M84 48 Q94 64 84 80 M100 30 Q126 64 100 98", SKY, 7)


def sound_off(pen):
    speaker(pen)
    pen.tube("M86 49 L114 79 M114 49 L86 79", CORAL, 9)


def moon(pen):
    props.crescent(pen, "#FFE9A6")
    pen.glint(92, 38, 19, light(SKY))


def restart(pen):
    pen.tube(arc(64, 68, 40, 20, 305), CREAM, 16)
    pen.solid(polygon("104 10 116 62 64 54", 6), CREAM, 5)


def leave(pen):
    pen.solid(symmetric("M48 10 Q14 10 14 46 L14 116 48 116", 48), WOOD)
    pen.line("M37 20 L37 108 M59 20 L59 108", dark(WOOD))
    pen.put(props.arrow, 88, 70, 0.62, 90, colour=CORAL)


def link(pen):
    with pen.placed(turn=45):
        for y, colour in ((6, SKY), (70, IRON)):
            loop = box(46, y, 36, 52, 20)
            pen.tube(loop + loop[:1], colour, 9)
        pen.tube("M64 44 L64 84", CREAM, 9)


def video(pen):
    pen.solid(box(9, 22, 110, 84, 16), VIOLET)
    for y in (38, 58, 78):
        for x in (18, 100):
            pen.fill(box(x, y, 10, 12, 3), INK)
    pen.solid(polygon("48 38 92 64 48 90", 7), CREAM, 3)


def sale(pen):
    pen.solid(star(64, 64, 60, 48, 12, 5), CORAL, 6)
    pen.line("M82 40 L46 88", CREAM, 9)
    for x, y in ((45, 48), (83, 80)):
        pen.line(arc(x, y, 9), CREAM, 7)


def tasks(pen):
    pen.solid(box(18, 16, 92, 104, 12), WOOD, 5)
    pen.solid(box(29, 29, 70, 80, 4), CREAM, 0)
    pen.solid(box(44, 8, 40, 24, 9), IRON, 4)
    for y in (52, 73, 94):
        pen.line(f"M38 {y} L44 {y + 5} 53 {y - 7}", dark(EMERALD), 6)
        pen.line(f"M64 {y} L89 {y}", BARK, 5)


def contract(pen):
    props.scroll(pen)
    pen.solid(star(90, 88, 25, 20, 9), CORAL, 4)
    pen.line(arc(90, 88, 10), dark(CORAL))


def story(pen):
    pen.solid(box(6, 32, 116, 78, 9), CORAL, 4)
    for _ in pen.both_sides():
        pen.solid("M64 32 Q42 14 15 22 L15 96 Q42 90 64 104", CREAM, 5)
        pen.line("M27 41 Q40 39 52 46 M27 57 Q40 55 52 62 M27 73 Q40 71 52 78", WOOD)
    pen.solid(polygon("82 21 98 19 98 58 90 51 82 60", 1), AMBER, 0)


def workbench(pen):
    pen.put(gear.hammer, 66, 38, 0.62, 25)
    pen.tube("M30 98 L98 98", BARK, 7)
    for _ in pen.both_sides():
        pen.solid(polygon("22 74 42 74 36 119 16 119"), BARK, 4)
    pen.solid(box(7, 60, 114, 23), WOOD, 6)
    pen.solid(box(52, 68, 24, 22, 4), IRON, 3)


def furnace(pen, colour=STONE):
    pen.solid(box(50, 8, 28, 30, 4), COPPER, 5)
    pen.solid(symmetric("M64 26 C24 26 14 60 14 108 L64 108"), colour, 10)
    pen.line("M40 46 L52 46 M72 41 L84 41 M94 66 L100 66 M26 72 L30 72", dark(colour), 5)
    pen.solid(symmetric("M64 55 Q36 55 36 88 L36 108 64 108"), "#57304A", 0)
    pen.put(props.flame, 64, 84, 0.42)
    pen.solid(box(8, 104, 112, 15), COPPER, 3)


def bubbles(pen, colour=SKY):
    for x, y, radius in ((46, 86, 31), (92, 48, 22), (48, 24, 14)):
        pen.solid(disc(x, y, radius), colour, radius / 4)
        pen.line(arc(x, y, radius * 0.55, 195, 255), CREAM, 5)


def brewing(pen, colour=STEEL, brew=LEAF):
    pen.tube("M38 100 L30 115 M90 100 L98 115", colour, 9)
    pen.solid(symmetric("M64 58 L26 58 C2 90 28 114 64 114"), colour, 10)
    pen.solid("M24 56 Q28 36 46 44 Q62 28 78 43 Q98 34 104 56", brew, 5)
    pen.solid(box(13, 52, 102, 15, 8), colour, 3)
    for x, y, radius in ((48, 22, 9), (80, 17, 11)):
        pen.solid(disc(x, y, radius), brew, 3)
    pen.fill(star(64, 88, 14, 6, 4, 1), light(brew))


def enchanting(pen):
    pen.solid(disc(64, 56, 44), VIOLET, 10)
    pen.fill(star(62, 54, 29, 9, 4, 1), CREAM)
    pen.solid(polygon("36 92 92 92 104 119 24 119", 6), GOLD, 6)
    pen.glint(108, 20, 15)
    pen.glint(17, 84, 11)


def mine(pen):
    for x, y, colour in ((38, 46, STONE), (90, 46, SKY), (64, 34, GOLD)):
        pen.solid(star(x, y, 24, 21, 3, 4), colour, 6)
    pen.solid(polygon("16 56 112 56 100 102 28 102", 8), COPPER)
    pen.solid(box(9, 50, 110, 15), STEEL, 3)
    for x in (40, 88):
        pen.solid(disc(x, 104, 15), STEEL, 4)
        pen.dot(x, 104, 5, IRON)


def village(pen):
    pen.solid(box(84, 16, 18, 34, 3), STONE, 4)
    pen.solid(polygon("22 58 64 24 106 58 106 117 22 117", 6), PARCHMENT)
    pen.tube("M15 64 L64 19 113 64", CORAL, 14)
    pen.solid(symmetric("M49 76 Q35 76 35 92 L35 117 49 117", 49), WOOD, 4)
    pen.solid(box(74, 76, 21, 22, 5), GOLD, 3)
    pen.solid(disc(64, 55, 8), SKY, 0)


def quarry(pen):
    pen.solid(polygon("5 116 16 58 44 18 62 32 82 12 112 56 123 116", 8), STONE, 11)
    pen.solid(box(40, 62, 48, 54, 2), "#57304A", 0)
    pen.tube("M38 62 L36 112 M90 62 L92 112", WOOD, 9)
    pen.solid(box(26, 52, 76, 16, 5), WOOD, 3)
    pen.put(props.lantern, 64, 88, 0.36, frame=AMBER)


def market(pen, colour=EMERALD):
    pen.tube("M22 50 L22 96 M106 50 L106 96", BARK, 6)
    for x, fruit in ((44, CORAL), (84, LEAF), (64, AMBER)):
        pen.solid(disc(x, 83, 12), fruit, 4)
    pen.solid(box(12, 88, 104, 30), WOOD, 6)
    for stripe in range(5):
        top, low = 22 + stripe * 17, 7 + stripe * 23
        pen.solid(f"M{top} 13 L{top + 17} 13 {low + 23} 46 C{low + 23} 64 {low} 64 {low} 46",
                  CREAM if stripe % 2 else colour, 3)


def collection(pen):
    props.book(pen, SKY)
    pen.put(props.gold_star, 72, 54, 0.46)


def card(pen):
    for x, angle, colour in ((48, -14, SKY), (76, 10, VIOLET)):
        with pen.placed(x, 64, turn=angle):
            pen.solid(box(30, 16, 68, 96, 10), CREAM, 0)
            pen.fill(box(37, 23, 54, 82), colour)
            pen.put(props.gold_star, scale=0.38)


def shop(pen):
    pen.put(props.cube, 46, 46, 0.56, -12)
    pen.put(props.cube, 84, 48, 0.5, 14, colour=LEAF)
    pen.solid(polygon("16 66 112 66 100 117 28 117", 9), AMBER)
    pen.line("M44 84 L47 103 M64 84 L64 103 M84 84 L81 103", dark(AMBER), 6)
    pen.solid(box(8, 58, 112, 16, 8), AMBER, 3)


def store(pen):
    pen.solid(polygon("22 38 106 38 114 119 14 119", 10), VIOLET)
    pen.tube("M44 46 C40 0 88 0 84 46", GOLD, 6)
    pen.put(props.gem, 64, 83, 0.46)


def skin(pen):
    pen.tube("M64 30 L64 22 C78 16 68 2 58 11", IRON, 3)
    pen.solid(symmetric("M64 40 Q52 40 48 26 L26 32 7 62 26 74 34 62 31 118 64 118"), SKY)
    pen.solid(polygon("46 25 64 38 82 25 84 42 64 66 44 42"), CORAL, 3)
    pen.solid(box(31, 88, 66, 11, 2), BARK, 0)
    pen.solid(box(56, 85, 16, 17, 3), GOLD, 2)


def auto_tap(pen):
    pen.tube(arc(52, 38, 27, 150, 390), AMBER, 6)
    pen.solid("M42 78 L42 38 C42 24 62 24 62 38 L62 60 Q76 54 80 64 Q92 60 95 70 Q110 68 109 84 "
              "Q108 104 98 114 L54 114 24 84 C18 72 32 66 42 78", CREAM)
    pen.solid(box(50, 108, 52, 13, 4), SKY, 2)
    pen.put(props.bolt, 104, 32, 0.4)


def monster(pen):
    for _ in pen.both_sides():
        pen.solid("M26 50 Q6 34 16 9 Q26 28 46 30", PARCHMENT, 4)
    pen.solid(symmetric("M64 22 C24 22 12 56 12 84 Q12 116 64 116"), VIOLET, 10)
    pen.solid("M36 84 Q64 92 92 84 Q86 106 64 106 Q42 106 36 84", "#57304A", 0)
    for _ in pen.both_sides():
        pen.solid("M30 50 L58 61 C54 80 26 76 30 50", GOLD, 0)
        pen.dot(46, 64, 4.5)
        pen.fill("M44 88 L57 90 50 100", CREAM)


def sell(pen):
    with pen.placed(58, 58, turn=-45):
        pen.solid(polygon("64 4 94 32 94 112 34 112 34 32", 9), EMERALD)
        pen.solid(disc(64, 32, 7), CREAM, 0)
    pen.put(props.coin, 88, 88, 0.6)


def eye(pen):
    pen.solid("M7 64 C36 14 92 14 121 64 C92 114 36 114 7 64", CREAM, 6)
    pen.solid(disc(64, 64, 25), SKY, 5)
    pen.dot(64, 64, 12)
    pen.dot(57, 56, 5, CREAM)


def wrench(pen):
    with pen.placed(turn=45):
        pen.solid(symmetric("M64 32 L53 26 53 0 C26 12 28 46 52 56 L51 116 Q52 128 64 128"), IRON, 6)
        pen.dot(64, 113, 5)


def spinner(pen):
    for step in range(8):
        pen.solid(disc(*polar(64, 64, 44, step * 45 - 45), 6 + step), AMBER, 3)


def logo(pen):
    pen.solid(star(64, 64, 62, 55, 12, 6), AMBER, 4)
    pen.solid(disc(64, 64, 48), "#343A63", 0)
    for radius in (42, 32):
        pen.fill(disc(64, 68, radius), AMBER, 0.22)
    pen.put(props.lantern, 64, 63, 0.76, frame=COPPER)
    pen.glint(29, 58, 7)
    pen.glint(99, 72, 7)


def amulet(pen):
    pen.tube("M56 60 C0 4 128 4 72 60", GOLD, 5)
    pen.solid(disc(64, 86, 31), GOLD)
    pen.solid(star(64, 86, 20, 11, 4), SKY)


def ore(pen):
    pen.solid(polygon("10 92 22 42 62 18 104 36 119 88 92 110 34 110", 10), STONE)
    for x, y, size in ((46, 56, 14), (86, 66, 12), (58, 88, 10)):
        pen.solid(star(x, y, size, size * 0.7, 4), GOLD)


def ghost(pen, drawing):
    """Any picture in the two quiet tones of an empty slot."""
    pen.put(drawing, scale=0.9)
    pen.markup = [re.sub("#[0-9A-F]{6}", lambda found: SLOT_LINE if found[0] == INK else SLOT_BODY, markup)
                  for markup in pen.markup]


ICONS = {
    "coin": props.coin, "emerald": props.gem, "brick": props.brick, "goods": props.crate,
    "experience": experience, "energy": props.bolt, "damage": damage, "heart": props.heart,
    "income": partial(rising, drawing=props.coin), "block_level": partial(rising, drawing=props.cube),
    "clock": props.clock, "lock": lock, "star": props.gold_star, "gift": props.gift, "chest": props.chest,
    "check": glyph("M22 68 L50 96 106 32", EMERALD), "close": glyph("M28 28 L100 100 M100 28 L28 100"),
    "plus": glyph("M64 22 L64 106 M22 64 L106 64"), "minus": glyph("M22 64 L106 64"),
    "info": badge("#3AA0E0", "M64 60 L64 93", 36), "alert": badge(CORAL, "M64 33 L64 67", 92),
    "question": badge(AMBER, "M46 48 C48 24 86 28 82 50 C80 62 64 60 64 73", 95, INK),
    "arrow_up": turned_arrow(0), "arrow_right": turned_arrow(90),
    "arrow_down": turned_arrow(180), "arrow_left": turned_arrow(270),
    "settings": props.cog, "sound_on": sound_on, "sound_off": sound_off,
    "music_on": props.note, "music_off": partial(struck_out, drawing=props.note),
    "eye": eye, "eye_off": partial(struck_out, drawing=eye),
    "moon": moon, "restart": restart, "quit": leave, "link": link, "video": video,
    "sale": sale, "tasks": tasks, "contract": contract, "story": story,
    "workbench": workbench, "furnace": furnace, "brewing": brewing, "enchanting": enchanting,
    "furnace_premium": partial(premium, drawing=partial(furnace, colour=VIOLET)),
    "brewing_premium": partial(premium, drawing=partial(brewing, colour=GOLD, brew=PINK)),
    "mine": mine, "tnt": props.keg, "village": village, "quarry": quarry, "market": market,
    "collection": collection, "card": card, "shop": shop, "store": store, "skin": skin,
    "sword": partial(gear.sword, tier=EVERYDAY), "pickaxe": partial(gear.pickaxe, tier=EVERYDAY),
    "bow": gear.bow, "hammer": gear.hammer, "shield": gear.shield,
    "auto_tap": auto_tap, "monster": monster, "flame": props.flame, "bubbles": bubbles,
    "potion": props.round_flask, "crown": props.crown,
    "sell": sell, "wrench": wrench, "spinner": spinner, "logo": logo,
}

SLOTS = {
    "weapon": gear.sword, "pickaxe": gear.pickaxe, "helmet": gear.helmet, "armor": gear.cuirass,
    "leggings": gear.greaves, "boots": gear.boots, "bow": gear.bow, "artefact": amulet,
    "fuel": props.flame, "ore": ore, "potion": props.round_flask, "ingredient": props.sack,
}


def draw():
    save_all("icons", ICONS)
    save_all("icons", {f"slot_{name}": partial(ghost, drawing=drawing) for name, drawing in SLOTS.items()})
