#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that takes services when a scope injects its hierarchy. Derive from Injectable rather than this.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(Container& container) = 0;
};

/// `class Door : public Component, public Injectable<Door>` has its public `Inject(IKeys&, ...)` called.
template <class Self>
class Injectable : public IInjectable {
    Injectable() = default;
    friend Self;

public:
    void InjectFrom(Container& container) override {
        static_assert(requires { &Self::Inject; }, "An Injectable needs one public Inject method");
        container.Inject(static_cast<Self&>(*this));
    }
};

/// Injects every IInjectable component of a tree, active or not, parents first.
void InjectHierarchy(Container& container, const SceneObject& root);

/// A container that is built when this component wakes and disposed when it is destroyed.
class LifetimeScope : public Component {
public:
    /// The container that new scopes become children of, or null. In a running game, the root's.
    static Container* GlobalParent();

    /// Throws if the scope has not been built, or failed to.
    Container& GetContainer() const;
    /// Known from Configure on.
    bool HasParent() const { return _hasParent; }

    /// Makes this the parent of scopes that wake from now on, until the handle is disposed or the scope destroyed.
    Subscription BecomeGlobalParent();

protected:
    /// The builder lives as long as the scope.
    virtual void Configure(ContainerBuilder& /*builder*/) {}

    /// An override calls these first.
    void Awake() override;
    void OnDestroy() override;

private:
    ContainerBuilder _builder;
    std::shared_ptr<Container> _container;
    bool _hasParent = false;
};

} // namespace engine
