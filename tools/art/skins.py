"""The delver's eighteen looks: skins/<name>/ holds the whole figure, its bust, the locked bust and the four parts."""

from figure import *

CHESTNUT, NIGHT, MOSS, FUR = "#8A4B35", "#4A4FA8", "#6C9A45", "#7A6C92"


def dome(colour, top=44, base=104, half=68):
    return part(arc(MIDDLE, base, half, base - top, 180, 360), colour)


def brim(colour, half=78, y=96, height=15):
    return part(rect(MIDDLE - half, y, half * 2, height, height / 2), colour)


def feather(x, y, colour, angle, size=1):
    return group(trim("M0 0Q-22-30 2-66Q22-34 0 0Z", colour) + line("M0 2Q-2-24 1-46", dark(colour), 3), x, y, size,
                 angle)


def cape(colour):
    return part("M96 168H160Q192 220 200 286Q128 304 56 286Q64 220 96 168Z", colour)


def hood(colour):
    return part("M128 30Q204 52 206 126Q206 184 128 184Q50 184 50 126Q52 52 128 30Z", colour)


def blossom(x, y, colour, size=7):
    petals = [circle(*polar(x, y, size, angle), size * 0.75) for angle in range(-90, 270, 72)]
    return union(petals, colour, 2.5) + dot(x, y, size * 0.6, GOLD)


def gem(x, y, size, colour):
    return trim(ngon(x, y, size, 6, 2), colour) + flat(ngon(x, y, size * 0.45, 6), light(colour))


def delver():
    helmet = (dome(AMBER, 40) + trim(rect(116, 34, 24, 40, 9), light(AMBER)) + brim(AMBER)
              + part(circle(128, 76, 20), STEEL) + dot(128, 76, 12, CREAM, 3) + glow(128, 76, 36, CREAM, 0.6))
    return Figure(face(FAIR, mouth=grin()) + group(fringe(CHESTNUT), y=6) + helmet,
                  legs(BLUE) + torso(PARCHMENT) + dungarees(BLUE), PARCHMENT, collar=kerchief(CORAL))


def knight():
    plume = part("M124 52Q112 8 156 8Q196 10 204 52Q186 38 176 46Q168 30 142 52Z", CORAL)
    guards = both(part, poly("56,100 82,100 84,162 62,154", 9), IRON)
    helm = guards + dome(IRON) + brim(STEEL, 74, 92, 18) + trim(poly("120,46 136,46 136,116 128,126 120,116", 4), GOLD)
    tabard = trim(poly("104,168 152,168 156,268 128,278 100,268", 5), CORAL) + lantern(128, 186, 0.62, CREAM)
    shield = part("M22 206Q54 190 86 206Q88 258 54 276Q20 258 22 206Z", BLUE) + trim(star(54, 230, 20, 10, 5, 2), GOLD)
    return Figure(plume + face(TAN) + helm, legs(STEEL, IRON) + torso(IRON) + tabard + belt(y=240), IRON, STEEL,
                    over_left=shield, holds_right=in_hand(sword(), lean=18))


def jeweller():
    hair = union([circle(*polar(128, 112, 56, a), 22) for a in range(185, 360, 28)], "#4E3A5E", EDGE)
    loupe = part(circle(154, 127, 20), GOLD) + dot(154, 127, 13, ICE, 3) + bead_eye(154, 128, 9)
    waistcoat = (both(trim, poly("96,168 112,170 128,208 128,250 108,264 84,254", 4), EMERALD)
                 + buttons(rows=(216, 234)))
    bow = both(trim, poly("128,182 108,172 108,194", 3), RUBY) + dot(128, 182, 5, RUBY, 3)
    return Figure(face(BROWN) + hair + loupe + both(trim, ngon(62, 150, 8, 4, 2), EMERALD),
                  legs(COAL, PLUM) + torso(CREAM) + waistcoat, CREAM, BROWN, bow,
                  holds_right=gem(204, 206, 22, EMERALD) + sparkle(226, 184, 10))


