"""Twelve hats. The origin is the middle of the brim, which fits a head 0.28 m in radius there."""
from kit import palette as p
from kit.export import save_mesh
from kit.shading import built
from kit.shapes import ORIGIN, circle, cos, heart, sin, star


def dome(radius, height, base=0.0, steps=4):
    return [(radius * cos(90 * i / steps), base + height * sin(90 * i / steps)) for i in range(steps + 1)]


def party(m):
    bands = [(0.25 * (1 - i / 5.4), 0.02 + i * 0.1, (p.PINK, p.CREAM)[i % 2]) for i in range(6)]
    m.lathe(p.PINK, ORIGIN, bands, sides=14)
    m.lathe(p.TEAL, ORIGIN, [(0, 0), (0.26, -0.02), (0.3, 0.02), (0.23, 0.07)], sides=20, ripple=0.07)
    m.ball(p.YELLOW, (0, 0, 0.55), 0.08)


def crown(m):
    band = [(0, 0), (0.27, -0.02), (0.3, 0.02), (0.28, 0.07, p.GOLD), (0.265, 0.07), (0.28, 0.17), (0.24, 0.17)]
    m.lathe(p.CREAM, ORIGIN, band, sides=18)
    m.lathe(p.BERRY, ORIGIN, dome(0.25, 0.15, 0.12))
    for index in m.around(6):
        m.slab(p.GOLD, (0, -0.255, 0.15), [(-0.14, 0), (0.14, 0), (0, 0.2)], 0.045, (102, 0, 0))
        m.ball(p.YELLOW, (0, -0.297, 0.35), 0.036, sides=6)
        m.ball((p.RED, p.TEAL)[index % 2], (0, -0.28, 0.14), (0.04, 0.025, 0.05), sides=6)


def top_hat(m):
    brim = [(0, 0), (0.33, -0.01), (0.38, 0.03), (0.33, 0.035), (0.225, 0.04, p.RED), (0.23, 0.14, (p.INK, p.SLATE))]
    m.lathe(p.SLATE, ORIGIN, brim + [(0.26, 0.41), (0.23, 0.44), (0, 0.44)], sides=18)
    m.slab(p.GOLD, (0, -0.235, 0.095), star(0.075), 0.04, puff=0.5)


def wizard(m):
    m.lathe(p.NAVY, ORIGIN, [(0, 0), (0.4, -0.03), (0.42, 0), (0.26, 0.05, p.GOLD), (0.235, 0.12)], sides=18)
    spine = [(0, 0, 0.08), (0, 0, 0.28), (0.03, 0.02, 0.45), (0.12, 0.04, 0.56), (0.24, 0.05, 0.54)]
    m.tube((p.NAVY, p.BLUE), spine, [0.24, 0.165, 0.1, 0.055, 0.015], sides=12)
    m.slab(p.YELLOW, (0.27, 0.05, 0.48), star(0.075), 0.05, puff=0.4)
    for index in m.around(5):
        z = 0.2 + 0.08 * (index % 2)
        m.slab(p.YELLOW, (0, -0.272 + z * 0.375, z), star(0.055), 0.02, (70, 0, 0), puff=1)


def propeller_cap(m):
    for index in m.around(6):
        rings = [[(r * cos(a), r * sin(a), z) for a in (0, 20, 40, 60)] for r, z in dome(0.29, 0.23, -0.01)]
        faces = [((i, i + 1, i + 5, i + 4), (p.RED, p.YELLOW, p.BLUE)[index % 3]) for i in range(15) if i % 4 < 3]
        m.add([point for ring in rings for point in ring], faces)
    m.ball(p.GREEN, (0, -0.26, 0.015), (0.22, 0.2, 0.028), sides=12)
    m.tube(p.SILVER, [(0, 0, 0.2), (0, 0, 0.34)], 0.018)
    m.ball(p.YELLOW, (0, 0, 0.35), 0.038, sides=6)
    for index in m.around(2, 20):
        m.ball((p.RED, p.TEAL)[index], (0.14, 0, 0.335), (0.14, 0.055, 0.014), (25, 0, 0), sides=8)


def chef(m):
    m.lathe(p.SILVER, ORIGIN, [(0, 0), (0.26, -0.01, p.RED), (0.262, 0.04, p.WHITE), (0.25, 0.22)], sides=16)
    m.ball(p.WHITE, (0, 0, 0.36), (0.22, 0.22, 0.15))
    for _ in m.around(6):
        m.ball(p.WHITE, (0, -0.19, 0.3), (0.15, 0.15, 0.135))


def pirate(m):
    m.lathe(p.RED, ORIGIN, [(0, 0), (0.28, -0.02), (0.29, 0.04, p.INK), *dome(0.26, 0.18, 0.05)], sides=14)
    outline = [
        (-0.44, 0.04),
        (-0.25, 0),
        (0.25, 0),
        (0.44, 0.04),
        (0.4, 0.17),
        (0.25, 0.2),
        (0.15, 0.33),
        (0, 0.37),
        (-0.15, 0.33),
        (-0.25, 0.2),
        (-0.4, 0.17),
    ]
    for _ in m.around(2):
        with m.at((0, -0.25, 0.03), (-17, 0, 0)):
            m.slab(p.mix(p.INK, p.SLATE, 0.5), ORIGIN, outline, 0.05, puff=1)
            m.tube(p.GOLD, [(x, -0.01, z) for x, z in outline[3:] + outline[:1]], 0.03, sides=4)
            m.tube(p.CREAM, [(-0.1, -0.03, 0.16), (0.08, -0.03, 0.16)], 0.012, sides=4)
            for x, size in ((-0.03, 0.06), (0.02, 0.05)):
                m.tube(p.CREAM, [(x, -0.03, 0.16 - size), (x, -0.03, 0.16 + size)], 0.012, sides=4)
            m.decal(p.CREAM, (-0.07, -0.03, 0.16), [(-0.08, 0), (0, -0.06), (0, 0.06)])
            m.decal(p.CREAM, (0.06, -0.03, 0.16), [(0, 0), (0.08, -0.06), (0.08, 0.06)])


