"""Draws the sprite kit into assets/sprites: one atlas, a few large pictures and the index that names them all."""

import json
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

import controls, icons, pictures  # noqa: E401, F401 (importing them fills the catalogue)
from catalogue import ENTRIES

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sprites"
# A width that is not a power of two, like the height and every large picture's, lets a software driver draw them all
# with one program.
ATLAS_WIDTH = 2040
ATLAS_HEIGHT = 2048
GUTTER = 8  # Pixels between neighbours, so that the smaller mipmaps do not mix them.


def draw(index):
    return ENTRIES[index].draw().image()


def save(image, name):
    """Clear pixels take the nearest visible colour; filtering would otherwise draw dark fringes."""
    pixels = np.array(image)
    nearest = ndimage.distance_transform_edt(pixels[..., 3] < 8, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[tuple(nearest)][..., :3]
    Image.fromarray(pixels).save(OUTPUT / name, optimize=True)


def pack(images):
    """Drops each image, tallest first, at the lowest place of the skyline. Returns the atlas, no taller than it must
    be, and the rectangles."""
    atlas = Image.new("RGBA", (ATLAS_WIDTH, ATLAS_HEIGHT))
    skyline = np.zeros(ATLAS_WIDTH, int)
    rects = {}
    for key, image in sorted(images.items(), key=lambda item: -item[1].height):
        width = image.width + GUTTER
        floors = np.lib.stride_tricks.sliding_window_view(skyline, width).max(axis=1)
        x, y = int(floors.argmin()), int(floors.min())
        if y + image.height + GUTTER > ATLAS_HEIGHT:
            raise SystemExit(f"The atlas has no room for {key}.")
        skyline[x : x + width] = y + image.height + GUTTER
        rects[key] = [x + GUTTER // 2, y + GUTTER // 2, image.width, image.height]
        atlas.paste(image, rects[key][:2])
    # Rows that nothing uses would still cost their memory in every level of the texture.
    return atlas.crop((0, 0, ATLAS_WIDTH, int(skyline.max()))), rects


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(4) as pool:
        images = dict(zip((entry.key for entry in ENTRIES), pool.map(draw, range(len(ENTRIES)))))
    atlas, rects = pack({entry.key: images[entry.key] for entry in ENTRIES if not entry.alone})
    save(atlas, "kit.png")
    lines = []
    for entry in ENTRIES:
        if entry.alone:
            save(images[entry.key], f"{entry.key}.png")
            place = {"file": f"sprites/{entry.key}.png"}
        else:
            place = {"rect": rects[entry.key]}
        lines.append(f'  "{entry.key}": {json.dumps(place | entry.details)}')
    (OUTPUT / "kit.json").write_text("{\n" + ",\n".join(lines) + "\n}\n")


if __name__ == "__main__":
    main()