def drummer():
    shako = (part(poly("70,22 186,22 180,100 76,100", 10), RUBY) + trim(rect(66, 18, 124, 14, 7), GOLD)
             + line("M78 48Q128 96 178 48", GOLD, 4, 2) + trim(star(128, 54, 15, 9, 6, 2), GOLD)
             + part("M64 96H192Q186 114 128 114Q70 114 64 96Z", COAL))
    drum = (part(rect(90, 216, 76, 52, 8), CREAM) + line("M94 226L108 258L121 226L135 258L148 226L162 258", BLUE, 4)
            + trim(rect(86, 212, 84, 12, 6), GOLD) + trim(rect(86, 260, 84, 12, 6), GOLD))
    stick = line("M0 14V-50", WOOD, 6, 3) + trim(circle(0, -54, 10), CREAM)
    return Figure(face(FAIR, "glad", grin()) + fringe(GOLD) + shako, legs(CREAM, COAL) + torso(RUBY) + drum, RUBY,
                  CREAM,
                  both(line, "M104 174L146 210", CREAM, 7, 2), in_hand(stick, LEFT_HAND, 25), in_hand(stick, lean=25))


def captain():
    cap = (both(part, rect(52, 90, 26, 76, 13), BARK) + dome(BARK, 46) + brim(CREAM, 72, 94)
           + line("M68 80H188", COAL, 10, 2) + both(part, circle(104, 76, 21), GOLD)
           + both(trim, circle(104, 76, 13), SKY))
    tail = part("M150 170Q196 160 240 132L234 154L248 166Q206 190 152 188Z", CORAL)
    jacket = torso(COPPER) + line("M128 180V260", INK, 3) + both(trim, rect(96, 206, 22, 18, 5), BARK) + belt(COAL)
    return Figure(face(TAN, mouth=grin()) + cap, tail + legs(SAND) + jacket, COPPER, BARK,
                  part(rect(84, 164, 88, 26, 13), CORAL))


def mason():
    hat = (part(poly("62,96 128,24 194,96", 5), CREAM) + line("M128 32V88M104 68H118M94 78H118M138 78H160", STONE, 3)
           + part(poly("46,82 210,82 192,108 64,108", 5), WHITE))
    beard = trim("M64 132Q82 152 102 146Q128 136 154 146Q174 152 192 132Q192 192 128 194Q64 192 64 132Z", ORANGE)
    apron = trim(poly("104,182 152,182 168,272 88,272", 9), BARK) + flat(rect(108, 226, 40, 26, 7), WOOD, 3)
    trowel = line("M0 12V-28", WOOD, 8, 3) + trim(poly("0,-84 20,-36 0,-24 -20,-36", 4), IRON)
    return Figure(face(FAIR, mouth="") + fringe(ORANGE) + beard + grin(152) + hat, legs(STEEL) + torso(TEAL) + apron,
                  TEAL,
                  holds_left=trim(rect(28, 200, 50, 26, 5), CORAL), holds_right=in_hand(trowel, lean=20))


def duelist():
    mask = trim("M62 114Q96 104 128 118Q160 104 194 114Q194 146 154 146"
                "Q138 146 128 134Q118 146 102 146Q62 146 62 114Z",
                COAL) + both(flat, ellipse(103, 128, 14, 11), WHITE) + bead_eye(105, 128, 7) + bead_eye(151, 128, 7)
    hat = (feather(150, 76, CREAM, 52, 1.35) + dome("#7C4FB0", 38, 92, 54) + trim(rect(76, 74, 104, 13, 4), GOLD)
           + part("M26 74Q70 92 128 86Q190 80 232 98Q196 112 128 108Q48 110 26 74Z", "#7C4FB0"))
    rapier = line("M0 14V-118", IRON, 4, 3) + trim(arc(0, -10, 18, 16, 180, 360), GOLD)
    sash = line("M100 178L160 238", RUBY, 12, 3)
    return Figure(skull(TAN) + mask + line("M116 156Q132 164 144 152", INK, 4) + hat,
                  cape("#7C4FB0") + legs(COAL, PLUM) + torso(CREAM) + sash + belt(COAL), CREAM, COAL,
                  both(trim, poly("128,172 96,164 104,194", 4), "#7C4FB0"), holds_right=in_hand(rapier, lean=22))


def mole_face():
    whiskers = both(line, "M96 148L52 142", INK, 2.5) + both(line, "M96 154L56 162", INK, 2.5)
    return (solid(SKULL, FUR, EDGE, 8) + flat(ellipse(128, 150, 33, 20), light(FUR)) + whiskers
            + bead_eye(103, 124, 7) + bead_eye(153, 124, 7) + flat(rect(119, 154, 18, 14, 3), WHITE, 3)
            + line("M108 152Q118 160 128 150Q138 160 148 152", INK, 3.5) + trim(ellipse(128, 141, 14, 10), PINK))


