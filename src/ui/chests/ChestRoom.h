#pragma once

#include "engine/tween/Tween.h"
#include "ui/Prelude.h"

namespace ui {

/// A chest that stands in a level and is opened by tweens.
class ChestRoomView final : public Component {
public:
    /// Either does nothing, and never calls back, if the chest is already that way.
    void OpenChestAnimation(std::function<void()> onComplete);
    void CloseChestAnimation(std::function<void()> onComplete);
    /// A second from now.
    void Hide();

    void Describe(Fields& fields) override;

private:
    TweenSequence Restart(std::function<void()> onComplete);

    Ref<SceneObject> _chestRoot;
    Ref<SceneObject> _chestTop;
    Vector3 _openedChestTopRotationAdd = kZero; // Degrees about the lid's own axes, as is the next.
    Vector3 _closedChestTopRotationAdd = kZero;
    bool _isOpened = false;
    TweenSequence _sequence;
};

/// Marks where in a level a chest room may stand.
class ChestRoomSpawnPoint final : public Component {};

/// A level's chest room.
class IChestRoomModel {
public:
    virtual ~IChestRoomModel() = default;
    virtual const Ref<ChestRoomView>& GetChestRoomView() const = 0;
    virtual void SetChestRoomView(Ref<ChestRoomView> view) = 0;
};

class ChestRoomModel final : public IChestRoomModel {
public:
    const Ref<ChestRoomView>& GetChestRoomView() const override { return _chestRoomView; }
    void SetChestRoomView(Ref<ChestRoomView> view) override { _chestRoomView = view; }

private:
    Ref<ChestRoomView> _chestRoomView;
};

} // namespace ui
