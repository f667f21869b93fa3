"""The marsh at dusk: cool greens and violets, with warm lights."""
from kit import palette as p
from kit.scenery import Kit
from kit.shapes import ORIGIN, SIDEWAYS, arc, circle, cos, sin
from models.furnishing import FLAT, blade, house, hull, lantern, legs, log

KIT = Kit("marsh")
MOSS = ("2C8479", "6CCB94")
RUIN = ("6C66A0", "B3ABDD")


@KIT.decoration
def wall_reeds(m):
    for index in range(5):
        x, height = index * 0.4 - 0.8, 1.0 + 0.08 * (index * 2 % 3)
        m.lathe(
            ("8C8A55", p.STRAW),
            (x, 0, 0),
            [(0.26, 0), (0.19, 0.55), (0.27, height - 0.1), (0, height + 0.05)],
            (0, 0, index * 25),
            sides=5,
        )
    m.box(p.PLUM, (0, 0, 0.55), (2, 0.42, 0.09), 0)


@KIT.decoration
def wall_stones(m):
    m.box(RUIN, (0, 0, 0.22), (2.1, 0.52, 0.66), 0.1)
    for x, width, height in ((-0.42, 1.12, 0.54), (0.58, 0.82, 0.46)):
        m.box(RUIN, (x, 0, 0.54 + height / 2), (width, 0.48, height), 0.11)
    with m.glowing():
        m.decal(MOSS[1], (-0.5, 0, 1.087), circle(0.32, 7, 0.38), FLAT)


@KIT.decoration
def post(m):
    m.lathe(RUIN, ORIGIN, [(0.42, 0), (0.36, 1.1), (0.26, 1.22), (0, 1.22)], sides=6)
    lantern(m, (0, 0, 1.22), 0.75)


@KIT.standing_on(1.0, 1.0)
def willow(m):
    m.lathe((p.SOIL, p.PLUM), ORIGIN, [(0.55, 0), (0.28, 0.45), (0.25, 2.2)], sides=6)
    m.ball(MOSS, (0, 0, 2.65), (1.25, 1.25, 0.8), sides=9, rings=4)
    for index in m.around(7):
        m.lathe(
            MOSS,
            (0, -1.05, 0.9 + 0.25 * (index % 2)),
            [(0, 0), (0.42, 0.95), (0.38, 1.55), (0, 1.9)],
            (-8, 0, 0),
            sides=5,
        )


@KIT.standing_on(0.8, 0.8)
def lantern_tree(m):
    m.tube(p.PLUM, [(0, 0, 0), (0.05, 0, 0.5), (-0.15, 0, 1.4), (0.1, 0, 2.4)], [0.45, 0.26, 0.2, 0.1])
    for index in m.around(3):
        z = 1.3 + index * 0.3
        m.tube(p.PLUM, [(0, 0, z), (0, -0.6, z + 0.5), (0, -1.1, z + 0.55)], [0.13, 0.09, 0.04], sides=4)
        m.ball((p.VIOLET, p.BLUSH), (0, -0.45, z + 0.9), (0.72, 0.72, 0.42), sides=7, rings=4)
        lantern(m, (0, -1.08, z + 0.1), 0.8)


@KIT.standing_on(2.8, 2.8)
def stilt_hut(m):
    legs(m, p.SOIL, 1.15, 1.15, 0.6, 0.14)
    m.box(p.WOOD, (0, 0, 0.6), (2.8, 2.8, 0.14))
    for step in range(2):
        m.box(p.WOOD, (0, -1.5 - step * 0.2, 0.4 - step * 0.2), (0.9, 0.26, 0.08), 0)
    with m.at((0, 0.2, 0.65)):
        house(m, "5FA8B0", p.STRAW, 2.1, 2.0, 1.25, p.BUTTER)
    lantern(m, (1.1, -1.15, 0.67))


@KIT.solid
def rowing_boat(m):
    hull(m, p.VIOLET, p.BARK, 3, 1.4)
    lantern(m, (0.5, 0, 0.39), 0.8)


@KIT.solid
def hollow_log(m):
    bore = [
        (0, -1.0),
        (0.36, -1.1),
        (0.4, -1.4, p.TAN),
        (0.54, -1.38, p.BARK),
        (0.58, 0),
        (0.54, 1.38, p.TAN),
        (0.4, 1.4, p.INK),
        (0.36, 1.1),
        (0, 1.0),
    ]
    m.lathe(p.INK, (0, 0, 0.48), bore, SIDEWAYS, sides=9)
    for x, size in ((-0.5, 0.55), (0.35, 0.36)):
        m.ball(MOSS, (x, 0, 0.97), (size, 0.36, 0.15), sides=7, rings=3)


@KIT.solid
def standing_stones(m):
    for _ in m.both_sides():
        m.box(RUIN, (0.75, 0, 0.7), (0.75, 0.75, 1.6), 0.15, (0, -3, 6))
        with m.glowing():
            m.decal(p.ICE, (0.75, -0.39, 0.85), circle(0.13, 4, 2))
    m.box(RUIN, (0, 0, 1.68), (2.5, 0.85, 0.5), 0.15, (0, 3, 0))
    m.box(RUIN, (0, 0.1, 0.15), (0.8, 0.5, 0.5), 0.15)
    m.ball(MOSS, (-0.4, 0, 1.93), (0.6, 0.33, 0.12), sides=7, rings=3)


@KIT.standing_on(0.4, 0.4)
def crook_lantern(m):
    m.tube(
        p.SOIL,
        [(0, 0, 0), (0.05, 0, 1.0), (0, 0, 1.8), (0, -0.25, 2.1), (0, -0.6, 2.0)],
        [0.11, 0.07, 0.06, 0.05, 0.03],
        sides=5,
    )
    lantern(m, (0, -0.6, 1.48))


