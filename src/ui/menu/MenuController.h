/*
 * Declares the menu screen as a pair: MenuView holds references to the widgets, and MenuController
 * holds the behaviour. The view decides nothing; it hands its widgets to the controller and to
 * others that reach it through GetMenuView. Input that concerns the carousel leaves the controller
 * as OnSwipe events, so the controller needs to know nothing of the characters. The view can go
 * away while the controller lives on, so what must outlast one show, such as the last press
 * position and the tutorial tween, is kept in the controller.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Text.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/Controllers.h"
#include "ui/Prelude.h"
#include "ui/menu/LevelProgressUIView.h"

namespace framework {
// The services are held by reference, so these declarations spare users of this header the full
// definitions.
class IAppStateService;
class IUiScreenService;
} // namespace framework

namespace game {
class IChestsSettings;
class ICustomizationDatabase;
class IGameModelDatabase;
class IProfileState;
class ITutorialDatabase;
class ITutorialState;
} // namespace game

namespace ui {

// MenuView names its controller as a template argument before that class is defined.
class MenuController;
class TutorialUIController;

/// Which way the finger went.
enum class SwipeData { Right, Left };

/// The first screen of every match.
class MenuView final : public ABaseScreen<MenuController> {
public:
    // The getters dereference their Ref without a test, so the fields must have been filled
    // through Describe and the widgets must still exist. They are const because the view itself
    // doesn't change, though the widgets they return can be altered.
    CanvasGroup& GetCanvasGroup() const { return *_canvasGroup; }
    PointerArea& PointerDownTrigger() const { return *_pointerDownTrigger; }
    PointerArea& PointerUpTrigger() const { return *_pointerUpTrigger; }
    Widget& RectTransform() const { return *_rectTransform; }
    // The field behind this getter is spelled differently, and the key in Describe follows the
    // field.
    SceneObject& TutorialFingerRect() const { return *_totorialFingerRect; }
    Text& CharacterNameText() const { return *_characterNameText; }
    SceneObject& CatRescueCountPanel() const { return *_catRescueCountPanel; }
    Text& CatRescueCountText() const { return *_catRescueCountText; }
    Button& PlayButton() const { return *_playButton; }
    Button& SettingsButton() const { return *_settingsButton; }
    Button& StoreButton() const { return *_storeButton; }
    Button& RewardButton() const { return *_rewardButton; }
    Button& LeftArrowButton() const { return *_leftArrowButton; }
    // MenuController subscribes to neither arrow's clicks. It uses this one for its position, as
    // the mark towards which the tutorial finger moves.
    Button& RightArrowButton() const { return *_rightArrowButton; }
    LevelProgressUIView& GetLevelProgressUIView() const { return *_levelProgressUIView; }
    SceneObject& ChestAvailableIndicator() const { return *_chestAvailableIndicator; }
    void Describe(Fields& fields) override;

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<PointerArea> _pointerDownTrigger;
    Ref<PointerArea> _pointerUpTrigger;
    Ref<Widget> _rectTransform;
    Ref<SceneObject> _totorialFingerRect;
    Ref<Text> _characterNameText;
    Ref<SceneObject> _catRescueCountPanel;
    Ref<Text> _catRescueCountText;
    Ref<Button> _playButton;
    Ref<Button> _settingsButton;
    Ref<Button> _storeButton;
    Ref<Button> _rewardButton;
    Ref<Button> _leftArrowButton;
    Ref<Button> _rightArrowButton;
    Ref<LevelProgressUIView> _levelProgressUIView;
    Ref<SceneObject> _chestAvailableIndicator;
};

/// The menu's buttons, progress bar and swipes. The carousel itself is CharacterChooshingService.
class MenuController final : public AUIScreenController<MenuView> {
public:
    // Every argument is kept as a reference, so all of these objects must outlive the controller.
    // Nothing touches the view here; that waits for OnShow.
    MenuController(const IProfileState& profileState, TutorialUIController& tutorialUIController,
                   const ITutorialDatabase& tutorialDatabase, ITutorialState& tutorialState,
                   IAppStateService& appStateService, IUiScreenService& screenService,
                   const ICustomizationDatabase& customizationDatabase, const IGameModelDatabase& gameModelDatabase,
                   const IChestsSettings& chestsSettings)
        : _profileState(profileState), _tutorialUIController(tutorialUIController), _tutorialDatabase(tutorialDatabase),
          _tutorialState(tutorialState), _appStateService(appStateService), _screenService(screenService),
          _customizationDatabase(customizationDatabase), _gameModelDatabase(gameModelDatabase),
          _chestsSettings(chestsSettings) {}

    /// Dead while another screen is up.
    const Ref<MenuView>& GetMenuView() const { return View(); }
    // Handed out as an Observable, so others can listen while firing stays with DetectSwipe. Being
    // const, it can be used through the const reference that CharacterChooshingService holds.
    Observable<SwipeData> OnSwipe() const { return _onSwipe; }
    void Dispose() override;

private:
    void OnShow() override;
    void ShowSwipeTutorial();
    // OnShow calls this with the current count to fill the bar for the view just shown.
    void OnCountVictoriesOnLevelChanged(int value);

    Task<> OnPlayClick();
    // The body is in the .cpp file, so the template can be used just from there.
    template <class Screen>
    void OpenOnClick(const Button& button);

    void OnDragStart(PointerEvent event);
    void OnDragFinished(PointerEvent event);
    // Takes the signed horizontal distance from press to release; positive means to the right.
    // Vertical movement is ignored.
    void DetectSwipe(float travel);

    const IProfileState& _profileState;
    TutorialUIController& _tutorialUIController;
    const ITutorialDatabase& _tutorialDatabase;
    ITutorialState& _tutorialState;
    IAppStateService& _appStateService;
    IUiScreenService& _screenService;
    const ICustomizationDatabase& _customizationDatabase;
    const IGameModelDatabase& _gameModelDatabase;
    const IChestsSettings& _chestsSettings;
    ReactiveCommand<SwipeData> _onSwipe;
    // In the local space of the view's rectangle, not in screen pixels. It stays at zero until a
    // first press has been converted.
    Vector2 _pointerDownPos{0};
    // Kept so that both the tutorial's completion and Dispose can stop the endless loop.
    Tween _tutorialFingerSequence;
};

} // namespace ui
