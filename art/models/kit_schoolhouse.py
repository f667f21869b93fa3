"""The schoolhouse: classrooms, a library, a gym and a playground."""
from kit import palette as p
from kit.scenery import Kit
from kit.shapes import ORIGIN, arc, circle, heart, star
from models.furnishing import FLAT, blade, book_row, chair, extrude_wall, house, legs, rectangle, rug, shelves

KIT = Kit("schoolhouse")


def painted_wall(m, colour):
    dado = [(0.18, 0), (0.18, 0.42, p.WHITE), (0.2, 0.44), (0.16, 0.5, p.CREAM)]
    extrude_wall(m, dado + [(0.16, 0.98, colour), (0.185, 1.0), (0.185, 1.07), (0.14, 1.11), (0, 1.11)], colour)
    for _ in m.around(2):
        for index, x in enumerate((-0.75, -0.25, 0.25, 0.75)):
            m.decal(p.RAINBOW[index], (x, -0.166, 0.93), [(-0.16, 0), (0, -0.3), (0.16, 0)])


for _name, _colour in (("yellow", "FFC94D"), ("teal", "45C4B8"), ("lilac", "AE94EE")):
    KIT.add(f"wall_{_name}", lambda m, colour=_colour: painted_wall(m, colour))


@KIT.decoration
def post(m):
    """A fat red pencil."""
    m.lathe(p.RED, ORIGIN, [(0.33, 0), (0.33, 1.15, p.STRAW), (0.12, 1.48, p.INK), (0, 1.65)], sides=6)


@KIT.solid
def desk(m):
    legs(m, p.BLUE, 0.78, 0.27, 0.66, 0.05)
    m.box(p.STRAW, (0, 0, 0.7), (1.9, 0.8, 0.12), 0.05)
    for x, colour in ((-0.45, p.RED), (0.45, p.GREEN)):
        m.decal(p.WHITE, (x, 0.05, 0.767), rectangle(0.45, 0.34), (0, 0, x * 20))
        m.decal(colour, (x + 0.33, 0.05, 0.767), rectangle(0.05, 0.36), (0, 0, 12))
        with m.at((x, 0.62, 0), scale=0.9):
            chair(m, colour, colour)


@KIT.solid
def teachers_desk(m):
    m.box(p.WOOD, (0, 0, 0.42), (2.2, 0.95, 0.84), 0.05)
    m.box(p.TAN, (0, 0, 0.87), (2.45, 1.15, 0.12), 0.05)
    m.decal(p.PINE, (0, 0.1, 0.937), rectangle(1.0, 0.62, 0.06), FLAT)
    m.decal(p.GOLD, (0, -0.482, 0.45), star(0.22))
    m.ball(p.RED, (-0.85, -0.2, 1.06), 0.15, sides=7)
    blade(m, p.LEAF, (-0.85, -0.2, 1.18), 0.15, 0.05, (0, 30, 0))
    m.lathe(p.GOLD, (0.85, -0.1, 0.93), [(0.17, 0), (0.1, 0.2), (0.03, 0.24, p.BARK), (0.04, 0.42), (0, 0.44)], sides=7)
    with m.at((0, 0.8, 0), scale=1.2):
        chair(m, p.BARK, p.BERRY)


@KIT.solid
def blackboard(m):
    for _ in m.both_sides():
        m.box(p.WOOD, (1.35, 0, 0.6), (0.12, 0.12, 1.2), 0)
        m.box(p.WOOD, (1.35, 0, 0.06), (0.16, 0.7, 0.12))
    m.box(p.TAN, (0, 0, 1.3), (3, 0.14, 1.5), 0.05)
    for _ in m.around(2):
        with m.at((0, -0.077, 1.3)), m.glowing():
            m.decal("2F6F5E", ORIGIN, rectangle(2.76, 1.26, 0.05))
            m.decal(p.BUTTER, (-0.9, -0.007, 0), star(0.3))
            m.decal(p.BLUSH, (0.9, -0.007, 0), heart(0.28))
            for size in ((0.4, 0.08), (0.08, 0.4)):
                m.decal(p.WHITE, (0, -0.007, 0), rectangle(*size))


@KIT.solid
def lockers(m):
    m.box(p.NAVY, (0, 0, 0.8), (2.7, 0.7, 1.6), 0.05)
    m.box(p.SKY, (0, 0, 1.62), (2.8, 0.78, 0.09), 0.03)
    for index, colour in enumerate((p.RED, p.YELLOW, p.TEAL, p.PINK)):
        with m.at((index * 0.65 - 0.975, -0.35, 0.82)):
            m.slab(colour, ORIGIN, rectangle(0.57, 1.38, 0.06), 0.07, puff=1)
            m.decal(p.CREAM, (0.17, -0.042, -0.05), circle(0.05, 6))
            for z in (0.35, 0.47):
                m.decal(p.darker(colour, 0.4), (0, -0.042, z), rectangle(0.34, 0.05))


