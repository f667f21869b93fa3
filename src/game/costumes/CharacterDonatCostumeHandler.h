#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/Enums.h"
#include "game/Prelude.h"

namespace game {

class CharacterDonatCostumeHandler;

/// A paid outfit as made for one character.
struct DonatCostumeData {
    EDonatCostumeType costumeType = EDonatCostumeType::None;
    Ref<CharacterDonatCostumeHandler> characterModelsHandler{}; ///< A template.

    void Describe(Fields& fields);
};

/// The top and bottom of a character, or of an outfit that can take their place.
class CharacterDonatCostumeHandler final : public Component {
public:
    /// Shows the other's meshes on this skeleton, so the pose and any repaint stay. An empty record changes nothing.
    void ChangeCostume(const DonatCostumeData& donatCostumeData);
    /// For outfits with an animator of their own.
    void PlayMove(bool state);

    SkinnedMeshRenderer& Top() const { return *_top; }
    SkinnedMeshRenderer& Bottom() const { return *_bottom; }

    void Describe(Fields& fields) override;

private:
    Ref<Animator> _animator;
    Ref<SkinnedMeshRenderer> _top, _bottom;
};

} // namespace game
