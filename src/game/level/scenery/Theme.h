#pragma once

#include "engine/assets/Fields.h"
#include "game/Prelude.h"

namespace game {

enum class EFloorPattern { Planks, Tiles, Lawn };

/// A floor covering in two shades.
struct FloorStyle {
    EFloorPattern pattern = EFloorPattern::Lawn;
    std::array<Color, 2> colors;

    void Describe(Fields& fields);
};

enum class EHabitat { Land, Shore, Water, Lawn };

/// Pieces strewn by chance, the same way every time: around the rooms, or on those that have a lawn.
struct Growth {
    std::vector<std::string> pieces;
    EHabitat habitat = EHabitat::Land;
    int count = 0; ///< At most; there may not be room for all.
    float radius = 0.5f; ///< Metres that it keeps to itself.
    Vector2 distance{1, 12}; ///< Metres from the rooms. Anything tall that is nearer than 3 can hide the player.

    void Describe(Fields& fields);
};

/// What the segments of one level are made of.
struct Theme {
    std::vector<std::string> kits; ///< Folders of models/kit, searched in order.
    std::map<std::string, FloorStyle> floors;
    std::array<Color, 2> ground;
    Color trail;
    std::array<Color, 3> pond; ///< Bank, shallows and deep water.
    std::vector<Growth> growth;
    std::vector<std::string> lamps; ///< Pieces that throw a pool of warm light on the ground.

    void Describe(Fields& fields);
    void Validate() const;

    /// The path of a piece's model. Throws if no kit has it.
    std::string PathOf(std::string_view piece) const;
};

} // namespace game
