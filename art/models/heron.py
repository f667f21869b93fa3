"""The heron: a keen photographer in a field waistcoat and a sun hat."""
import math

from mathutils import Vector

from kit import palette as p
from kit.export import Model
from kit.rig import Clip, Joint, blend, held, keys, skeleton, stride, swing
from kit.shading import bake
from kit.shapes import FACING, Mesh, rotation

FEATHER, WING, DOWN, KHAKI = "8FA9C9", "6F8AB8", "EEF2FA", "D9A85C"
WALK_SPEED, WALK_CYCLE, STANCE = 4.3, 0.64, 0.33
HIP, KNEE, ANKLE = (0.17, 0.02, 0.98), (0.17, 0.2, 0.53), (0.17, 0, 0.06)
SHOULDER, ELBOW, HAND = (0.33, -0.05, 1.36), (0.56, -0.22, 1.08), (0.24, -0.56, 1.25)

JOINTS = skeleton(
    Root=Joint("", (0, 0, 0)),
    Torso=Joint("Root", (0, 0.02, 1.0)),
    Neck=Joint("Torso", (0, -0.14, 1.42)),
    Head=Joint("Neck", (0, -0.1, 1.92)),
    Jaw=Joint("Head", (0, -0.3, 1.97)),
    Brim=Joint("Head", (0, -0.08, 2.24)),
    Tail=Joint("Torso", (0, 0.35, 1.08)),
    Camera=Joint("Torso", (0, -0.56, 1.27)),
    Lens=Joint("Camera", (0, -0.84, 1.27)),
    WingL=Joint("Torso", SHOULDER),
    ForewingL=Joint("WingL", ELBOW),
    HandL=Joint("ForewingL", HAND),
    ThighL=Joint("Torso", HIP),
    ShinL=Joint("ThighL", KNEE),
    FootL=Joint("ShinL", ANKLE),
)
BONES = [name for name in JOINTS if name not in ("Root", "Lens")]


def head(m):
    m.ball(DOWN, (0, -0.12, 2.05), (0.28, 0.28, 0.25), sides=18)
    with m.at((0, -0.33, 1.99), (94, 0, 0), (1, 0.72, 1)):
        m.lathe(
            (p.AMBER, p.ORANGE), (0, 0, 0), [(0.125, 0), (0.11, 0.16), (0.06, 0.42), (0.02, 0.58), (0, 0.6)], sides=8
        )
    with m.on("Jaw"), m.at((0, -0.3, 1.945), (94, 0, 0), (1, 0.5, 1)):
        m.cone(p.ORANGE, (0, 0, 0), 0.1, 0.52, sides=6)
    for _ in m.both_sides():
        with m.glowing():
            eye = m.ball(p.WHITE, (0.135, -0.325, 2.1), (0.082, 0.055, 0.09), sides=10)
            m.ball(p.NAVY, (0.137, -0.305, 2.1), (0.1, 0.055, 0.106), (0, 0, 18), sides=12)
            m.spot(p.INK, eye, 0.125, 2.095, 0.046, 0.054, sides=10)
            m.spot(p.WHITE, eye, 0.14, 2.115, 0.016, 0.016, lift=0.008, sides=6, rings=1)
        m.tube(p.INK, [(0.05, -0.385, 2.165), (0.14, -0.37, 2.2), (0.25, -0.29, 2.21)], [0.02, 0.03, 0.014], sides=5)
        m.leaf(p.NAVY, (0.08, 0.08, 2.1), 0.45, 0.05, (-85, 0, -14), -0.45)
    with m.on("Brim"), m.at((0, -0.06, 2.235), (-13, 0, 0)):
        brim = [(0, 0), (0.38, -0.03), (0.41, -0.01), (0.37, 0.015), (0.24, 0.04, p.RED), (0.23, 0.1, p.STRAW)]
        m.lathe(p.STRAW, (0, 0, 0), brim + [(0.2, 0.17), (0.12, 0.215), (0, 0.225)], sides=16)
        m.leaf(p.TEAL, (0.22, 0, 0.06), 0.3, 0.055, (-30, 20, 0), -0.3)


def torso(m):
    m.ball(FEATHER, (0, 0.04, 1.07), (0.37, 0.43, 0.33), sides=14)
    vest = [(0.36, -0.1), (0.405, -0.09), (0.41, -0.04, KHAKI), (0.39, 0.1), (0.3, 0.27), (0.14, 0.37)]
    with m.at((0, 0.02, 1.14), (8, 0, 0), (1, 1.13, 1)):
        m.lathe(p.WOOD, (0, 0, 0), vest, sides=14)
    m.ring(p.RED, (0, -0.13, 1.5), 0.125, 0.045, (18, 0, 0), sides=10)
    for lean in (-22, 0, 22):
        m.leaf(DOWN, (0, -0.25, 1.5), 0.24, 0.06, (128, 0, lean * 1.4), 0.2)
        with m.on("Tail"):
            m.leaf(WING if lean else p.NAVY, (0, 0.36, 1.04), 0.48, 0.12, (-88, 0, lean), 0.35, sides=6)
    for _ in m.both_sides():
        m.box(p.WOOD, (0.29, 0.33, 1.2), (0.17, 0.05, 0.14), 0.02, (12, 0, -40))
        m.tube(p.SLATE, [(0.17, -0.52, 1.4), (0.17, -0.3, 1.46), (0.14, -0.08, 1.52)], 0.016, sides=4)

    def neck(position):
        return (
            blend("Torso", "Neck", 1.35, 1.6)(position)
            if position.z < 1.6
            else blend("Neck", "Head", 1.6, 1.95)(position)
        )

    with m.on(neck):
        spine = [(0, -0.1, 1.38), (0, -0.15, 1.54), (0, -0.12, 1.66), (0, -0.05, 1.78), (0, -0.07, 1.92)]
        m.tube(DOWN, spine, [0.15, 0.11, 0.095, 0.095, 0.12], sides=9)


