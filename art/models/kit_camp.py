"""The lakeside camp."""
from kit import palette as p
from kit.scenery import Kit
from kit.shapes import FACING, ORIGIN, circle, cos, sin
from models.furnishing import FLAT, blossom, flame, house, hull, lantern, legs, log, rectangle

KIT = Kit("camp")


@KIT.decoration
def wall_logs(m):
    for index in range(5):
        height = 1.02 + 0.09 * (index * 3 % 4) / 2
        bark = (p.BARK, p.WOOD) if index % 2 else (p.WOOD, p.TAN)
        m.lathe(
            bark, (index * 0.4 - 0.8, 0, 0), [(0.23, 0), (0.22, height - 0.1, p.STRAW), (0, height + 0.06)], sides=6
        )


@KIT.decoration
def wall_hedge(m):
    for x, height in ((-0.5, 1.12), (0.5, 1.02)):
        with m.at((x, 0, 0), scale=(1.9, 1, 1)):
            m.lathe(
                (p.PINE, "62C95E"),
                ORIGIN,
                [(0.3, 0), (0.37, height * 0.55), (0.27, height * 0.9), (0, height)],
                sides=8,
            )
    blossom(m, p.WHITE, (-0.45, 0.03, 1.13), 0.11)


@KIT.decoration
def post(m):
    m.lathe(
        (p.BARK, p.WOOD),
        ORIGIN,
        [(0.36, 0), (0.32, 0.95, p.CREAM), (0.32, 1.1, p.WOOD), (0.31, 1.3, p.STRAW), (0.24, 1.36), (0, 1.36)],
        sides=7,
    )


def ridge_tent(m, cloth):
    m.slab(p.lighter(cloth, 0.45), ORIGIN, [(-1.2, 0), (1.2, 0), (0, 1.6)], 2.4, puff=1)
    m.decal(p.INK, (0, -1.207, 0), [(-0.5, 0), (0.5, 0), (0, 1.2)])
    m.tube(p.WOOD, [(0, -1.45, 1.72), (0, 1.45, 1.72)], 0.06, sides=5)
    for _ in m.both_sides():
        for index in range(5):
            m.box(p.CREAM if index % 2 else cloth, (0.64, index * 0.52 - 1.04, 0.84), (2.1, 0.52, 0.07), 0, (0, 53, 0))
        m.tube(cloth, [(0.04, -1.23, 1.25), (0.45, -1.25, 0.55), (0.6, -1.23, 0)], [0.04, 0.1, 0.13], sides=4)


KIT.add("red_tent", lambda m: ridge_tent(m, p.RED), True)
KIT.add("blue_tent", lambda m: ridge_tent(m, p.BLUE), True)


@KIT.standing_on(2.7, 2.7)
def bell_tent(m):
    m.lathe(p.CREAM, ORIGIN, [(1.5, 0), (1.42, 0.8)], sides=12)
    for index in m.around(12):
        seams = [
            (r * cos(a), r * sin(a), z)
            for r, z in ((1.58, 0.62), (1.56, 0.82), (0.65, 1.45), (0, 2.2))
            for a in (0, 30)
        ]
        m.add(seams, [((i, i + 1, i + 3, i + 2), (p.YELLOW, p.CREAM)[index % 2]) for i in (0, 2, 4)])
    m.slab(p.INK, (0, -1.47, 0), [(-0.4, 0), (0.4, 0), (0.25, 0.62), (-0.25, 0.62)], 0.1, puff=1)
    m.tube(p.WOOD, [(0, 0, 2.1), (0, 0, 2.75)], 0.035, sides=4)
    m.slab(p.TEAL, (0, 0, 2.58), [(0, -0.16), (0.55, 0), (0, 0.16)], 0.04, puff=1)


@KIT.standing_on(1.5, 1.5)
def campfire(m):
    m.decal(p.SOIL, (0, 0, 0.04), circle(0.7, 8), FLAT)
    for index in m.around(8):
        m.ball(p.lighter(p.STONE, 0.2 * (index % 2)), (0, 0.68, 0.1), (0.25, 0.17, 0.17), sides=5, rings=3)
    for yaw in (20, 110):
        log(m, (0, 0, 0.15), 0.95, 0.1, yaw)
    flame(m, (0, 0, 0.15), 1.2)


@KIT.solid
def log_bench(m):
    log(m, (0, 0, 0.28), 2.3, 0.32)
    m.box(p.STRAW, (0, 0, 0.55), (2.0, 0.36, 0.1), 0.03)


@KIT.solid
def picnic_table(m):
    legs(m, p.BARK, 1.0, 0.35, 0.7, 0.08)
    m.box(p.TAN, (0, 0, 0.75), (2.6, 1.1, 0.12))
    for _ in m.around(2):
        m.box(p.TAN, (0, 0.9, 0.42), (2.6, 0.36, 0.1))
        m.box(p.BARK, (1.0, 0, 0.32), (0.12, 2.0, 0.1), 0)
    with m.at((0, 0, 0.818), scale=0.42):
        gingham(m, p.RED)
    m.cylinder(p.PINE, (0.85, 0.1, 0.81), 0.24, 0.12, sides=8, bevel=0.04, lid=p.PINK)
    lantern(m, (-0.85, 0, 0.81), 0.7)


def gingham(m, colour):
    for x in range(5):
        for y in range(5):
            paint = (colour, p.mix(colour, p.WHITE, 0.55), p.WHITE)[x % 2 + y % 2]
            with m.glowing():
                m.decal(paint, (x * 0.46 - 0.92, y * 0.46 - 0.92, 0), rectangle(0.46, 0.46), FLAT)


