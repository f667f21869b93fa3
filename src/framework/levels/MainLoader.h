#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "framework/Prelude.h"

namespace framework {

/// Replaces the open scenes by the one named "Game" behind a progress bar, then fades out and destroys itself.
class MainLoader final : public Component {
public:
    void LoadingSceneAsync() { Load().Forget(); }
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    Task<> Load();

    Ref<CanvasGroup> canvasGroup;
    Ref<Slider> slider;
    float _fillTarget = 0;
};

} // namespace framework
