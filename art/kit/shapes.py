"""A vertex-coloured mesh built from rounded shapes.

Metres, z up, the front faces -y. Angles are degrees. A colour is a hex string, or a (bottom, top) pair for a gradient.
"""
import math
from contextlib import contextmanager
from dataclasses import dataclass, replace

import bmesh
from mathutils import Euler, Matrix, Vector
from mathutils.geometry import tessellate_polygon

from .palette import linear

ORIGIN = (0, 0, 0)
FACING = (90, 0, 0)  # Turns a shape's own z axis to the front.
SIDEWAYS = (0, 90, 0)  # Turns it to +x.


def sin(degrees):
    return math.sin(math.radians(degrees))


def cos(degrees):
    return math.cos(math.radians(degrees))


def triple(value):
    return Vector((value,) * 3 if isinstance(value, (int, float)) else value)


def rotation(degrees):
    return Euler([math.radians(angle) for angle in degrees]).to_quaternion()


def placement(at=ORIGIN, turn=ORIGIN, scale=1):
    return Matrix.LocRotScale(Vector(at), rotation(turn), triple(scale))


def circle(radius, count, stretch=1.0):
    return [(radius * cos(360 * i / count), radius * stretch * sin(360 * i / count)) for i in range(count)]


def star(radius, inner=0.5, points=5):
    radii = (radius, radius * inner) * points
    return [(-r * sin(180 * i / points), r * cos(180 * i / points)) for i, r in enumerate(radii)]


def heart(size):
    def point(a):
        return -size * sin(a) ** 3, size * (13 * cos(a) - 5 * cos(2 * a) - 2 * cos(3 * a) - cos(4 * a)) / 16

    return [point(a) for a in (0, 35, 60, 85, 115, 180, 245, 275, 300, 325)]


def arc(radius, start, end, steps, rise=None):
    """Points of an arch in the xz plane; angle 0 is +x and 90 the top."""
    angles = (start + (end - start) * i / steps for i in range(steps + 1))
    return [(radius * cos(a), 0, (rise or radius) * sin(a)) for a in angles]


@dataclass
class Vertex:
    position: Vector
    normal: Vector
    colour: Vector
    weights: dict
    glows: bool = False
    uv: tuple = (0, 0)


@dataclass
class Dome:
    """An ellipsoid that markings can be laid on, from the front."""

    centre: tuple
    radii: tuple

    def surface(self, x, z, lift):
        radii = triple(self.radii) + triple(lift)
        u, w = (x - self.centre[0]) / radii.x, (z - self.centre[2]) / radii.z
        unit = Vector((u, -math.sqrt(max(0, 1 - u * u - w * w)), w)).normalized()
        return Vector(self.centre) + unit * radii, Vector([n / r for n, r in zip(unit, radii)]).normalized()


