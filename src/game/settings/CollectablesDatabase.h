#pragma once

#include "game/Enums.h"
#include "game/Prelude.h"

namespace game {

class ACollectableView;

/// The templates of what can be picked up.
class ICollectablesDatabase {
public:
    virtual ~ICollectablesDatabase() = default;
    /// Logs an error and gives nothing for a kind that is not listed.
    virtual Ref<ACollectableView> GetViewByType(ECollectableType type) const = 0;
};

class CollectablesDatabase final : public ICollectablesDatabase {
public:
    Ref<ACollectableView> GetViewByType(ECollectableType type) const override;

    void Describe(Fields& fields);

private:
    std::vector<Ref<ACollectableView>> _collectableViews;
};

} // namespace game