def glow_flowers(m, colour):
    for index in m.around(3):
        height = 0.3 + 0.12 * index
        blade(m, MOSS, (0, -0.05, 0), 0.4, 0.08, (40, 0, 60))
        blade(m, MOSS[0], (0, -0.2, 0), height + 0.1, 0.03)
        with m.glowing():
            m.lathe((colour, p.WHITE), (0, -0.2, height), [(0, 0), (0.11, 0.08), (0, 0.24)], sides=5)


KIT.add("blue_glow", lambda m: glow_flowers(m, p.ICE))
KIT.add("pink_glow", lambda m: glow_flowers(m, p.PINK))


@KIT.decoration
def fern(m):
    for index in m.around(5):
        frond = [(0, 0, 0.03), (-0.14, -0.3, 0.3), (0, -0.68 + 0.08 * (index % 2), 0.26), (0.14, -0.3, 0.3)]
        m.add(frond, [((0, 1, 3), MOSS), ((1, 2, 3), MOSS)])


@KIT.decoration
def fireflies(m):
    for index in m.around(4):
        with m.glowing():
            m.ball(p.BUTTER, (0, 0.3 + 0.2 * index, 0.8 + 0.25 * (index * 3 % 4)), 0.055, sides=4, rings=2)


@KIT.standing_on(2.7, 2.1)
def pool(m):
    with m.at(scale=(1.3, 1, 1)):
        with m.glowing():
            m.lathe(("7FD0E8", "4F8FDB"), ORIGIN, [(1.0, 0.1), (0, 0.11)], sides=10)
        for index in m.around(10):
            m.ball(RUIN if index % 3 else MOSS, (0, 1.0, 0.12), (0.36, 0.2, 0.3 + 0.08 * (index % 2)), sides=5, rings=3)
    m.decal(p.LEAF, (0.3, 0.1, 0.125), [(0, 0)] + circle(0.32, 9)[1:], FLAT)
    m.decal(p.BUTTER, (-0.45, -0.1, 0.125), circle(0.2, 10), FLAT)


@KIT.standing_on(1.7, 1.6)
def well(m):
    m.lathe(
        RUIN,
        ORIGIN,
        [(0.8, 0), (0.78, 0.6), (0.86, 0.64), (0.82, 0.8), (0.6, 0.8, p.NAVY), (0.56, 0.5), (0, 0.5)],
        sides=10,
    )
    log(m, (0, 0, 1.3), 1.5, 0.09)
    for _ in m.both_sides():
        m.box(p.BARK, (0.72, 0, 1.25), (0.13, 0.13, 1.1), 0)
    for _ in m.around(2):
        m.box(p.BERRY, (0, 0.32, 1.85), (1.9, 0.85, 0.1), 0.04, (-35, 0, 0))


@KIT.solid
def net_rack(m):
    for _ in m.both_sides():
        for y in (-0.4, 0.4):
            m.tube(p.BARK, [(1.2, y, 0), (1.2, -y * 0.25, 1.6)], 0.06, sides=4)
    m.tube(p.WOOD, [(-1.4, 0, 1.35), (1.4, 0, 1.35)], 0.055, sides=4)
    for index in range(5):
        x = index * 0.4 - 0.8
        for lean in (-0.3, 0.3):
            m.tube(p.CREAM, [(x - lean, 0, 1.35), (x + lean, -0.15, 0.3)], 0.018, sides=3)
        m.ball((p.ORANGE, p.MINT)[index % 2], (x, -0.16, 0.26), 0.12, sides=5, rings=3)


@KIT.standing_on(2.0, 2.0)
def nest(m):
    m.lathe(
        (p.BARK, p.TAN),
        ORIGIN,
        [(0.8, 0), (1.1, 0.35), (0.98, 0.62), (0.72, 0.55, p.STRAW), (0, 0.3)],
        sides=12,
        ripple=0.05,
    )
    for _ in m.around(7):
        m.tube(p.WOOD, [(-0.6, 0.98, 0.35), (0.6, 0.95, 0.66)], 0.04, sides=3)
    for _ in m.around(3):
        m.ball((p.MINT, p.WHITE), (0, 0.27, 0.62), (0.23, 0.23, 0.3), (-12, 0, 0), sides=7)


@KIT.solid
def reed_bed(m):
    m.ball(MOSS, ORIGIN, (1.2, 0.7, 0.4), sides=8, rings=4)
    for index in range(16):
        at = (0.95 * sin(index * 137) * (0.4 + index / 26), 0.45 * cos(index * 137), 0.1)
        turn = (-at[1] * 25, at[0] * 14, 0)
        blade(m, (MOSS[0], p.LIME), at, 1.15 + 0.15 * (index % 3), 0.12, turn)
        if index % 3 == 0:
            with m.at(at, turn):
                m.lathe(p.BARK, (0, 0, 0.95), [(0, 0), (0.08, 0.05), (0.08, 0.35), (0, 0.4)], sides=4)


@KIT.decoration
def footbridge(m):
    span = arc(1.9, 20, 160, 8, 0.75)
    for index, (x, _, z) in enumerate(span):
        m.box((p.WOOD, p.TAN)[index % 2], (x, 0, z - 0.15), (0.55, 1.3, 0.08), 0, (0, x * 13, 0))
    for y in (-0.62, 0.62):
        m.tube(
            p.BERRY,
            [(span[0][0], y, 0)] + [(x, y, z + 0.4) for x, _, z in span[::2]] + [(span[-1][0], y, 0)],
            0.06,
            sides=4,
        )


if __name__ == "__main__":
    KIT.save()
