"""The six friends, each in their own fur and in the two paid outfits."""
from dataclasses import dataclass
from typing import Callable

from mathutils import Vector

from kit import palette as p
from kit.export import Model
from kit.rig import Joint, blend
from kit.shading import bake
from kit.shapes import Dome, Mesh, cos, sin, star
from models import cast_clips, faces

HEAD = Dome((0, 0, 0.98), (0.42, 0.36, 0.34))
MUZZLE = Dome((0, -0.27, 0.85), (0.17, 0.135, 0.115))
TRUNK = Dome((0, 0, 0.46), (0.26, 0.23, 0.27))


def eyes(face, dome_of=lambda side: HEAD, x=0.165, z=1.035, size=0.29, steps=5):
    for side, box in ((-1, faces.LEFT_EYE), (1, faces.RIGHT_EYE)):
        face.patch(dome_of(side), side * x, z, size, size, box, steps)


def snout(m, face, nose=p.INK, dome=MUZZLE):
    m.ball(p.CREAM, dome.centre, dome.radii, sides=12)
    tip = dome.surface(0, 0.9, 0)[0]
    m.ball((nose, p.lighter(nose, 0.2)), tip, (0.052, 0.036, 0.036), sides=8)
    eyes(face)
    face.patch(dome, 0, 0.825, 0.24, 0.12, faces.MOUTH)


def otter(m, face, fur):
    snout(m, face)
    for _ in m.both_sides():
        for rise in (0.035, -0.02):
            m.tube(p.CREAM, [(0.14, -0.34, 0.86), (0.3, -0.35, 0.86 + rise)], [0.009, 0.004], sides=3)
        with m.on("Ear*"):
            ear = m.ball(fur, (0.35, 0.02, 1.18), (0.095, 0.06, 0.09))
            m.spot(p.CORAL, ear, 0.36, 1.19, 0.05, 0.048, sides=8)
    with m.on("Tail"):
        spine = [(0, 0.15, 0.35), (0, 0.33, 0.24), (0.03, 0.52, 0.19), (0.08, 0.7, 0.24)]
        m.tube(p.darker(fur, 0.12), spine, [0.1, 0.13, 0.11, 0.04], sides=8, flat=0.7)


def duckling(m, face, fur):
    eyes(face)
    m.ball((p.ORANGE, p.lighter(p.ORANGE, 0.15)), (0, -0.37, 0.88), (0.165, 0.15, 0.052), (-6, 0, 0), sides=12)
    m.ball(p.CLAY, (0, -0.34, 0.835), (0.125, 0.125, 0.04), (12, 0, 0))
    for lean, length in ((-38, 0.15), (0, 0.2), (38, 0.15)):
        m.leaf(fur, (lean / 1500, -0.03, 1.29), length, 0.052, (0, lean, 0), 0.35, sides=6)
        with m.on("Tail"):
            m.leaf(fur, (0, 0.18, 0.34), length + 0.08, 0.07, (-60, 0, lean), 0.4, sides=6)
    for _ in m.both_sides():
        for lean in (75, 110):
            m.leaf(fur, (0.37, -0.03, 0.92), 0.12, 0.04, (0, lean, 0), 0)


def hare(m, face, fur):
    snout(m, face, p.PINK)
    for side in m.both_sides():
        with m.on(blend("Head", "Ear*", 1.15, 1.45)), m.at((0.24, 0.1, 1.17), (-8, 17 if side > 0 else 24, 0)):
            ear = m.ball(fur, (0, 0, 0.32), (0.115, 0.06, 0.34), rings=10)
            m.spot(p.BLUSH, ear, 0, 0.37, 0.062, 0.21, lift=0.006, rings=2)
    with m.on("Tail"):
        m.ball(p.CREAM, (0, 0.28, 0.34), 0.11)


