#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/Controllers.h"
#include "ui/Prelude.h"

namespace framework {
class IAppStateService;
class ICooldownService;
} // namespace framework

namespace game {
class IHunterSettingsDatabase;
}

namespace ui {

class BlinkingController;

/// Covers the level while the hunter counts with its eyes shut.
class BlinkingView final : public ABaseScreen<BlinkingController> {
public:
    CanvasGroup& GetCanvasGroup() const { return *_canvasGroup; }
    Text& TextTimer() const { return *_textTimer; }
    void Describe(Fields& fields) override;

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _textTimer;
};

/// Counts down to seek mode, and starts it.
class BlinkingController final : public AUIScreenController<BlinkingView> {
public:
    /// Seconds of each fade.
    static constexpr float APPEARANCE_DELAY = 0.3f;

    BlinkingController(ICooldownService& cooldownService, const IHunterSettingsDatabase& hunterSettingsDatabase,
                       IAppStateService& appStateService)
        : _cooldownService(cooldownService), _hunterSettingsDatabase(hunterSettingsDatabase),
          _appStateService(appStateService) {}

private:
    void OnShow() override;
    void StartSeeking();

    ICooldownService& _cooldownService;
    const IHunterSettingsDatabase& _hunterSettingsDatabase;
    IAppStateService& _appStateService;
};

} // namespace ui
