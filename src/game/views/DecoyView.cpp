/*
 * Plays a decoy's noise as sound and particles together, and binds what both need.
 */
#include "game/views/DecoyView.h"

#include "engine/assets/Fields.h"

namespace game {

namespace {
const DataTypes<DecoySubview, DecoyView> kDataTypes;
}

void DecoySubview::Describe(Fields& fields) {
    fields.Required("boxCollider", _boxCollider);
}

void DecoyView::PlayNoiseVFXAndSFX() {
    _speaker.Play(_speaker.Sounds().DecoySoundData());
    _noiseVFX->Play();
}

void DecoyView::Describe(Fields& fields) {
    // Required, since the effect is played without a null check.
    fields.Required("noiseVFX", _noiseVFX);
    _speaker.AddFields(fields);
}

} // namespace game
