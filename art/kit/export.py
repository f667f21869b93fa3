"""Writes binary glTF. The same model always gives the same bytes, so a rebuild only shows real changes."""
import json
import struct

import numpy

from . import asset_path
from .rig import Pose

COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def _point(v):
    return [round(v[0], 5), round(v[2], 5), round(-v[1], 5)]


def _channels(pose, name):
    turn, scale = pose.rotation[name], pose.scale[name]
    return {
        "translation": _point(pose.position[name]),
        "rotation": [turn.x, turn.z, -turn.y, turn.w],
        "scale": [scale.x, scale.z, scale.y],
    }


class Model:
    """A tree of joints with meshes and clips, on its way to a file."""

    def __init__(self, joints=None):
        self._joints = joints or {}
        self._rest = Pose(self._joints)
        self._data = bytearray()
        self._file = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self._nodes = {}
        self._triangles = 0
        for name, joint in self._joints.items():
            self._add_node(name, joint.parent, **_channels(self._rest, name))

    def add_mesh(self, name, mesh, parent="", material="Paint"):
        """A rigid mesh, drawn in model space, that follows `parent`."""
        self._add_node(name, parent, mesh=self._add_geometry(name, mesh, material, self._rest.rest(parent), {}))
        return self

    def add_skinned_mesh(self, name, mesh, bones, parent=""):
        if "skins" not in self._file:
            binds = [[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, *_point(-self._rest.rest(bone)), 1] for bone in bones]
            self._append("skins", joints=[self._nodes[b] for b in bones], inverseBindMatrices=self._accessor(binds))
        rows = [([(bones.index(b), w) for b, w in v.weights.items()] + [(0, 0)] * 3)[:4] for v in mesh.vertices]
        skin = {
            "JOINTS_0": self._accessor([[bone for bone, _ in row] for row in rows], "uint8"),
            "WEIGHTS_0": self._accessor([[weight for _, weight in row] for row in rows]),
        }
        self._add_node(name, parent, skin=0, mesh=self._add_geometry(name, mesh, "Paint", self._rest.rest(""), skin))
        return self

    def add_clips(self, clips):
        """Every clip drives every channel that any of them moves, so that cross-fades leave nothing behind."""
        sampled = [self._sample(clip) for clip in clips]
        moving = [
            (name, path)
            for name, path in sampled[0][1]
            if any(not numpy.allclose(t[name, path], _channels(self._rest, name)[path], atol=1e-4) for _, t in sampled)
        ]
        for clip, (times, tracks) in zip(clips, sampled):
            every_frame, ends = self._accessor(times), self._accessor(times[[0, -1]])
            samplers, channels = [], []
            for name, path in moving:
                values = tracks[name, path]
                still = numpy.allclose(values, values[0], atol=1e-5)
                channels.append({"sampler": len(samplers), "target": {"node": self._nodes[name], "path": path}})
                output = self._accessor(values[:2] if still else values)
                samplers.append({"input": ends if still else every_frame, "output": output, "interpolation": "LINEAR"})
            events = [
                {"time": time, "name": method, **({"argument": argument} if argument else {})}
                for time, method, argument in sorted(clip.events, key=lambda event: event[0])
            ]
            extras = {"loop": clip.loops, "events": events}
            self._append("animations", name=clip.name, samplers=samplers, channels=channels, extras=extras)
        return self

    def save(self, name):
        self._file["buffers"] = [{"byteLength": len(self._data)}]
        text = json.dumps(self._file, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._data), b"BIN") + self._data
        asset_path(f"models/{name}.glb").write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
        print(f"{name}: {self._triangles} triangles")

    def _sample(self, clip):
        times = numpy.linspace(0, clip.length, round(clip.length * clip.rate) + 1)
        tracks = {}
        for time in times:
            pose = clip.pose(self._joints, float(time))
            for name in self._joints:
                for path, value in _channels(pose, name).items():
                    track = tracks.setdefault((name, path), [])
                    flipped = path == "rotation" and track and numpy.dot(track[-1], value) < 0
                    track.append([-c for c in value] if flipped else value)
        return times, {key: numpy.array(track) for key, track in tracks.items()}

    def _append(self, section, **entry):
        self._file.setdefault(section, []).append(entry)
        return len(self._file[section]) - 1

    def _add_node(self, name, parent, **fields):
        self._nodes[name] = self._append("nodes", name=name, **fields)
        if parent:
            self._file["nodes"][self._nodes[parent]].setdefault("children", []).append(self._nodes[name])
        else:
            self._file["scenes"][0]["nodes"].append(self._nodes[name])

    def _add_geometry(self, name, mesh, material, origin, attributes):
        attributes["POSITION"] = self._accessor([_point(v.position - origin) for v in mesh.vertices])
        attributes["NORMAL"] = self._accessor([_point(v.normal) for v in mesh.vertices])
        attributes["COLOR_0"] = self._accessor([[*v.colour, 1] for v in mesh.vertices])
        if mesh.texture:
            attributes["TEXCOORD_0"] = self._accessor([v.uv for v in mesh.vertices])
        indices = self._accessor([i for triangle in mesh.triangles for i in triangle], "uint16")
        self._triangles += len(mesh.triangles)
        primitive = {"attributes": attributes, "indices": indices, "material": self._material(material, mesh.texture)}
        return self._append("meshes", name=name, primitives=[primitive])

    def _material(self, name, texture):
        known = [material["name"] for material in self._file.get("materials", [])]
        if name in known:
            return known.index(name)
        surface = {"metallicFactor": 0}
        if not texture:
            return self._append("materials", name=name, pbrMetallicRoughness=surface)
        image = self._append("images", mimeType="image/png", bufferView=self._view(asset_path(texture).read_bytes()))
        surface["baseColorTexture"] = {"index": self._append("textures", source=image)}
        return self._append("materials", name=name, pbrMetallicRoughness=surface, alphaMode="MASK")

    def _view(self, data):
        view = self._append("bufferViews", buffer=0, byteOffset=len(self._data), byteLength=len(data))
        self._data += data + bytes(-len(data) % 4)
        return view

    def _accessor(self, rows, kind="float32"):
        array = numpy.array(rows, dtype=kind).reshape(len(rows), -1)
        return self._append(
            "accessors",
            bufferView=self._view(array.tobytes()),
            componentType=COMPONENT_TYPES[kind],
            type=ELEMENT_TYPES[array.shape[1]],
            count=len(array),
            min=array.min(axis=0).tolist(),
            max=array.max(axis=0).tolist(),
        )


def save_mesh(name, mesh):
    """A model that is one rigid mesh, in a node called Mesh."""
    Model().add_mesh("Mesh", mesh).save(name)
