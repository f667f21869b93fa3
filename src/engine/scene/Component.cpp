/*
 * Keeps a component's hooks and its places in the update lists of Scenes in step with its own
 * switch and its object's activity. Refresh compares the wanted state with _running and acts only
 * on a change; Run serves one update, and Decline ends one kind for good.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scenes.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Decline(EUpdate update) {
    _declined[static_cast<std::size_t>(update)] = true;
    Use<Scenes>().Unlist(*this, update);
}

void Component::Run(EUpdate update) {
    // Start is declined before it is called, so it is not repeated even if it throws.
    if (!_declined[static_cast<std::size_t>(EUpdate::Start)]) {
        Decline(EUpdate::Start);
        Start();
    }
    // Start may have just disabled the component.
    if (!_running)
        return;
    switch (update) {
    case EUpdate::Start:
        return;
    case EUpdate::Fixed:
        return FixedUpdate();
    case EUpdate::Frame:
        return Update();
    case EUpdate::Late:
        return LateUpdate();
    }
}

void Component::Refresh() {
    if (!_awake && _owner->IsActiveInHierarchy()) {
        _awake = true;
        RunLogged([this] { Awake(); });
    }
    // Worked out after Awake, which may itself flip the switch.
    const bool shouldRun = _enabled && _owner->IsActiveInHierarchy();
    if (std::exchange(_running, shouldRun) == shouldRun)
        return;

    Scenes& scenes = Use<Scenes>();
    for (const EUpdate update : {EUpdate::Start, EUpdate::Fixed, EUpdate::Frame, EUpdate::Late}) {
        if (!_running)
            scenes.Unlist(*this, update);
        else if (!_declined[static_cast<std::size_t>(update)])
            scenes.List(*this, update);
    }
    RunLogged([this] { _running ? OnEnable() : OnDisable(); });
}

void Component::BidFarewell() {
    if (_awake)
        RunLogged([this] { OnDestroy(); });
    // Runs even for a component that never woke.
    RunLogged([this] { EndSubscriptions(); });
}

} // namespace engine
