/*
 * Keeps the list of bonus views for the level until it is reset. BonusViews hands out the list
 * itself, so callers can also change it without Add or Remove.
 */
#pragma once

#include "framework/utilities/Resettable.h"
#include "game/Prelude.h"

namespace game {

class IBonusView;

/// The key letters that lie on the level.
class IBonusDataHolder {
public:
    virtual ~IBonusDataHolder() = default;
    virtual std::vector<Ref<IBonusView>>& BonusViews() = 0;
    virtual void Add(Ref<IBonusView> bonusView) = 0;
    virtual void Remove(const Ref<IBonusView>& bonusView) = 0;
};

class BonusDataHolder final : public IBonusDataHolder, public IResettable {
public:
    std::vector<Ref<IBonusView>>& BonusViews() override { return _bonusViews; }
    void Add(Ref<IBonusView> bonusView) override { _bonusViews.push_back(std::move(bonusView)); }

    void Remove(const Ref<IBonusView>& bonusView) override {
        // Only the first match goes, and a view that is not listed is ignored. Erasing shifts the
        // later views, so do not call this while looping over BonusViews.
        if (const auto found = std::ranges::find(_bonusViews, bonusView); found != _bonusViews.end())
            _bonusViews.erase(found);
    }

    void Reset() override { _bonusViews.clear(); }

private:
    std::vector<Ref<IBonusView>> _bonusViews;
};

} // namespace game
