"""Details that several kits share."""
import random

from kit import palette as p
from kit.scenery import WALL_LENGTH
from kit.shapes import ORIGIN, circle, cos, sin

FLAT = ORIGIN  # As a decal's turn: lying on the floor.


def rectangle(width, depth, corner=0.0):
    x, y = width / 2 - corner, depth / 2 - corner
    steps = (0, 45, 90) if corner else (0,)
    quarters = enumerate(((x, y), (-x, y), (-x, -y), (x, -y)))
    return [(u + corner * cos(90 * i + a), v + corner * sin(90 * i + a)) for i, (u, v) in quarters for a in steps]


def extrude_wall(m, half_profile, colour):
    """A wall section from (half thickness, height[, colour from there on]) points, bottom to top."""
    for _ in m.around(2):
        paint = colour
        for (y0, z0, *change), (y1, z1, *_) in zip(half_profile, half_profile[1:]):
            paint = change[0] if change else paint
            x = WALL_LENGTH / 2
            m.add([(-x, -y0, z0), (x, -y0, z0), (x, -y1, z1), (-x, -y1, z1)], [(range(4), paint)])


def legs(m, colour, x, y, height, radius=0.06):
    for _ in m.corners(x, y):
        m.lathe(colour, ORIGIN, [(radius * 0.75, 0), (radius, height)], sides=5)


def chair(m, colour, seat):
    legs(m, colour, 0.19, 0.19, 0.4, 0.045)
    m.box(seat, (0, 0, 0.43), (0.52, 0.52, 0.1))
    m.slab(
        colour,
        (0, 0.24, 0.47),
        [(-0.22, 0), (0.22, 0), (0.26, 0.36), (0.12, 0.5), (-0.12, 0.5), (-0.26, 0.36)],
        0.07,
        puff=1,
    )


def book_row(m, left, right, y, z, seed):
    chance = random.Random(seed)
    while left < right - 0.16:
        width, height = chance.uniform(0.13, 0.22), chance.uniform(0.26, 0.37)
        m.box(chance.choice(p.RAINBOW), (left + width / 2, y, z + height / 2), (width - 0.015, 0.26, height), 0)
        left += width


def shelves(m, wood, width, rows, seed):
    height = 0.2 + rows * 0.47
    m.box(p.darker(wood, 0.3), (0, 0.2, height / 2), (width - 0.1, 0.1, height), 0)
    m.box(p.lighter(wood, 0.15), (0, 0, height), (width + 0.12, 0.64, 0.1))
    for _ in m.both_sides():
        m.box(wood, (width / 2 - 0.05, 0, height / 2), (0.1, 0.56, height), 0)
    for row in range(rows):
        m.box(wood, (0, 0, 0.1 + row * 0.47), (width - 0.2, 0.54, 0.08), 0)
        book_row(m, 0.12 - width / 2, width / 2 - 0.1, -0.1, 0.14 + row * 0.47, seed + row)


def rug(m, outlines, colours, height=0.02):
    """Bands of colour between outlines, from the outside in."""
    rings = [[(x, y, 0) for x, y in outlines[0]]] + [
        [(x * 0.995, y * 0.995, height) for x, y in outline] for outline in outlines
    ]
    with m.glowing():
        m.loft(rings + [[(0, 0, height)] * len(outlines[0])], colours[:1] + colours)


def blossom(m, colour, at, size=0.13):
    petals = [
        (r * size * cos(a), r * size * sin(a))
        for i in range(5)
        for r, a in ((0.5, i * 72), (1, i * 72 + 22), (1, i * 72 + 50))
    ]
    with m.glowing():
        m.decal(colour, at, petals, FLAT)
        m.decal(p.AMBER, (at[0], at[1], at[2] + 0.012), circle(size * 0.36, 5), FLAT)


def blade(m, colour, at, height, width, turn=ORIGIN):
    m.lathe(colour, at, [(width, 0), (0, height)], turn, sides=3)


def lantern(m, at, size=1.0):
    with m.at(at, scale=size), m.glowing():
        glass = [(0, 0), (0.13, 0), (0.24, 0.2), (0.13, 0.42, p.BERRY)]
        m.lathe((p.AMBER, "FFFBD0"), ORIGIN, glass + [(0, 0.54)], sides=6)


def flame(m, at, size):
    with m.at(at, scale=size), m.glowing():
        for x, y, k in ((0, 0, 1), (0.22, -0.08, 0.65), (-0.2, -0.1, 0.55)):
            m.lathe((p.YELLOW, p.RED), (x, y, 0), [(0.14 * k, 0), (0.25 * k, 0.25 * k), (0, 0.9 * k)], sides=6)


def log(m, at, length, radius, yaw=0.0, bark=p.BARK):
    with m.at(at, (0, 90, yaw)):
        ends = length / 2
        m.lathe(
            p.STRAW,
            ORIGIN,
            [
                (0, -ends),
                (radius * 0.8, -ends, bark),
                (radius, 0.04 - ends),
                (radius, ends - 0.04),
                (radius * 0.8, ends, p.STRAW),
                (0, ends),
            ],
            sides=7,
        )


def hull(m, colour, inside, length, width):
    """An open boat along x."""
    outline = [(length / 2 * cos(a), width / 2 * sin(a) * abs(sin(a)) ** 0.35) for a in range(0, 360, 30)]
    layers = ((0.7, 0), (0.96, 0.28), (1, 0.4), (1.02, 0.47), (0.88, 0.47), (0.7, 0.12), (0, 0.12))
    m.loft(
        [[(x * k, y * k, z + 0.12 * z * (2 * x / length) ** 2) for x, y in outline] for k, z in layers],
        [colour, colour, p.CREAM, p.CREAM, inside, inside],
    )
    for x in (-0.17, 0.17):
        m.box(p.STRAW, (x * length, 0, 0.36), (0.3, width * 0.75, 0.05), 0)


def house(m, walls, roof, width, depth, height, window=p.ICE):
    gable = [(-width / 2, 0), (width / 2, 0), (width / 2, height), (0, height + width * 0.42), (-width / 2, height)]
    m.slab(walls, ORIGIN, gable, depth, puff=1)
    m.slab(
        p.BARK,
        (0, -depth / 2, 0),
        [(-0.32, 0), (0.32, 0), (0.32, 0.9), (0.16, 1.1), (-0.16, 1.1), (-0.32, 0.9)],
        0.1,
        puff=1,
    )
    for _ in m.both_sides():
        for row in range(3):
            x = width * (0.09 + row * 0.19)
            paint = roof if row % 2 else p.lighter(roof, 0.12)
            m.box(
                paint,
                (x, 0, height + (width / 2 - x) * 0.84 + 0.08),
                (width * 0.29, depth + 0.5, 0.14),
                0.05,
                (0, 35, 0),
            )
    for at, yaw in (
        ((0, -depth / 2, height + 0.2), 0),
        ((width / 2, 0, height * 0.55), 90),
        ((-width / 2, 0, height * 0.55), -90),
    ):
        with m.at(at, (90, 0, yaw)), m.glowing():
            m.cylinder(p.CREAM, ORIGIN, 0.3, 0.06, sides=8, bevel=0.06, lid=window)
