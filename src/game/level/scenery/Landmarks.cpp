#include "game/level/scenery/Landmarks.h"

namespace game {
namespace {

const DataTypes<Landmarks> kDataTypes;

} // namespace

void Landmarks::Describe(Fields& fields) {
    fields("keys", _keys);
    fields("coinTrails", _coinTrails);
    fields("decoys", _decoys);
    fields("cameras", _cameras);
}

} // namespace game