def mole():
    hat = (part(poly("78,12 178,12 170,88 86,88", 9), COAL) + trim(rect(84, 62, 88, 17, 2), RUBY) + brim(COAL, 72, 78))
    monocle = line(circle(154, 123, 17), GOLD, 3.5, 1.5, closed=True) + line("M170 130Q186 160 170 178", GOLD, 2.5)
    cane = line("M0 72V-22", BARK, 6, 3) + gem(0, -26, 12, GOLD)
    return Figure(mole_face() + monocle + hat,
                  legs(FUR, PINK) + torso(COAL) + trim(ellipse(128, 216, 26, 42), GOLD) + buttons(BARK), COAL, PINK,
                  both(trim, poly("128,184 106,174 106,196", 3), CREAM), holds_right=in_hand(cane, lean=-6), fist=16)


def fox():
    ears = both(part, poly("62,92 56,18 114,58", 8), ORANGE) + both(flat, poly("71,72 68,38 96,58", 4), PLUM)
    head = part(whole("M128 72Q74 72 68 122L50 140Q84 176 128 176"), ORANGE)
    muzzle = flat(whole("M128 142Q104 128 62 142Q90 172 128 172"), CREAM)
    tail = part("M150 262Q238 300 242 196Q204 204 196 236Q176 246 156 236Z", ORANGE) + trim(
        "M242 196Q214 202 203 220L218 222L222 236L238 234Z", CREAM)
    clover = (line("M0 12V-36", PINE, 4, 2) + union([circle(*polar(0, -48, 12, a), 11) for a in (45, 135, 225, 315)],
                                                    LEAF, 3))
    return Figure(hood(PINE) + ears + head + muzzle + eyes("open", 122, 27) + smile(154)
                  + flat(ellipse(128, 144, 9, 6), INK),
                  tail + legs(ORANGE, PLUM) + torso(LEAF) + belt(), LEAF, ORANGE, kerchief(PINE),
                  in_hand(clover, LEFT_HAND, 28))


def monarch():
    spikes = "".join(trim(poly([(x - 14, 92), (x - 15, top + 20), (x, top), (x + 15, top + 20), (x + 14, 92)], 2),
                          colour)
                     for x, top, colour in ((80, 44, PINK), (176, 44, PINK), (103, 28, SKY), (153, 28, SKY),
                                            (128, 10, ICE)))
    crown = spikes + brim(GOLD, 68, 80, 20) + gem(128, 90, 12, RUBY)
    ermine = part(rect(76, 164, 104, 34, 17), WHITE) + "".join(
        flat(ellipse(x, 186, 2.5, 5), INK) for x in range(92, 170, 18))
    robe = torso(RUBY, ROBE) + trim(rect(116, 190, 24, 104, 4), WHITE) + buttons(INK, rows=(216, 244, 272))
    sceptre = line("M0 34V-56", GOLD, 6, 3) + gem(0, -68, 17, SKY)
    return Figure(part(rect(50, 84, 156, 96, 40), CREAM) + face(DEEP) + fringe(CREAM) + crown,
                  cape(dark(RUBY)) + legs(COAL, GOLD) + robe, RUBY, DEEP, ermine,
                  holds_right=in_hand(sceptre, lean=22))


def gardener():
    plaits = both(trim, ellipse(62, 156, 12, 14), ORANGE) + both(trim, ellipse(60, 178, 10, 12), ORANGE)
    hat = (part(ellipse(128, 90, 104, 20), STRAW) + part("M78 88Q78 36 128 36Q178 36 178 88Q128 100 78 88Z", STRAW)
           + line("M82 81Q128 92 174 81", CORAL, 10, 2) + blossom(166, 76, WHITE, 9))
    turnip = (feather(204, 196, LEAF, -18, 0.6) + feather(206, 196, LEAF, 28, 0.6)
              + trim("M205 190Q236 194 226 218Q218 230 205 240Q192 230 184 218Q174 194 205 190Z", PINK))
    return Figure(plaits + face(FAIR, "glad") + group(fringe(ORANGE), y=6) + hat,
                  legs(PINE, GOLD) + torso(CREAM) + dungarees(PINE), CREAM,
                  collar=both(line, "M106 174V208", PINE, 8, 2.5),
                  holds_right=turnip)


