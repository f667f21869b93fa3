/*
 * Remembers across runs whether the swipe tutorial is done. Initialize loads the record into _vo,
 * and the getter, CompleteSwipeTutorial and ConvertToJo all work on that one copy. Until
 * Initialize has run, the tutorial counts as not completed.
 */
#pragma once

#include "game/saves/SavedState.h"

namespace game {

/// The record of the "Tutorial" file.
struct TutorialVo {
    bool isSwipeTutorialComplete = false;

    void Persist(auto& field) { field("isSwipeTutorialComplete", isSwipeTutorialComplete); }
};

class ITutorialStateDao : public IDao<TutorialVo> {};

class TutotialStateDao final : public LocalStorageDao<TutotialStateDao, ITutorialStateDao> {
public:
    using LocalStorageDao::LocalStorageDao;
};

/// Whether the menu has taught the swipe.
class ITutorialState {
public:
    virtual ~ITutorialState() = default;
    virtual bool IsSwipeTutorialComplete() const = 0;
    virtual void CompleteSwipeTutorial() = 0;
};

class TutorialState final : public APersistentData<TutorialVo>, public ITutorialState, public IInitializable {
public:
    TutorialState(ITutorialStateDao& dao, const ICrashChecker& crashChecker) : APersistentData(dao, crashChecker) {}

    void Initialize() override {
        _vo = _dao.Load({});
        // Marks the record even if nothing was completed, so the defaults of a first run are due
        // for saving too.
        SetDirty();
    }

    bool IsSwipeTutorialComplete() const override { return _vo.isSwipeTutorialComplete; }

    void CompleteSwipeTutorial() override {
        // There is no way back: no method here clears the flag again.
        _vo.isSwipeTutorialComplete = true;
        SetDirty();
    }

private:
    TutorialVo ConvertToJo() override { return _vo; }

    TutorialVo _vo;
};

} // namespace game