def camera(m):
    with m.at((0, -0.56, 1.27)):
        m.box(p.INK, (0, 0, -0.02), (0.46, 0.2, 0.26), 0.05)
        m.box(p.SILVER, (0, 0, 0.115), (0.47, 0.21, 0.08), 0.03)
        m.box(p.SLATE, (0.1, 0, 0.2), (0.17, 0.12, 0.11), 0.025)
        m.cylinder(p.RED, (-0.14, 0, 0.15), 0.04, 0.04, sides=7)
        m.lathe(
            p.SLATE,
            (0, -0.09, 0),
            [(0.115, 0), (0.115, 0.1, p.SILVER), (0.14, 0.11), (0.14, 0.16), (0.1, 0.17)],
            FACING,
        )
        with m.glowing():
            m.ball((p.BLUE, p.ICE), (0, -0.25, 0), (0.105, 0.035, 0.105))
            m.box(p.BUTTER, (0.1, -0.06, 0.2), (0.12, 0.012, 0.065), 0)


def limbs(m):
    for _ in m.both_sides():
        with m.on("Wing*"):
            m.tube(FEATHER, [SHOULDER, Vector(SHOULDER).lerp(Vector(ELBOW), 0.5), ELBOW], [0.11, 0.13, 0.1], sides=8)
        with m.on("Forewing*"):
            wrist = Vector(ELBOW).lerp(Vector(HAND), 0.85)
            m.tube(WING, [ELBOW, Vector(ELBOW).lerp(wrist, 0.5), wrist], [0.1, 0.11, 0.07], sides=8)
            for along in (0, 0.3, 0.6):
                m.leaf(p.NAVY, Vector(ELBOW).lerp(wrist, along), 0.3 - along * 0.15, 0.07, (-150, 0, -40), 0)
        with m.on("Hand*"):
            for z in (-0.06, 0, 0.06):
                m.tube(
                    DOWN, [(0.3, -0.51, 1.24 + z / 2), (0.26, -0.63, 1.25 + z), (0.19, -0.68, 1.25 + z)], 0.035, sides=4
                )
        with m.on("Thigh*"):
            m.tube(p.AMBER, [HIP, KNEE], 0.042)
            m.tube(FEATHER, [HIP, Vector(HIP).lerp(Vector(KNEE), 0.55)], [0.15, 0.07], sides=8)
        with m.on("Shin*"):
            m.ball(p.ORANGE, KNEE, 0.066, sides=7)
            m.tube(p.AMBER, [KNEE, ANKLE], 0.04)
        with m.on("Foot*"), m.at((ANKLE[0], 0, 0.045)):
            for spread, length in ((-30, 0.28), (0, 0.33), (30, 0.28), (180, 0.13)):
                with m.at(turn=(0, 0, spread)):
                    m.tube(p.AMBER, [(0, 0, 0.01), (0, -length, 0)], [0.045, 0.04], sides=5)


def build():
    m = Mesh()
    for bone, draw in (("Head", head), ("Torso", torso), ("Camera", camera), ("Torso", limbs)):
        with m.on(bone):
            draw(m)
    bake(m, reach=0.22, strength=0.7)
    return m


def bust():
    m = Mesh()
    head(m)
    bake(m, reach=0.22, strength=0.7)
    return m


def plant(pose, side, y=0.0, z=0.0, pitch=0.0):
    target = pose.rest("Foot" + side) + Vector((0, y, z))
    pose.reach("Thigh" + side, "Shin" + side, "Foot" + side, target, (0, 1, 0.2))
    pose.orient("Foot" + side, rotation((pitch, 0, 0)))


def grip(pose, side):
    """Where a wing holds the camera."""
    return pose.world("Camera") @ (pose.rest("Hand" + side) - pose.rest("Camera"))


def hold(pose, side, target=None):
    bend = (1 if side == "L" else -1, 0.4, -0.9)
    pose.reach("Wing" + side, "Forewing" + side, "Hand" + side, target or grip(pose, side), bend)
    pose.orient("Hand" + side, rotation((0, 0, 0)) if target else pose.world("Camera").to_quaternion())


