"""What the rules put on a level: pick-ups, decoys, the cage, the delivery zone, cameras and the chest."""
from kit import palette as p
from kit.export import Model, save_mesh
from kit.rig import Clip, Joint, held, keys, leap, skeleton, swing
from kit.shading import built
from kit.shapes import FACING, ORIGIN, arc, circle, cos, heart, sin, star

COIN_HEIGHT = 0.45
CAMERA_HEIGHT = 1.7


def coin(m):
    with m.at((0, 0, COIN_HEIGHT)), m.glowing():
        for _ in m.around(2):
            m.lathe(
                "D9781E",
                ORIGIN,
                [(0.3, 0), (0.265, 0.045, p.YELLOW), (0.21, 0.045, p.ORANGE), (0.2, 0.025, p.GOLD), (0, 0.025)],
                FACING,
            )
            m.decal(p.BUTTER, (0, -0.032, 0), star(0.16))


def key(m):
    """A golden key, tipped back so that it reads from above."""
    with m.at((0, 0, 0.3), (-30, 35, 0), 1.3), m.glowing():
        m.ring(p.GOLD, (0, 0, 0.28), 0.17, 0.07, FACING, sides=14, round_sides=6)
        m.slab(p.PINK, (0, 0, 0.29), heart(0.125), 0.12, puff=0.55)
        m.tube((p.AMBER, p.GOLD), [(0, 0, -0.42), (0, 0, 0.1)], 0.06, sides=8)
        m.ring(p.YELLOW, (0, 0, 0.02), 0.06, 0.04, sides=8)
        for z, length in ((-0.36, 0.22), (-0.19, 0.17)):
            m.box(p.GOLD, (length / 2 + 0.02, 0, z), (length, 0.09, 0.11), 0.025)
    m.outline(p.BERRY, 0.035)


def decoy_horn(m):
    """A bulb horn."""
    with m.at((-0.1, 0, 0.17), (0, 80, 0)):
        m.lathe(p.GOLD, ORIGIN, [(0.045, 0), (0.05, 0.25), (0.1, 0.42), (0.22, 0.52), (0.2, 0.54, p.CLAY), (0, 0.4)])
        m.ring(p.CREAM, (0, 0, 0.01), 0.05, 0.03, sides=8, round_sides=4)
    m.ring(p.GOLD, (0.06, -0.12, 0.17), 0.12, 0.035, sides=10)
    m.ball(p.RED, (-0.27, 0, 0.16), (0.2, 0.16, 0.16))


def decoy_bell(m):
    """A shop-counter bell."""
    base = [(0, 0), (0.36, 0), (0.36, 0.05), (0.31, 0.08), (0.29, 0.08, (p.STEEL, p.WHITE))]
    m.lathe(p.RED, ORIGIN, base + [(0.3 * cos(a), 0.1 + 0.24 * sin(a)) for a in (0, 25, 50, 72, 90)], sides=14)
    m.lathe(p.SLATE, (0, 0, 0.33), [(0.025, 0), (0.025, 0.07, p.RED), (0.09, 0.08), (0.08, 0.12), (0, 0.13)], sides=8)


def decoy_chimes(m):
    """A toy xylophone."""
    for side in (-1, 1):
        m.box(p.CREAM, (0, side * 0.12, 0.06), (0.86, 0.07, 0.12), 0.025, (0, 0, -side * 6))
    for index, colour in enumerate((p.RED, p.ORANGE, p.YELLOW, p.LEAF, p.BLUE)):
        m.box(colour, (index * 0.16 - 0.32, 0, 0.145), (0.135, 0.58 - index * 0.06, 0.055), 0.02)
    m.tube(p.TAN, [(-0.15, -0.36, 0.17), (0.2, 0.05, 0.24)], 0.02, sides=4)
    m.ball(p.PINK, (0.2, 0.05, 0.24), 0.07, sides=8)


