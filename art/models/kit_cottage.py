"""The cottage: papered walls and well-loved furniture."""
from kit import palette as p
from kit.scenery import Kit
from kit.shapes import FACING, ORIGIN, arc, circle, heart, star
from models.furnishing import FLAT, blossom, chair, extrude_wall, flame, legs, rectangle, rug, shelves

KIT = Kit("cottage")


def papered_wall(m, colour):
    skirting = [(0.2, 0), (0.2, 0.16), (0.16, 0.19, (p.darker(colour, 0.08), colour))]
    extrude_wall(m, skirting + [(0.16, 0.98, p.CREAM), (0.185, 1.0), (0.185, 1.07), (0.14, 1.11), (0, 1.11)], p.CREAM)
    for _ in m.around(2):
        for x in (-0.75, -0.25, 0.25, 0.75):
            m.decal(p.lighter(colour, 0.35), (x, -0.166, 0.585), rectangle(0.14, 0.79))


for _name, _colour in (("coral", p.CORAL), ("blue", "8FC1F0"), ("mint", "86D9B8")):
    KIT.add(f"wall_{_name}", lambda m, colour=_colour: papered_wall(m, colour))


@KIT.decoration
def post(m):
    m.box(p.CREAM, (0, 0, 0.55), (0.54, 0.54, 1.3), 0.05)
    m.lathe(p.TAN, (0, 0, 1.2), [(0.2, 0), (0.16, 0.1), (0, 0.15)], sides=6)


def settee(m, colour, seats):
    width = seats * 1.05
    m.box(p.darker(colour, 0.1), (0, 0, 0.25), (width + 0.3, 1.05, 0.4), 0.08)
    m.box(colour, (0, 0.42, 0.65), (width + 0.3, 0.34, 0.9), 0.14, steps=2)
    for _ in m.both_sides():
        m.box(colour, (width / 2 + 0.15, 0, 0.42), (0.34, 1.15, 0.75), 0.14)
    for seat in range(seats):
        x = (seat - (seats - 1) / 2) * 1.03
        m.box(p.lighter(colour), (x, -0.12, 0.52), (1.0, 0.85, 0.2), 0.08)
        m.box((p.YELLOW, p.CREAM)[seat], (x * 1.25, 0.16, 0.82), (0.5, 0.18, 0.44), 0.08, (-18, 8 - 16 * seat, 0))


KIT.add("sofa", lambda m: settee(m, p.BLUE, 2), True)
KIT.add("armchair", lambda m: settee(m, p.PINK, 1), True)


@KIT.standing_on(2.3, 2.3)
def tea_table(m):
    cloth = [
        (0.4, 0),
        (0.12, 0.15),
        (0.12, 0.6, p.RED),
        (0.98, 0.6),
        (0.97, 0.68, p.CREAM),
        (0.9, 0.8),
        (0.5, 0.8, p.BLUSH),
        (0, 0.8),
    ]
    m.lathe(p.WOOD, ORIGIN, cloth, sides=14)
    m.ball(p.TEAL, (0, 0, 0.97), (0.22, 0.22, 0.19), sides=8)
    m.tube(p.TEAL, [(0.15, 0, 0.94), (0.35, 0, 1.1)], [0.06, 0.035], sides=4)
    m.cone(p.YELLOW, (0, 0, 1.13), 0.09, 0.09, sides=5)
    for _ in m.around(2, 45):
        m.cylinder(p.SKY, (0, 0.62, 0.8), 0.07, 0.12, sides=6, top=0.1, lid=p.BARK)
        with m.at((0, 1.1, 0)):
            chair(m, p.WOOD, p.YELLOW)


@KIT.solid
def dining_table(m):
    legs(m, p.WOOD, 1.2, 0.45, 0.72, 0.09)
    m.box(p.TAN, (0, 0, 0.77), (2.9, 1.3, 0.13), 0.05)
    m.decal(p.TEAL, (0, 0, 0.84), rectangle(2.7, 0.45), FLAT)
    m.cylinder(p.STRAW, (0, 0, 0.84), 0.26, 0.14, top=0.33, bevel=0.05, lid=p.BERRY)
    for _ in m.corners(0.7, 0.72):
        chair(m, p.WOOD, p.RED)
        m.decal(p.WHITE, (0, -0.3, 0.845), circle(0.17, 9), FLAT)


