/*
 * Turns a type of collectable into an object in the scene: the factory looks up the view for the
 * type in the database, instantiates it under the given parent and wraps it in a model. The model
 * holds nothing but the reference to that view.
 */
#pragma once

#include "game/settings/CollectablesDatabase.h"
#include "game/views/CoinView.h"

namespace game {

/// Something to pick up that has been placed.
class ICollectableModel {
public:
    virtual ~ICollectableModel() = default;
    virtual const Ref<ICollectableView>& View() const = 0;
    virtual void SetView(Ref<ICollectableView> view) = 0;
};

class CollectableModel final : public ICollectableModel {
public:
    explicit CollectableModel(Ref<ICollectableView> view) : _view(std::move(view)) {}

    const Ref<ICollectableView>& View() const override { return _view; }
    void SetView(Ref<ICollectableView> view) override { _view = std::move(view); }

private:
    Ref<ICollectableView> _view;
};

/// Places things to pick up.
class ICollectableFactory {
public:
    virtual ~ICollectableFactory() = default;
    virtual std::shared_ptr<ICollectableModel> Create(ECollectableType type, Vector3 pos, const Quaternion& rot,
                                                      SceneObject& parent) = 0;

    // Goes through the virtual Create, so each factory that implements it gets coins too. The
    // caller receives only the view; the model around it is not handed on, so use Create where the
    // model is needed.
    Ref<ICoinView> CreateCoin(Vector3 pos, SceneObject& parent) {
        return Create(ECollectableType::Coin, pos, kNoRotation, parent)->View().As<ICoinView>();
    }
};

class CollectableFactory final : public ICollectableFactory {
public:
    explicit CollectableFactory(ICollectablesDatabase& collectablesDatabase) : _collectables(collectablesDatabase) {}

    std::shared_ptr<ICollectableModel> Create(ECollectableType type, Vector3 pos, const Quaternion& rot,
                                              SceneObject& parent) override {
        return std::make_shared<CollectableModel>(Instantiate(_collectables.GetViewByType(type), pos, rot, &parent));
    }

private:
    // Held by reference and asked again at each Create, so the database must outlive the factory.
    ICollectablesDatabase& _collectables;
};

} // namespace game
