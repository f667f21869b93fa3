#pragma once

#include "engine/ui/Text.h"
#include "ui/hud/LivePopupController.h"

namespace game {
class IHunterProgressDataHolder;
}

namespace ui {

class SeekModeProgressController;

/// The score of seek mode.
class SeekModeProgressView final : public ABasePopup<SeekModeProgressController> {
public:
    Text& ProgressText() const { return *_progressText; }
    void Describe(Fields& fields) override;

private:
    Ref<Text> _progressText;
};

/// Shows how many of the bots have been caught.
class SeekModeProgressController final : public ALivePopupController<SeekModeProgressView> {
public:
    explicit SeekModeProgressController(const IHunterProgressDataHolder& progress) : _progress(progress) {}

private:
    void OnShow() override;

    const IHunterProgressDataHolder& _progress;
};

} // namespace ui
