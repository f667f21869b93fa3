/*
 * Turns a request to point the way for a friend or a key into one shared tracking routine. Both
 * ShowPointer overloads pass on just the view's scene object, and the arrow is tracked until that
 * object is gone, HidePointer is called or another request takes over.
 */
#pragma once

#include "game/flow/StateExecuteService.h"
#include "game/holders/LevelDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/views/ArrowPointerView.h"
#include "game/views/BonusView.h"
#include "game/views/HidingBotView.h"
#include "play/Prelude.h"

namespace play {

/// The arrow from the player to the delivery zone. The last request decides what hides it.
class IArrowPointersService {
public:
    virtual ~IArrowPointersService() = default;
    virtual void ShowPointer(const IHidingBotView& view) = 0;
    /// Until the key is gone.
    virtual void ShowPointer(const IBonusView& bonusView) = 0;
    virtual void HidePointer() = 0;
};

class ArrowPointersService final : public AStateExecuteService, public IArrowPointersService {
public:
    ArrowPointersService(ILevelDataHolder& level, IPlayerDataHolder& player, IGameModelDatabase& templates)
        : _level(level), _player(player), _templates(templates) {}
    Task<> OnStateEnter() override;

    void ShowPointer(const IHidingBotView& view) override { PointFor(view.Transform()); }
    void ShowPointer(const IBonusView& bonusView) override { PointFor(bonusView.Transform()); }
    void HidePointer() override;

private:
    void PointFor(Ref<SceneObject> cargo);
    void Aim() const;

    ILevelDataHolder& _level;
    IPlayerDataHolder& _player;
    IGameModelDatabase& _templates;
    // Empty until OnStateEnter, which must come before any request to show or hide.
    Ref<ArrowPointerView> _arrowPointerView;
    // One slot for the per-frame update: a new request replaces the old one, so two cargoes do not
    // compete for the arrow.
    Subscription _updateDisposable;
};

} // namespace play
