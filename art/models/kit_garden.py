"""Trees, plants and garden things that surround the levels. They come by the dozen, so they are cheap."""
from kit import palette as p
from kit.scenery import Kit
from kit.shapes import ORIGIN, circle, cos, sin
from models.furnishing import FLAT, blade, blossom, house, lantern, legs

KIT = Kit("garden")


def leafy_tree(m, leaves, fruit=None):
    m.lathe((p.BARK, p.WOOD), ORIGIN, [(0.38, 0), (0.22, 0.35), (0.2, 1.5)], sides=6)
    m.ball(leaves, (0, 0, 2.35), (1.15, 1.15, 1.05), sides=9, rings=5)
    for index in m.around(3):
        m.ball(leaves, (0, -0.75, 1.7 + 0.12 * index), (0.78, 0.78, 0.68), sides=7, rings=4)
        if fruit:
            m.ball(fruit, (0.72, -0.5, 3.0 - 0.04 * index), 0.17, sides=5, rings=3)


def conifer(m, dark, light):
    m.lathe(p.BARK, ORIGIN, [(0.28, 0), (0.18, 0.8)], sides=5)
    for z, radius in ((0.6, 1.25), (1.45, 0.98), (2.25, 0.68)):
        m.lathe((dark, light), (0, 0, z), [(radius * 0.8, 0), (radius, 0.15), (0, 1.45)], sides=10, ripple=0.06)


KIT.add("apple_tree", lambda m: leafy_tree(m, (p.PINE, p.LEAF), p.RED), (0.8, 0.8))
KIT.add("lime_tree", lambda m: leafy_tree(m, (p.GREEN, p.LIME)), (0.8, 0.8))
KIT.add("cherry_tree", lambda m: leafy_tree(m, (p.PINK, "FFD9E4")), (0.8, 0.8))
KIT.add("maple_tree", lambda m: leafy_tree(m, (p.CLAY, p.YELLOW)), (0.8, 0.8))
KIT.add("pine", lambda m: conifer(m, "1F7A62", "55BE78"), (1.4, 1.4))


@KIT.solid
def shrub(m):
    for x, y, size in ((-0.7, 0.1, 0.55), (0, 0, 0.75), (0.75, -0.1, 0.5)):
        m.ball((p.PINE, p.LEAF), (x, y, size * 0.45), size, sides=8, rings=4)
    for x, y, z in ((-0.2, -0.3, 1.0), (0.3, 0.2, 1.03), (-0.8, 0, 0.8)):
        blossom(m, p.WHITE, (x, y, z))


def flower_clump(m, colour):
    for index in m.around(3):
        height = 0.2 + 0.07 * index
        blade(m, (p.GREEN, p.LIME), (0, -0.1, 0), 0.34, 0.07, (35, 0, 50))
        blade(m, p.GREEN, (0, -0.26, 0), height, 0.025)
        blossom(m, colour, (0, -0.26, height), 0.15)


for _name, _colour in (("daisies", p.WHITE), ("poppies", p.PINK), ("buttercups", p.YELLOW)):
    KIT.add(_name, lambda m, colour=_colour: flower_clump(m, colour))


@KIT.decoration
def tuft(m):
    for index in m.around(4):
        blade(m, (p.GREEN, p.LIME), (0, -0.06, 0), 0.3 + 0.06 * (index % 2), 0.07, (24, 0, 0))


@KIT.decoration
def reeds(m):
    for index in m.around(5):
        blade(m, (p.PINE, p.LIME), (0, -0.16, 0), 0.95 + 0.12 * (index % 3), 0.085, (15, 0, 0))
    for index in m.around(3, 30):
        with m.at((0, -0.08, 0), (8, 0, 0)):
            blade(m, p.GREEN, ORIGIN, 1.6, 0.035)
            m.lathe(p.BARK, (0, 0, 0.95 + 0.1 * index), [(0, 0), (0.07, 0.05), (0.07, 0.3), (0, 0.35)], sides=4)


