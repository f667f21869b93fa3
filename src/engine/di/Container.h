#pragma once

#include "engine/core/Error.h"
#include "engine/di/Registration.h"
#include "engine/reactive/Bag.h"

#include <unordered_map>
#include <utility>

namespace engine {

class ContainerBuilder;

/// A missing or circular registration; the message names the chain of classes that led to it.
class ResolutionError final : public Error {
public:
    using Error::Error;
};

namespace detail {

template <class T>
inline constexpr bool kIsServiceList = false;
template <class Interface>
inline constexpr bool kIsServiceList<std::vector<Interface*>> = true;

} // namespace detail

/// Makes each registered class once, when first needed, and owns it. What it lacks it takes from its parent.
class Container : public std::enable_shared_from_this<Container> {
public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Disposes, then destroys the services in reverse order of creation.
    ~Container();

    /// The last registration of T. `Container` gives this container, and `std::vector<I*>`, unless registered
    /// itself, every implementation of I in registration order (the parent's first). Throws ResolutionError.
    template <class T>
    T& Resolve() {
        using Service = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<Service, Container>) {
            return *this;
        } else if constexpr (detail::kIsServiceList<Service>) {
            Service* registered = TryResolve<Service>();
            return registered ? *registered : Gather<std::remove_pointer_t<typename Service::value_type>>();
        } else {
            return *static_cast<Service*>(Require(TypeId::Of<Service>()));
        }
    }

    /// Null when T is not registered. Still throws when T is registered but cannot be made.
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Find(TypeId::Of<std::remove_cv_t<T>>()));
    }

    /// Calls `object.Inject(...)`, if it has one, with each argument resolved. A derived class's Inject hides its
    /// base's; it reaches that by taking a `Container&` and calling `container.Inject<Base>(*this)`.
    template <class T>
    void Inject(T& object) {
        if constexpr (requires { &T::Inject; }) {
            const ChainLink link(*this, TypeId::Of<T>());
            CallInject(object, &T::Inject);
        }
    }

    /// Ends the entry-point calls and disposes what this container made. Harmless a second time.
    void Dispose();
    [[nodiscard]] bool IsDisposed() const { return _disposed; }

private:
    friend class ContainerBuilder;

    struct Provider {
        detail::Binding* binding;
        detail::Upcast upcast;
    };

    /// Keeps a class in the chain that errors report, for as long as its needs are being resolved.
    class ChainLink {
    public:
        ChainLink(Container& container, TypeId type);
        ~ChainLink();

    private:
        std::vector<TypeId>& _chain;
    };

    Container(std::vector<std::unique_ptr<detail::Binding>> bindings, std::shared_ptr<Container> parent);

    void Initialize();
    void Start();
    void Tick();

    void* Find(TypeId type);
    void* Require(TypeId type);
    void FindAll(TypeId type, std::vector<void*>& found);
    void* Instance(detail::Binding& binding);
    std::vector<TypeId>& Chain();
    [[noreturn]] void Fail(const char* problem, TypeId type);

    template <class Interface>
    std::vector<Interface*> EntryPoints(detail::Upcast detail::Binding::* kind);
    template <class Interface, class Step>
    void CallEach(const std::vector<Interface*>& entryPoints, Step step);

    template <class Interface>
    std::vector<Interface*>& Gather() {
        const TypeId type = TypeId::Of<std::vector<Interface*>>();
        if (!_lists.contains(type)) {
            std::vector<void*> found;
            FindAll(TypeId::Of<std::remove_cv_t<Interface>>(), found);
            auto list = std::make_shared<std::vector<Interface*>>();
            for (void* service : found) {
                list->push_back(static_cast<Interface*>(service));
            }
            _lists.emplace(type, std::move(list));
        }
        return *static_cast<std::vector<Interface*>*>(_lists.at(type).get());
    }

    template <class T, class Owner, class... Needs>
    void CallInject(T& object, void (Owner::*inject)(Needs...)) {
        (object.*inject)(Resolve<std::remove_cvref_t<Needs>>()...);
    }

    std::shared_ptr<Container> _parent;
    std::vector<std::unique_ptr<detail::Binding>> _bindings;
    std::unordered_map<TypeId, std::vector<Provider>> _providers;
    std::unordered_map<TypeId, std::shared_ptr<void>> _lists;
    std::vector<detail::Binding*> _beingMade;
    std::vector<detail::Binding*> _made;
    std::vector<TypeId> _chain; ///< Used in the root only, so that a chain crosses scopes.
    std::vector<ITickable*> _tickables; ///< Empty until started.
    Bag _frameSteps;
    bool _disposed = false;
};

