"""Bakes soft contact shading into vertex colours, since the game's light has no ambient occlusion."""
import math

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .shapes import Mesh

SHADE = Vector((0.50, 0.40, 0.58))  # What full occlusion multiplies a colour by: plum, never grey.
RAYS = 40


def _hemisphere():
    golden_angle = math.pi * (3 - math.sqrt(5))
    for i in range(RAYS):
        radius = math.sqrt((i + 0.5) / RAYS) * 0.95
        yield Vector(
            (radius * math.cos(i * golden_angle), radius * math.sin(i * golden_angle), math.sqrt(1 - radius**2))
        )


def bake(*meshes, reach=0.3, floor=True, strength=0.85):
    """Shades meshes that stand together. `reach` is how far away a surface still darkens another."""
    whole = Mesh()
    for mesh in meshes:
        whole.include(mesh)
    tree = BVHTree.FromPolygons([vertex.position for vertex in whole.vertices], whole.triangles)
    rays = list(_hemisphere())
    for vertex in (vertex for mesh in meshes for vertex in mesh.vertices if not vertex.glows):
        start = vertex.position + vertex.normal * 0.015
        frame = vertex.normal.to_track_quat("Z", "Y")
        blocked = 0
        for ray in rays:
            ray = frame @ ray
            _, normal, _, distance = tree.ray_cast(start, ray, reach)
            if distance is not None:
                # A buried vertex still tints the visible part of its triangles, so it only counts for a little.
                blocked += 0.4 if normal.dot(ray) > 0 else 1 - 0.6 * distance / reach
            elif floor and start.z + ray.z * reach < 0:
                blocked += 0.7
        vertex.colour = vertex.colour * Vector((1, 1, 1)).lerp(SHADE, strength * blocked / RAYS)


def built(build, **options):
    """The shaded mesh that a function draws."""
    mesh = Mesh()
    build(mesh)
    bake(mesh, **options)
    return mesh


def drop_underside(mesh):
    """Removes faces that look at the floor from close by, which no camera sees on things that never move."""

    def hidden(triangle):
        a, b, c = (mesh.vertices[i].position for i in triangle)
        return max(a.z, b.z, c.z) < 0.6 and (b - a).cross(c - a).normalized().z < -0.9 or max(a.z, b.z, c.z) <= 0

    mesh.set_triangles([triangle for triangle in mesh.triangles if not hidden(triangle)])