def stoker():
    soot = flat(ellipse(90, 148, 16, 8), COAL, opacity=0.55) + flat(ellipse(166, 142, 12, 9), COAL, opacity=0.55)
    hair = part(poly("62,112 54,66 78,72 82,38 106,56 128,26 146,54 176,36 178,70 202,64 194,112 128,96", 6), COAL)
    shovel = line("M0 50V-50", WOOD, 7, 3) + trim("M-21-46H21V-80Q0-106-21-80Z", STEEL) + glow(0, -76, 22, ORANGE)
    return Figure(face(TAN, mouth=grin()) + soot + hair + line("M66 102Q128 82 190 102", RUBY, 12, 3),
                  legs(COAL, BARK) + torso(STONE) + dungarees(COAL), STONE, AMBER, kerchief(RUBY),
                  holds_right=in_hand(shovel, lean=18), fist=20)


def architect():
    beret = line("M140 50L146 32", RUBY, 6, 3) + part(turn(ellipse(134, 74, 76, 29), 8, (128, 74)), RUBY)
    plan = (trim(rect(-12, -66, 24, 104, 7), SKY) + line("M-4-50V-26M4-44V-30", WHITE, 2.5)
            + trim(ellipse(0, -64, 12, 6), ICE))
    square = trim("24,196 24,256 70,256", AMBER) + flat("34,224 34,247 51,247", INK)
    coat = (torso(SAND) + trim(poly("112,168 144,168 140,260 116,260"), COAL)
            + both(trim, rect(92, 226, 17, 16, 4), WOOD))
    return Figure(part(rect(52, 80, 152, 88, 34), PLUM) + face(FAIR) + fringe(COAL) + spectacles(CREAM) + beret,
                  legs(NIGHT, COAL) + coat, SAND, FAIR, trim(rect(104, 166, 48, 20, 9), COAL), square,
                  in_hand(plan, lean=20))


def courier():
    wing = "M72 92Q30 92 18 40Q36 44 44 54Q42 40 48 30Q72 48 82 76Z"
    cap = (both(part, wing, WHITE) + dome(BLUE, 48, 100, 64) + trim(circle(128, 74, 12), GOLD)
           + part("M62 94H194Q184 114 128 114Q72 114 62 94Z", NIGHT))
    satchel = (line("M156 174L104 232", BARK, 8, 2.5) + trim(rect(78, 226, 52, 42, 9), WOOD)
               + trim(rect(78, 226, 52, 20, 8), BARK) + dot(104, 246, 4, GOLD, 2))
    letter = trim(rect(-26, -40, 52, 36, 4), WHITE) + line("M-24-37L0-20L24-37", INK, 2.5) + dot(0, -20, 6, RUBY, 2)
    return Figure(face(DEEP, mouth=grin()) + fringe(PLUM) + cap, legs(NIGHT, CORAL) + torso(SKY) + satchel, SKY, DEEP,
                  both(trim, poly("128,174 98,164 108,192", 4), WHITE), holds_right=in_hand(letter, lean=20))


def owl():
    head = (both(part, poly("66,100 50,44 108,70", 6), EARTH) + solid(SKULL, EARTH, EDGE, 8)
            + union([circle(100, 126, 31), circle(156, 126, 31)], PARCHMENT, 2)
            + both(flat, circle(101, 126, 19), GOLD, 3)
            + bead_eye(102, 126, 12) + bead_eye(154, 126, 12) + trim(poly("116,138 140,138 128,164", 5), ORANGE))
    cap = (trim(rect(98, 52, 60, 26, 8), NIGHT) + part(poly("128,26 190,46 128,64 66,46", 4), NIGHT)
           + line("M128 44L174 52V72", GOLD, 3, 1.5) + dot(174, 76, 6, GOLD, 2.5))
    stars = "".join(flat(star(x, y, 9, 4.5), GOLD)
                    for x, y in ((112, 222), (146, 240), (100, 270), (132, 274), (164, 276)))
    book = trim(rect(22, 192, 46, 56, 6), RUBY) + sparkle(45, 212, 11, GOLD)
    return Figure(head + cap, legs(AMBER, AMBER) + torso(NIGHT, ROBE) + stars, NIGHT, EARTH,
                  trim(poly("92,166 164,166 158,192 143,186 128,202 113,186 98,192", 4), PARCHMENT), book)