@KIT.solid
def bookcase(m):
    shelves(m, p.WOOD, 2.2, 3, 4)


@KIT.solid
def fireplace(m):
    m.box(p.STONE, (0, -0.1, 0.05), (2.4, 1.1, 0.14), 0.05)
    m.box(p.INK, (0, 0.3, 0.55), (1.3, 0.2, 1.0), 0)
    for _ in m.both_sides():
        for row in range(3):
            m.box((p.CLAY, p.CORAL)[row % 2], (0.8, 0.05, 0.28 + row * 0.32), (0.5 + 0.1 * (row % 2), 0.72, 0.32), 0.05)
        m.cylinder(p.CREAM, (0.95, -0.12, 1.25), 0.06, 0.25, sides=5)
        flame(m, (0.95, -0.12, 1.5), 0.16)
    m.box(p.CREAM, (0, 0, 1.17), (2.4, 0.9, 0.17), 0.06)
    m.slab((p.CLAY, p.CORAL), (0, 0.15, 1.25), [(-0.8, 0), (0.8, 0), (0.5, 0.95), (-0.5, 0.95)], 0.55, puff=1)
    m.slab(p.CREAM, (0, -0.14, 1.72), heart(0.24), 0.08)
    flame(m, (0, -0.1, 0.12), 0.95)


@KIT.solid
def bed(m):
    m.box(p.WOOD, (0, 0, 0.22), (1.7, 2.5, 0.35), 0.06)
    m.box(p.CREAM, (0, 0.05, 0.47), (1.55, 2.3, 0.22), 0.08)
    m.box(p.TEAL, (0, -0.36, 0.48), (1.74, 1.6, 0.34), 0.1, steps=2)
    m.box(p.WHITE, (0, 0.8, 0.64), (1.0, 0.5, 0.22), 0.1)
    for x, y in ((-0.4, 0), (0.4, 0), (0, -0.4), (-0.4, -0.8), (0.4, -0.8)):
        m.decal(p.BUTTER, (x, y, 0.657), star(0.17), FLAT)
    for y, height in ((1.25, 0.85), (-1.25, 0.45)):
        m.slab(
            p.WOOD,
            (0, y, 0),
            [(-0.88, 0), (0.88, 0)] + [(x, z + height) for x, _, z in arc(0.88, 0, 180, 6, 0.35)],
            0.14,
            puff=1,
        )


def cupboard(m, colour, width, height, depth, doors):
    m.box(colour, (0, 0, height / 2), (width, depth, height), 0.05)
    for door in range(doors):
        x = (door + 0.5) * width / doors - width / 2
        m.slab(
            p.lighter(colour, 0.3),
            (x, -depth / 2, height * 0.52),
            rectangle(width / doors - 0.16, height * 0.72),
            0.06,
            puff=1,
        )
        m.cone(p.GOLD, (x + 0.2 * (-1) ** door, -depth / 2 - 0.03, height * 0.6), 0.055, 0.07, FACING, sides=5)


@KIT.solid
def wardrobe(m):
    cupboard(m, p.VIOLET, 1.7, 1.75, 0.8, 2)
    m.box(p.CREAM, (0, 0, 1.78), (1.9, 0.95, 0.14), 0.05)
    m.box(p.CORAL, (0.25, 0, 1.97), (0.85, 0.55, 0.26), 0.07, (0, 0, 12))