namespace detail {

inline constexpr std::size_t kMaxDeducedArguments = 20;

/// Stands in for one constructor argument of Owner and becomes whichever service that parameter asks for.
template <class Owner>
struct Deduced {
    Container& container;

    template <class Service>
        requires(!std::is_same_v<std::remove_cv_t<Service>, Owner>)
    operator Service&() const { // NOLINT(google-explicit-constructor)
        return container.Resolve<Service>();
    }
};

template <class Owner, std::size_t>
using DeducedAt = Deduced<Owner>;

/// Calls the constructor of T with the fewest deduced arguments, `given` standing before or after them.
template <class T, std::size_t... I, class... Given>
T* Construct([[maybe_unused]] Container& container, std::index_sequence<I...>, Given&... given) {
    if constexpr (requires { new T(given..., DeducedAt<T, I>{container}...); }) {
        return new T(given..., DeducedAt<T, I>{container}...);
    } else if constexpr (requires { new T(DeducedAt<T, I>{container}..., given...); }) {
        return new T(DeducedAt<T, I>{container}..., given...);
    } else if constexpr (sizeof...(I) < kMaxDeducedArguments) {
        return Construct<T>(container, std::make_index_sequence<sizeof...(I) + 1>(), given...);
    } else {
        static_assert(sizeof(T) == 0, "No public constructor takes services by reference plus the given arguments");
    }
}

} // namespace detail

/// Collects the registrations of one container.
class ContainerBuilder {
public:
    /// Registers a class whose constructor arguments and entry points are deduced. `given` are copied and passed as
    /// the first or the last arguments; wrap a reference in `std::ref`. A public `Inject` method is called too.
    template <class T, class... Given>
    Registration<T> Register(Given... given) {
        static_assert(!std::is_abstract_v<T>, "Register the implementation, then name its interfaces with As");
        return Add<T>([given...](Container& container) mutable -> void* {
            return Injected(container, detail::Construct<T>(container, std::index_sequence<>(), given...));
        });
    }

    /// Registers a class made by `factory(Container&)`, which returns a `std::unique_ptr<T>`.
    template <class T, class Factory>
    Registration<T> RegisterFactory(Factory factory) {
        return Add<T>([factory](Container& container) mutable -> void* {
            return Injected(container, std::unique_ptr<T>(factory(container)).release());
        });
    }

    /// Provides an object that outlives the container. It gets no entry-point calls and is not disposed.
    template <class T>
    Registration<T> RegisterInstance(T& instance) {
        static_assert(!std::is_const_v<T>, "A service may be asked for as mutable, so it cannot be const");
        detail::Binding& binding = AddBinding(TypeId::Of<T>());
        binding.instance = &instance;
        return Registration<T>(binding);
    }

    /// Provides a ready object and shares its ownership.
    template <class T>
    Registration<T> RegisterInstance(std::shared_ptr<T> instance) {
        Registration<T> registration = RegisterInstance(*instance);
        _bindings.back()->keepAlive = std::move(instance);
        return registration;
    }

    /// Runs while the container is built, in registration order, before any Initialize.
    void RegisterBuildCallback(std::function<void(Container&)> callback);

    /// Runs the build callbacks and the initialise steps, whose errors propagate, and hands the other entry points
    /// to the running engine. The container takes the registrations: later ones do not reach it.
    [[nodiscard]] std::shared_ptr<Container> Build(std::shared_ptr<Container> parent = nullptr);

private:
    template <class T>
    static T* Injected(Container& container, T* object) {
        if constexpr (requires { &T::Inject; }) {
            try {
                container.CallInject(*object, &T::Inject);
            } catch (...) {
                Destroy<T>(object);
                throw;
            }
        }
        return object;
    }

    template <class T>
    static void Destroy(void* object) {
        delete static_cast<T*>(object);
    }

    template <class T>
    Registration<T> Add(std::function<void*(Container&)> create) {
        detail::Binding& binding = AddBinding(TypeId::Of<T>());
        binding.create = std::move(create);
        binding.destroy = &Destroy<T>;
        binding.initializable = detail::UpcastTo<T, IInitializable>();
        binding.startable = detail::UpcastTo<T, IStartable>();
        binding.asyncStartable = detail::UpcastTo<T, IAsyncStartable>();
        binding.tickable = detail::UpcastTo<T, ITickable>();
        binding.disposable = detail::UpcastTo<T, IDisposable>();
        return Registration<T>(binding);
    }

    detail::Binding& AddBinding(TypeId type);

    std::vector<std::unique_ptr<detail::Binding>> _bindings;
    std::vector<std::function<void(Container&)>> _callbacks;
};

} // namespace engine