def piper():
    cap = (feather(150, 74, CORAL, 42, 1.2) + part("M66 98Q84 44 150 34Q176 56 190 98Z", TEAL)
           + part(poly("44,104 128,88 200,76 196,106", 7), AMBER))
    motley = (flat(TORSO, TEAL) + flat(clip(TORSO, rect(128, 160, 60, 52)), AMBER)
              + flat(clip(TORSO, rect(70, 212, 58, 60)), AMBER) + outline(TORSO, EDGE) + belt(PLUM))
    pipe = (trim(poly("-5,26 5,26 7,-54 17,-74 -17,-74 -7,-54", 3), WOOD)
            + "".join(dot(0, y, 2.5, INK) for y in (-24, -35, -46)))
    ruff = trim(poly("90,166 166,166 166,196 147,184 128,204 109,184 90,196", 3), CORAL)
    return Figure(face(TAN, "glad", dot(130, 155, 6, INK)) + fringe(CHESTNUT) + cap, legs(VIOLET, CORAL) + motley,
                  VIOLET, TAN,
                  ruff, holds_right=in_hand(pipe, lean=24))


def bee(x, y):
    return (flat(ellipse(x - 2, y - 11, 6, 8), WHITE, 2.5) + flat(ellipse(x, y, 13, 9), GOLD, 3)
            + line(f"M{x - 5} {y - 7}v14M{x + 2} {y - 7}v14", INK, 3))


def beekeeper():
    veil = poly("48,88 208,88 204,180 52,180", 26)
    mesh = "".join(line(f"M{x} 96V176", WHITE, 1.5, opacity=0.55) for x in range(68, 196, 15))
    hat = dome(CREAM, 38, 88, 56) + trim(rect(74, 68, 108, 13, 4), AMBER) + brim(CREAM, 92, 80)
    stripes = "".join(flat(clip(TORSO, rect(70, y, 120, 13)), COAL) for y in (198, 226)) + outline(TORSO, EDGE)
    pot = trim(rect(180, 188, 46, 40, 15), AMBER) + trim(rect(185, 182, 36, 11, 5), CREAM)
    return Figure(face(BROWN) + fringe(PLUM) + flat(veil, WHITE, opacity=0.2) + mesh + outline(veil, FINE) + hat
                  + bee(212, 48),
                  legs(GOLD, COAL) + torso(GOLD) + stripes, GOLD, CREAM, holds_right=pot, fist=15)


def ranger():
    twigs = both(line, "M94 64Q70 46 68 14", WOOD, 6, 3) + both(line, "M76 44L48 36", WOOD, 6, 3) + both(
        line, "M72 34L90 18", WOOD, 5, 3)
    peak = part("M52 124Q54 54 128 32Q202 54 204 124Q174 100 128 90Q82 100 52 124Z", MOSS)
    paint = both(line, "M82 144h14", PINE, 4)
    bow = line("M-14-70V66", CREAM, 2, 1) + line("M-14-72Q30 0-14 68", WOOD, 7, 3)
    mantle = trim(poly("88,166 168,166 174,200 152,194 142,212 128,198 114,212 104,194 82,200", 4), MOSS)
    head = (twigs + hood(dark(MOSS)) + solid(SKULL, TAN, EDGE, 7) + nose(TAN) + eyes() + smile() + paint
            + fringe(CHESTNUT))
    return Figure(head + peak + feather(170, 76, LEAF, 60, 0.5), cape(MOSS) + legs(PINE) + torso(EARTH) + belt(COAL),
                  MOSS, TAN, mantle + dot(128, 188, 6, GOLD, 2.5), holds_right=in_hand(bow, lean=14))


SKINS = (delver, knight, jeweller, drummer, captain, mason, duelist, mole, fox, monarch)
# These also wave in the village, so they are saved limb by limb as well.
VISITORS = (gardener, stoker, architect, courier, owl, piper, beekeeper, ranger)


def draw():
    for dress in SKINS + VISITORS:
        figure, folder = dress(), f"skins/{dress.__name__}"
        limbs = figure.parts() if dress in VISITORS else {}
        for name, markup in {**limbs, "full": figure.full()}.items():
            save(f"{folder}/{name}", markup, WIDTH, HEIGHT)
        save(f"{folder}/icon", figure.bust(), WIDTH)
        save(f"{folder}/locked", silhouette(figure.bust()), WIDTH)
