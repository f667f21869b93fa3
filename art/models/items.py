"""The twenty disguises. Each is about 0.8 m, stands on the origin and is wide enough for a pair of legs."""
from kit import palette as p
from kit.export import save_mesh
from kit.shading import built
from kit.shapes import FACING, ORIGIN, SIDEWAYS, arc, circle, cos, sin, star


def box(m):
    m.box((p.WOOD, p.mix(p.TAN, p.WOOD, 0.4)), (0, 0, 0.35), (0.8, 0.8, 0.7), 0.05, steps=2)
    for _ in m.both_sides():
        m.box(p.mix(p.TAN, p.WOOD, 0.45), (0.205, 0, 0.7), (0.41, 0.82, 0.05), 0.02)
        m.box(p.BARK, (0.398, 0, 0.52), (0.014, 0.24, 0.07), 0.006)
    m.box(p.BUTTER, (0, 0, 0.6), (0.17, 0.835, 0.27), 0.02)
    for _ in m.around(2):
        m.decal(p.CREAM, (0.18, -0.404, 0.25), [(-0.13, -0.09), (0.13, -0.09), (0.13, 0.09), (-0.13, 0.09)])
        m.decal(p.TEAL, (0.18, -0.409, 0.25), star(0.07))
        arrow = [(-0.035, -0.11), (0.035, -0.11), (0.035, 0), (0.09, 0), (0, 0.12), (-0.09, 0), (-0.035, 0)]
        m.decal(p.RED, (-0.2, -0.404, 0.25), arrow)


def pot1(m):
    wall = [
        (0, 0),
        (0.25, 0),
        (0.34, 0.36, "F28B66"),
        (0.39, 0.37),
        (0.4, 0.48),
        (0.35, 0.5),
        (0.33, 0.45, p.SOIL),
        (0, 0.46),
    ]
    m.lathe(p.CLAY, ORIGIN, wall, sides=14)
    for _ in m.around(6):
        m.leaf((p.PINE, p.GREEN), (0, -0.07, 0.44), 0.46, 0.13, (28, 0, 0), 0.4, sides=6)
    for _ in m.around(3, 30):
        m.leaf((p.GREEN, p.LIME), (0, -0.02, 0.44), 0.58, 0.11, (6, 0, 0), 0.25, sides=6)


def pot2(m):
    wall = [
        (0, 0),
        (0.22, 0),
        (0.35, 0.14),
        (0.38, 0.24, p.CREAM),
        (0.375, 0.32, p.BLUE),
        (0.3, 0.45),
        (0.21, 0.52, p.CREAM),
    ]
    m.lathe(p.BLUE, ORIGIN, wall + [(0.27, 0.59), (0.21, 0.6, p.NAVY), (0, 0.52)], sides=12)
    petals = [
        (r * cos(a), r * sin(a))
        for i in range(5)
        for r, a in ((0.07, i * 72), (0.16, i * 72 + 22), (0.16, i * 72 + 50))
    ]
    for index in m.around(3):
        with m.at((0, -0.04, 0.52), (26, 0, 0)):
            height = 0.34 + 0.05 * index
            m.tube(p.GREEN, [ORIGIN, (0, 0, height)], 0.02, sides=3)
            m.slab((p.PINK, p.YELLOW, p.WHITE)[index], (0, 0, height), petals, 0.04, ORIGIN, puff=1)
            m.cone(p.ORANGE, (0, 0, height + 0.02), 0.06, 0.04, sides=6)
        m.leaf(p.GREEN, (0, 0.04, 0.52), 0.3, 0.08, (25, 0, 180), 0.5)


def bottle(m):
    glass = [(0, 0), (0.27, 0), (0.32, 0.06), (0.32, 0.17, p.CREAM), (0.33, 0.175), (0.33, 0.44), (0.32, 0.445, p.TEAL)]
    neck = [
        (0.31, 0.54),
        (0.22, 0.67),
        (0.125, 0.75),
        (0.115, 0.85, p.MINT),
        (0.15, 0.87),
        (0.15, 0.92),
        (0.1, 0.93, p.TAN),
    ]
    m.lathe(p.TEAL, ORIGIN, glass + neck + [(0.115, 1.03), (0, 1.04)], sides=14)
    for _ in m.around(3):
        m.slab(p.AMBER, (0, -0.325, 0.31), circle(0.105, 10), 0.04)
        m.decal(p.BUTTER, (0, -0.349, 0.31), star(0.07, 0.4, 6))
    with m.glowing():
        m.tube(
            p.lighter(p.MINT, 0.6), [(-0.17, -0.26, 0.5), (-0.155, -0.225, 0.6), (-0.115, -0.17, 0.675)], 0.02, sides=4
        )


