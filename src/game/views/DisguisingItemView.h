#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

/// An item to hide in. It grows and shrinks the body under it, one transition at a time.
class DisguisingItemView final : public Component {
public:
    static constexpr float kTransitionSeconds = 0.5f;

    /// The item's model rises by `legsHeight` as the body grows, so that the legs show under it.
    void SetDogBody(Ref<SceneObject> body, float legsHeight = 0);
    MeshRenderer& GetMeshRenderer() const { return *_meshRenderer; }
    void ActivateOutline(bool state) const { _outline->SetEnabled(state); }

    /// Grows the body or shrinks it away, after finishing the running transition. A shrink that is finished early
    /// still runs its `onComplete`; a growth runs neither action.
    void ActivateMovingPart(bool state, std::function<void()> onComplete = {},
                            std::function<void()> onHalfComplete = {});
    /// The same at once.
    void ForceActivateMovingPart(bool state);
    void KillTween(bool complete = true) { std::exchange(_sequence, {}).Kill(complete); }

    void Describe(Fields& fields) override;

private:
    float BodyScale() const { return _dogBody->LocalScale().x; }
    void SetBodyScale(float scale) const;

    Ref<MeshRenderer> _meshRenderer;
    Ref<Outline> _outline;
    Ref<SceneObject> _dogBody;
    float _legsHeight = 0;
    TweenSequence _sequence;
};

} // namespace game
