/*
 * Turns registrations into services and drives their entry points. A lookup goes from a type to
 * its last provider, then to the parent, and Instance makes the service on first use, which
 * resolves its own needs through the same path. The order in which services are finished is kept,
 * and disposal and destruction walk it backwards. Start and Tick come from the engine's phases
 * until Dispose ends those subscriptions.
 */
#include "engine/di/Container.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"

#include <algorithm>

namespace engine {

using detail::Binding;

Container::ChainLink::ChainLink(Container& container, TypeId type) : _chain(container.Chain()) {
    _chain.push_back(type);
}

Container::ChainLink::~ChainLink() {
    _chain.pop_back();
}

Container::Container(std::vector<std::unique_ptr<Binding>> bindings, std::shared_ptr<Container> parent)
    : _parent(std::move(parent)), _bindings(std::move(bindings)) {
    for (const auto& binding : _bindings) {
        // A binding that names no contract is offered under its own type, with its pointer
        // unchanged.
        if (binding->contracts.empty())
            binding->contracts.push_back({binding->type, [](void* self) { return self; }});
        for (const auto& [type, upcast] : binding->contracts)
            _providers[type].push_back({binding.get(), upcast});
    }
}

Container::~Container() {
    Dispose();
    // A service goes before those it was built from. Registered instances never enter this list,
    // so they are left alone.
    for (; !_made.empty(); _made.pop_back())
        _made.back()->destroy(_made.back()->instance);
}

void Container::Dispose() {
    // Set before any work, so a service that disposes the container again from its own Dispose
    // returns here.
    if (std::exchange(_disposed, true))
        return;
    // The frame calls end first, so that no service is ticked once disposed.
    _frameSteps.Dispose();
    for (std::size_t index = _made.size(); index-- > 0;) {
        if (const Binding& binding = *_made[index]; binding.disposable)
            RunLogged([&] { static_cast<IDisposable*>(binding.disposable(binding.instance))->Dispose(); });
    }
}

template <class Interface>
std::vector<Interface*> Container::EntryPoints(detail::Upcast Binding::* kind) {
    std::vector<Interface*> entryPoints;
    for (const auto& binding : _bindings) {
        // Asking for the instance makes the service if nothing has needed it yet.
        if (const detail::Upcast upcast = (*binding).*kind)
            entryPoints.push_back(static_cast<Interface*>(upcast(Instance(*binding))));
    }
    return entryPoints;
}

template <class Interface, class Step>
void Container::CallEach(const std::vector<Interface*>& entryPoints, Step step) {
    for (Interface* entryPoint : entryPoints) {
        // Checked before each call, because the one before may have disposed the container.
        if (!_disposed)
            RunLogged([&] { static_cast<void>((entryPoint->*step)()); });
    }
}

void Container::Initialize() {
    // The whole list is made before the first Initialize runs, and an exception from one leaves
    // through Build.
    for (IInitializable* initializable : EntryPoints<IInitializable>(&Binding::initializable))
        initializable->Initialize();

    // Made now, so that a missing registration stops the build instead of surfacing a frame later.
    EntryPoints<IStartable>(&Binding::startable);
    EntryPoints<IAsyncStartable>(&Binding::asyncStartable);
    EntryPoints<ITickable>(&Binding::tickable);

    if (Engine::IsRunning()) {
        // The callbacks hold a bare pointer to this container, so they must end with it; the bag
        // they are added to sees to that.
        Engine::Current().OnPhase(EPhase::Start).First().Subscribe([this] { Start(); }).AddTo(_frameSteps);
        Engine::Current().OnPhase(EPhase::Tick).Subscribe([this] { Tick(); }).AddTo(_frameSteps);
    }
}

void Container::Start() {
    const auto self = shared_from_this(); // An entry point may drop the last owner.
    // Until this is filled, Tick has nothing to call.
    _tickables = EntryPoints<ITickable>(&Binding::tickable);
    CallEach(EntryPoints<IStartable>(&Binding::startable), &IStartable::Start);
    CallEach(EntryPoints<IAsyncStartable>(&Binding::asyncStartable), &IAsyncStartable::StartAsync);
}

void Container::Tick() {
    const auto self = shared_from_this();
    CallEach(_tickables, &ITickable::Tick);
}

void* Container::Find(TypeId type) {
    if (const auto found = _providers.find(type); found != _providers.end()) {
        // The last registration wins here; the earlier ones are still found by FindAll.
        const Provider& provider = found->second.back();
        return provider.upcast(Instance(*provider.binding));
    }
    return _parent ? _parent->Find(type) : nullptr;
}

void* Container::Require(TypeId type) {
    void* service = Find(type);
    if (!service)
        Fail("No registration of", type);
    return service;
}

void Container::FindAll(TypeId type, std::vector<void*>& found) {
    if (_parent)
        _parent->FindAll(type, found);
    if (const auto providers = _providers.find(type); providers != _providers.end()) {
        for (const Provider& provider : providers->second)
            found.push_back(provider.upcast(Instance(*provider.binding)));
    }
}

void* Container::Instance(Binding& binding) {
    if (binding.instance)
        return binding.instance;
    // Comes after the check above, so services that exist can still be resolved after disposal.
    if (_disposed)
        Fail("A disposed container cannot make", binding.type);
    // Still being made means that it needs itself: if A takes B and B takes A, the message ends in
    // (A -> B -> A).
    if (std::ranges::count(_beingMade, &binding) > 0)
        Fail("Circular dependency on", binding.type);

    const ChainLink link(*this, binding.type);
    _beingMade.push_back(&binding);
    // Also runs when creation throws; the instance then stays null, and a later request tries
    // again.
    const ScopeExit done([this] { _beingMade.pop_back(); });
    binding.instance = binding.create(*this);
    // Added only once made, so whatever it resolved while being made stands before it.
    _made.push_back(&binding);
    return binding.instance;
}

std::vector<TypeId>& Container::Chain() {
    return _parent ? _parent->Chain() : _chain;
}

void Container::Fail(const char* problem, TypeId type) {
    std::string chain;
    for (const TypeId link : Chain())
        chain += fmt::format("{} -> ", link.Name());
    if (chain.empty())
        throw ResolutionError("{} {}", problem, type.FullName());
    throw ResolutionError("{} {} ({}{})", problem, type.FullName(), chain, type.Name());
}

void ContainerBuilder::RegisterBuildCallback(std::function<void(Container&)> callback) {
    _callbacks.push_back(std::move(callback));
}

std::shared_ptr<Container> ContainerBuilder::Build(std::shared_ptr<Container> parent) {
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<Container> container(new Container(std::exchange(_bindings, {}), std::move(parent)));
    for (const auto& callback : std::exchange(_callbacks, {}))
        callback(*container);
    container->Initialize();
    return container;
}

Binding& ContainerBuilder::AddBinding(TypeId type) {
    // Held by pointer, so the reference stays valid as the list grows.
    return *_bindings.emplace_back(std::make_unique<Binding>(type));
}

} // namespace engine