def book(m, colour, size):
    x, y, z = size
    m.box(p.CREAM, (0, -0.01, z / 2), (x - 0.05, y - 0.05, z - 0.04), 0)
    m.box(colour, (0, y / 2 - 0.025, z / 2), (x, 0.06, z), 0.025)
    for height in (0.018, z - 0.018):
        m.box(colour, (0, 0, height), (x, y, 0.036), 0.014)


def books(m):
    for index, (colour, yaw) in enumerate(((p.BLUE, 0), (p.PINK, 105), (p.LEAF, -14), (p.AMBER, 20))):
        with m.at((0, 0, index * 0.185), (0, 0, yaw)):
            book(m, colour, (0.82 - index * 0.04, 0.66 - index * 0.03, 0.185))
    m.decal(p.RED, (0, 0, 0.745), star(0.16), (0, 0, 20))


def dog_food(m):
    """A sack of biscuits with a bone on it."""

    def ring(width, depth, z):
        return [
            (width * x, depth * y, z)
            for x, y in ((1, -0.6), (1, 0.6), (0.75, 1), (-0.75, 1), (-1, 0.6), (-1, -0.6), (-0.75, -1), (0.75, -1))
        ]

    shape = (
        (0.31, 0.22, 0),
        (0.37, 0.28, 0.08),
        (0.38, 0.29, 0.16),
        (0.38, 0.27, 0.56),
        (0.37, 0.16, 0.72),
        (0.38, 0.03, 0.83),
    )
    m.loft([ring(*level) for level in shape], [p.BERRY, p.BERRY, p.ORANGE, p.ORANGE, p.ORANGE], capped=True)
    m.box(p.BERRY, (0, 0, 0.86), (0.8, 0.09, 0.12), 0.03)
    for _ in m.around(2):
        with m.at((0, -0.283, 0.38), (-3, 0, 0)):
            m.slab(p.BERRY, ORIGIN, circle(0.27, 12, 0.7), 0.02, puff=1)
            with m.at((0, -0.02, 0), (0, -20, 0)):
                m.tube(p.CREAM, [(-0.13, 0, 0), (0.13, 0, 0)], 0.04)
                for x, z in ((0.14, 0.04), (0.14, -0.04), (-0.14, 0.04), (-0.14, -0.04)):
                    m.ball(p.CREAM, (x, 0, z), (0.058, 0.035, 0.055), sides=6)


def drum(m):
    foot = [(0, 0), (0.4, 0), (0.43, 0.03), (0.43, 0.09), (0.39, 0.11, p.RED)]
    rim = [(0.39, 0.52, p.YELLOW), (0.43, 0.54), (0.43, 0.61), (0.38, 0.63), (0.37, 0.6, p.CREAM), (0, 0.61)]
    m.lathe(p.YELLOW, ORIGIN, foot + rim, sides=16)
    for _ in m.around(6):
        for _ in m.both_sides():
            m.tube(p.CREAM, [(0, -0.41, 0.11), (0.205, -0.355, 0.52)], 0.018, sides=3)
    for yaw in (25, -30):
        with m.at((0, 0, 0.65 + yaw / 1500), (0, 0, yaw)):
            m.tube(p.WOOD, [(0, -0.33, 0.01), (0, 0.2, 0.02)], 0.025, sides=4)
            m.ball(p.BLUE, (0, 0.22, 0.03), 0.065, sides=6)


def ottoman(m):
    cushion = [
        (0, 0.08),
        (0.36, 0.08),
        (0.44, 0.2),
        (0.44, 0.34),
        (0.45, 0.42),
        (0.39, 0.55),
        (0.24, 0.61),
        (0.1, 0.58),
        (0, 0.54),
    ]
    m.lathe((p.darker(p.VIOLET, 0.1), p.lighter(p.VIOLET, 0.12)), ORIGIN, cushion, sides=20, ripple=0.04)
    m.ring(p.YELLOW, (0, 0, 0.33), 0.445, 0.03, sides=16, round_sides=4)
    m.ball(p.YELLOW, (0, 0, 0.57), (0.085, 0.085, 0.045), sides=8)
    for _ in m.corners(0.23, 0.23):
        m.cylinder(p.WOOD, ORIGIN, 0.045, 0.12, sides=6, top=0.07)


