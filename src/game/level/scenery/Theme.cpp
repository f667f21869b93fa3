/*
 * Reads a theme from its fields and checks its growth: Validate sends each growth piece through
 * PathOf, so a name that no kit knows fails there and not when the piece is placed.
 */
#include "game/level/scenery/Theme.h"

#include "game/settings/Limits.h"

namespace game {

void FloorStyle::Describe(Fields& fields) {
    fields.Required("pattern", pattern);
    fields.Required("colors", colors, limits::kFraction);
}

void Growth::Describe(Fields& fields) {
    fields.Required("pieces", pieces);
    fields.Required("count", count, limits::kCount);
    fields("habitat", habitat);
    fields("radius", radius, limits::kLength);
    fields("distance", distance, limits::kLength);
}

void Theme::Describe(Fields& fields) {
    fields.Required("kits", kits);
    fields.Required("floors", floors);
    fields.Required("ground", ground, limits::kFraction);
    fields.Required("trail", trail, limits::kFraction);
    fields.Required("pond", pond, limits::kFraction);
    fields("growth", growth);
    fields("lamps", lamps);
}

void Theme::Validate() const {
    for (const Growth& kind : growth) {
        Require(!kind.pieces.empty(), "growth", "at least one piece of each kind");
        for (const std::string& piece : kind.pieces)
            Use<Assets>().Vouch(PathOf(piece));
    }
}

std::string Theme::PathOf(std::string_view piece) const {
    // The first kit that has the piece wins: with kits "a" and "b", "crate" gives
    // models/kit/a/crate.glb if that exists, or else the one in b. Reordering the kits can
    // therefore change which model is used.
    for (const std::string& kit : kits)
        if (std::string path = fmt::format("models/kit/{}/{}.glb", kit, piece); Use<Assets>().Exists(path))
            return path;
    throw Error("no kit of the theme has a piece called \"{}\"", piece);
}

} // namespace game
