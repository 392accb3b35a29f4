"""The sound effects. Tuned ones keep to the C major pentatonic scale, which sits in all the music."""

from functools import partial

from synth import (chime, glide, harp, marimba, metal, mix, noise, pitch, puff, reverb, run,
                   scatter, stone, struck, voice, whoosh, wood, wrap)

# Loudness in dB. The more often a sound is heard, the further back it sits.
FAINT, SOFT, PLAIN, BOLD = -26, -22, -19, -17

# Name -> (loudness, function that renders it).
EFFECTS = {}


def effect(loudness, variants=()):
    """Registers a function under its own name, or as name_1, name_2... for each variant."""
    def register(render):
        for number, variant in enumerate(variants, 1):
            EFFECTS[f"{render.__name__}_{number}"] = (loudness, partial(render, variant))
        if not variants:
            EFFECTS[render.__name__] = (loudness, render)
        return render
    return register


def room(*layers):
    return reverb(mix(*layers), 0.6, 0.22)


def rubble(count, seconds):
    return scatter(stone, count, seconds, 600, 1700)


def bubble(frequency):
    return glide(frequency, frequency * 1.9, 0.07)


def coin(frequency):
    return metal(frequency, 0.045)


def sparkle():
    return run(partial(chime, decay=0.1), "E6 A6 G6 C7 A6 E7", 0.055)


def hammering(frequency, notes):
    """Two blows at the bench, then the finished piece rings."""
    blow = mix((0, 1, metal(frequency, 0.06)), (0, 0.7, wood(260)))
    return room((0, 0.8, blow), (0.17, 1, blow), (0.36, 0.6, run(chime, notes, 0.08)))


# The interface


@effect(FAINT)
def click():
    return wood(880, 0.012)


@effect(SOFT)
def menu_click():
    return mix((0, 1, wood(587, 0.018)), (0.035, 0.45, wood(880, 0.014)))


@effect(SOFT)
def deny():
    return mix((0, 1, wood(330, 0.035)), (0.11, 1, wood(262, 0.045)))


@effect(FAINT)
def roulette_tick():
    return wood(1320, 0.009)


@effect(SOFT)
def item_move():
    return mix((0, 0.4, puff(0.015, 600, 2600, 0.008)), (0.02, 1, wood(440, 0.02)))


@effect(SOFT)
def remove_item():
    return mix((0, 0.7, wood(392)), (0.03, 1, glide(390, 880, 0.12)))


@effect(PLAIN)
def chest_accept():
    return room((0, 1, wood(262, 0.04)), (0.06, 0.7, run(marimba, "G4 C5", 0.08)))


@effect(PLAIN)
def chest_decline():
    return mix((0, 1, wood(247, 0.04)), (0.08, 0.6, wood(277)), (0.16, 1, wood(208, 0.055)))


@effect(PLAIN)
def store_purchase():
    return room((0, 0.6, wood(392)), (0, 0.6, scatter(coin, 7, 0.25, 1700, 2900)),
                (0.1, 0.6, run(chime, "G5 C6", 0.08)))


@effect(PLAIN)
def purchase_decline():
    return mix((0, 0.5, wood(294)), (0, 1, run(partial(marimba, decay=0.07), "E4 C4 A3", 0.1)))


# The field


@effect(SOFT, variants=(690, 760, 835))
def tap(frequency):
    return mix((0, 0.8, stone(frequency)), (0, 0.8, wood(frequency * 0.45)),
               (0, 0.5, glide(200, 110, 0.07)), (0.03, 0.12, rubble(3, 0.08)))


@effect(PLAIN)
def tap_final():
    return mix((0, 1, tap(600)), (0.02, 0.5, rubble(8, 0.25)), (0.01, 0.4, marimba(pitch("G5"))))


@effect(SOFT, variants=(245, 275, 305))
def land(frequency):
    return mix((0, 1, wood(frequency, 0.035)), (0, 0.6, glide(170, 80, 0.11)),
               (0, 0.25, puff(0.03, 300, 1500)), (0.085, 0.22, wood(frequency * 1.2)))


@effect(PLAIN, variants=("C5 G5", "D5 A5", "G5 C6"))
def merge(notes):
    halo = chime(2 * pitch(notes.split()[-1]), 0.09)
    return room((0, 0.6, wood(350)), (0, 0.6, glide(260, 620, 0.09)),
                (0.03, 0.8, run(marimba, notes, 0.065)), (0.11, 0.15, halo))


@effect(SOFT)
def brick_open():
    return mix((0, 0.9, wood(370)), (0.01, 0.4, scatter(wood, 5, 0.13, 600, 1200)),
               (0.04, 0.8, bubble(440)))


@effect(PLAIN)
def random_brick_open():
    return room((0, 1, brick_open()), (0.08, 0.6, run(marimba, "E5 A5 D6", 0.06)), (0.2, 0.18, sparkle()))


