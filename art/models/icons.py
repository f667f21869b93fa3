"""Icons of the hats, the cast, the disguises and the props."""
from kit.render import save_icon
from kit.shading import built
from models import cast, hats, heron, items, props

if __name__ == "__main__":
    for name in hats.HATS:
        save_icon(f"hat_{name}", [hats.build(name)], pitch=20)
    for name, friend in cast.FRIENDS.items():
        save_icon(f"portrait_{name}", cast.posed(friend, expression="happy", bust=True), yaw=10, pitch=5)
        save_icon(f"figure_{name}", cast.posed(friend, "Wave", 0.95, "happy"), yaw=10, pitch=8)
    save_icon("portrait_heron", [heron.bust()], yaw=35, pitch=5)
    save_icon("figure_heron", [heron.build()], yaw=35, pitch=8)
    for name, draw in items.ITEMS.items():
        save_icon(f"item_{name}", [built(draw, reach=0.2)], size=192, yaw=25, pitch=25)
    for draw in (props.coin, props.key, props.cage):
        save_icon(draw.__name__, [built(draw)], yaw=12)
    save_icon("chest", [built(props.chest_base), built(props.chest_lid)], size=384, yaw=25, pitch=20)
    save_icon("chest_open", props.open_chest(), size=384, yaw=25, pitch=25)
