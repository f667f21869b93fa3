"""The skeleton and the clips that the six friends share."""
import math

from mathutils import Vector

from kit.rig import Clip, Joint, held, keys, leap, skeleton, stride, swing
from kit.shapes import rotation

WALK_SPEED = 4.0  # Metres a second at which the feet do not slide.
WALK_CYCLE = 0.44
STANCE = 0.23
HIP_HEIGHT = 0.3
BONES = ["Hips", "FootL", "FootR", "Torso", "Head", "EarL", "EarR", "ArmL", "ArmR", "Tail"]


def joints(hat):
    """Everything above the legs hangs under Upper, so that switching one node off hides it, hat and all."""
    return skeleton(
        Root=Joint("", (0, 0, 0)),
        Hips=Joint("Root", (0, 0, HIP_HEIGHT)),
        FootL=Joint("Root", (0.13, 0, 0.06)),
        Item=Joint("Root", (0, 0, 0)),
        Key=Joint("Root", (0, 0, 1.9)),
        Upper=Joint("Root", (0, 0, 0)),
        Torso=Joint("Upper", (0, 0, HIP_HEIGHT)),
        Head=Joint("Torso", (0, 0, 0.7)),
        EarL=Joint("Head", (0.25, 0.04, 1.22)),
        Hat=hat,
        ArmL=Joint("Torso", (0.2, 0, 0.6)),
        Tail=Joint("Torso", (0, 0.18, 0.33)),
    )


def body(pose, x=0.0, z=0.0, pitch=0.0, roll=0.0, yaw=0.0, stretch=0.0):
    for name in ("Hips", "Torso"):
        pose.move(name, x=x, z=z)
        pose.turn(name, pitch, roll, yaw)
    pose.stretch("Torso", stretch)


def pair(pose, name, pitch=0.0, roll=0.0, yaw=0.0):
    for side in "LR":
        pose.turn(name + side, pitch, roll, yaw)


def jump(pose, t, start, end, height):
    """Crouch, spring, land and settle, with the ears and arms trailing."""
    crouch = keys(t, (start - 0.22, 0), (start - 0.06, 1), (start, 0), (end, 0), (end + 0.07, 1), (end + 0.25, 0))
    air = leap(t, start, end)
    pull = keys(t, (start - 0.05, 0), (start + 0.05, 1), ((start + end) / 2, 0), (end - 0.03, 0.6), (end + 0.03, 0))
    body(pose, z=height * air - 0.07 * crouch, pitch=9 * crouch, stretch=0.14 * pull - 0.17 * crouch)
    for side in "LR":
        pose.move("Foot" + side, z=(height + 0.04) * air)
        pose.turn("Foot" + side, pitch=35 * air)
    pair(pose, "Arm", pitch=35 * crouch, roll=-75 * air)
    pair(pose, "Ear", roll=22 * crouch + 16 * pull - 8 * air)


def breathe(pose, t, period):
    body(pose, z=0.006 * swing(t, period), stretch=0.022 * swing(t, period))
    pose.turn("Head", pitch=1.6 * swing(t, period, 0.15))
    pair(pose, "Arm", roll=-4 * swing(t, period, 0.12))
    pair(pose, "Ear", roll=2.5 * swing(t, period, 0.25))
    pose.turn("Tail", yaw=14 * swing(t, period))


def idle(pose, t):
    body(pose, x=0.012 * swing(t, 4), roll=2 * swing(t, 4))
    pose.turn("Head", roll=-3 * swing(t, 4, 0.1), yaw=4 * swing(t, 4, 0.3))
    pose.turn("EarL", roll=14 * held(t, 2.4, 2.7, 0.08) * swing(t, 0.15))


