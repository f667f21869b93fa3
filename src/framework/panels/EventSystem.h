#pragma once

#include "framework/Prelude.h"

namespace framework {

/// Has the widgets take input from the moment it runs, so that touches made before any canvas exists are dropped.
class EventSystem final : public Component {
public:
    /// The first that is running, or null.
    static EventSystem* Current();

private:
    void OnEnable() override;
};

/// Switches on a scene's own event system when the scene was started alone and there is no other.
class EventSystemEnabler final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<EventSystem> _evenSystem;
};

} // namespace framework
