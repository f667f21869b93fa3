#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace framework {

/// How a panel comes and goes.
class ScriptableUIAnimation : public Describable {
public:
    /// These two put the target in its final state at once.
    virtual void Show(SceneObject& target) const = 0;
    virtual void Hide(SceneObject& target) const = 0;
    virtual Tween ShowAnimation(SceneObject& target) const = 0;
    virtual Tween HideAnimation(SceneObject& target) const = 0;

    void Describe(Fields& fields) override;

protected:
    float _hideDuration = 0.3f; // Seconds, both.
    float _showDuration = 0.3f;
    EEase _ease = EEase::OutQuad;
};

/// Fades, also while the game is paused.
class FadeUIAnimation final : public ScriptableUIAnimation {
public:
    void Show(SceneObject& target) const override;
    void Hide(SceneObject& target) const override;
    Tween ShowAnimation(SceneObject& target) const override;
    Tween HideAnimation(SceneObject& target) const override;
};

/// Grows and shrinks in game time, so it stands still while the game is paused.
class ScaleUIAnimation final : public ScriptableUIAnimation {
public:
    void Show(SceneObject& target) const override { target.SetLocalScale(_showScale); }
    void Hide(SceneObject& target) const override { target.SetLocalScale(_hideScale); }
    Tween ShowAnimation(SceneObject& target) const override;
    Tween HideAnimation(SceneObject& target) const override;

    void Describe(Fields& fields) override;

private:
    float _showScale = 1;
    float _hideScale = 0;
};

} // namespace framework