def walk(pose, t):
    step = WALK_CYCLE / 2
    bounce = -math.cos(2 * math.pi * (t / step - STANCE))
    sway = swing(t, WALK_CYCLE, STANCE / 2 - 0.25)
    twist = swing(t, WALK_CYCLE, STANCE / 2)
    body(pose, x=0.015 * sway, z=0.03 + 0.045 * bounce, pitch=12, roll=4 * sway, yaw=-9 * twist, stretch=0.05 * bounce)
    pose.turn("Head", pitch=-9 + 3 * swing(t, step, 0.1), roll=-3 * sway, yaw=7 * twist)
    for side, phase in (("L", t / WALK_CYCLE), ("R", t / WALK_CYCLE + 0.5)):
        y, lift = stride(phase, STANCE, WALK_SPEED * WALK_CYCLE * STANCE)
        pose.move("Foot" + side, y=y, z=0.15 * lift)
        pose.turn("Foot" + side, pitch=190 * y * lift)
        pose.turn("Arm" + side, pitch=55 * math.cos(2 * math.pi * phase), roll=-15)
    pair(pose, "Ear", pitch=-16 + 11 * swing(t, step, 0.3))
    pose.turn("Tail", pitch=12 + 10 * swing(t, step, 0.3), yaw=22 * twist)
    # A disguise rocks about the hips, widely enough to read from above.
    rock = (5, 8 * sway, -5 * twist)
    pivot = Vector((0, 0, HIP_HEIGHT))
    pose.turn("Item", *rock)
    pose.move("Item", *(pivot - rotation(rock) @ pivot + Vector((0, 0, 0.03 + 0.05 * bounce))))


def wave(pose, t):
    up = held(t, 0.1, 1.55, 0.22)
    jump(pose, t, 0.25, 0.6, 0.16)
    body(pose, roll=-9 * up + 2 * up * swing(t, 0.36))
    pose.turn("Head", roll=-11 * up, pitch=-6 * up)
    pose.move("ArmL", x=0.06 * up, y=-0.09 * up)
    pose.scale["ArmL"] *= 1 + 0.2 * up
    pose.turn("ArmL", pitch=-25 * up, roll=(-80 + 24 * swing(t, 0.36)) * up * (1 - 0.8 * leap(t, 0.25, 0.6)))
    pose.turn("Tail", yaw=25 * up * swing(t, 0.3))


def look_around(pose, t):
    def look(time):
        return keys(time, (0.1, 0), (0.25, -0.12), (0.5, 1), (1.1, 1), (1.45, -1), (2.1, -1), (2.45, 0))

    body(pose, x=0.04 * look(t - 0.08), yaw=16 * look(t - 0.08), roll=7 * look(t - 0.08), z=-0.03 * held(t, 0.2, 2.5))
    pose.turn("Head", yaw=26 * look(t), roll=5 * look(t))
    pair(pose, "Arm", pitch=-55 * held(t, 0.2, 2.5))
    pair(pose, "Ear", pitch=30 * abs(look(t) - look(t - 0.1)))


def hop(pose, t):
    jump(pose, t, 0.35, 0.75, 0.22)
    jump(pose, t, 1.1, 1.62, 0.4)


def yawn(pose, t):
    reach = keys(t, (0.1, 0), (0.35, -0.3), (1.0, 1), (1.6, 1.1), (1.9, -0.45), (2.3, -0.3), (2.6, 0))
    body(pose, z=0.03 * reach, pitch=-9 * reach, roll=5 * held(t, 0.8, 1.8) * swing(t, 1), stretch=0.13 * reach)
    pose.turn("Head", pitch=-16 * reach, yaw=12 * held(t, 2.2, 2.8, 0.15) * swing(t, 0.2))
    pair(pose, "Arm", roll=-85 * max(reach, -0.1), pitch=-20 * reach)
    pair(pose, "Ear", pitch=-22 * reach, roll=18 * abs(reach))


def twirl(pose, t):
    jump(pose, t, 0.45, 1.05, 0.34)
    wind_up = keys(t, (0.1, 0), (0.38, -30), (0.5, 0))
    bow = held(t, 1.2, 2.0, 0.22)
    pose.turn("Root", yaw=keys(t, (0.45, 0), (1.05, 360)))
    body(pose, yaw=wind_up, roll=6 * bow)
    pose.turn("Head", roll=9 * bow)
    pair(pose, "Arm", roll=-65 * bow)


def dance(pose, t):
    on = held(t, 0, 3, 0.3)
    beat = swing(t, 0.75) * on
    body(
        pose,
        x=0.06 * beat,
        z=0.04 * (abs(beat) - on),
        roll=-9 * beat,
        yaw=14 * beat,
        stretch=0.1 * (abs(beat) - 0.6 * on),
    )
    pose.turn("Head", roll=13 * swing(t, 0.75, 0.08) * on)
    for side, sign in (("L", 1), ("R", -1)):
        lifted = max(0, -sign * beat)
        pose.turn("Arm" + side, pitch=-25 * on, roll=-40 * on - 45 * sign * beat)
        pose.move("Foot" + side, z=0.09 * lifted)
        pose.turn("Foot" + side, pitch=-25 * lifted)
        pose.turn("Ear" + side, roll=16 * sign * swing(t, 0.75, 0.2) * on)
    pose.turn("Tail", yaw=-30 * beat)


