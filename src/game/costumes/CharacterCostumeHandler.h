#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/settings/CustomizationDatabase.h"

namespace game {

/// Puts hats on a character, and can repaint it.
class ACharacterCostumeHandler : public Component {
public:
    /// The hat comes from the catalogue, by the costume's id.
    virtual void ChangeCostume(const CostumeData& costumeData);
    virtual void ChangeMaterials(const Material& material);

    /// Carries the model of a hat that was just put on.
    Observable<Ref<SceneObject>> OnHatChanged() const { return _onHatChanged; }
    /// The last costume that had a hat.
    const CostumeData& CurrentCostumeData() const { return _currentCostumeData; }

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> _hatHandler;
    std::shared_ptr<const CustomizationDatabase> _customizationDatabase;
    std::vector<Ref<SkinnedMeshRenderer>> _skinnedMeshRenderers;
    std::vector<Ref<MeshRenderer>> _meshRenderers;

    std::optional<int> _currentId;
    Ref<SceneObject> _hat;
    Subject<Ref<SceneObject>> _onHatChanged;
    CostumeData _currentCostumeData;
};

/// The handler of most characters.
class CharacterCostumeHandler final : public ACharacterCostumeHandler {};

/// For a character with one more piece to repaint.
class WendalCostumeHandler final : public ACharacterCostumeHandler {
public:
    void ChangeMaterials(const Material& material) override;
    void Describe(Fields& fields) override;

private:
    Ref<MeshRenderer> _meshRenderer;
};

} // namespace game