def fox(m, face, fur):
    snout(m, face, dome=Dome((0, -0.28, 0.85), (0.15, 0.16, 0.11)))
    for _ in m.both_sides():
        m.spot(p.CREAM, HEAD, 0.17, 0.845, 0.17, 0.085, lift=0.002, rings=4)
        for lean, z in ((95, 0.88), (120, 0.83)):
            m.cone(p.CREAM, (0.31, -0.1, z), 0.075, 0.21, (0, lean, -12), sides=6)
        with m.on("Ear*"), m.at((0.27, 0.04, 1.16), (0, 27, 0), (1, 0.55, 1)):
            m.lathe(fur, (0, 0, 0), [(0.15, 0), (0.15, 0.12), (0.085, 0.26, p.SOIL), (0.035, 0.34), (0, 0.36)], sides=8)
            m.cone(p.CREAM, (0, -0.12, 0.06), 0.085, 0.2, (-11, 0, 0), sides=8)
    with m.on("Tail"):
        spine = [
            (0, 0.17, 0.33),
            (0.05, 0.34, 0.33),
            (0.13, 0.48, 0.44),
            (0.19, 0.54, 0.59),
            (0.23, 0.55, 0.71),
            (0.27, 0.52, 0.8),
        ]
        m.tube([fur] * 3 + [p.CREAM] * 3, spine, [0.05, 0.12, 0.165, 0.145, 0.09, 0.02], sides=9)


def frog(m, face, fur):
    def bump(side):
        return Dome((side * 0.225, -0.15, 1.2), (0.17, 0.16, 0.175))

    for side in (1, -1):
        m.ball(fur, bump(side).centre, bump(side).radii, sides=14)
        m.spot(p.PINE, HEAD, side * 0.04, 1.01, 0.012, 0.014, sides=6, rings=1)
    eyes(face, bump, 0.225, 1.225, 0.28, steps=8)
    face.patch(HEAD, 0, 0.87, 0.5, 0.21, faces.MOUTH, steps=7)
    with m.at(turn=(0, 0, 180)):
        for x, z, size in ((0, 1.15, 0.08), (0.19, 1.02, 0.06), (-0.17, 0.98, 0.07), (0.02, 0.9, 0.045)):
            m.spot(p.GREEN, HEAD, x, z, size, size, sides=8)


def hedgehog(m, face, fur):
    snout(m, face, dome=Dome((0, -0.28, 0.85), (0.14, 0.16, 0.11)))
    quills = (p.PLUM, p.mix(p.PLUM, p.LILAC, 0.55))
    centre, radii = Vector((0, 0.09, 1.0)), Vector((0.45, 0.36, 0.36))
    m.ball(p.PLUM, centre, radii, sides=14)

    def quill(root, aim, size):
        turn = [a * 57.3 for a in aim.to_track_quat("Z", "Y").to_euler()]
        m.cone(quills, root, 0.105 * size, 0.25 * size, turn, sides=5)

    for back, count, spread in ((-6, 9, 105), (24, 8, 118), (52, 6, 140), (85, 1, 0)):
        for i in range(count):
            angle = spread * (2 * i / max(count - 1, 1) - 1)
            out = Vector((sin(angle) * cos(back), sin(back), cos(angle) * cos(back)))
            quill(centre + out * radii * 0.9, out + Vector((0, 0.45, 0)), 1)
    with m.on("Tail"):
        for x, z in ((0, 0.36), (0.11, 0.48), (-0.11, 0.48)):
            quill(Vector((x, 0.16, z)), Vector((x * 3, 1, -0.2)), 0.85)
    for _ in m.both_sides():
        ear = m.ball(fur, (0.32, -0.15, 1.2), (0.07, 0.04, 0.07), sides=8)
        m.spot(p.CORAL, ear, 0.325, 1.205, 0.038, 0.038, sides=6, rings=1)


@dataclass
class Friend:
    features: Callable
    fur: str
    belly: str
    scarf: str
    feet: str
    raincoat: str
    hat: Joint  # Where a hat's brim sits on this head.


def hat_seat(y=0.0, z=1.235, tilt=-6, scale=1.0):
    return Joint("Head", (0, y, z), (tilt, 0, 0), scale)


