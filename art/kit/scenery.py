"""Sets of furniture and scenery that levels are put together from."""
from dataclasses import dataclass
from typing import Callable

from .export import Model
from .rig import Joint
from .shading import built, drop_underside

WALL_LENGTH = 2.0  # A wall section runs along x and is stretched a little to fit its run.


@dataclass
class Piece:
    draw: Callable
    footprint: object  # (width, depth) about the origin, True for the whole mesh, or None for something to walk over.

    def mesh(self):
        mesh = built(self.draw, reach=0.35, strength=0.6)
        drop_underside(mesh)
        return mesh


class Kit(dict):
    """Pieces by name. Its methods decorate the functions that draw them."""

    def __init__(self, folder):
        super().__init__()
        self.folder = folder

    def add(self, name, draw, footprint=None):
        self[name] = Piece(draw, footprint)
        return draw

    def decoration(self, draw):
        return self.add(draw.__name__, draw)

    def solid(self, draw):
        return self.add(draw.__name__, draw, True)

    def standing_on(self, width, depth):
        return lambda draw: self.add(draw.__name__, draw, (width, depth))

    def save(self):
        """A solid piece gets a Footprint node, whose position and scale are those of its collider."""
        for name, piece in self.items():
            mesh, joints = piece.mesh(), {}
            if piece.footprint is True:
                low, high = mesh.bounds()
                joints["Footprint"] = Joint("", (*((low + high) / 2).xy, 0), scale=(*(high - low).xy, 1))
            elif piece.footprint:
                joints["Footprint"] = Joint("", (0, 0, 0), scale=(*piece.footprint, 1))
            Model(joints).add_mesh("Mesh", mesh).save(f"kit/{self.folder}/{name}")