def idle(pose, t):
    look = keys(t, (0.4, 0), (0.65, 1), (1.4, 1), (1.7, -1), (2.5, -1), (2.8, 0))
    peer = held(t, 2.9, 3.9, 0.25)
    pose.move("Torso", z=-0.025 + 0.015 * swing(t, 2))
    pose.turn("Torso", yaw=7 * look, pitch=5 * peer)
    pose.turn("Neck", pitch=2 * swing(t, 2, 0.2) + 20 * peer, roll=7 * look)
    pose.turn("Head", yaw=36 * look, pitch=-16 * peer, roll=10 * peer - 9 * look)
    pose.turn("Tail", pitch=6 * swing(t, 2, 0.3), yaw=14 * peer * swing(t, 0.25))
    pose.move("Camera", z=0.012 * swing(t, 2, 0.15) + 0.12 * peer)
    for side in "LR":
        plant(pose, side)
        hold(pose, side)


def walk(pose, t):
    step = WALK_CYCLE / 2
    sway = swing(t, WALK_CYCLE, STANCE / 2 - 0.25)
    pose.move("Torso", x=0.025 * sway, z=-0.12 - 0.045 * math.cos(2 * math.pi * (t / step - STANCE)))
    pose.turn("Torso", pitch=12, roll=3 * sway, yaw=-6 * swing(t, WALK_CYCLE, STANCE / 2))
    peck = 13 * swing(t, step, 0.55)
    pose.turn("Neck", pitch=8 + peck)
    pose.turn("Head", pitch=-18 - peck, roll=-3 * sway)
    pose.move("Brim", z=0.02 + 0.02 * swing(t, step, 0.75))
    pose.turn("Tail", pitch=10 * swing(t, step, 0.7), yaw=14 * sway)
    pose.move("Camera", z=0.08 + 0.02 * swing(t, step, 0.7))
    pose.turn("Camera", pitch=-10)
    for side, phase in (("L", t / WALK_CYCLE), ("R", t / WALK_CYCLE + 0.5)):
        y, lift = stride(phase, STANCE, WALK_SPEED * WALK_CYCLE * STANCE)
        plant(pose, side, y, 0.36 * lift, (25 + 70 * y) * lift)
        hold(pose, side)


def pick_up(pose, t):
    """Eyes the find, rears, pounces at 1.4 s, hoists it and tosses it over the shoulder at 2.3 s."""
    lean = keys(
        t,
        (0, 0),
        (0.4, 16),
        (0.75, 16),
        (1.08, -14),
        (1.36, 48),
        (1.5, 48),
        (1.85, -4),
        (2.1, 14),
        (2.3, -22),
        (2.7, 4),
        (3.1, 0),
    )
    crouch = keys(
        t,
        (0, 0.025),
        (0.4, 0.1),
        (0.75, 0.1),
        (1.08, 0),
        (1.36, 0.34),
        (1.5, 0.34),
        (1.85, 0.03),
        (2.1, 0.2),
        (2.3, 0),
        (2.7, 0.08),
        (3.1, 0.025),
    )
    pose.move("Torso", y=-0.004 * lean, z=-crouch)
    pose.turn("Torso", pitch=lean, yaw=keys(t, (0.75, 0), (1.08, -18), (1.36, 16), (2.1, 5), (2.3, -20), (2.9, 0)))
    suspicion, cheer = held(t, 0.1, 0.95), held(t, 1.5, 2.9)
    pose.turn("Neck", pitch=22 * suspicion - 0.35 * lean, roll=12 * cheer)
    pose.turn("Head", pitch=-0.25 * lean - 12 * cheer, roll=20 * suspicion * swing(t, 0.9), yaw=-25 * held(t, 1.6, 2.4))
    pose.turn("Jaw", pitch=cheer * (16 + 9 * swing(t, 0.22)))
    pose.move("Brim", z=0.16 * held(t, 1.5, 1.95) + 0.08 * held(t, 2.3, 2.65, 0.17))
    pose.turn("Tail", pitch=0.5 * lean, yaw=18 * cheer * swing(t, 0.25))
    resting = grip(pose, "R")
    path = [(1.08, (-0.85, 0.05, 1.8)), (1.38, (-0.12, -1.1, 0.45)), (1.5, (-0.12, -1.1, 0.45))]
    path += [
        (1.85, (-0.72, -0.45, 1.75)),
        (2.1, (-0.68, -0.75, 1.3)),
        (2.3, (-0.62, 0.3, 2.05)),
        (2.5, (-0.7, 0.45, 1.85)),
    ]
    hand = keys(t, (0.7, resting), *((time, Vector(point)) for time, point in path), (3.1, resting))
    for side in "LR":
        plant(pose, side)
    hold(pose, "L")
    hold(pose, "R", hand)


STEPS = [(time, "PlayStepSoundAnimationEvent", None) for time in (0.02, 0.34)]
CLIPS = [
    Clip("Idle", 4, idle, True),
    Clip("Walk", WALK_CYCLE, walk, True, STEPS, rate=75),
    Clip("PickUp", 3.2, pick_up),
]

if __name__ == "__main__":
    Model(JOINTS).add_skinned_mesh("Body", build(), BONES, "Root").add_clips(CLIPS).save("cast/heron")