FRIENDS = {
    "orvik": Friend(otter, p.WOOD, p.CREAM, p.TEAL, p.BARK, p.YELLOW, hat_seat()),
    "dovrin": Friend(duckling, p.YELLOW, p.BUTTER, p.BLUE, p.ORANGE, p.RED, hat_seat(scale=1.05)),
    "yelsa": Friend(hare, p.LILAC, p.CREAM, p.PINK, p.CREAM, p.YELLOW, hat_seat(-0.07, 1.26, 6, 0.82)),
    "rusko": Friend(fox, "F7793B", p.CREAM, "5CC760", p.SOIL, p.TEAL, hat_seat(-0.04, 1.265, 2, 0.82)),
    "wendal": Friend(frog, p.LEAF, "E9F7B5", p.AMBER, p.GREEN, p.YELLOW, hat_seat(0.12, 1.28, -20, 0.88)),
    "zorbel": Friend(hedgehog, "F2CDA0", p.CREAM, p.RED, p.TAN, p.LEAF, hat_seat(-0.03, 1.32, 4, 1.0)),
}


def arms(m, sleeve, paw, cuff=None):
    for _ in m.both_sides():
        with m.on("Arm*"):
            m.tube(sleeve, [(0.19, 0, 0.6), (0.28, -0.01, 0.52), (0.34, -0.02, 0.43)], [0.06, 0.07, 0.07], sides=8)
            m.ball(paw, (0.355, -0.025, 0.4), 0.078, sides=8)
            if cuff:
                m.ring(cuff, (0.325, -0.018, 0.45), 0.068, 0.022, (0, -33, 0), sides=8, round_sides=4)


def legs(m, leg, foot, boot=None):
    for _ in m.both_sides():
        with m.on(blend("Foot*", "Hips", 0.06, 0.36)):
            m.tube(
                leg, [(0.13 - z * 0.06, 0, z) for z in (0.07, 0.15, 0.23, 0.34)], [0.062, 0.064, 0.075, 0.09], sides=8
            )
            if boot:
                m.lathe(
                    foot,
                    (0.125, 0, 0.07),
                    [(0.078, 0), (0.082, 0.08, boot), (0.095, 0.09), (0.09, 0.12), (0.06, 0.12)],
                    sides=8,
                )
        with m.on("Foot*"):
            m.ball(foot, (0.135, -0.05, 0.065), (0.098, 0.15, 0.07), (0, 0, 8))


def coat(m, colour, hem, buttons):
    profile = [(0, 0.24), (0.29, 0.21), (0.315, 0.23), (0.305, 0.27, colour), (0.27, 0.45), (0.22, 0.61), (0.12, 0.72)]
    with m.at(scale=(1, 0.9, 1)):
        m.lathe(hem, (0, 0, 0), profile, sides=14)
    for z, y in ((0.34, -0.262), (0.44, -0.245), (0.54, -0.218)):
        for x in (-0.055, 0.055):
            m.ball(buttons, (x, y + 0.006, z), (0.024, 0.014, 0.024), sides=6)


def own_fur(m, feet, friend):
    m.ball(friend.fur, TRUNK.centre, TRUNK.radii, sides=14)
    m.spot(friend.belly, TRUNK, 0, 0.43, 0.17, 0.18, sides=14, rings=3)
    with m.at(scale=(1, 0.92, 1)):
        m.ring(friend.scarf, (0, 0, 0.655), 0.205, 0.058, (6, 0, 0), sides=14, round_sides=6)
    m.ball(p.darker(friend.scarf, 0.08), (0.1, -0.225, 0.615), 0.05, sides=7)
    for lean, length in ((150, 0.17), (195, 0.14)):
        m.leaf(friend.scarf, (0.1, -0.235, 0.61), length, 0.048, (0, lean, 0), 0.1)
    arms(m, friend.fur, friend.fur)
    legs(feet, p.ORANGE if friend.features is duckling else friend.fur, friend.feet)