@KIT.solid
def counter(m):
    cupboard(m, p.TEAL, 3, 0.82, 0.9, 4)
    m.box(p.CREAM, (0, 0, 0.87), (3.1, 1.0, 0.11), 0.04)
    with m.at((-0.65, 0, 0.925)):
        m.slab(p.SILVER, ORIGIN, rectangle(1.0, 0.66, 0.15), 0.06, FLAT, puff=1)
        m.decal(p.ICE, (0, 0, 0.036), rectangle(0.84, 0.5, 0.12), FLAT)
        m.tube(p.GOLD, [(0, 0.38, 0), (0, 0.36, 0.32), (0, 0.18, 0.36), (0, 0.1, 0.25)], 0.04, sides=4)
    m.box(p.TAN, (0.6, -0.05, 0.95), (0.75, 0.5, 0.05), 0, (0, 0, 12))
    m.ball((p.WOOD, p.STRAW), (0.6, -0.05, 1.03), (0.28, 0.15, 0.13), (0, 0, 12), sides=7)
    m.cylinder(p.RED, (1.25, 0.2, 0.92), 0.12, 0.26, sides=7, lid=p.CREAM)


@KIT.solid
def stove(m):
    m.box(p.RED, (0, 0, 0.43), (1.6, 0.95, 0.86), 0.08)
    m.box(p.SLATE, (0, 0, 0.89), (1.68, 1.0, 0.09), 0.03)
    for _ in m.both_sides():
        m.slab(p.CREAM, (0.38, -0.48, 0.42), rectangle(0.62, 0.56, 0.08), 0.06, puff=1)
        with m.glowing():
            m.decal(p.AMBER, (0.38, -0.517, 0.42), rectangle(0.42, 0.3, 0.06))
    m.tube(p.SLATE, [(0.5, 0.28, 0.9), (0.5, 0.28, 1.75), (0.5, 0.45, 1.95)], 0.13)
    m.cylinder(p.YELLOW, (-0.38, -0.08, 0.93), 0.26, 0.24, bevel=0.04, lid=p.ORANGE)
    m.decal(p.INK, (0.3, -0.18, 0.942), circle(0.2, 9), FLAT)


@KIT.solid
def bathtub(m):
    legs(m, p.GOLD, 0.7, 0.32, 0.2, 0.1)
    with m.at(scale=(1.9, 1, 1)):
        m.lathe(
            p.WHITE,
            ORIGIN,
            [
                (0.4, 0.12),
                (0.55, 0.35),
                (0.56, 0.66),
                (0.63, 0.7),
                (0.6, 0.77),
                (0.5, 0.75),
                (0.48, 0.6, p.ICE),
                (0, 0.6),
            ],
            sides=14,
        )
    m.tube(p.GOLD, [(1.1, 0, 0.7), (1.1, 0, 1.15), (0.9, 0, 1.22), (0.78, 0, 1.05)], 0.05, sides=5)
    for x, y, size in ((-0.6, 0.1, 0.22), (-0.35, -0.12, 0.17), (-0.3, 0.2, 0.14), (0.4, -0.1, 0.13)):
        m.ball(p.WHITE, (x, y, 0.66), size, sides=6)


@KIT.solid
def piano(m):
    m.box(p.BERRY, (0, 0.15, 0.68), (2, 0.6, 1.36), 0.07)
    m.box(p.BERRY, (0, -0.3, 0.66), (2, 0.5, 0.16), 0.05)
    m.box(p.WHITE, (0, -0.35, 0.75), (1.76, 0.36, 0.05), 0)
    for index in (0, 1, 3, 4, 5, 7, 8, 10, 11):
        m.decal(p.INK, (index * 0.14 - 0.77, -0.28, 0.782), rectangle(0.08, 0.2), FLAT)
    for side in m.both_sides():
        m.cylinder(p.BERRY, (0.88, -0.43, 0), 0.06, 0.6, sides=5)
        m.decal(p.CREAM, (0.17, -0.157, 1.06), rectangle(0.32, 0.4))
    m.decal(p.CREAM, (0.4, 0.15, 1.367), circle(0.22, 8), FLAT)


@KIT.standing_on(0.55, 0.55)
def floor_lamp(m):
    m.lathe(p.WOOD, ORIGIN, [(0.28, 0), (0.24, 0.07), (0.045, 0.14), (0.04, 1.5)], sides=7)
    with m.glowing():
        m.lathe(
            p.ORANGE,
            (0, 0, 1.35),
            [(0.46, 0), (0.43, 0.07, (p.YELLOW, p.BUTTER)), (0.24, 0.52, p.WHITE), (0, 0.45)],
            sides=10,
        )


