/*
 * Plays the decoy effect and its sound together, and names the mat's parts for the data, where the
 * trigger and the effect are required.
 */
#include "game/views/BonusReceiverZoneView.h"

#include "engine/assets/Fields.h"

namespace game {

namespace {
const DataTypes<BonusReceiverZoneView> kDataTypes;
}

void BonusReceiverZoneView::PlayDecoySFXandVFX() {
    _decoyVFX->Play();
    _speaker.Play(_speaker.Sounds().DecoySoundData());
}

void BonusReceiverZoneView::Describe(Fields& fields) {
    fields.Required("triggerEvents", _trigger);
    _speaker.AddFields(fields);
    fields.Required("decoyVFX", _decoyVFX);
}

} // namespace game
