"""Every level of every building, finished and in scaffolding, with the empty plot and the stages of a crop."""

import village_farms as farms
import village_islands as islands
import village_landmarks as landmarks
import village_town as town
from kit import AMBER, BARK, CREAM, EARTH, GOLD, SAND, STRAW, group, line, save, solid, sparkle
from village_parts import FINE, GROUND, SIZE, beam, box, lawn, post, slab
from village_props import bricks, flag, ladder, logs

# Each is keyed by its asset name without the level.
BUILDINGS = {
    "1st Garden LVL": farms.turnip_patch,
    "2nd Garden LVL": farms.berry_rows,
    "3rd Garden LVL": farms.pumpkin_terrace,
    "1st Farm LVL": farms.hen_yard,
    "2nd Farm LVL": farms.goat_fold,
    "3rd Farm LVL": farms.apple_orchard,
    "Gardeners House Lvl": farms.gardeners_hut,
    "Farmers House Lvl": farms.farmhouse,
    "Coal Burner Lvl": town.charcoal_kiln,
    "Blacksmith Lvl": town.smithy,
    "Carpenter Lvl": town.joinery,
    "Miner Lvl": town.delvers_lodge,
    "Warehouse Level": town.storehouse,
    "Library Level": town.reading_room,
    "Seaport Level": town.harbour,
    "Swordsmans House Level": town.fencing_school,
    "Warriors House Level": town.guardhouse,
    "Builders House Level": town.masons_yard,
    "Cartographers House Level": town.map_house,
    "Hunters House Level": town.trackers_cabin,
    "Townhall Level": town.lantern_hall,
    "Lighthouse Level": town.beacon,
    "Mansion Level": islands.amber_manor,
    "Master Archers House Lvl": islands.fletchers_range,
    "Market Lvl": islands.night_bazaar,
    "Inventors House Lvl": islands.tinkers_workshop,
    "Wizards House Level": islands.stargazers_spire,
}
BRIDGES = {"GC Bridge Level": islands.fernhead_bridge, "TRE Bridge Level": islands.twinbrook_bridge}
LANDMARKS = {
    "WatchTower Lvl": landmarks.lookout,
    "Kailyard Lvl": landmarks.herb_garden,
    "Apiary Lvl": landmarks.bee_meadow,
    "Mill Lvl": landmarks.windmill,
    "MuchHouse Lvl": landmarks.toadstool_inn,
    "Ruins Lvl": landmarks.old_arches,
    "Armory Lvl": landmarks.hall_of_shields,
    "SeaFort Lvl": landmarks.tarn_keep,
    "Statue Lvl": landmarks.first_delver,
    "LavaSource Lvl": landmarks.ember_spring,
    "Hellfurnace Lvl": landmarks.great_forge,
    "Hellportal Lvl": landmarks.cinder_gate,
    "DragonColumn Lvl": landmarks.wyrm_pillar,
    "Pedestal Lvl": landmarks.moon_dial,
    "EndPortal Lvl": landmarks.comet_well,
    "HeavenPortal Lvl": landmarks.star_stair,
}


def plot():
    """Bare earth, pegged out and signposted."""
    pegs = ((52, 214), (204, 214), (30, 236), (226, 236))
    sign = (post(128, 224, 50, 7) + slab(128, 190, 72, 54, CREAM) + line("M116 178l18-22", BARK, 5, 2)
            + line("M126 148l18 14", AMBER, 9, 2.5))
    return (lawn(EARTH) + line("M30 222L52 200H204L226 222", CREAM, 2.5) + sign
            + "".join(post(x, y, 18, 5) for x, y in pegs) + line("M30 224Q128 240 226 224", CREAM, 2.5)
            + bricks(178, 228, 2))


def scaffold(height=140):
    top = 236 - height
    decks = "".join(slab(128, y, 204, 9, STRAW) for y in (top + 26, top + 26 + height // 2 - 12))
    return (beam(f"M40 {top + 28}L128 {top + 8 + height // 2}L216 {top + 28}", 3, SAND)
            + "".join(post(x, 236, height, 5) for x in (40, 216)) + decks + flag(40, top, AMBER, 20)
            + ladder(178, 242, height - 16, 6) + bricks(76, top + 17, 2) + bricks(66, 248) + logs(224, 248, 2))


def crop(stage):
    """A turnip from seedling to harvest, for the bubble over a garden or farm."""
    plant = (farms.leaves(32, 48, 0.7), farms.leaves(32, 48, 1.3), farms.turnip(32, 53, 1.25))[stage]
    soil = solid(box(32, 59, 50, 14, 7), EARTH, FINE)
    return group(soil + plant + (sparkle(53, 14, 7, GOLD) if stage == 2 else ""), size=2)


def draw():
    for family, levels in ((BUILDINGS, (1, 2)), (BRIDGES, (1,))):
        for name, building in family.items():
            for level in levels:
                picture = building(level)
                save(f"buildings/{name} {level}", picture, SIZE)
                rising = group(picture, size=0.86, about=(128, GROUND))
                save(f"buildings/half/{name} {level}", rising + scaffold(104 + 30 * level), SIZE)
    for name, landmark in LANDMARKS.items():
        for stage in range(landmarks.LAST + 1):
            glints = ((22, 52, 9), (234, 34, 11), (242, 100, 6)) if stage == landmarks.LAST else ()
            save(f"buildings/{name} {stage}", landmark(stage) + "".join(sparkle(*g, GOLD) for g in glints), SIZE)
    save("village/plot", plot(), SIZE)
    save("village/bridge_plot", islands.bridge_site(), SIZE)
    save("village/scaffold", scaffold(), SIZE)
    for stage in range(3):
        save(f"village/crop_{stage}", crop(stage))
