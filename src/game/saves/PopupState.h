/*
 * Counts wins since the rate popup was last shown and raises a flag once there are enough.
 * ProfileState raises the counter through the property, the handler set up in Initialize turns the
 * count into the flag, and OnPopupShowed starts the cycle again. Both values are saved.
 */
#pragma once

#include "game/saves/SavedState.h"

namespace game {

/// The record of the "Popup" file.
struct PopupVo {
    bool isShouldShowPopup = false;
    // Grows by one with each win that ProfileState records, so several segments won on one level
    // all count.
    int levelsCompleteWithoutShowingRatePopup = 0;

    void Persist(auto& field) {
        field("isShouldShowPopup", isShouldShowPopup);
        field("levelsCompleteWithoutShowingRatePopup", levelsCompleteWithoutShowingRatePopup);
    }
};

class IPopupStateDao : public IDao<PopupVo> {};

class PopupStateDao final : public LocalStorageDao<PopupStateDao, IPopupStateDao> {
public:
    using LocalStorageDao::LocalStorageDao;
};

/// When to ask the player to rate the game.
class IPopupState {
public:
    virtual ~IPopupState() = default;
    virtual ReactiveProperty<int>& LevelsCompleteWithoutShowingRatePopup() = 0;
    /// Stays true, also across restarts, until the popup has been shown.
    virtual ReactiveProperty<bool>& IsShouldShowPopup() = 0;
    virtual void OnPopupShowed() = 0;
};

class PopupState final : public APersistentData<PopupVo>, public IPopupState, public IInitializable {
public:
    // The count has to pass this number, not just reach it: 5 leaves the flag alone, 6 raises it.
    static constexpr int LEVELS_BETWEEN_POPUPS = 5;

    PopupState(IPopupStateDao& dao, const ICrashChecker& crashChecker) : APersistentData(dao, crashChecker) {}

    void Initialize() override {
        const PopupVo saved = _dao.Load({});
        _isShouldShowPopup.SetValue(saved.isShouldShowPopup);
        _levelsCompleteWithoutShowingRatePopup.SetValue(saved.levelsCompleteWithoutShowingRatePopup);
        // Only ever raises the flag; a lower count does not take it back.
        _levelsCompleteWithoutShowingRatePopup.Subscribe([this](int count) {
            if (count > LEVELS_BETWEEN_POPUPS)
                _isShouldShowPopup.SetValue(true);
            SetDirty();
        });
    }

    ReactiveProperty<int>& LevelsCompleteWithoutShowingRatePopup() override {
        return _levelsCompleteWithoutShowingRatePopup;
    }
    ReactiveProperty<bool>& IsShouldShowPopup() override { return _isShouldShowPopup; }

    void OnPopupShowed() override {
        // Clearing the flag alone would not do: with the count left at 6, the next win would make
        // it 7 and raise the flag again.
        _levelsCompleteWithoutShowingRatePopup.SetValue(0);
        _isShouldShowPopup.SetValue(false);
        SetDirty();
    }

private:
    PopupVo ConvertToJo() override {
        return {_isShouldShowPopup.Value(), _levelsCompleteWithoutShowingRatePopup.Value()};
    }

    ReactiveProperty<bool> _isShouldShowPopup;
    ReactiveProperty<int> _levelsCompleteWithoutShowingRatePopup;
};

} // namespace game