class Mesh:
    def __init__(self, texture=None):
        self.vertices = []
        self.triangles = []
        self.texture = texture
        self._matrix = Matrix()
        self._bone = None
        self._glows = False

    # Where the next shapes go.

    @contextmanager
    def _using(self, name, value):
        before = getattr(self, name)
        setattr(self, name, value)
        yield
        setattr(self, name, before)

    def at(self, at=ORIGIN, turn=ORIGIN, scale=1):
        return self._using("_matrix", self._matrix @ placement(at, turn, scale))

    def on(self, bone):
        """Binds shapes to a bone, or to the weights a function gives for a position. `*` is the side, L or R."""
        return self._using("_bone", bone)

    def glowing(self):
        """Keeps baked shading off the shapes."""
        return self._using("_glows", True)

    def both_sides(self):
        for side in (1, -1):
            with self.at(scale=(side, 1, 1)):
                yield side

    def corners(self, x, y):
        for across in self.both_sides():
            for along in (1, -1):
                with self.at((x, along * y, 0), scale=(1, along, 1)):
                    yield across, along

    def around(self, count, start=0):
        for index in range(count):
            with self.at(turn=(0, 0, start + 360 * index / count)):
                yield index

    # Shapes.

    def ball(self, colour, at, radii, turn=ORIGIN, sides=10, rings=None):
        rings = rings or max(3, round(sides * 0.6))
        profile = [(sin(180 * i / rings), -cos(180 * i / rings)) for i in range(rings + 1)]
        with self.at(at, turn, radii):
            self.lathe(colour, ORIGIN, profile, sides=sides)
        return Dome(at, radii)

    def box(self, colour, at, size, bevel=0.04, turn=ORIGIN, steps=1):
        solid = bmesh.new()
        bmesh.ops.create_cube(solid, size=1, matrix=placement(scale=size))
        if bevel:
            offset = min(bevel, min(size) * 0.45)
            bmesh.ops.bevel(solid, geom=solid.edges[:], offset=offset, segments=steps, affect="EDGES", profile=0.5)
        solid.verts.index_update()
        faces = [([v.index for v in face.verts], colour) for face in solid.faces]
        with self.at(at, turn):
            self.add([v.co.copy() for v in solid.verts], faces, smooth=bool(bevel))
        solid.free()

    def lathe(self, colour, at, profile, turn=ORIGIN, sides=12, ripple=0.0):
        """Spins (radius, height) points, bottom to top. A third value colours everything from that point on."""
        rings, colours = [], []
        for radius, height, *change in profile:
            colour = change[0] if change else colour
            colours.append(colour)
            flutes = (1 + ripple * (-1) ** i for i in range(sides))
            rings.append([Vector((x * k, y * k, height)) for (x, y), k in zip(circle(radius, sides), flutes)])
        with self.at(at, turn):
            self.loft(rings, colours)

    def cylinder(self, colour, at, radius, height, turn=ORIGIN, sides=10, bevel=0.0, top=None, lid=None):
        """Stands on `at`. `top` is the upper radius and `lid` the colour of the upper face."""
        top = radius if top is None else top
        wall = [(radius, 0), (top, height - bevel)] + ([(top - bevel, height)] if bevel else [])
        wall[-1] += (lid or colour,)
        self.lathe(colour, at, [(0, 0), *wall, (0, height)], turn, sides)

    def cone(self, colour, at, radius, height, turn=ORIGIN, sides=7):
        """A plump cone with a soft tip and no base."""
        self.lathe(colour, at, [(radius, 0), (radius * 0.45, height * 0.7), (0, height)], turn, sides)

    def ring(self, colour, at, radius, thickness, turn=ORIGIN, sides=12, round_sides=5):
        section = [(radius + x, y) for x, y in circle(thickness, round_sides)]
        self.lathe(colour, at, section + section[:1], turn, sides)

    def tube(self, colour, points, radius, sides=6, flat=1.0):
        """A hose with pointed-round ends. `radius` and `colour` may be lists, one entry for each point."""
        points = [Vector(p) for p in points]
        radii = radius if isinstance(radius, list) else [radius] * len(points)
        colours = colour if isinstance(colour, list) else [colour] * len(points)
        rings, aims, across = [], [], None
        for i, point in enumerate(points):
            aim = (points[min(i + 1, len(points) - 1)] - points[max(i - 1, 0)]).normalized()
            across = across or Vector((1, 0, 0) if abs(aim.x) < 0.9 else (0, 1, 0))
            across = (across - aim * across.dot(aim)).normalized()
            rings.append([point + across * x + aim.cross(across) * y for x, y in circle(radii[i], sides, flat)])
            aims.append(aim)
        first, last = points[0] - aims[0] * radii[0] * 0.6, points[-1] + aims[-1] * radii[-1] * 0.6
        self.loft([[first] * sides, *rings, [last] * sides], colours[:1] + colours)

    def leaf(self, colour, at, length, width, turn=ORIGIN, bend=0.3, sides=4):
        """Grows along z and droops towards the front."""
        spine = [(0, -bend * length * t * t, length * t) for t in (0, 0.4, 0.75, 1)]
        with self.at(at, turn):
            self.tube(colour, spine, [width * 0.2, width, width * 0.8, 0], sides, flat=0.35)

    def slab(self, colour, at, outline, depth, turn=FACING, puff=0.85):
        """An anticlockwise outline given thickness, with its faces shrunk to `puff` for a soft edge."""
        layers = ((puff, -depth / 2), (1, 0), (puff, depth / 2)) if puff < 1 else ((1, -depth / 2), (1, depth / 2))
        with self.at(at, turn):
            self.loft([[Vector((x * k, y * k, z)) for x, y in outline] for k, z in layers], [colour] * 2, capped=True)

    def decal(self, colour, at, outline, turn=FACING):
        """A flat, one-sided marking."""
        points = [Vector((x, y, 0)) for x, y in outline]
        with self.at(at, turn):
            self.add(points, [(face, colour) for face in _fill(points)])

    def spot(self, colour, dome, x, z, width, height, lift=0.004, sides=12, rings=2):
        """An oval marking that hugs a dome."""
        lift += (max(width, height) / rings) ** 2 / (8 * max(triple(dome.radii)))  # Chords sag below the surface.
        loops = [circle(width * i / rings, sides, height / width) for i in range(rings, -1, -1)]
        self.loft([[dome.surface(x + u, z + v, lift)[0] for u, v in loop] for loop in loops], [colour] * rings)

    def patch(self, dome, x, z, width, height, uv_box, steps=5):
        """A piece of texture that hugs a dome; `uv_box` is (left, top, right, bottom)."""
        left, top, right, bottom = uv_box
        first = len(self.vertices)
        for row in range(steps + 1):
            for column in range(steps + 1):
                u, v = column / steps, row / steps
                position, normal = dome.surface(x + (u - 0.5) * width, z + (0.5 - v) * height, 0.011)
                uv = (left + (right - left) * u, top + (bottom - top) * v)
                self.vertices.append(Vertex(position, normal, triple(1), {self._bone: 1}, True, uv))
                if row and column:
                    here = first + row * (steps + 1) + column
                    above = here - steps - 1
                    self.triangles += [(here, above, above - 1), (here, above - 1, here - 1)]

    def loft(self, rings, colours, capped=False):
        """Skins anticlockwise rings of equal size, with a colour for each band."""
        count = len(rings[0])
        faces = []
        for band, colour in zip(range(len(rings) - 1), colours):
            for i in range(count):
                a, b = band * count + i, band * count + (i + 1) % count
                faces.append(((a, b, b + count, a + count), colour))
        if capped:
            faces += [(face[::-1], colours[0]) for face in _fill(rings[0])]
            faces += [([i + (len(rings) - 1) * count for i in face], colours[-1]) for face in _fill(rings[-1])]
        self.add([point for ring in rings for point in ring], faces)

    def add(self, points, faces, smooth=True):
        """Adds (indices, colour) polygons. Normals are weighted by area, so flat faces stay flat beside bevels."""
        points = [Vector(point) for point in points]
        mirrored = self._matrix.is_negative
        placed = [self._matrix @ point for point in points]
        keys = [tuple(round(c, 5) + 0.0 for c in point) for point in placed]
        low, high = min(p.z for p in points), max(p.z for p in points)
        normals, made = {}, {}
        for number, (face, colour) in enumerate(faces):
            face = list(face[::-1] if mirrored else face)
            fan = [(face[0], b, c) for b, c in zip(face[1:], face[2:]) if len({keys[face[0]], keys[b], keys[c]}) == 3]
            area = sum(((placed[b] - placed[a]).cross(placed[c] - placed[a]) for a, b, c in fan), Vector())
            for key in {keys[i] for i in face}:
                normals.setdefault((key, smooth or -number), Vector()).__iadd__(area)
            for triangle in fan:
                corners = []
                for i in triangle:
                    weld = (keys[i], smooth or -number)
                    if (weld, colour) not in made:
                        made[weld, colour] = len(self.vertices)
                        paint = _paint(colour, (points[i].z - low) / max(high - low, 1e-6))
                        weights = self._weights(placed[i])
                        self.vertices.append(Vertex(placed[i].copy(), normals[weld], paint, weights, self._glows))
                    corners.append(made[weld, colour])
                self.triangles.append(tuple(corners))
        for index in made.values():
            self.vertices[index].normal = self.vertices[index].normal.normalized()

    def include(self, other, at=ORIGIN, turn=ORIGIN, scale=1):
        """Adds a copy of another mesh."""
        first = len(self.vertices)
        matrix = self._matrix @ placement(at, turn, scale)
        self.vertices += [moved(vertex, matrix) for vertex in other.vertices]
        self.triangles += [tuple(first + i for i in triangle) for triangle in other.triangles]
        return self

    def outline(self, colour, width):
        """Wraps what is there in an inside-out hull, which shows as a line around it."""
        first, paint = len(self.vertices), _paint(colour, 0)
        self.vertices += [
            Vertex(v.position + v.normal * width, v.normal, paint, v.weights, True) for v in self.vertices
        ]
        self.triangles += [tuple(first + i for i in triangle[::-1]) for triangle in self.triangles]

    def keep(self, wanted):
        """Drops the triangles with a corner that is not wanted."""
        self.set_triangles([t for t in self.triangles if all(wanted(self.vertices[i]) for i in t)])

    def set_triangles(self, triangles):
        """Replaces the triangles and forgets the vertices that they leave unused."""
        used = {old: new for new, old in enumerate(sorted({i for triangle in triangles for i in triangle}))}
        self.vertices = [self.vertices[old] for old in used]
        self.triangles = [tuple(used[i] for i in triangle) for triangle in triangles]

    def bounds(self):
        axes = list(zip(*(vertex.position for vertex in self.vertices)))
        return Vector([min(axis) for axis in axes]), Vector([max(axis) for axis in axes])

    def _weights(self, position):
        weights = self._bone(position) if callable(self._bone) else {self._bone or "": 1}
        side = "R" if self._matrix.is_negative else "L"
        return {bone.replace("*", side): weight for bone, weight in weights.items() if weight > 0}


def moved(vertex, matrix):
    normal = (matrix.to_3x3().inverted_safe().transposed() @ vertex.normal).normalized()
    return replace(vertex, position=matrix @ vertex.position, normal=normal, colour=vertex.colour.copy())


def _paint(colour, height):
    if isinstance(colour, tuple):
        return Vector(linear(colour[0])).lerp(Vector(linear(colour[1])), height)
    return Vector(linear(colour))


def _fill(points):
    """Triangles of a flat outline, facing +z."""
    points = [Vector(point) for point in points]
    for a, b, c in tessellate_polygon([points]):
        yield (a, b, c) if (points[b] - points[a]).cross(points[c] - points[a]).z > 0 else (c, b, a)
