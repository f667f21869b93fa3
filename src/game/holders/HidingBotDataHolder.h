#pragma once

#include "engine/physics/Collider.h"
#include "framework/utilities/Resettable.h"
#include "game/Prelude.h"

namespace game {

class IHidingBotModel;

/// The bots of a match, and the items on its level.
class IHidingBotDataHolder {
public:
    virtual ~IHidingBotDataHolder() = default;
    /// In the order they were spawned.
    virtual std::vector<std::shared_ptr<IHidingBotModel>>& HidingBotModels() = 0;
    /// Of the ordinary items and of the characters' disguises.
    virtual std::vector<Ref<BoxCollider>>& BoxColliders() = 0;
    /// The ids of the items that some character already wears.
    virtual std::vector<std::int16_t>& DisguisingItemsOccupied() = 0;
    virtual void AddModel(std::shared_ptr<IHidingBotModel> hidingBotModel) = 0;
    /// Empty unless the collider is one of the listed boxes.
    virtual Ref<BoxCollider> GetBoxCollider(const Ref<Collider>& collider) const = 0;
};

class HidingBotDataHolder final : public IHidingBotDataHolder, public IResettable {
public:
    std::vector<std::shared_ptr<IHidingBotModel>>& HidingBotModels() override { return _hidingBotModels; }
    std::vector<Ref<BoxCollider>>& BoxColliders() override { return _boxColliders; }
    std::vector<std::int16_t>& DisguisingItemsOccupied() override { return _disguisingItemsOccupied; }
    void AddModel(std::shared_ptr<IHidingBotModel> hidingBotModel) override {
        _hidingBotModels.push_back(std::move(hidingBotModel));
    }

    Ref<BoxCollider> GetBoxCollider(const Ref<Collider>& collider) const override {
        const auto found =
            std::ranges::find_if(_boxColliders, [&](const Ref<BoxCollider>& box) { return box == collider; });
        return found != _boxColliders.end() ? *found : nullptr;
    }

    void Reset() override { *this = {}; }

private:
    std::vector<std::shared_ptr<IHidingBotModel>> _hidingBotModels;
    std::vector<Ref<BoxCollider>> _boxColliders;
    std::vector<std::int16_t> _disguisingItemsOccupied;
};

} // namespace game
