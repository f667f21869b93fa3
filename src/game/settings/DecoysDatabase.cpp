/*
 * Reads the decoy template and its models, and rejects an empty model list, which would leave no
 * valid index.
 */
#include "game/settings/DecoysDatabase.h"

#include "engine/assets/Fields.h"
#include "game/views/DecoyView.h"

namespace game {

void DecoysDatabase::Describe(Fields& fields) {
    fields.Required("decoyView", _decoyView);
    fields.Required("subviews", _subviews);
}

void DecoysDatabase::Validate() const {
    Require(!_subviews.empty(), "subviews", "at least one model");
}

} // namespace game
