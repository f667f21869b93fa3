"""What the art scripts share: colours, shapes, rigs, export and icon rendering."""
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def asset_path(relative):
    """The place of an output under assets/, with its folder made."""
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
