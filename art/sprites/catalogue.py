"""The list of sprites to make, filled by the modules that draw them."""

from dataclasses import dataclass, field
from typing import Callable


@dataclass
class Entry:
    key: str
    draw: Callable
    alone: bool = False  # Large or seldom shown: gets a file of its own instead of a place in the atlas.
    details: dict = field(default_factory=dict)  # Copied to the index: border, pressed, disabled, sink.


ENTRIES = []


def add(key, draw, alone=False, **details):
    ENTRIES.append(Entry(key, draw, alone, details))


def sprite(alone=False, **details):
    """Lists a function that returns a sheet, under its own name. A border is left, top, right, bottom."""

    def register(draw):
        add(draw.__name__, draw, alone, **details)
        return draw

    return register
