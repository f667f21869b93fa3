/*
 * Counts catches against a total that is set separately. The count is a property that others can
 * watch but not write; it changes only through IncreaseProgress and Reset.
 */
#pragma once

#include "framework/utilities/Resettable.h"
#include "game/Prelude.h"

namespace game {

/// How many bots have been caught in seek mode, and how many there are.
class IHunterProgressDataHolder {
public:
    virtual ~IHunterProgressDataHolder() = default;
    virtual const ReadOnlyProperty<int>& CurrentProgress() const = 0;
    virtual int TotalProgress() const = 0;
    virtual void IncreaseProgress() = 0;
    virtual void SetTotalProgress(int value) = 0;
};

class HunterProgressDataHolder final : public IHunterProgressDataHolder, public IResettable {
public:
    const ReadOnlyProperty<int>& CurrentProgress() const override { return _currentProgress; }
    int TotalProgress() const override { return _totalProgress; }
    // Nothing here stops the count at the total.
    void IncreaseProgress() override { _currentProgress.SetValue(_currentProgress.Value() + 1); }
    void SetTotalProgress(int value) override { _totalProgress = value; }
    // Only the count goes back to 0; the total stays until SetTotalProgress replaces it.
    void Reset() override { _currentProgress.SetValue(0); }

private:
    ReactiveProperty<int> _currentProgress;
    int _totalProgress = 0;
};

} // namespace game