def speaker(m):
    m.box((p.INK, p.SLATE), (0, 0, 0.44), (0.66, 0.58, 0.88), 0.07, steps=2)
    for _ in m.around(2):
        for z, size, colour in ((0.3, 0.23, p.PINK), (0.69, 0.115, p.ICE)):
            cone = [
                (size, 0),
                (size * 0.9, 0.04),
                (size * 0.75, 0.03, p.INK),
                (size * 0.35, 0.008, p.SILVER),
                (0, 0.05),
            ]
            m.lathe(colour, (0, -0.288, z), cone, FACING, sides=12)
    for x, colour in ((-0.17, p.PINK), (0, p.YELLOW), (0.17, p.ICE)):
        m.cylinder(colour, (x, -0.08, 0.875), 0.058, 0.05, sides=7)
    m.tube(p.SILVER, [(x, 0.13, z + 0.87) for x, _, z in arc(0.19, 0, 180, 4, 0.12)], 0.026, sides=4)


def pack(m, cloth, flap, trim):
    m.box(cloth, (0, 0, 0.37), (0.68, 0.5, 0.74), 0.16, steps=2)
    m.box(flap, (0, -0.03, 0.64), (0.7, 0.52, 0.26), 0.11, steps=2)
    m.box(flap, (0, -0.27, 0.23), (0.44, 0.16, 0.28), 0.06)
    for _ in m.both_sides():
        m.box(trim, (0.16, -0.285, 0.53), (0.08, 0.04, 0.17), 0)
        m.box(flap, (0.35, 0, 0.24), (0.13, 0.26, 0.28), 0.05)
        m.tube(trim, [(0.15, 0.22, 0.64), (0.18, 0.36, 0.42), (0.19, 0.22, 0.13)], 0.045, sides=4, flat=0.5)


def school_bag(m):
    pack(m, p.PINK, p.YELLOW, p.NAVY)
    m.tube(p.NAVY, [(x, 0.05, z + 0.75) for x, _, z in arc(0.13, 0, 180, 4)], 0.03, sides=4)
    m.decal(p.PINK, (0, -0.354, 0.23), star(0.085))


def rucksack(m):
    pack(m, p.ORANGE, p.CLAY, p.CREAM)
    roll = [
        (0.14, 0.02),
        (0.14, 0.18, p.CREAM),
        (0.14, 0.25, p.BLUE),
        (0.14, 0.57, p.CREAM),
        (0.14, 0.64, p.BLUE),
        (0.14, 0.8, p.SKY),
    ]
    roll[0] += (p.BLUE,)
    m.lathe(p.SKY, (-0.41, 0, 0.87), [(0, 0), *roll, (0, 0.82)], SIDEWAYS, sides=8)


def bush(m):
    leaves = (p.PINE, p.mix(p.GREEN, p.LEAF, 0.5))
    m.ball(leaves, (0, 0, 0.46), (0.33, 0.33, 0.36), sides=10)
    for index in m.around(5):
        m.ball(leaves, (0, -0.24, 0.24), (0.24, 0.23, 0.25), sides=8, rings=4)
        for x, y, z in ((0.05, -0.42, 0.37), (0.1 * (index % 2), -0.23, 0.7 - 0.03 * (index % 2))):
            m.ball(p.RED, (x, y, z), 0.062, sides=5, rings=3)


def boiler(m):
    """A cauldron of soup."""
    pot = [
        (0, 0.05),
        (0.24, 0.07),
        (0.39, 0.2),
        (0.43, 0.36),
        (0.36, 0.55, p.STEEL),
        (0.41, 0.6),
        (0.38, 0.65),
        (0.32, 0.62),
    ]
    m.lathe((p.INK, p.SLATE), ORIGIN, pot + [(0.32, 0.57, p.AMBER), (0, 0.57)], sides=14)
    m.tube(p.STEEL, [(x, z * 0.45, z + 0.55) for x, _, z in arc(0.42, 0, 180, 7, 0.36)], 0.025, sides=4)
    m.tube(p.TAN, [(0.08, -0.05, 0.55), (0.3, -0.24, 0.88)], [0.025, 0.04], sides=5)
    for index in m.around(3):
        m.cylinder(p.INK, (0, -0.24, 0), 0.05, 0.14, sides=5, top=0.08)
        m.ball((p.RED, p.LEAF, p.BUTTER)[index], (0.05, -0.17, 0.575), (0.07, 0.07, 0.045), sides=6)