@KIT.decoration
def blanket(m):
    with m.at((0, 0, 0.04)):
        gingham(m, p.PINK)


@KIT.solid
def canoe(m):
    hull(m, p.RED, p.WOOD, 3.6, 1.0)
    m.tube(
        p.STRAW,
        [(-0.7, -0.4, 0.55), (0.3, 0.15, 0.55), (0.45, 0.23, 0.55), (0.8, 0.42, 0.55)],
        [0.03, 0.03, 0.12, 0.1],
        sides=4,
        flat=0.4,
    )


@KIT.decoration
def sailing_boat(m):
    with m.at((0, 0, -0.08)):
        hull(m, p.YELLOW, p.TAN, 3, 1.4)
    m.tube(p.WOOD, [(0.3, 0, 0), (0.3, 0, 2.8)], 0.05, sides=4)
    m.slab(p.WHITE, (0.25, 0, 0.75), [(-1.5, 0), (0, 0), (0, 2)], 0.05, puff=1)
    m.slab(p.RED, (0.38, 0, 0.7), [(0, 0), (1.0, 0), (0, 1.7)], 0.05, puff=1)


@KIT.solid
def caravan(m):
    m.box(p.TEAL, (0, 0, 0.68), (3.4, 1.8, 0.85), 0.2, steps=2)
    m.box(p.CREAM, (0, 0, 1.35), (3.3, 1.74, 1.2), 0.42, steps=3)
    m.box(p.CORAL, (0, 0, 1.96), (0.9, 0.7, 0.1))
    for _ in m.around(2):
        m.cylinder(p.INK, (-0.4, -0.75, 0.36), 0.36, 0.22, FACING, bevel=0.14, lid=p.CREAM)
        m.slab(p.ICE, (-0.55, -0.87, 1.33), rectangle(1.1, 0.42, 0.12), 0.05, puff=1)
    m.slab(p.CORAL, (0.7, -0.88, 0.95), rectangle(0.62, 1.15, 0.15), 0.08, puff=1)
    for index in range(5):
        m.box((p.RED, p.WHITE)[index % 2], (index * 0.26 - 1.07, -0.98, 1.62), (0.26, 0.4, 0.04), 0, (25, 0, 0))


@KIT.solid
def woodpile(m):
    for row, count in enumerate((4, 3, 2)):
        for index in range(count):
            log(
                m,
                ((index - (count - 1) / 2) * 0.44, 0, 0.21 + row * 0.36),
                1.2 + 0.1 * (index % 2),
                0.23,
                90,
                p.WOOD if index % 2 else p.BARK,
            )


@KIT.standing_on(0.4, 0.4)
def signpost(m):
    m.cylinder(p.BARK, ORIGIN, 0.1, 1.9, sides=5)
    for z, yaw, colour in ((1.62, 10, p.YELLOW), (1.2, 165, p.TEAL)):
        m.slab(
            colour,
            (0, 0, z),
            [(-0.4, -0.15), (0.5, -0.15), (0.72, 0), (0.5, 0.15), (-0.4, 0.15)],
            0.23,
            (90, 0, yaw),
            puff=1,
        )


@KIT.solid
def hammock(m):
    for _ in m.both_sides():
        m.tube(p.BARK, [(1.55, 0, 0), (1.65, 0, 1.4)], 0.1, sides=5)
    for stripe in range(5):
        points = [
            (1.6 * t, (stripe + edge - 2.5) * 0.22 * (1 - t * t), 0.5 + 0.7 * t * t + 0.03 * abs(stripe + edge - 2.5))
            for t in (-1, -0.7, -0.3, 0.3, 0.7, 1)
            for edge in (0, 1)
        ]
        m.add(points, [((i, i + 2, i + 3, i + 1), (p.ORANGE, p.CREAM)[stripe % 2]) for i in range(0, 10, 2)])
    m.box(p.TEAL, (0.75, 0, 0.78), (0.4, 0.5, 0.16), 0.07, (0, -25, 0))


@KIT.decoration
def bunting(m):
    for _ in m.both_sides():
        m.tube(p.CREAM, [(2, 0, 0), (2, 0, 2.3)], 0.05, sides=4)
    line = [(x / 2, 0, 1.85 + 0.025 * x * x) for x in range(-4, 5)]
    m.tube(p.CREAM, line, 0.015, sides=3)
    for colour, point in zip(p.RAINBOW, line[1:]):
        m.slab(colour, point, [(-0.19, 0), (0, -0.4), (0.19, 0)], 0.02, puff=1)


@KIT.decoration
def jetty(m):
    for index in range(8):
        m.box(
            (p.TAN, p.lighter(p.WOOD, 0.15))[index % 2],
            (index * 0.5 - 1.75, 0, 0.2),
            (0.46, 1.5 + 0.08 * (index % 3), 0.08),
            0,
        )
    for _ in m.corners(1.7, 0.78):
        m.cylinder(p.BARK, ORIGIN, 0.12, 0.6, sides=6, lid=p.STRAW)
    m.ring(p.RED, (1.1, 0, 0.32), 0.3, 0.1, sides=8, round_sides=4)


@KIT.solid
def cabin(m):
    house(m, p.WOOD, p.PINE, 3.2, 2.8, 1.6, p.BUTTER)


if __name__ == "__main__":
    KIT.save()
