#pragma once

#include "game/Prelude.h"

namespace game {

class IHunterModel;

/// The hunter of the latest match.
class IHunterDataHolder {
public:
    virtual ~IHunterDataHolder() = default;
    virtual const std::shared_ptr<IHunterModel>& HunterModel() const = 0;
    /// Takes the place of the one before.
    virtual void AddHunterModel(std::shared_ptr<IHunterModel> hunterModel) = 0;
};

class HunterDataHolder final : public IHunterDataHolder {
public:
    const std::shared_ptr<IHunterModel>& HunterModel() const override { return _hunterModels; }
    void AddHunterModel(std::shared_ptr<IHunterModel> hunterModel) override { _hunterModels = std::move(hunterModel); }

private:
    std::shared_ptr<IHunterModel> _hunterModels;
};

} // namespace game