def cage(m):
    m.lathe(p.SLATE, ORIGIN, [(0.76, 0), (0.76, 0.1), (0.68, 0.12), (0.64, 0.03, p.STRAW), (0, 0.03)], sides=16)
    m.ring(p.SLATE, (0, 0, 1.3), 0.66, 0.045, sides=16, round_sides=4)
    for _ in m.around(10, 18):
        m.tube(p.STEEL, [(0, -0.69, 0.1), (0, -0.74, 0.7), (0, -0.66, 1.33)], 0.034, sides=4)
        m.ball(p.GOLD, (0, -0.66, 1.39), 0.055, sides=5, rings=3)
    m.box(p.GOLD, (0, -0.78, 0.25), (0.28, 0.11, 0.23), 0.04)
    m.tube(p.SILVER, [(x, -0.78, z + 0.35) for x, _, z in arc(0.085, 0, 180, 4, 0.13)], 0.025, sides=4)
    m.decal(p.INK, (0, -0.84, 0.25), circle(0.032, 8, 1.7))


def delivery_zone(m):
    """A round mat, 1.4 m in radius, with a house on it, a ring of lights and a pennant."""
    with m.glowing():
        mat = [(1.4, 0), (1.36, 0.06), (1.22, 0.06, p.LEAF), (1.2, 0.05), (0.9, 0.05, p.LIME), (0, 0.05)]
        m.lathe(p.CREAM, ORIGIN, mat, sides=24)
        house = [
            (-0.4, -0.5),
            (-0.13, -0.5),
            (-0.13, -0.1),
            (0.13, -0.1),
            (0.13, -0.5),
            (0.4, -0.5),
            (0.4, 0.05),
            (0.62, 0.05),
            (0, 0.62),
            (-0.62, 0.05),
            (-0.4, 0.05),
        ]
        m.decal(p.WHITE, (0, 0, 0.06), house, ORIGIN)
        for _ in m.around(12):
            m.cone(p.YELLOW, (0, -1.29, 0.055), 0.075, 0.08, sides=5)
    m.tube(p.CREAM, [(0, 1.29, 0), (0, 1.29, 1.7)], 0.04)
    m.ball(p.GOLD, (0, 1.29, 1.75), 0.085, sides=8)
    m.slab(p.GREEN, (0, 1.29, 1.38), [(0, -0.28), (0.85, 0), (0, 0.28)], 0.05, puff=1)
    m.slab(p.CREAM, (0.27, 1.29, 1.38), heart(0.13), 0.07, puff=1)


def arrow(m):
    outline = [(0, -0.5), (0.42, 0.02), (0.17, 0.02), (0.17, 0.4), (-0.17, 0.4), (-0.17, 0.02), (-0.42, 0.02)]
    with m.glowing():
        m.slab(p.CREAM, ORIGIN, [(x * 1.25, y * 1.2) for x, y in outline], 0.08, ORIGIN, puff=0.95)
        m.slab((p.GREEN, p.LEAF), (0, 0, 0.04), outline, 0.14, ORIGIN, puff=0.8)


def lens(m, at, barrel):
    m.lathe(barrel, at, [(0.16, 0), (0.17, 0.12, p.SILVER), (0.2, 0.13), (0.2, 0.19), (0.15, 0.2)], FACING)
    with m.glowing():
        m.ball((p.BLUE, p.ICE), (at[0], at[1] - 0.19, at[2]), (0.155, 0.05, 0.155), sides=10, rings=4)


