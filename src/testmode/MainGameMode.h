#pragma once

#include "engine/ui/Button.h"
#include "framework/levels/LevelLoader.h"
#include "framework/utilities/DisposablesCache.h"
#include "testmode/Prelude.h"

namespace testmode {

/// Marks the root of a level of the main mode.
class IMainGameMode {
public:
    virtual ~IMainGameMode() = default;
};

/// The template level: one button wins it and one loses it, while it is not paused.
class MainGameMode final : public Component, public ILevelContext, public IMainGameMode {
public:
    Observable<> OnLose() const override { return _onLose; }
    Observable<> OnWin() const override { return _onWin; }
    void Pause() override { _disposablesCache.DisposeAll(); }
    void Unpause() override;
    Task<> PostLoad() override;

    void Describe(Fields& fields) override;

private:
    Ref<Button> _winButton, _loseButton;
    DisposablesCache _disposablesCache;
    Subject<> _onWin, _onLose;
};

/// Marks an object whose textures a developer wants to find again.
class TestFindTextures final : public Component {};

} // namespace testmode
