/*
 * Wires up the menu each time it is shown and turns presses into a new screen, a change of state
 * or a swipe event. OnShow ties its subscriptions to the view, so they end with it and the next
 * view gets its own. Presses that lead away first switch off the shared canvas group, so that a
 * second press can't start another move meanwhile. A drag goes from OnDragStart through
 * OnDragFinished to DetectSwipe, linked by _pointerDownPos, and the result reaches the listeners
 * of OnSwipe.
 */
#include "ui/menu/MenuController.h"

#include "engine/assets/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/AppStates.h"
#include "game/saves/ProfileState.h"
#include "game/saves/TutorialState.h"
#include "game/settings/ChestsSettings.h"
#include "game/settings/CustomizationDatabase.h"
#include "game/settings/GameModelDatabase.h"
#include "game/settings/TutorialDatabase.h"
#include "ui/tutorial/TutorialUIController.h"

namespace ui {

// These serve just as template arguments for ShowScreen, so a declaration is enough here.
class ChestsUIView;
class CustomozationMenuUIView;
class SettingsUIView;

namespace {
const DataTypes<MenuView> kDataTypes;
} // namespace

void MenuView::Describe(Fields& fields) {
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("pointerDownTrigger", _pointerDownTrigger);
    fields.Required("pointerUpTrigger", _pointerUpTrigger);
    fields.Required("rectTransform", _rectTransform);
    fields.Required("totorialFingerRect", _totorialFingerRect);
    fields.Required("characterNameText", _characterNameText);
    fields.Required("catRescueCountPanel", _catRescueCountPanel);
    fields.Required("catRescueCountText", _catRescueCountText);
    fields.Required("playButton", _playButton);
    fields.Required("settingsButton", _settingsButton);
    fields.Required("storeButton", _storeButton);
    fields.Required("rewardButton", _rewardButton);
    fields.Required("leftArrowButton", _leftArrowButton);
    fields.Required("rightArrowButton", _rightArrowButton);
    fields.Required("levelProgressUIView", _levelProgressUIView);
    fields.Required("chestAvailableIndicator", _chestAvailableIndicator);
}

template <class Screen>
void MenuController::OpenOnClick(const Button& button) {
    const auto open = [this] {
        // Nothing in this handler switches the controls back on; OnShow does so when the menu is
        // next shown.
        View()->GetCanvasGroup().SetInteractable(false);
        _screenService.ShowScreen<Screen>().Forget();
    };
    button.OnClick().Subscribe(open).AddTo(View());
}

void MenuController::OnShow() {
    MenuView& view = *View();
    view.GetCanvasGroup().SetInteractable(true);
    view.PlayButton().OnClick().Subscribe([this] { OnPlayClick().Forget(); }).AddTo(view);
    OpenOnClick<SettingsUIView>(view.SettingsButton());
    OpenOnClick<CustomozationMenuUIView>(view.StoreButton());
    OpenOnClick<ChestsUIView>(view.RewardButton());
    view.PointerDownTrigger().OnPointerDown().Subscribe([this](PointerEvent event) { OnDragStart(event); }).AddTo(view);
    view.PointerUpTrigger().OnPointerUp().Subscribe([this](PointerEvent event) { OnDragFinished(event); }).AddTo(view);

    // Compared once per show. If a chest takes 3 keys, the indicator is lit at 3 keys or more and
    // dark at 2.
    view.ChestAvailableIndicator().SetActive(_profileState.KeysCount().Value() >=
                                             _chestsSettings.KeysCountForOpeningChest());
    // The count must be exactly 1. A player with no completed level, or with two, gets no lesson
    // even if the tutorial was never completed.
    if (_profileState.CurrentLevelsCompletedWithSegments().Value() == 1 && !_tutorialState.IsSwipeTutorialComplete())
        ShowSwipeTutorial();
    OnCountVictoriesOnLevelChanged(_profileState.CountVictoriesOnLevel().Value());
}

void MenuController::ShowSwipeTutorial() {
    // Divides the arrow's x to get the turning point: an arrow centred at 800 makes the finger
    // turn at 500.
    constexpr float kShortOfArrow = 1.6f;
    const Ref<SceneObject> finger = View()->TutorialFingerRect();
    // Holds its own Ref to the finger and tests it, because the view may be gone by the time the
    // tutorial step completes.
    const auto complete = [this, finger] {
        _tutorialState.CompleteSwipeTutorial();
        _tutorialFingerSequence.Kill(/*complete=*/true);
        if (finger)
            finger->SetActive(false);
    };
    const TutorialStepData step = _tutorialDatabase.GetStepByType(ETutorialStepType::SwipeToChooseCharacter);
    _tutorialUIController.ShowTutorialStep(step.MessageLocalizationKey, complete).Forget();

    finger->SetActive(true);
    const float turningPoint = View()->RightArrowButton().GetWidget().ScreenRect().Center().x / kShortOfArrow;
    // The tween never finishes by itself. It runs until the step's completion or Dispose kills it,
    // so its handle has to be kept.
    _tutorialFingerSequence = tween::Move(*finger, EAxis::X, turningPoint, 1).SetLoops(kEndlessLoops, ELoop::Yoyo);
}

void MenuController::OnCountVictoriesOnLevelChanged(int value) {
    LevelProgressUIView& bar = View()->GetLevelProgressUIView();
    const bool hasWon = _profileState.CurrentLevelsCompletedWithSegments().Value() != 0;
    // Until a first win the bar is hidden, and the return below leaves its marks and icons as they
    // were.
    bar.Owner().SetActive(hasWon);
    if (!hasWon)
        return;
    const int level = _profileState.CurrentLevel().Value();
    // The icons are those of this level and the next, so level 4 shows 4 and 5. SaturatedSum stays
    // at the largest int instead of overflowing.
    bar.FillElements(value, _profileState.GetCurrentLevelMaxSegmentsCount(),
                     _gameModelDatabase.GetLevelInfo(level).Icon,
                     _gameModelDatabase.GetLevelInfo(SaturatedSum(level, 1)).Icon,
                     _customizationDatabase.FreeChestAfterWinLastSegment());
}

Task<> MenuController::OnPlayClick() {
    // Held across the co_await because the view may be gone once the state has changed. The
    // controls come back just when the change was refused and they still exist.
    const Ref<CanvasGroup> controls = View()->GetCanvasGroup();
    controls->SetInteractable(false);
    const bool started = co_await _appStateService.TryGoToStateAsync<AppStateWaitingForChoice>();
    if (!started && controls)
        controls->SetInteractable(true);
}

void MenuController::OnDragStart(PointerEvent event) {
    // If the position can't be converted, the previous start point is kept.
    _pointerDownPos = View()->RectTransform().ScreenToLocal(event.position).value_or(_pointerDownPos);
}

// Both ends of the drag are converted to the view's local space, so the travel is in the same
// units as the swipe threshold. If the release can't be converted, DetectSwipe isn't called.
void MenuController::OnDragFinished(PointerEvent event) {
    if (const auto released = View()->RectTransform().ScreenToLocal(event.position))
        DetectSwipe(released->x - _pointerDownPos.x);
}

// The sign gives the direction: pressing at 300 and releasing at 50 makes -250, a swipe to the
// left. A travel of exactly 200 is still too short. The finger is hidden whatever the distance.
void MenuController::DetectSwipe(float travel) {
    constexpr float kDistanceToSwipe = 200; // Canvas units.
    View()->TutorialFingerRect().SetActive(false);
    if (std::abs(travel) > kDistanceToSwipe)
        _onSwipe.Execute(travel < 0 ? SwipeData::Left : SwipeData::Right);
}

void MenuController::Dispose() {
    AUIScreenController::Dispose();
    // The finger's tween loops endlessly, so it has to be stopped by hand.
    _tutorialFingerSequence.Kill();
}

} // namespace ui
