#pragma once

#include "engine/assets/Assets.h"
#include "engine/di/Container.h"
#include "framework/scenes/SceneHelper.h"

#include <map>

namespace framework {

/// Scenes known by the class of their root component, each loaded when first asked for.
template <class TSceneController>
class SceneCache {
public:
    using Root = Ref<TSceneController>;

    explicit SceneCache(ContainerBuilder& containerBuilder) : _containerBuilder(containerBuilder) {}

    /// Runs on every newly loaded root before anyone else gets it.
    void SetOnLoadAction(std::function<Task<>(TSceneController&)> onLoad) { _onLoad = std::move(onLoad); }

    template <class TView>
    void RegisterScene(std::string sceneReference) {
        if (_scenes.contains(TypeId::Of<TView>()))
            throw Error("Scene {} is already registered", TypeId::Of<TView>().FullName());
        // The builder gets one handle that follows the loads, not a registration for each that would outlive its root.
        const auto latest = std::make_shared<Ref<TView>>();
        _containerBuilder.RegisterInstance(latest);
        _scenes[TypeId::Of<TView>()] = {std::move(sceneReference), [latest](const Scene& scene) {
                                            return *latest = SceneHelper::GetRoot<TView>(scene);
                                        }};
    }

    /// Joins a load that is under way. A load that fails at any step leaves nothing behind.
    Task<Root> GetSceneController(TypeId type) {
        const auto found = _scenes.find(type);
        if (found == _scenes.end())
            throw Error("Scene {} is not registered", type.FullName());
        Entry& entry = found->second;
        co_await entry.unloading;
        if (!entry.loading)
            entry.loading = LoadScene(entry);
        co_return co_await *entry.loading;
    }

    /// Reads the scene's file ahead, without opening it, so that the renderer can upload what it shows before it is
    /// first opened. Throws for a bad file.
    void PrepareScene(TypeId type) {
        const auto found = _scenes.find(type);
        if (found == _scenes.end())
            throw Error("Scene {} is not registered", type.FullName());
        LoadTemplate(Use<Assets>().PathOfKey(found->second.reference));
    }

    Task<> ReleaseScene(TypeId type) {
        const auto found = _scenes.find(type);
        return found == _scenes.end() || found->second.nonUnloadable ? Task<>() : UnloadScene(found->second);
    }

    Task<> LoadAndMakeNonUnloadable(TypeId type) {
        if (const auto found = _scenes.find(type); found != _scenes.end())
            found->second.nonUnloadable = true;
        co_await GetSceneController(type);
    }

    template <class T>
    Task<Ref<T>> GetSceneController() {
        co_return (co_await GetSceneController(TypeId::Of<T>())).template As<T>();
    }
    template <class T>
    Task<> ReleaseScene() {
        return ReleaseScene(TypeId::Of<T>());
    }
    template <class T>
    Task<> LoadAndMakeNonUnloadable() {
        return LoadAndMakeNonUnloadable(TypeId::Of<T>());
    }

private:
    struct Entry {
        std::string reference;
        std::function<Root(const Scene&)> findRoot;
        bool nonUnloadable = false;
        std::optional<Task<Root>> loading; // Stays, finished, for as long as the scene is loaded.
        Task<> unloading;
        Ref<Scene> scene;
    };

    // Entries are never removed, so a coroutine may hold one by reference.
    Task<Root> LoadScene(Entry& entry) {
        try {
            entry.scene = co_await Use<Scenes>().LoadAsync(entry.reference);
            const Root root = entry.findRoot(*entry.scene);
            if (_onLoad)
                co_await _onLoad(*root);
            co_return root;
        } catch (...) {
            Forget(entry);
            throw;
        }
    }

    Task<> UnloadScene(Entry& entry) {
        if (entry.loading) {
            co_await *entry.loading;
            Forget(entry);
        }
        co_await entry.unloading;
    }

    static void Forget(Entry& entry) {
        entry.loading.reset();
        if (entry.scene)
            entry.unloading = Use<Scenes>().UnloadAsync(std::exchange(entry.scene, {}));
    }

    ContainerBuilder& _containerBuilder;
    std::map<TypeId, Entry> _scenes;
    std::function<Task<>(TSceneController&)> _onLoad;
};

} // namespace framework
