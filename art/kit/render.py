"""Renders meshes to transparent pictures, in a soft two-tone light like the game's."""
import tempfile

import bpy
import numpy
from mathutils import Vector
from PIL import Image, ImageFilter

from . import asset_path
from .palette import INK
from .shapes import rotation


def _material(texture, light):
    material = bpy.data.materials.new("Paint")
    material.use_nodes = True
    tree = material.node_tree

    def node(kind, *inputs, **settings):
        made = tree.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(made, name, value)
        for socket, value in zip(made.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                tree.links.new(value, socket)
            else:
                socket.default_value = value
        return made

    facing = node("VectorMath", node("NewGeometry").outputs["Normal"], light, operation="DOT_PRODUCT").outputs["Value"]
    lit = node("MapRange", facing, -0.1, 0.75, interpolation_type="SMOOTHSTEP").outputs[0]
    tone = node("MixRGB", lit, (0.62, 0.58, 0.76, 1), (1.06, 1.03, 0.98, 1)).outputs[0]
    if texture:
        paint = node("TexImage", image=bpy.data.images.load(str(asset_path(texture))))
    else:
        paint = node("VertexColor", layer_name="Paint")
    colour = node("Emission", node("MixRGB", 1, paint.outputs["Color"], tone, blend_type="MULTIPLY").outputs[0])
    seen = node(
        "Math", paint.outputs["Alpha"], node("NewGeometry").outputs["Backfacing"], operation="SUBTRACT", use_clamp=True
    )
    shader = node("MixShader", seen.outputs[0], node("BsdfTransparent").outputs[0], colour.outputs[0])
    tree.links.new(shader.outputs[0], tree.nodes["Material Output"].inputs[0])
    material.cycles.sample_as_light = False
    return material


def _add_object(mesh, light):
    data = bpy.data.meshes.new("Mesh")
    data.from_pydata([vertex.position for vertex in mesh.vertices], [], mesh.triangles)
    data.polygons.foreach_set("use_smooth", [True] * len(data.polygons))
    data.use_auto_smooth = True
    data.normals_split_custom_set_from_vertices([vertex.normal for vertex in mesh.vertices])
    paint = data.color_attributes.new("Paint", "FLOAT_COLOR", "POINT")
    paint.data.foreach_set("color", [c for vertex in mesh.vertices for c in (*vertex.colour, 1)])
    uvs = (mesh.vertices[loop.vertex_index].uv for loop in data.loops)
    data.uv_layers.new().data.foreach_set("uv", [c for u, v in uvs for c in (u, 1 - v)])
    data.materials.append(_material(mesh.texture, light))
    bpy.context.collection.objects.link(bpy.data.objects.new("Mesh", data))


def picture(meshes, size, yaw=20, pitch=15, margin=0.06):
    """The meshes, framed to fill a (width, height) picture."""
    for thing in list(bpy.data.objects):
        bpy.data.objects.remove(thing)
    view = rotation((90 - pitch, 0, yaw))
    for mesh in meshes:
        _add_object(mesh, view @ Vector((-0.4, 0.65, 0.65)).normalized())

    to_view = view.inverted()
    seen = numpy.array([to_view @ v.position for mesh in meshes for v in mesh.vertices])
    low, high = seen.min(axis=0), seen.max(axis=0)
    camera = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
    camera.data.type = "ORTHO"
    camera.data.ortho_scale = max((high - low)[:2] / size) * max(size) / (1 - 2 * margin)
    camera.location = view @ Vector((*(low + high)[:2] / 2, high[2] + 5))
    camera.rotation_euler = view.to_euler()

    scene = bpy.context.scene
    scene.collection.objects.link(camera)
    scene.camera = camera
    scene.render.engine = "CYCLES"
    scene.cycles.samples, scene.cycles.max_bounces, scene.cycles.use_denoising = 8, 0, False
    scene.render.film_transparent = True
    scene.render.dither_intensity = 0
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.view_settings.view_transform = "Standard"
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = f"{folder}/picture.png"
        bpy.ops.render.render(write_still=True)
        return Image.open(scene.render.filepath).convert("RGBA")


def save_icon(name, meshes, size=240, **framing):
    """An ink-outlined icon under sprites/icons. Like every picture on the screen, it is not a power of two wide or
    high, so that a software driver samples them all with the same code."""
    image = picture(meshes, (size * 2, size * 2), **framing)
    spread = image.getchannel("A").filter(ImageFilter.GaussianBlur(size / 48))
    icon = Image.new("RGBA", image.size, "#" + INK)
    icon.putalpha(spread.point(lambda alpha: min(255, max(0, (alpha - 8) * 24))))
    icon.alpha_composite(image)
    icon.resize((size, size), Image.LANCZOS).save(asset_path(f"sprites/icons/{name}.png"), optimize=True)
