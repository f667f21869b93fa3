#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

/// An arrow that nudges along its object's forward axis.
class ArrowPointerView final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void BobTo(float reach);

    Ref<MeshRenderer> _meshRenderer;
    Tween _bobbing;
};

} // namespace game