@KIT.solid
def library_shelf(m):
    shelves(m, p.TEAL, 3, 2, 11)
    book_row(m, -1.2, -0.3, 0, 1.19, 3)


@KIT.standing_on(1.1, 1.1)
def globe(m):
    m.lathe(p.WOOD, ORIGIN, [(0.52, 0), (0.48, 0.1), (0.1, 0.22), (0.08, 0.65)], sides=8)
    with m.at((0, 0, 1.3), (0, 20, 0)):
        sea = m.ball(p.BLUE, ORIGIN, 0.58, sides=12)
        m.tube(p.GOLD, arc(0.68, 90, 270, 6), 0.04, sides=4)
        for index in m.around(3):
            m.spot(p.LEAF, sea, 0.05, 0.25 - 0.08 * index, 0.24, 0.2, lift=0.01, sides=7)
            m.spot(p.LIME, sea, -0.12, -0.15, 0.13, 0.2, lift=0.02, sides=6)


@KIT.solid
def easel(m):
    for x, y in ((-0.5, -0.3), (0.5, -0.3), (0, 0.55)):
        m.tube(p.WOOD, [(x, y, 0), (x * 0.15, 0.1, 1.9)], 0.05, sides=4)
    with m.at((0, -0.14, 1.2), (-12, 0, 0)):
        m.box(p.WHITE, ORIGIN, (1.2, 0.07, 0.95), 0.025)
        m.box(p.TAN, (0, -0.05, -0.52), (1.3, 0.2, 0.07), 0)
        for index, colour in enumerate((p.RED, p.YELLOW, p.TEAL, p.WHITE)):
            m.decal(
                colour, (0, -0.042 - index * 0.005, -0.28), [(x, z) for x, _, z in arc(0.5 - index * 0.1, 0, 180, 8)]
            )


@KIT.solid
def lunch_table(m):
    legs(m, p.STEEL, 1.25, 0.35, 0.7)
    m.box(p.MINT, (0, 0, 0.74), (3.1, 1.1, 0.12), 0.05)
    for _ in m.around(2):
        m.box(p.ORANGE, (0, 0.88, 0.4), (3, 0.38, 0.1))
        for x in (-0.8, 0.8):
            m.box(p.STEEL, (x * 1.4, 0.88, 0.18), (0.1, 0.3, 0.36), 0)
            m.decal(p.WHITE, (x, 0.25, 0.807), circle(0.2, 8), FLAT)
            m.cone(p.RED if x < 0 else p.AMBER, (x, 0.25, 0.81), 0.12, 0.12, sides=5)


@KIT.solid
def aquarium(m):
    m.box(p.WOOD, (0, 0, 0.3), (2.1, 0.85, 0.6), 0.05)
    with m.glowing():
        m.box((p.BLUE, p.ICE), (0, 0, 1.0), (1.95, 0.72, 0.8), 0.04)
    fish = [(-0.2, 0), (-0.08, -0.1), (0.08, -0.02), (0.2, -0.1), (0.2, 0.1), (0.08, 0.02), (-0.08, 0.1)]
    for _ in m.around(2):
        m.box(p.NAVY, (0, 0.35, 1.4), (2.05, 0.08, 0.08), 0)
        m.box(p.NAVY, (0.98, 0, 1.4), (0.08, 0.62, 0.08), 0)
        for x, z, colour in ((-0.45, 1.12, p.ORANGE), (0.25, 0.92, p.YELLOW)):
            m.decal(colour, (x, -0.367, z), fish)
        m.decal(p.GREEN, (0.7, -0.367, 0.64), [(-0.12, 0), (0.12, 0), (0.16, 0.4), (0.02, 0.15), (-0.06, 0.55)])
    m.decal(p.ORANGE, (0.3, 0, 1.408), fish, FLAT)


@KIT.solid
def vaulting_box(m):
    for row in range(3):
        m.box((p.TAN, p.STRAW)[row % 2], (0, 0, 0.15 + row * 0.29), (2 - row * 0.1, 1.05 - row * 0.14, 0.29), 0.04)
    m.box(p.RED, (0, 0, 0.98), (1.85, 0.72, 0.26), 0.11, steps=2)


@KIT.solid
def gym_mats(m):
    for row, colour in enumerate((p.BLUE, p.LEAF, p.ORANGE)):
        m.box(colour, (0, 0, 0.12 + row * 0.23), (2.3, 1.4, 0.23), 0.08, (0, 0, 5 - row * 5))
    m.ring(p.PINK, (0.3, 0, 0.73), 0.48, 0.04, sides=12, round_sides=3)


