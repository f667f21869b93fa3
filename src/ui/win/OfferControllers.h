#pragma once

#include "framework/navigation/UiScreenService.h"
#include "game/saves/ProfileState.h"
#include "game/settings/CustomizationDatabase.h"
#include "ui/chests/ChestsUIController.h"

namespace ui {

class OfferUIController;
class FreeOfferUIController;

/// What both offers show: a chest, some words, a button that accepts and two that refuse.
class OfferWidgets {
public:
    ChestsUIView& GetChestsUIView() const { return *_chestsUIView; }
    SceneObject& Panel() const { return *_panel; }
    Button& BackToMenuPanelButton() const { return *_backToMenuPanelButton; }
    Button& CloseButton() const { return *_closeButton; }
    Button& AcceptButton() const { return *_acceptButton; }

protected:
    void DescribeWidgets(Fields& fields);

private:
    Ref<ChestsUIView> _chestsUIView;
    Ref<SceneObject> _panel;
    Ref<Button> _backToMenuPanelButton, _closeButton, _acceptButton;
    Ref<Text> _offerMessage, _acceptButtonText, _titleText;
};

/// A chest for a video.
class OfferUIView final : public ABaseScreen<OfferUIController>, public OfferWidgets {
public:
    void Describe(Fields& fields) override { DescribeWidgets(fields); }
};

/// A chest for finishing a level.
class FreeOfferUIView final : public ABaseScreen<FreeOfferUIController>, public OfferWidgets {
public:
    void Describe(Fields& fields) override { DescribeWidgets(fields); }
};

/// Presents an offer and takes one answer. Where the answer leads is the caller's business.
template <class TView>
class AOfferController : public AUIScreenController<TView> {
public:
    /// Gets the offer's chest, to open once it has been earned, and must lead away from the offer in the end.
    using Accept = std::function<void(Ref<ChestsUIView>)>;

    explicit AOfferController(IUiScreenService& screenService) : _screenService(screenService) {}

    /// Done once the offer is up, not when it is answered. `onClose` runs when a refused offer has gone.
    Task<> ShowOffer(Accept onAccept, std::function<void()> onClose);

private:
    virtual void OnAccepted() {}
    void EndAnswers();
    Task<> Close(std::function<void()> onClosed);

    IUiScreenService& _screenService;
    Bag _buttonDiosposables;
};

class OfferUIController final : public AOfferController<OfferUIView> {
public:
    explicit OfferUIController(IUiScreenService& screenService) : AOfferController(screenService) {}

private:
    void OnShow() override { View()->Panel().SetActive(false); }
};

class FreeOfferUIController final : public AOfferController<FreeOfferUIView> {
public:
    FreeOfferUIController(const IProfileState& profileState, const ICustomizationDatabase& customizationDatabase,
                          IUiScreenService& screenService)
        : AOfferController(screenService), _profileState(profileState), _customizationDatabase(customizationDatabase) {}

    /// Whether the win that is about to be counted earns the free chest.
    bool NeedShow() const;

private:
    void OnShow() override {}
    void OnAccepted() override { View()->AcceptButton().Owner().SetActive(false); }

    const IProfileState& _profileState;
    const ICustomizationDatabase& _customizationDatabase;
};

} // namespace ui