@effect(BOLD)
def mine_explosion():
    return room((0, 0.8, glide(160, 42, 0.6)), (0, 1.3, puff(0.17, 90, 800, 0.004)),
                (0, 0.5, puff(0.05, 600, 3200)), (0.14, 0.3, rubble(18, 0.8)))


# Fights


@effect(SOFT, variants=(270, 310, 350))
def monster_hit(frequency):
    return mix((0, 1, glide(frequency * 1.4, 110, 0.11)), (0, 0.7, puff(0.018, 500, 2800)),
               (0, 0.5, wood(frequency)), (0.03, 0.3, voice([frequency, frequency * 0.7], 0.11, 30)))


@effect(BOLD)
def monster_crit():
    return room((0, 1, monster_hit(240)), (0, 0.4, metal(pitch("E6"), 0.09)),
                (0, 0.4, puff(0.04, 1500, 5000)), (0.05, 0.45, voice([380, 460, 230], 0.22, 24)))


@effect(PLAIN)
def monster_spawn():
    return room((0, 0.8, land(200)), (0.08, 0.8, voice([105, 150, 175, 115], 0.55, 26)))


@effect(PLAIN)
def monster_die():
    return room((0, 0.8, voice([330, 350, 210, 110], 0.45, 13)),
                (0.33, 0.8, puff(0.08, 300, 1900, 0.015)), (0.36, 0.6, bubble(350)))


@effect(SOFT)
def bow_shot():
    return mix((0, 1, harp(pitch("G3"), 0.06)), (0, 0.4, wood(520)), (0.02, 0.4, whoosh(0.18, 1100, 3600)))


@effect(SOFT)
def arrow_hit():
    quiver = struck(330, 0.07, [(1, 1, 1), (1.09, 1, 1), (2.3, 0.3, 0.5)])
    return mix((0, 1, wood(480)), (0, 0.6, glide(300, 120, 0.08)), (0.01, 0.25, quiver))


# The workshops


@effect(PLAIN)
def furnace_start():
    return mix((0, 0.7, stone(1300)), (0.13, 0.8, stone(1450)), (0.18, 1.5, puff(0.22, 130, 900, 0.25)),
               (0.35, 0.25, rubble(12, 0.9)))


@effect(FAINT)
def furnace_work():
    """A loop: the draught of the fire and its crackle."""
    seconds = 6
    crackle = scatter(lambda low: puff(0.004, low, 4500), 47, seconds, 700, 2400, falloff=0)
    return wrap(mix((0, 0.22, noise(seconds, 90, 520)), (0, 0.7, crackle)), seconds)


@effect(PLAIN)
def armor_crafted():
    return hammering(pitch("G4"), "C5 G5")


@effect(PLAIN)
def weapon_crafted():
    return mix((0, 1, hammering(pitch("D6"), "A5 E6")), (0.26, 0.15, whoosh(0.22, 2500, 6000)))


@effect(PLAIN)
def pickaxe_crafted():
    return hammering(pitch("A5"), "E5 G5 C6")


@effect(PLAIN)
def brew():
    return room((0, 0.4, metal(pitch("A6"), 0.07)), (0.06, 1, scatter(bubble, 18, 1.1, 260, 720, falloff=1)))


@effect(PLAIN)
def potion_sip():
    return room((0, 0.7, glide(800, 380, 0.04)), (0.14, 1, run(bubble, "C4 D4 G4", 0.14)),
                (0.55, 0.2, sparkle()))


# Celebrations


@effect(PLAIN)
def gift_got():
    return room((0, 1, run(chime, "G5 C6 E6", 0.07)), (0.1, 0.35, scatter(coin, 5, 0.25, 2000, 3000)))


@effect(BOLD)
def reward():
    return room((0, 1, run(marimba, "C5 E5 G5", 0.08)), (0.24, 0.6, run(chime, "C6 E6", 0.03)),
                (0.24, 0.4, run(harp, "C4 G4", 0.02)), (0.34, 0.18, sparkle()))


@effect(BOLD)
def level_up():
    return room((0, 1, run(marimba, "G4 C5 D5 E5 G5 A5", 0.075)),
                (0.5, 0.5, run(harp, "C4 G4 E5", 0.02)),
                (0.5, 0.9, chime(pitch("C6"), 0.35)), (0.62, 0.22, sparkle()))


@effect(BOLD)
def new_block():
    return room((0, 0.7, run(harp, "C4 G4 D5 E5 A5", 0.06)), (0.34, 0.7, run(chime, "G5 D6", 0.12)),
                (0.5, 0.2, sparkle()))


@effect(PLAIN)
def new_item():
    return room((0, 1, run(marimba, "D5 G5", 0.09)), (0.2, 0.7, run(chime, "A5 D6", 0.1)))


@effect(BOLD)
def skin_chest():
    return mix((0, 0.9, run(wood, "C4 D4 E4 G4", 0.07)), (0.15, 0.3, whoosh(0.3, 700, 3000)),
               (0.36, 1, reward()))
