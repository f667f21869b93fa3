#pragma once

#include "engine/render/ParticleEffect.h"
#include "game/costumes/CharacterCostumeOffseterComponent.h"
#include "game/costumes/CharacterDonatCostumeHandler.h"
#include "game/views/AnimationComponents.h"

namespace game {

/// The model of one of the six animals, which serves the player and the bots alike.
class CharacterSubview final : public Component {
public:
    MovingAnimationComponent& GetMovingAnimationComponent() const { return *_movingAnimationComponent; }
    /// The stars of a friend who has been found.
    ParticleEffect& StartVFX() const { return *_startVFX; }
    ACharacterCostumeHandler& GetCharacterCostumeHandler() const { return *_characterCostumeHandler; }
    /// What a walking disguise switches off: everything above the legs.
    SceneObject& ModelsBottom() const { return *_modelsBottom; }
    CharacterCostumeOffseterComponent& PartsComponent() const { return *_partsComponent; }
    SceneObject& BonusPosition() const { return *_bonusPosition; }
    CharacterDonatCostumeHandler& CharacterDonutCostumeHandler() const { return *_characterModelsHandler; }

    void Describe(Fields& fields) override;

private:
    Ref<MovingAnimationComponent> _movingAnimationComponent;
    Ref<ParticleEffect> _startVFX;
    Ref<ACharacterCostumeHandler> _characterCostumeHandler;
    Ref<SceneObject> _modelsBottom;
    Ref<CharacterCostumeOffseterComponent> _partsComponent;
    Ref<SceneObject> _bonusPosition;
    Ref<CharacterDonatCostumeHandler> _characterModelsHandler;
};

} // namespace game
