#pragma once

#include "game/costumes/CharacterCostumeHandler.h"
#include "game/settings/CharacterCustomizationOffsetSettings.h"

namespace game {

/// Seats each new hat on one character's head, and knows the bone that carries its disguise.
class CharacterCostumeOffseterComponent final : public Component {
public:
    SceneObject& BoneForDisguisedObject() const { return *_boneForDisguisedObject; }

    /// Applies the offsets that it holds to the worn hat.
    void LoadDefault() const;
    /// Takes over and applies the offsets listed for the worn hat, if there are any.
    void LoadFromDatabase();

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    Ref<SceneObject> _boneForDisguisedObject;
    Ref<ACharacterCostumeHandler> _hatHandler;
    ECharacterType _characterType = ECharacterType::Orvik;
    std::shared_ptr<const CharacterCustomizationOffsetSettings> _bonesSettings;
    Ref<SceneObject> _hatModelTransform;
    CustomizationOffsetData _defaultBonesData;
};

} // namespace game