def nightwarden(m, feet, friend):
    """The night watch's greatcoat, with a lantern on the belt."""
    coat(m, p.NAVY, p.GOLD, p.GOLD)
    with m.at(scale=(1, 0.9, 1)):
        m.lathe(
            p.GOLD, (0, 0, 0), [(0.2, 0.57), (0.31, 0.565), (0.3, 0.59, p.VIOLET), (0.24, 0.67), (0.12, 0.72)], sides=14
        )
    m.slab(p.YELLOW, (0, -0.275, 0.6), star(0.065), 0.03, (70, 0, 0), puff=0.6)
    with m.glowing():
        lantern = [(0, 0), (0.05, 0), (0.05, 0.02, p.BUTTER), (0.058, 0.1, p.SLATE), (0.066, 0.11), (0, 0.16)]
        m.lathe(p.SLATE, (-0.21, -0.25, 0.24), lantern, sides=6)
    arms(m, p.NAVY, p.CREAM, p.GOLD)
    legs(feet, p.NAVY, p.SLATE, p.GOLD)


def marshcoat(m, feet, friend):
    """A raincoat with its hood down, and wellingtons."""
    trim = p.darker(friend.raincoat, 0.15)
    coat(m, friend.raincoat, p.CREAM, p.BARK)
    m.ring(trim, (0, 0.01, 0.66), 0.19, 0.055, (10, 0, 0), sides=12)
    m.ball(friend.raincoat, (0, 0.25, 0.62), (0.2, 0.12, 0.12))
    for _ in m.both_sides():
        m.box(trim, (0.18, -0.205, 0.35), (0.1, 0.03, 0.085), 0.012, (-10, 0, 38))
    arms(m, friend.raincoat, friend.fur, p.CREAM)
    legs(feet, p.NAVY, p.PINE, p.LIME)


OUTFITS = {"": own_fur, "_nightwarden": nightwarden, "_marshcoat": marshcoat}


def build(friend, outfit=own_fur):
    """The body, legs and face of a friend."""
    body, feet, face = Mesh(), Mesh(), Mesh(faces.texture("idle"))
    with body.on("Head"), face.on("Head"):
        body.ball((friend.fur, p.lighter(friend.fur, 0.1)), HEAD.centre, HEAD.radii, sides=22)
        for _ in body.both_sides():
            body.spot(p.mix(friend.fur, "FF8FA0", 0.75), HEAD, 0.275, 0.895, 0.05, 0.036, lift=0.007, sides=10, rings=1)
        friend.features(body, face, friend.fur)
    with body.on("Torso"):
        outfit(body, feet, friend)
    bake(body, feet, reach=0.2, strength=0.7)
    return body, feet, face


def posed(friend, clip="Idle", time=0.0, expression="idle", outfit=own_fur, bust=False):
    """A friend's meshes at one moment of a clip, for pictures."""
    pose = next(c for c in cast_clips.CLIPS if c.name == clip).pose(cast_clips.joints(friend.hat), time)
    body, feet, face = build(friend, outfit)
    if bust:
        body.keep(lambda vertex: vertex.weights.keys() <= {"Head", "EarL", "EarR"})
    meshes = [pose.apply(mesh) for mesh in ((body, face) if bust else (body, feet, face))]
    meshes[-1].texture = faces.texture(expression)
    return meshes


if __name__ == "__main__":
    faces.save_all()
    for name, friend in FRIENDS.items():
        for suffix, outfit in OUTFITS.items():
            body, feet, face = build(friend, outfit)
            model = Model(cast_clips.joints(friend.hat))
            model.add_skinned_mesh("Body", body, cast_clips.BONES, "Upper")
            model.add_skinned_mesh("Legs", feet, cast_clips.BONES, "Root")
            if outfit is own_fur:
                model.add_mesh("Face", face, "Head", material="Face").add_clips(cast_clips.CLIPS)
            model.save(f"cast/{name}{suffix}")