@KIT.solid
def clock(m):
    m.box(p.WOOD, (0, 0, 0.7), (0.62, 0.5, 1.4), 0.05)
    m.box(p.BARK, (0, 0, 0.13), (0.8, 0.62, 0.26), 0.05)
    m.slab(p.BARK, (0, 0, 1.35), [(-0.4, 0), (0.4, 0)] + [(x, z + 0.4) for x, _, z in arc(0.4, 0, 180, 6)], 0.6, puff=1)
    m.cylinder(p.GOLD, (0, -0.3, 1.74), 0.31, 0.03, FACING, sides=12, bevel=0.04, lid=p.CREAM)
    m.decal(
        p.INK,
        (0, -0.34, 1.74),
        [(-0.025, -0.025), (0.15, -0.025), (0.15, 0.025), (0.025, 0.025), (0.025, 0.22), (-0.025, 0.22)],
    )
    m.decal(p.SOIL, (0, -0.256, 0.82), rectangle(0.36, 0.85, 0.1))
    m.decal(p.GOLD, (0.03, -0.263, 0.62), circle(0.12, 8))


@KIT.solid
def sideboard(m):
    cupboard(m, p.AMBER, 2.2, 0.85, 0.75, 2)
    m.box(p.CREAM, (0, 0, 0.88), (2.3, 0.85, 0.09), 0.03)
    with m.at((-0.55, 0.1, 1.2), (-12, 0, 0)):
        m.box(p.WOOD, ORIGIN, (0.62, 0.07, 0.56), 0)
        m.decal(p.SKY, (0, -0.042, 0), rectangle(0.48, 0.42))
        m.decal(p.PINK, (0, -0.049, 0), heart(0.14))
    m.box(p.GREEN, (0.5, 0, 0.99), (0.8, 0.35, 0.16), 0.05)
    for x, colour in ((0.25, p.PINK), (0.5, p.WHITE), (0.75, p.PINK)):
        blossom(m, colour, (x, 0, 1.1 + x / 20))


@KIT.solid
def toy_train(m):
    for x, colour in ((-0.95, p.RED), (0, p.YELLOW), (0.95, p.LEAF)):
        m.box(colour, (x, 0, 0.33), (0.85, 0.55, 0.38), 0.06)
        for along in (-0.24, 0.24):
            m.lathe(
                p.CREAM,
                (x + along, 0.32, 0.15),
                [(0, 0), (0.15, 0, p.NAVY), (0.15, 0.64, p.CREAM), (0, 0.64)],
                FACING,
                sides=7,
            )
    m.box(p.BLUE, (-0.73, 0, 0.68), (0.42, 0.58, 0.4), 0.06)
    m.cylinder(p.NAVY, (-1.17, 0, 0.5), 0.08, 0.32, sides=6, top=0.15)
    m.ball(p.PINK, (0, 0, 0.6), 0.22, sides=7)


@KIT.decoration
def round_rug(m):
    rug(m, [circle(r, 28) for r in (2.1, 1.8, 1.65, 1.15, 1.0)], [p.TEAL, p.CREAM, p.MINT, p.TEAL, p.CREAM])


@KIT.decoration
def rose_rug(m):
    scallops = [
        (x * (1 - 0.06 * (i % 3 == 0)), y * (1 - 0.06 * (i % 3 == 0))) for i, (x, y) in enumerate(circle(1.7, 36))
    ]
    rug(m, [scallops, circle(1.35, 36), circle(1.2, 36)], [p.PINK, p.CREAM, p.BLUSH])
    blossom(m, p.CREAM, (0, 0, 0.027), 0.75)


@KIT.decoration
def long_rug(m):
    rug(m, [rectangle(4 - k, 2.2 - k, 0.2) for k in (0, 0.35, 0.55)], [p.BERRY, p.BUTTER, p.CLAY])
    for x in (-1.1, 0, 1.1):
        with m.glowing():
            m.decal(p.BUTTER, (x, 0, 0.027), circle(0.45, 4, 1.3), FLAT)


if __name__ == "__main__":
    KIT.save()
