#pragma once

#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// While it is enabled, draws a line round the opaque meshes at and below its target, including any added later.
class Outline final : public GraphicsComponent<Outline> {
public:
    void Describe(Fields& fields) override;

    /// Its own object, unless another was set.
    SceneObject& Target() const { return _target ? *_target : Owner(); }
    void SetTarget(Ref<SceneObject> target) { _target = std::move(target); }

    const OutlineStyle& Style() const { return _style; }
    void SetStyle(const OutlineStyle& style) { _style = style; }

private:
    Ref<SceneObject> _target;
    OutlineStyle _style;
};

} // namespace engine
