"""Skeletons, poses and clips. Every joint rests unrotated, so a pose reads in the model's own axes."""
import math
from dataclasses import dataclass, field
from typing import Callable

from mathutils import Matrix, Quaternion, Vector

from .shapes import ORIGIN, Mesh, moved, rotation, triple


@dataclass
class Joint:
    parent: str
    position: tuple  # In model space.
    turn: tuple = ORIGIN  # Only attachment points turn or scale at rest.
    scale: float = 1


def skeleton(**joints):
    """Joints by name, parents first. A name ending in L gets a mirrored twin ending in R."""
    result = {}
    for name, joint in joints.items():
        result[name] = joint
        if name.endswith("L"):
            x, y, z = joint.position
            parent = joint.parent[:-1] + "R" if joint.parent.endswith("L") else joint.parent
            result[name[:-1] + "R"] = Joint(parent, (-x, y, z))
    return result


class Pose:
    def __init__(self, joints):
        self.joints = joints
        self.position = {name: self.rest(name) - self.rest(joint.parent) for name, joint in joints.items()}
        self.rotation = {name: rotation(joint.turn) for name, joint in joints.items()}
        self.scale = {name: triple(joint.scale) for name, joint in joints.items()}

    def rest(self, name):
        return Vector(self.joints[name].position if name else ORIGIN)

    def move(self, name, x=0.0, y=0.0, z=0.0):
        self.position[name] += Vector((x, y, z))

    def turn(self, name, pitch=0.0, roll=0.0, yaw=0.0):
        """Positive pitch nods forward; roll and yaw are mirrored on right-hand joints."""
        side = -1 if name.endswith("R") else 1
        self.rotation[name] = rotation((pitch, roll * side, yaw * side)) @ self.rotation[name]

    def stretch(self, name, amount):
        """Taller and thinner, or for a negative amount squashed, keeping the volume."""
        width = 1 / math.sqrt(1 + amount)
        self.scale[name] = self.scale[name] * Vector((width, width, 1 + amount))

    def world(self, name):
        if not name:
            return Matrix()
        local = Matrix.LocRotScale(self.position[name], self.rotation[name], self.scale[name])
        return self.world(self.joints[name].parent) @ local

    def orient(self, name, world_rotation=Quaternion()):
        self.rotation[name] = self.world(self.joints[name].parent).to_quaternion().inverted() @ world_rotation

    def reach(self, upper, lower, end, target, bend):
        """Bends a two-bone limb towards `bend` so that its end is at `target`."""
        start = self.world(upper).translation
        first, second = self.position[lower].length, self.position[end].length
        aim = (Vector(target) - start).normalized()
        distance = min((Vector(target) - start).length, first + second - 1e-4)
        along = (first**2 - second**2 + distance**2) / (2 * distance)
        out = (Vector(bend) - aim * aim.dot(Vector(bend))).normalized()
        middle = start + aim * along + out * math.sqrt(max(0, first**2 - along**2))
        for name, child, point in ((upper, lower, middle), (lower, end, Vector(target))):
            local = self.world(self.joints[name].parent).inverted() @ point - self.position[name]
            self.rotation[name] = self.position[child].rotation_difference(local)

    def apply(self, mesh):
        """A copy of a skinned mesh in this pose."""
        skins = {name: self.world(name) @ Matrix.Translation(-self.rest(name)) for name in self.joints}
        result = Mesh(mesh.texture)
        result.triangles = mesh.triangles
        for vertex in mesh.vertices:
            blend = sum((skins[bone] * weight for bone, weight in vertex.weights.items()), Matrix() * 0)
            result.vertices.append(moved(vertex, blend))
        return result


@dataclass
class Clip:
    name: str
    length: float
    animate: Callable  # (pose, seconds)
    loops: bool = False
    events: list = field(default_factory=list)  # (seconds, method, argument or None)
    rate: int = 30

    def pose(self, joints, time):
        pose = Pose(joints)
        self.animate(pose, time)
        return pose


def ease(amount):
    amount = min(max(amount, 0), 1)
    return amount * amount * (3 - 2 * amount)


def keys(time, *frames):
    """Eases through (time, value) frames; values are numbers or vectors."""
    value = frames[0][1]
    for (start, before), (end, after) in zip(frames, frames[1:]):
        if time > start:
            value = before + (after - before) * ease((time - start) / (end - start))
    return value


def held(time, start, end, fade=0.2):
    """Rises to 1 after `start` and is back at 0 by `end`."""
    return ease((time - start) / fade) * ease((end - time) / fade)


def swing(time, period, lag=0.0):
    return math.sin(2 * math.pi * (time / period - lag))


def leap(time, start, end):
    """The height of a jump, from 0 to 1 and back."""
    amount = (time - start) / (end - start)
    return max(0, 4 * amount * (1 - amount))


def stride(phase, stance, length):
    """(y, lift from 0 to 1) of a foot that is planted for the first `stance` of its cycle and covers `length` there."""
    phase %= 1
    if phase <= stance:
        return length * (phase / stance - 0.5), 0
    air = (phase - stance) / (1 - stance)
    follow_through = 0.22 * length * math.sin(2 * math.pi * air)
    return length * (0.5 - ease(air)) + follow_through, math.sin(math.pi * air) ** 0.8


def blend(lower, upper, start, end, axis=2):
    """Weights that pass from one bone to another between two coordinates."""

    def weights(position):
        amount = ease((position[axis] - start) / (end - start))
        return {lower: 1 - amount, upper: amount}

    return weights
