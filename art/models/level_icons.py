"""A little island for each level, made of its own kit."""
from kit import palette as p
from kit.render import save_icon
from kit.shading import built
from kit.shapes import ORIGIN, Mesh
from models import items, kit_camp, kit_garden, kit_marsh, kit_schoolhouse
from models.furnishing import house

PIECES = {**kit_garden.KIT, **kit_schoolhouse.KIT, **kit_camp.KIT, **kit_marsh.KIT}
OTHERS = {"box": items.box, "cottage": lambda m: house(m, p.CREAM, p.RED, 2.6, 2.4, 1.5)}

# name: (turf, [(piece, x, y, scale)])
ISLANDS = {
    "tutorial": (p.LEAF, [("box", 0, 0, 2.8), ("daisies", 1.3, -1.4, 1.6)]),
    "cottage": (p.LEAF, [("cottage", -0.2, 0, 1), ("apple_tree", 1.3, 0.9, 0.9), ("poppies", 0.9, -1.6, 1.4)]),
    "schoolhouse": (p.LIME, [("bell_house", 0, 0, 0.85), ("buttercups", 0.9, -1.7, 1.4)]),
    "camp": (p.GREEN, [("red_tent", -0.3, -0.1, 1), ("pine", 1.1, 1.0, 1), ("campfire", 1.1, -1.3, 0.75)]),
    "marsh": ("4F8FDB", [("stilt_hut", -0.2, 0.1, 0.95), ("reeds", 1.6, -0.6, 1.4), ("lily_pads", 0.7, -1.6, 0.9)]),
}

if __name__ == "__main__":
    for name, (turf, contents) in ISLANDS.items():
        island = Mesh()
        island.lathe(
            p.BARK, ORIGIN, [(0, -0.6), (2.0, -0.55), (2.25, -0.25, turf), (2.35, -0.15), (2.25, 0), (0, 0)], sides=24
        )
        for piece, x, y, scale in contents:
            island.include(built(OTHERS.get(piece) or PIECES[piece].draw), (x, y, 0), scale=scale)
        save_icon(f"level_{name}", [island], yaw=25, pitch=22)
