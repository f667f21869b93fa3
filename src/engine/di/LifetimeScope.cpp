#include "engine/di/LifetimeScope.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// The containers that have asked to be the parent of new scopes. The latest wins.
struct GlobalParents final : System {
    std::vector<Container*> containers;
};

const DataTypes<LifetimeScope> kDataTypes;

} // namespace

void InjectHierarchy(Container& container, const SceneObject& root) {
    for (IInjectable* component : root.GetComponentsInChildren<IInjectable>())
        component->InjectFrom(container);
}

Container* LifetimeScope::GlobalParent() {
    const auto& containers = Use<GlobalParents>().containers;
    return containers.empty() ? nullptr : containers.back();
}

Container& LifetimeScope::GetContainer() const {
    if (!_container)
        throw Error("The scope of {} has not been built", Owner().Path());
    return *_container;
}

Subscription LifetimeScope::BecomeGlobalParent() {
    Container* container = Use<GlobalParents>().containers.emplace_back(&GetContainer());
    return Subscription::OnDispose([container] { std::erase(Use<GlobalParents>().containers, container); })
        .AddTo(*this);
}

void LifetimeScope::Awake() {
    const auto parent = GlobalParent() ? GlobalParent()->shared_from_this() : nullptr;
    _hasParent = parent != nullptr;
    Configure(_builder);
    _container = _builder.Build(parent);
}

// The services are only disposed here. Their memory stays until the hooks of the whole scene, and every child
// scope, are done with them.
void LifetimeScope::OnDestroy() {
    if (_container)
        _container->Dispose();
}

} // namespace engine
