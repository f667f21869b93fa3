/*
 * Waits for new hats and gives each the local pose listed for its character and costume id. The
 * pose is first copied into the held offsets, which LoadDefault applies and can apply again later.
 */
#include "game/costumes/CharacterCostumeOffseterComponent.h"

#include "engine/assets/Fields.h"

namespace game {

namespace {
const DataTypes<CharacterCostumeOffseterComponent> kDataTypes;
}

void CharacterCostumeOffseterComponent::Awake() {
    const auto seat = [this](const Ref<SceneObject>& hat) {
        _hatModelTransform = hat;
        LoadFromDatabase();
    };
    // The handler holds this, so the subscription is tied to the component.
    _hatHandler->OnHatChanged().Subscribe(seat).AddTo(*this);
}

void CharacterCostumeOffseterComponent::LoadDefault() const {
    if (_hatModelTransform)
        _hatModelTransform->SetLocalPose(_defaultBonesData.position, _defaultBonesData.rotation,
                                         _defaultBonesData.scale);
}

void CharacterCostumeOffseterComponent::LoadFromDatabase() {
    // Without an entry nothing is applied: the hat keeps the pose it came with, and the held
    // offsets stay as they were.
    if (const auto* entry =
            _bonesSettings->GetDatasForCharacter(_characterType, _hatHandler->CurrentCostumeData().id)) {
        _defaultBonesData = entry->defaultData;
        LoadDefault();
    }
}

void CharacterCostumeOffseterComponent::Describe(Fields& fields) {
    fields.Required("boneForDisguisedObject", _boneForDisguisedObject);
    fields.Required("hatHandler", _hatHandler);
    fields("characterType", _characterType);
    fields.Required("bonesSettings", _bonesSettings);
    fields("defaultBonesData", _defaultBonesData);
}

} // namespace game