def giggle(pose, t):
    on = held(t, 0.1, 2.1, 0.25)
    lean = keys(t, (0.1, 0), (0.45, -12), (1.0, -12), (1.3, 15), (1.8, 12), (2.1, 0))
    body(pose, pitch=lean, z=0.012 * on * swing(t, 0.2), stretch=0.045 * on * swing(t, 0.2))
    pose.turn("Head", pitch=lean * 0.6 + 3 * on * swing(t, 0.2, 0.2))
    pair(pose, "Arm", pitch=-60 * on, yaw=-45 * on)
    pair(pose, "Ear", roll=9 * on * swing(t, 0.2, 0.35))


def startle(pose, t):
    duck = held(t, 0.95, 2.3, 0.2)
    pose.turn("Head", pitch=-18 * held(t, 0, 0.65) + 12 * duck, yaw=3 * duck * swing(t, 0.13))
    jump(pose, t, 0.65, 0.95, 0.17)
    body(pose, x=0.008 * duck * swing(t, 0.13), z=-0.08 * duck, stretch=-0.13 * duck)
    pair(pose, "Arm", pitch=-115 * duck, yaw=-25 * duck)
    pair(pose, "Ear", roll=42 * duck)


def tap_foot(pose, t):
    on = held(t, 0.05, 2.5, 0.3)
    tap = max(0, swing(t, 0.35)) * on
    body(pose, x=-0.04 * on, roll=5 * on, z=0.008 * tap)
    pose.turn("Head", roll=-9 * on, pitch=15 * held(t, 0.3, 1.3) + 2 * tap)
    pair(pose, "Arm", pitch=38 * on, yaw=35 * on)
    pose.move("FootL", z=0.035 * tap)
    pose.turn("FootL", pitch=-32 * tap, yaw=20 * on)


def clip(name, length, action, faces, loops=False):
    """A standing clip: the action on top of breathing, with (time, face) changes."""

    def animate(pose, t):
        breathe(pose, t, length / round(length / 2))
        action(pose, t)

    return Clip(name, length, animate, loops, [(time, "AnimateFace", face) for time, face in faces])


STEPS = [(0.02, "PlayStepSoundAnimationEvent", None), (0.24, "PlayStepSoundAnimationEvent", None)]
BLINKS = [(0.05, "Idle"), (1.3, "EyesClosed"), (1.42, "Idle"), (3.5, "EyesClosed"), (3.62, "Idle")]
CLIPS = [
    clip("Idle", 4, idle, BLINKS, loops=True),
    Clip("Walk", WALK_CYCLE, walk, True, STEPS + [(0.05, "AnimateFace", "Happy")], rate=75),
    clip("Wave", 1.6, wave, [(0.05, "Happy"), (0.3, "Laughter"), (1.1, "Happy")]),
    clip("IdleV1", 2.6, look_around, [(0.2, "EyesLeft"), (1.15, "EyesClosed"), (1.27, "EyesRight"), (2.2, "Idle")]),
    clip("IdleV2", 2.0, hop, [(0.1, "Happy"), (1.05, "Laughter"), (1.7, "Happy")]),
    clip("IdleV3", 2.9, yawn, [(0.2, "EyesClosed"), (0.6, "IrritationEffort"), (1.7, "EyesClosed"), (2.6, "Idle")]),
    clip("IdleV4", 2.1, twirl, [(0.1, "Happy"), (0.45, "Laughter"), (1.25, "Flirty1"), (1.9, "Idle")]),
    clip("IdleV5", 3.0, dance, [(0.1, "Happy"), (0.9, "EyesClosed"), (1.7, "LoveShy"), (2.7, "Idle")]),
    clip("IdleV6", 2.2, giggle, [(0.1, "Happy"), (0.3, "Laughter"), (1.9, "Happy")]),
    clip("IdleV7", 2.6, startle, [(0.1, "EyesUp"), (0.6, "Fear"), (1.4, "Anxiety"), (2.3, "Idle")]),
    clip("IdleV8", 2.6, tap_foot, [(0.3, "EyesDown"), (1.2, "Angry"), (1.9, "Sad"), (2.4, "Idle")]),
]
