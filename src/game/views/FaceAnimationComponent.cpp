/*
 * Swaps the texture on a character's face material when an animation event names an expression.
 * The event's name becomes an enum value, which is looked up in the configured list; subclasses
 * only supply the material.
 */
#include "game/views/FaceAnimationComponent.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"

namespace game {

namespace {
const DataTypes<CommonFaceAnimationComponent, RuskoFaceAnimationComponent> kDataTypes;
}

void FaceAnimationData::Describe(Fields& fields) {
    fields.Required("Type", type);
    fields.Required("Texture", texture);
}

void AFaceAnimationComponent::Awake() {
    const auto showNamed = [this](const std::string& name) {
        const auto names = EnumNames<EFaceAnimationType>();
        // The position among the names is used as the value, so "Angry", the second, gives 1. This
        // holds while the enumerators count up from 0 without gaps.
        AnimateFace(static_cast<EFaceAnimationType>(std::ranges::find(names, name) - names.begin()));
    };
    if (const Animator* animator = Owner().GetComponentInChildren<Animator>())
        animator->OnEvent("AnimateFace").Subscribe(showNamed).AddTo(*this);
}

void AFaceAnimationComponent::AnimateFace(EFaceAnimationType type) {
    Material* face = FaceRendererMaterial();
    if (!face)
        return;
    // If a type is listed twice, the first entry wins.
    const auto data = std::ranges::find(_datas, type, &FaceAnimationData::type);
    // With no entry for the type, the face keeps the texture it had.
    if (data == _datas.end())
        LogWarning("cant find data with type {}", EnumName(type));
    else
        face->texture = data->texture;
}

void AFaceAnimationComponent::Describe(Fields& fields) {
    fields("datas", _datas);
}

void CommonFaceAnimationComponent::Describe(Fields& fields) {
    AFaceAnimationComponent::Describe(fields);
    fields("faceRenderer", _faceRenderer);
}

void RuskoFaceAnimationComponent::Describe(Fields& fields) {
    AFaceAnimationComponent::Describe(fields);
    fields("faceSkinnedMeshRenderer", _faceSkin);
}

} // namespace game
