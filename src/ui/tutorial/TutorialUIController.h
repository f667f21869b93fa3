#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/Controllers.h"
#include "ui/Prelude.h"

namespace framework {
class IPopupService;
}

namespace ui {

class TutorialUIController;

/// A speech bubble over the game.
class TutorialUIPopup final : public ABasePopup<TutorialUIController> {
public:
    Widget& GetContainer() const { return *_container; }
    Text& MessageText() const { return *_messageText; }
    Button& ClosePanel() const { return *_closePanel; }
    Image& DelayImage() const { return *_delayImage; }
    void Describe(Fields& fields) override;

private:
    Ref<Widget> _container;
    Ref<Text> _messageText;
    Ref<Button> _closePanel;
    Ref<Image> _delayImage;
};

/// Shows one tutorial message until it is tapped. It ignores taps for a second, since those were meant for the game.
class TutorialUIController final : public AUIPopupController<TutorialUIPopup> {
public:
    explicit TutorialUIController(IPopupService& popupService) : _popupService(popupService) {}

    /// Done once the bubble is up. `onClosed` may be empty, and may show the next step.
    Task<> ShowTutorialStep(std::string key, std::function<void()> onClosed);
    void Dispose() override;

private:
    void OnShow() override {}
    void Arm(const std::function<void()>& onClosed);

    IPopupService& _popupService;
    Subscription _buttonDispoable;
};

} // namespace ui