def fridge(m):
    """A cool box."""
    m.box((p.BLUE, p.SKY), (0, 0, 0.27), (0.84, 0.6, 0.54), 0.07, steps=2)
    m.box(p.WHITE, (0, 0, 0.58), (0.89, 0.65, 0.16), 0.06, steps=2)
    m.tube(
        p.RED,
        [(-0.45, 0, 0.45), (-0.45, 0, 0.74), (-0.36, 0, 0.83), (0.36, 0, 0.83), (0.45, 0, 0.74), (0.45, 0, 0.45)],
        0.036,
        sides=5,
    )
    for _ in m.around(2):
        m.box(p.RED, (0, -0.32, 0.51), (0.14, 0.05, 0.13), 0.02)
        m.decal(p.WHITE, (0, -0.304, 0.25), star(0.16, 0.35, 6))


def mushroom(m):
    m.lathe((p.STRAW, p.CREAM), ORIGIN, [(0, 0), (0.22, 0), (0.28, 0.1), (0.23, 0.3), (0.18, 0.46)], sides=10)
    cap = [(0.17, 0.45), (0.43, 0.41, (p.BERRY, p.RED)), (0.48, 0.47)]
    m.lathe(p.BLUSH, ORIGIN, cap + [(0.48 * cos(a), 0.47 + 0.38 * sin(a)) for a in (22, 45, 68, 90)], sides=14)
    for index in m.around(7):
        slope = (24, 50)[index % 2] if index else 82
        at = (0, -0.468 * cos(slope), 0.47 + 0.37 * sin(slope))
        m.lathe(p.CREAM, at, [(0.1, -0.02), (0.075, 0.015), (0, 0.025)], (85 - slope, 0, 0), sides=8)


def basket(m):
    weave = [(0, 0), (0.28, 0)]
    for row in range(4):
        weave += [(0.32 + row * 0.02, 0.05 + row * 0.11, p.WOOD), (0.31 + row * 0.02, 0.11 + row * 0.11, p.TAN)]
    with m.at(scale=(1.15, 0.85, 1)):
        m.lathe(p.TAN, ORIGIN, weave + [(0.41, 0.48), (0.36, 0.52), (0, 0.5)], sides=14)
    for column in range(4):
        for row in range(4):
            corners = [
                (x * 0.15 - 0.3, y * 0.15 - 0.3)
                for x, y in ((column, row), (column + 1, row), (column + 1, row + 1), (column, row + 1))
            ]
            points = [(x, y, 0.61 - 0.75 * (x * x + y * y)) for x, y in corners]
            with m.at(turn=(0, 0, 45)):
                m.add(points, [(range(4), (p.WHITE, p.CORAL, p.RED)[column % 2 + row % 2])])
    m.tube(p.WOOD, [(x, 0, z + 0.45) for x, _, z in arc(0.43, 0, 180, 8, 0.46)], 0.036, sides=5)
    m.tube(p.STRAW, [(0.1, 0.12, 0.5), (0.24, 0.2, 0.68), (0.33, 0.25, 0.78)], [0.07, 0.08, 0.06])
    m.ball(p.LIME, (-0.22, -0.12, 0.63), 0.095, sides=8)


def stone(m):
    grey = (p.darker(p.STONE, 0.2), p.lighter(p.STONE, 0.2))
    m.box(grey, (0, 0, 0.3), (0.76, 0.68, 0.6), 0.2, (0, 0, 12), steps=2)
    m.box(grey, (-0.05, 0.04, 0.53), (0.52, 0.5, 0.4), 0.15, (8, -10, 40), steps=2)
    m.box(grey, (0.32, -0.24, 0.13), (0.3, 0.28, 0.26), 0.09, (0, 0, 30))
    for at, size in (((-0.08, 0.03, 0.7), 0.22), ((0.1, -0.1, 0.67), 0.14), ((-0.28, -0.17, 0.5), 0.13)):
        m.ball((p.GREEN, p.LIME), at, (size, size, 0.08), sides=8, rings=4)
    m.slab(p.YELLOW, (-0.08, 0, 0.8), star(0.08, 0.6), 0.04, (20, 0, 0), puff=0.5)


