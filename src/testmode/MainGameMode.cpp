/*
 * Connects the win and lose buttons to the level's outcome events for as long as it is not paused.
 * PostLoad makes the first connection through Unpause, Pause drops it, and the next Unpause makes
 * it anew.
 */
#include "testmode/MainGameMode.h"

#include "engine/assets/Fields.h"

namespace testmode {
namespace {

const DataTypes<MainGameMode, TestFindTextures> kDataTypes;

} // namespace

void MainGameMode::Describe(Fields& fields) {
    fields.Required("winButton", _winButton);
    fields.Required("loseButton", _loseButton);
}

void MainGameMode::Unpause() {
    _disposablesCache.DisposeAll(); // Or unpausing twice would make one click count twice.
    // Held twice: the cache lets Pause end it early, and the component ends it if the level is
    // destroyed while running.
    _disposablesCache.Add(_winButton->OnClick().Subscribe([this] { _onWin.Emit(); }).AddTo(this));
    _disposablesCache.Add(_loseButton->OnClick().Subscribe([this] { _onLose.Emit(); }).AddTo(this));
}

Task<> MainGameMode::PostLoad() {
    Unpause();
    LogInfo("Game entered");
    return {};
}

} // namespace testmode
