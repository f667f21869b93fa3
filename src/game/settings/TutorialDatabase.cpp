/*
 * Finds the text of a tutorial bubble by its step type, searching from the front, so of two
 * records for one step the first wins.
 */
#include "game/settings/TutorialDatabase.h"

#include "engine/assets/Fields.h"

namespace game {

void TutorialStepData::Describe(Fields& fields) {
    fields.Required("Type", Type);
    fields.Required("MessageLocalizationKey", MessageLocalizationKey);
}

TutorialStepData TutorialDatabase::GetStepByType(ETutorialStepType type) const {
    const auto found = std::ranges::find(_tutorialStepDatas, type, &TutorialStepData::Type);
    // The empty record still has the type GettingReadyToHide, its default, so a miss shows in the
    // empty key and not in the type.
    return found != _tutorialStepDatas.end() ? *found : TutorialStepData{};
}

void TutorialDatabase::Describe(Fields& fields) {
    fields.Required("tutorialStepDatas", _tutorialStepDatas);
}

} // namespace game
