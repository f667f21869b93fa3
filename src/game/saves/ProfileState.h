/*
 * Holds the player's progress as a saved record and offers it as read-only properties, so that
 * changes go through the methods. A match first gathers keys in a counter of its own;
 * IncreaseVictoriesOnLevel banks them, counts the win and may move to the next level. The tutorial
 * flags are read and written directly in _vo, while the counters live in properties and are copied
 * into _vo on saving. Initialize loads both and has to come before any other use.
 */
#pragma once

#include "game/saves/SavedState.h"

namespace game {

class IGameModelDatabase;
class IPopupState;

/// The record of the "Profile" file.
struct ProfileVo {
    int currentLevel = 0;
    int countVictoriesOnLevel = 0;
    // Saved from the running total of won segments over all levels, not from the current level.
    int currentLevelWithSegments = 0;
    // ProfileState neither reads nor changes this; _vo carries it from loading to saving, so it
    // survives in the file.
    std::int16_t prevDogType = 0;
    int keysCount = 0;
    bool isHideTutorialComplete = false;
    bool isCatchTutorialComplete = false;
    bool isSeekTutorialComplete = false;

    void Persist(auto& field) {
        field("currentLevel", currentLevel);
        field("countVictoriesOnLevel", countVictoriesOnLevel);
        field("currentLevelWithSegments", currentLevelWithSegments);
        field("prevDogType", prevDogType);
        field("keysCount", keysCount);
        field("isHideTutorialComplete", isHideTutorialComplete);
        field("isCatchTutorialComplete", isCatchTutorialComplete);
        field("isSeekTutorialComplete", isSeekTutorialComplete);
    }
};

class IProfileStateDao : public IDao<ProfileVo> {};

class ProfileStateDao final : public LocalStorageDao<ProfileStateDao, IProfileStateDao> {
public:
    using LocalStorageDao::LocalStorageDao;
};

/// How far the player has come: levels, segments, keys and tutorials.
class IProfileState {
public:
    virtual ~IProfileState() = default;
    /// From 0, the tutorial, and on past the end of the catalogue.
    virtual const ReadOnlyProperty<int>& CurrentLevel() const = 0;
    // Goes back to 0 whenever SetLevel runs, also when the level stays the same.
    virtual const ReadOnlyProperty<int>& CountVictoriesOnLevel() const = 0;
    virtual const ReadOnlyProperty<int>& KeysCount() const = 0;
    /// Handed in during this match; they become the player's only if it is won.
    virtual const ReadOnlyProperty<int>& KeysRecievedOnCurrentLevel() const = 0;
    /// The segments won over all levels.
    virtual const ReadOnlyProperty<int>& CurrentLevelsCompletedWithSegments() const = 0;
    virtual bool IsHideTutorialComplete() const = 0;
    virtual bool IsCatchTutorialComplete() const = 0;
    /// A match was lost in this run, and none has been won since.
    virtual bool IsLooseMode() const = 0;
    // To be called once for each segment won. It also ends the loose mode, adds to the rate
    // popup's count and tries to move to the next level, so no separate call of TryIncreaceLevel
    // is needed after it.
    virtual void IncreaseVictoriesOnLevel() = 0;
    /// Starts that level from its first segment.
    virtual void SetLevel(int levelID) = 0;
    virtual void IncreaseKeysOnCurrentLevel() = 0;
    // SetLooseMode does not do this. Keys left here after a lost match would be banked by the next
    // win.
    virtual void ResetKeysCollectedOnLevel() = 0;
    // False if there are fewer keys than asked for, and then none are taken.
    virtual bool TryDecreaseKeys(int value) = 0;
    virtual void AddKeys(int value) = 0;
    /// Moves on if every segment of the level is won; from the tutorial level, only once the tutorial is complete.
    virtual bool TryIncreaceLevel() = 0;
    // Read from the level catalogue for the current level, so the answer changes with the level.
    virtual int GetCurrentLevelMaxSegmentsCount() const = 0;
    virtual void CompleteSeekTutorial() = 0;
    virtual void CompleteHideTutorial() = 0;
    virtual void CompleteCatchTutorial() = 0;
    virtual void SetLooseMode() = 0;
};

class ProfileState final : public APersistentData<ProfileVo>, public IProfileState, public IInitializable {
public:
    ProfileState(IPopupState& popupState, IProfileStateDao& dao, const ICrashChecker& crashChecker,
                 const IGameModelDatabase& gameModelDatabase)
        : APersistentData(dao, crashChecker), _popupState(popupState), _gameModelDatabase(gameModelDatabase) {}

    void Initialize() override;

    const ReadOnlyProperty<int>& CurrentLevel() const override { return _currentLevel; }
    const ReadOnlyProperty<int>& CountVictoriesOnLevel() const override { return _countVictoriesOnLevel; }
    const ReadOnlyProperty<int>& KeysCount() const override { return _keysCount; }
    const ReadOnlyProperty<int>& KeysRecievedOnCurrentLevel() const override { return _keysRecievedOnCurrentLevel; }
    const ReadOnlyProperty<int>& CurrentLevelsCompletedWithSegments() const override {
        return _currentLevelsCompletedWithSegments;
    }
    bool IsHideTutorialComplete() const override { return _vo.isHideTutorialComplete; }
    bool IsCatchTutorialComplete() const override { return _vo.isCatchTutorialComplete; }
    bool IsLooseMode() const override { return _looseMode; }

    void IncreaseVictoriesOnLevel() override;
    void SetLevel(int levelID) override;
    // Does not mark the record as dirty, because these keys are not part of ProfileVo.
    void IncreaseKeysOnCurrentLevel() override { AddSaturated(_keysRecievedOnCurrentLevel, 1); }
    void ResetKeysCollectedOnLevel() override { _keysRecievedOnCurrentLevel.SetValue(0); }
    bool TryDecreaseKeys(int value) override;
    void AddKeys(int value) override;
    bool TryIncreaceLevel() override;
    int GetCurrentLevelMaxSegmentsCount() const override;
    void CompleteSeekTutorial() override { Complete(_vo.isSeekTutorialComplete); }
    void CompleteHideTutorial() override { Complete(_vo.isHideTutorialComplete); }
    void CompleteCatchTutorial() override { Complete(_vo.isCatchTutorialComplete); }
    void SetLooseMode() override { _looseMode = true; }

private:
    // Takes a reference to one of the flags in _vo, sets it and marks the record; no method sets a
    // flag back to false.
    void Complete(bool& tutorial);
    ProfileVo ConvertToJo() override;

    // Held by reference, like the database below, so both must outlive this object.
    IPopupState& _popupState;
    const IGameModelDatabase& _gameModelDatabase;
    // Its counters are current only right after loading or ConvertToJo; in between, the properties
    // below hold the true values. The tutorial flags are always current here.
    ProfileVo _vo;
    ReactiveProperty<int> _currentLevel, _countVictoriesOnLevel, _currentLevelsCompletedWithSegments, _keysCount;
    ReactiveProperty<int> _keysRecievedOnCurrentLevel;
    // Not saved, so a restart begins with false even after a loss.
    bool _looseMode = false;
};

} // namespace game