@KIT.decoration
def lily_pads(m):
    with m.glowing():
        for x, y, size, colour in ((0, 0, 0.48, p.LEAF), (0.8, 0.35, 0.3, p.GREEN), (0.3, -0.75, 0.26, p.LIME)):
            m.decal(colour, (x, y, 0.06), [(0, 0)] + circle(size, 11)[1:], (0, 0, x * 200))
        for _ in m.around(6):
            blade(m, (p.PINK, p.WHITE), (0, -0.05, 0.08), 0.25, 0.09, (45, 0, 0))


@KIT.solid
def boulders(m):
    for at, size, yaw in (
        ((0, 0, 0.45), (1.7, 1.3, 1.3), 0),
        ((1.0, -0.2, 0.22), (0.9, 0.8, 0.7), 30),
        ((-0.85, -0.3, 0.1), (0.6, 0.6, 0.45), 50),
    ):
        m.box((p.darker(p.STONE), p.lighter(p.STONE)), at, size, min(size) * 0.3, (4, 6, yaw))


@KIT.decoration
def fence(m):
    for x in (-0.75, -0.25, 0.25, 0.75):
        m.slab(p.CREAM, (x, 0, 0), [(-0.12, 0), (0.12, 0), (0.12, 0.65), (0, 0.82), (-0.12, 0.65)], 0.07, puff=1)
    m.box(p.STRAW, (0, 0.05, 0.4), (2, 0.05, 0.12), 0)


@KIT.standing_on(0.5, 0.5)
def lamp_post(m):
    m.lathe(p.SLATE, ORIGIN, [(0.24, 0), (0.2, 0.15), (0.07, 0.35), (0.05, 1.8)], sides=6)
    lantern(m, (0, 0, 1.8), 1.1)


@KIT.solid
def bench(m):
    legs(m, p.SLATE, 0.8, 0.2, 0.42)
    for y, z, pitch in ((-0.14, 0.45, 0), (0.13, 0.45, 0), (0.32, 0.75, 75)):
        m.box(p.TEAL, (0, y, z), (2, 0.26, 0.08), 0.03, (pitch, 0, 0))
    for _ in m.both_sides():
        m.box(p.SLATE, (0.8, 0.35, 0.55), (0.08, 0.06, 0.45), 0)


@KIT.solid
def vegetable_bed(m):
    m.box(p.WOOD, (0, 0, 0.12), (3, 1.7, 0.3), 0.05)
    m.box(p.SOIL, (0, 0, 0.2), (2.75, 1.45, 0.2), 0.05)
    for x in (-0.9, 0, 0.9):
        m.lathe(
            (p.CLAY, p.ORANGE),
            (x, 0.3, 0.45),
            [(0.32 * sin(a), -0.24 * cos(a)) for a in (40, 90, 140, 180)],
            sides=10,
            ripple=0.07,
        )
        blade(m, p.PINE, (x, 0.3, 0.65), 0.18, 0.06)
        m.ball((p.GREEN, p.LIME), (x, -0.38, 0.36), (0.26, 0.24, 0.18), sides=6)


@KIT.solid
def shed(m):
    house(m, p.SKY, p.RED, 2.6, 2.6, 1.6)


@KIT.decoration
def stepping_stones(m):
    for x, y, size in ((-0.7, 0.08, 0.3), (0, -0.1, 0.34), (0.7, 0.06, 0.28)):
        m.cylinder(
            p.STONE, (x, y, 0), size, 0.045, (0, 0, x * 90), sides=7, top=size * 0.9, lid=p.lighter(p.STONE, 0.55)
        )


@KIT.decoration
def fallen_leaves(m):
    leaf = [(0, -0.14), (0.08, -0.02), (0.05, 0.08), (0, 0.16), (-0.05, 0.08), (-0.08, -0.02)]
    for index in m.around(4):
        with m.glowing():
            m.decal((p.ORANGE, p.YELLOW)[index % 2], (0.1 * index, -0.35, 0.035), leaf, FLAT)


if __name__ == "__main__":
    KIT.save()