@KIT.solid
def goal(m):
    m.tube(
        p.WHITE,
        [(-1.3, -0.4, 0), (-1.3, -0.4, 1.3), (-1.2, -0.4, 1.4), (1.2, -0.4, 1.4), (1.3, -0.4, 1.3), (1.3, -0.4, 0)],
        0.07,
        sides=5,
    )
    for index in range(7):
        x = index * 0.42 - 1.26
        m.tube(p.CORAL, [(x, -0.4, 1.38), (x, 0.1, 1.15), (x, 0.5, 0)], 0.022, sides=3)
    for y, z in ((0.1, 1.15), (0.25, 0.75), (0.38, 0.38), (0.5, 0.03)):
        m.tube(p.CORAL, [(-1.28, y, z), (1.28, y, z)], 0.022, sides=3)
    m.ball((p.CLAY, p.ORANGE), (0.5, -0.1, 0.22), 0.22, sides=8)


@KIT.solid
def block_castle(m):
    for x, colour, roof in ((-0.85, p.RED, p.BLUE), (0.85, p.LEAF, p.PINK)):
        m.box(colour, (x, 0, 0.32), (0.7, 0.7, 0.64), 0.06)
        m.cylinder(p.CREAM, (x, 0, 0.64), 0.27, 0.55, sides=8)
        m.lathe(roof, (x, 0, 1.19), [(0, 0), (0.4, 0), (0, 0.55)], sides=8)
    gate = [(-0.5, 0), *[(x, z) for x, _, z in arc(0.3, 180, 0, 5, 0.5)], (0.5, 0), (0.5, 0.85), (-0.5, 0.85)]
    m.slab(p.YELLOW, ORIGIN, gate, 0.5, puff=1)


@KIT.solid
def slide(m):
    run = [(-1.7, 0.12), (-1.2, 0.18), (-0.4, 0.85), (0.3, 1.3), (1.0, 1.3)]
    m.slab(p.YELLOW, ORIGIN, [(x, z - 0.1) for x, z in run] + run[::-1], 0.8, puff=1)
    for y in (-0.44, 0.44):
        m.tube(p.RED, [(x, y, z + 0.08) for x, z in run] + [(1.55, y, 0)], 0.075, sides=5)
        m.tube(p.BLUE, [(0.4, y, 0), (0.4, y, 1.3)], 0.06, sides=4)
    for step in (1, 2, 3):
        m.box(p.BLUE, (1.55 - step * 0.13, 0, step * 0.32), (0.2, 0.85, 0.06), 0)


@KIT.solid
def sandpit(m):
    for index in m.around(4):
        m.box((p.RED, p.BLUE)[index % 2], (0.12, 1.15, 0.16), (2.3, 0.26, 0.34), 0.06)
    m.lathe(p.BUTTER, ORIGIN, [(1.5, 0.15), (0.7, 0.25), (0, 0.3)], (0, 0, 45), sides=4)
    for x, y, height in ((0, 0, 0.65), (0.42, 0.1, 0.4), (-0.35, -0.25, 0.35)):
        m.cylinder(p.STRAW, (x, y, 0.2), 0.27, height, sides=7, top=0.18)
    m.slab(p.PINK, (0, 0, 1.0), [(0, -0.15), (0.03, 0), (0.32, 0.1), (0, 0.22)], 0.03, puff=1)


@KIT.solid
def bell_house(m):
    house(m, p.CORAL, p.NAVY, 3.2, 3, 1.8)
    with m.at((0, -0.6, 3.1)):
        legs(m, p.CREAM, 0.35, 0.35, 0.8)
        m.lathe(p.GOLD, (0, 0, 0.25), [(0.28, 0), (0.17, 0.15), (0.13, 0.4), (0, 0.5)], sides=7)
        m.lathe(p.RED, (0, 0, 0.8), [(0, 0), (0.75, 0), (0, 0.6)], (0, 0, 45), sides=4)


@KIT.decoration
def hopscotch(m):
    for index, (x, y) in enumerate(((-1.6, 0), (-0.8, 0), (0, -0.4), (0, 0.4), (0.8, 0), (1.6, -0.4), (1.6, 0.4))):
        with m.glowing():
            m.decal(p.lighter(p.RAINBOW[index]), (x, y, 0.02), rectangle(0.72, 0.72, 0.1), FLAT)
            m.decal(p.CREAM, (x, y, 0.027), star(0.2), FLAT)


@KIT.decoration
def rainbow_rug(m):
    rug(
        m,
        [circle(2 - 0.27 * i, 28) for i in range(5)],
        [p.lighter(c, 0.2) for c in (p.RED, p.AMBER, p.LEAF, p.BLUE)] + [p.CREAM],
    )
    with m.glowing():
        m.decal(p.YELLOW, (0, 0, 0.027), star(0.7), FLAT)


@KIT.decoration
def court_circle(m):
    rug(m, [circle(r, 24) for r in (1.7, 1.55)], [p.WHITE, p.SKY], 0.012)
    with m.glowing():
        m.decal(p.WHITE, (0, 0, 0.02), rectangle(0.14, 7), FLAT)


if __name__ == "__main__":
    KIT.save()