def static_camera(m):
    """A bellows camera on a turned stand, round so that it can swivel as one piece."""
    stand = [
        (0.36, 0),
        (0.34, 0.07),
        (0.1, 0.16, p.WOOD),
        (0.055, 0.3),
        (0.09, 0.7),
        (0.05, 0.85),
        (0.05, 1.4, p.GOLD),
        (0.15, 1.48),
    ]
    m.lathe(p.BARK, ORIGIN, stand, sides=10)
    with m.at((0, 0, CAMERA_HEIGHT), (12, 0, 0)):
        m.box(p.BERRY, (0, 0.16, 0), (0.58, 0.32, 0.5), 0.06)
        for index in range(3):
            m.box((p.INK, p.SLATE), (0, -0.04 - index * 0.09, 0), (0.5 - index * 0.05, 0.1, 0.44 - index * 0.04), 0.04)
        lens(m, (0, -0.25, 0), p.GOLD)
        with m.glowing():
            m.lathe(
                p.SILVER, (0.2, 0.22, 0.42), [(0, 0), (0.13, 0.04), (0.18, 0.13, p.BUTTER), (0, 0.1)], FACING, sides=10
            )
            m.ball(p.RED, (-0.16, 0.16, 0.27), 0.07, sides=6)


def camping_camera(m):
    """A camera hidden in a bird box on a birch post."""
    post = [(0.3, 0), (0.2, 0.12, p.CREAM)] + [
        (0.085, 0.14 + 0.3 * (i // 2) + 0.24 * (i % 2), (p.CREAM, p.SLATE)[i % 2]) for i in range(9)
    ]
    m.lathe(p.STONE, ORIGIN, post + [(0.085, 1.5)], sides=8)
    with m.at((0, 0, CAMERA_HEIGHT), (10, 0, 0)):
        m.slab(p.TAN, ORIGIN, [(-0.25, -0.26), (0.25, -0.26), (0.29, 0.14), (0, 0.38), (-0.29, 0.14)], 0.5, puff=1)
        for _ in m.both_sides():
            m.box(p.BERRY, (0.18, -0.02, 0.27), (0.55, 0.66, 0.07), 0.025, (0, 40, 0))
        lens(m, (0, -0.24, 0), p.SLATE)
        with m.glowing():
            m.ball(p.RED, (0, -0.2, 0.5), 0.07, sides=6)


def chest_base(m):
    for _ in m.around(2):
        for row in range(3):
            plank = (p.WOOD, p.lighter(p.WOOD, 0.1))[row % 2]
            m.box(plank, (0, -0.36, 0.13 + row * 0.17), (1.1, 0.08, 0.175), 0.02)
            m.box(plank, (0.53, 0, 0.13 + row * 0.17), (0.08, 0.74, 0.175), 0.02)
        for z in (0.05, 0.56):
            m.box(p.GOLD, (0, -0.375, z), (1.16, 0.11, 0.09), 0.03, steps=2)
            m.box(p.GOLD, (0.545, 0, z), (0.11, 0.8, 0.09), 0.03, steps=2)
        m.ring(p.GOLD, (0.6, 0, 0.3), 0.1, 0.025, (0, 80, 0), sides=10)
    for _ in m.corners(0.54, 0.37):
        m.box(p.AMBER, (0, 0, 0.305), (0.15, 0.15, 0.63), 0.04, steps=2)
    with m.glowing():
        m.ball((p.AMBER, p.BUTTER), (0, 0, 0.45), (0.52, 0.35, 0.17))
        for i in range(11):
            at = (0.38 * sin(i * 137) * (0.4 + i / 18), 0.22 * cos(i * 137), 0.61 - i * 0.005)
            m.cylinder(p.AMBER, at, 0.085, 0.028, (22 * sin(i * 70), 22 * cos(i * 50), 0), lid=p.YELLOW)
    m.slab(p.GOLD, (0, -0.43, 0.42), circle(0.15, 12), 0.08)
    m.decal(p.INK, (0, -0.474, 0.44), circle(0.045, 10))
    m.decal(p.INK, (0, -0.474, 0.42), [(-0.035, -0.09), (0.035, -0.09), (0, 0.03)])


def chest_lid(m):
    def vault(grow):
        return [(x, z) for x, _, z in arc(0.39 + grow, 0, 180, 10, 0.34 + grow)]

    with m.at((0, 0, 0.64), (0, 0, 90)):
        m.slab((p.BERRY, p.RED), ORIGIN, vault(0), 1.1, puff=1)
        for y in (-0.52, 0, 0.52):
            m.tube(p.GOLD, [(x, y, z) for x, z in vault(-0.01)], 0.075, sides=6, flat=1.0)
    for _ in m.around(2):
        m.box(p.GOLD, (0, -0.375, 0.65), (1.18, 0.11, 0.09), 0.03, steps=2)
        m.box(p.GOLD, (0.545, 0, 0.65), (0.11, 0.8, 0.09), 0.03, steps=2)
    m.slab((p.TEAL, p.MINT), (0, -0.45, 0.73), circle(0.1, 6), 0.1, puff=0.5)


CHEST = skeleton(Chest=Joint("", ORIGIN), Lid=Joint("Chest", (0, 0.4, 0.61)))
COIN = skeleton(Spinner=Joint("", (0, 0, COIN_HEIGHT)))


def chest_idle(pose, t):
    rattle = held(t, 1.5, 2.2, 0.15)
    pose.stretch("Chest", 0.015 * swing(t, 1.2))
    pose.turn("Chest", roll=2.5 * rattle * swing(t, 0.23))
    pose.turn("Lid", pitch=-5 * rattle * abs(swing(t, 0.35)))


def chest_open(pose, t):
    rattle = held(t, 0, 0.8, 0.2)
    pose.turn("Chest", roll=6 * rattle * swing(t, 0.16))
    pose.stretch(
        "Chest",
        keys(t, (0.5, 0), (0.85, -0.25), (0.98, 0.22), (1.2, 0), (1.36, 0.05), (1.44, -0.14), (1.62, 0.04), (1.8, 0)),
    )
    pose.move("Chest", z=0.3 * leap(t, 0.92, 1.38))
    lid = keys(t, (0.9, 0), (1.1, 122), (1.3, 95), (1.5, 114), (1.75, 105))
    pose.turn("Lid", pitch=-lid - 7 * rattle * abs(swing(t, 0.2)))


def coin_idle(pose, t):
    pose.turn("Spinner", yaw=180 * t)
    pose.turn("Spinner", pitch=-12)
    pose.move("Spinner", z=0.06 * swing(t, 2))


def coin_jump(pose, t):
    pose.turn("Spinner", yaw=900 * t)
    pose.move("Spinner", z=keys(t, (0, 0), (0.45, 1.7), (0.7, 1.75), (1.1, 1.2)))
    pose.scale["Spinner"] *= keys(t, (0, 1), (0.5, 1.3), (0.65, 1.5), (1.0, 0.01))


def open_chest():
    """The chest's meshes with the lid up, for pictures."""
    pose = Clip("", 2, chest_open).pose(CHEST, 2)
    lid = built(chest_lid)
    for vertex in lid.vertices:
        vertex.weights = {"Lid": 1}
    return [built(chest_base), pose.apply(lid)]


RIGID = (key, decoy_horn, decoy_bell, decoy_chimes, cage, delivery_zone, arrow, static_camera, camping_camera)

if __name__ == "__main__":
    for draw in RIGID:
        save_mesh(f"props/{draw.__name__}", built(draw, reach=0.15))
    coin_clips = [Clip("Idle", 2, coin_idle, True), Clip("Jump", 1.3, coin_jump)]
    Model(COIN).add_mesh("Mesh", built(coin), "Spinner").add_clips(coin_clips).save("props/coin")
    chest = (
        Model(CHEST)
        .add_mesh("Base", built(chest_base, reach=0.15), "Chest")
        .add_mesh("Top", built(chest_lid, reach=0.15), "Lid")
    )
    chest.add_clips([Clip("Idle", 2.4, chest_idle, True, rate=60), Clip("Open", 2, chest_open, rate=60)]).save(
        "props/chest"
    )