def bobble(m):
    m.lathe(p.CREAM, ORIGIN, [(0, 0), (0.28, -0.03), (0.31, 0.02), (0.3, 0.09), (0.26, 0.11)], sides=28, ripple=0.025)
    stripes = [(*point, (p.TEAL, p.CREAM, p.TEAL, p.PINK)[i % 4]) for i, point in enumerate(dome(0.275, 0.25, 0.08, 6))]
    m.lathe(p.TEAL, ORIGIN, stripes, sides=14)
    m.lathe(p.PINK, (0, 0, 0.4), [(0.1 * sin(a), -0.1 * cos(a)) for a in range(0, 181, 30)], ripple=0.12)


def flower_crown(m):
    m.ring(p.GREEN, (0, 0, 0.025), 0.28, 0.035, sides=14, round_sides=4)
    petals = [
        (r * cos(a), r * sin(a))
        for i in range(5)
        for r, a in ((0.05, i * 72), (0.115, i * 72 + 22), (0.115, i * 72 + 50))
    ]
    for index in m.around(7):
        with m.at((0, -0.3, 0.07), (55, 0, 0)):
            m.slab((p.PINK, p.WHITE, p.SKY)[index % 3], ORIGIN, petals, 0.03, ORIGIN, puff=1)
            m.cone(p.AMBER, (0, 0, 0.01), 0.045, 0.035, sides=6)
        m.leaf(p.LIME, (0.11, -0.26, 0.03), 0.15, 0.045, (25, 15, 20))


def lily_pad(m):
    m.slab((p.GREEN, p.LEAF), (0, 0, 0.075), [(0.05, 0)] + circle(0.42, 18)[1:], 0.06, (0, 0, -50), puff=0.9)
    m.lathe(p.GREEN, ORIGIN, [(0, 0), (0.27, 0), (0.3, 0.06)])
    for count, lean, colour in ((8, 62, p.PINK), (6, 30, p.BLUSH)):
        for _ in m.around(count):
            m.leaf((colour, p.lighter(colour, 0.6)), (0, -0.03, 0.1), 0.26, 0.075, (lean, 0, 0), -0.2)
    m.ball(p.YELLOW, (0, 0, 0.19), 0.06, sides=8)


def strawberry(m):
    m.lathe((p.BERRY, p.RED), ORIGIN, [(0, 0), (0.27, -0.03), *dome(0.31, 0.3, 0.03, 5)], sides=16)
    for slope, start in ((10, 0), (33, 20)):
        for _ in m.around(9, start):
            m.ball(
                p.BUTTER,
                (0, -0.305 * cos(slope), 0.03 + 0.295 * sin(slope)),
                (0.017, 0.012, 0.027),
                (-slope, 0, 0),
                sides=4,
            )
    for _ in m.around(6):
        m.leaf(p.LEAF, (0, 0, 0.33), 0.21, 0.065, (85, 0, 0), 0.35)
    m.tube(p.GREEN, [(0, 0, 0.3), (0.01, 0, 0.4), (0.07, 0, 0.46)], [0.035, 0.025, 0.03])


def cake(m):
    m.cylinder(p.SKY, ORIGIN, 0.29, 0.04, sides=16, top=0.34)
    for z, radius, sponge in ((0.03, 0.26, p.BARK), (0.18, 0.17, p.STRAW)):
        m.lathe(sponge, (0, 0, z), [(radius, 0), (radius, 0.1)], sides=14)
        icing = [(radius, 0.07), (radius + 0.02, 0.11), (radius - 0.02, 0.155), (0, 0.16)]
        m.lathe(p.BLUSH if z < 0.1 else p.WHITE, (0, 0, z), icing, sides=20, ripple=0.04)
    for _ in m.around(6):
        m.ball(p.RED, (0, -0.215, 0.205), 0.036, sides=6)
    m.slab(p.RED, (0, -0.258, 0.07), heart(0.04), 0.02, puff=1)
    m.cylinder(p.TEAL, (0, 0, 0.33), 0.026, 0.13, sides=6)
    with m.glowing():
        m.lathe((p.ORANGE, p.BUTTER), (0, 0, 0.46), [(0, 0), (0.036, 0.035), (0, 0.12)], sides=6)


HATS = {
    draw.__name__: draw
    for draw in (
        party,
        propeller_cap,
        flower_crown,
        bobble,
        strawberry,
        chef,
        lily_pad,
        top_hat,
        pirate,
        cake,
        wizard,
        crown,
    )
}


def build(name):
    return built(HATS[name], reach=0.12, floor=False)


if __name__ == "__main__":
    for name in HATS:
        save_mesh(f"hats/{name}", build(name))
