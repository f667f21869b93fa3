#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace game {

enum class EFaceAnimationType : std::int32_t {
    Idle,
    Angry,
    AngryLeft,
    AngryRight,
    Anxiety,
    AnxietyLeft,
    AnxietyRight,
    Disgust,
    DisgustLeft,
    DisgustRight,
    EyesClosed,
    EyesDown,
    EyesDownLeft,
    EyesDownRight,
    EyesUp,
    FearDown,
    FearLeft,
    FearRight,
    FearUp,
    Fear,
    Flirty1,
    Flirty2,
    Happy,
    IrritationEffort,
    Laughter,
    LoveShy,
    LoveShyLeft,
    LoveShyRight,
    Sad,
    EyesUpLeft,
    EyesUpRight,
    EyesLeft,
    EyesRight,
};

/// The picture of one expression.
struct FaceAnimationData {
    EFaceAnimationType type = EFaceAnimationType::Idle;
    std::shared_ptr<const Texture> texture;

    void Describe(Fields& fields);
};

/// Shows the expressions that a character's clips call for.
class AFaceAnimationComponent : public Component {
public:
    void AnimateFace(EFaceAnimationType type);
    /// Null if the model has no face.
    virtual Material* FaceRendererMaterial() const = 0;

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    std::vector<FaceAnimationData> _datas;
};

/// For a face that is a rigid mesh.
class CommonFaceAnimationComponent final : public AFaceAnimationComponent {
public:
    Material* FaceRendererMaterial() const override { return _faceRenderer ? &_faceRenderer->GetMaterial() : nullptr; }
    void Describe(Fields& fields) override;

private:
    Ref<MeshRenderer> _faceRenderer;
};

/// For a face that bends with the skeleton.
class RuskoFaceAnimationComponent final : public AFaceAnimationComponent {
public:
    Material* FaceRendererMaterial() const override { return _faceSkin ? &_faceSkin->GetMaterial() : nullptr; }
    void Describe(Fields& fields) override;

private:
    Ref<SkinnedMeshRenderer> _faceSkin;
};

} // namespace game
