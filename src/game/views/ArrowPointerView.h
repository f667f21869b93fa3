#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

/// An arrow that nudges along its object's forward axis.
class ArrowPointerView final : public Component {
public:
    /// Bobs closer in and spins about the forward axis until destroyed. Each call adds another spin.
    void PlayRotation();

    void Describe(Fields& fields) override;

private:
    static constexpr float ROTATION_SPEED = 100; ///< Degrees a second.

    void Awake() override;
    void BobTo(float reach);

    Ref<MeshRenderer> _meshRenderer;
    Tween _bobbing;
};

} // namespace game