def stump(m):
    m.lathe(
        (p.BARK, p.WOOD), ORIGIN, [(0, 0), (0.42, 0), (0.36, 0.18), (0.35, 0.56), (0.31, 0.62)], sides=16, ripple=0.04
    )
    rings = [
        (0.31, 0.6),
        (0.3, 0.63),
        (0.22, 0.632, p.TAN),
        (0.19, 0.633, p.STRAW),
        (0.11, 0.634, p.TAN),
        (0.08, 0.635, p.STRAW),
        (0, 0.636),
    ]
    m.lathe(p.STRAW, ORIGIN, rings, sides=12)
    for _ in m.around(5, 20):
        m.tube(p.BARK, [(0, -0.27, 0.24), (0, -0.4, 0.08), (0, -0.49, 0.04)], [0.09, 0.085, 0.04], sides=5)
    m.tube(p.WOOD, [(0.28, 0, 0.38), (0.44, 0, 0.54), (0.46, 0, 0.68)], [0.08, 0.05, 0.035], sides=5)
    for lean in (-40, 45):
        m.leaf(p.LIME, (0.46, 0, 0.68), 0.2, 0.07, (0, lean, 0))


def hive(m):
    coils = [(0, 0)]
    for index, radius in enumerate((0.39, 0.42, 0.39, 0.32, 0.2)):
        z = index * 0.16
        coils += [(radius - 0.05, z, (p.AMBER, p.YELLOW)), (radius, z + 0.05), (radius - 0.01, z + 0.11, p.ORANGE)]
    m.lathe(p.AMBER, ORIGIN, coils + [(0.1, 0.8, p.YELLOW), (0, 0.83)], sides=12)
    m.ball(p.SOIL, (0, -0.385, 0.24), (0.12, 0.06, 0.13), sides=8)
    with m.at((0.12, -0.17, 0.8), (0, 0, 30)):
        m.lathe(
            p.INK,
            (-0.1, 0, 0),
            [(0, 0), (0.06, 0.04, p.WHITE), (0.07, 0.09, p.INK), (0.07, 0.13, p.YELLOW), (0.05, 0.18), (0, 0.2)],
            SIDEWAYS,
            6,
        )
        for lean in (-40, 40):
            m.leaf(p.ICE, (0, 0, 0.04), 0.14, 0.05, (lean, 0, 0), 0)


def barrel(m):
    staves = [
        (0, 0),
        (0.3, 0),
        (0.37, 0.2),
        (0.39, 0.42),
        (0.37, 0.64),
        (0.31, 0.84),
        (0.27, 0.84),
        (0.26, 0.79, p.TAN),
        (0, 0.79),
    ]
    m.lathe(p.WOOD, ORIGIN, staves, sides=20, ripple=0.015)
    for z, low, high in ((0.13, 0.365, 0.39), (0.62, 0.39, 0.365)):
        m.lathe(p.SLATE, (0, 0, z), [(0.33, -0.01), (low, 0), (high, 0.09), (0.33, 0.1)], sides=14)
    for y in (-0.09, 0.09):
        m.box(p.WOOD, (0, y, 0.79), (0.49, 0.015, 0.01), 0)
    m.cylinder(p.RED, (0.11, 0, 0.79), 0.05, 0.05, sides=7)


ITEMS = {
    "box": box,
    "pot1": pot1,
    "pot2": pot2,
    "bottle": bottle,
    "books": books,
    "dog_food": dog_food,
    "drum": drum,
    "ottoman": ottoman,
    "speaker": speaker,
    "backpack": school_bag,
    "camping_backpack": rucksack,
    "bush": bush,
    "boiler": boiler,
    "fridge": fridge,
    "mushroom": mushroom,
    "camping_basket": basket,
    "stone": stone,
    "stump": stump,
    "hive": hive,
    "barrel": barrel,
}

if __name__ == "__main__":
    for name, draw in ITEMS.items():
        save_mesh(f"items/{name}", built(draw, reach=0.2))
