#pragma once

#include "engine/assets/Describable.h"
#include "engine/scene/Ref.h"

#include <array>
#include <memory>

namespace engine {

class SceneObject;

/// A piece of data or behaviour on a scene object, which owns it.
///
/// Its hooks run in this order: Awake once, when its object is first active; OnEnable; Start once, before its first
/// update; the updates; OnDisable; OnDestroy, if it ever woke. A tree that is instantiated is whole, with every field
/// set, before any of it wakes. What a hook throws is logged.
class Component : public Object, public Describable {
public:
    SceneObject& Owner() const { return *_owner; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy: between OnEnable and OnDisable.
    bool IsRunning() const { return _running; }

    /// Whether it is of exactly the class that this function makes.
    bool WasMadeBy(std::unique_ptr<Component> (*create)()) const { return _create == create; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The world matrix is about to be out of date; called again only after it has been read. It comes in the middle
    /// of a change to the tree, so an override only takes note.
    virtual void OnMoved() {}

private:
    friend class SceneObject;
    friend class Scenes;

    enum class EUpdate { Start, Fixed, Frame, Late };
    static constexpr std::size_t kUpdateKinds = 4;
    static constexpr int kUnlisted = -1;

    // A component that does not override an update leaves its list at the first call, and costs nothing after that.
    virtual void FixedUpdate() { Decline(EUpdate::Fixed); }
    virtual void Update() { Decline(EUpdate::Frame); }
    virtual void LateUpdate() { Decline(EUpdate::Late); }

    void Decline(EUpdate update);
    void Run(EUpdate update);
    /// Calls whichever hooks bring the component in line with its own switch and its object's.
    void Refresh();
    void BidFarewell();

    SceneObject* _owner = nullptr;
    std::unique_ptr<Component> (*_create)() = nullptr;
    std::array<int, kUpdateKinds> _listIndex{kUnlisted, kUnlisted, kUnlisted, kUnlisted};
    std::array<bool, kUpdateKinds> _declined{};
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
};

} // namespace engine
