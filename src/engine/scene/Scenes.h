#pragma once

#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    Scene(std::string name, bool active);
    ~Scene() override;

    const std::string& Name() const { return _root->Name(); }
    /// The objects at its top, in order.
    const std::vector<SceneObject*>& RootObjects() const { return _root->Children(); }
    /// The hidden parent of those, for adding to them or searching the whole scene.
    SceneObject& Root() const { return *_root; }

private:
    SceneObject* _root; // Owned.
};

/// The open scenes. Runs their components' updates and carries out destruction.
class Scenes final : public System {
public:
    Scenes();
    ~Scenes() override;

    /// Opens a scene beside the others now. The key is an asset path or a key of the catalogue.
    Ref<Scene> Load(std::string_view key);
    /// The same at the start of the next frame; a failure is the task's.
    Task<Ref<Scene>> LoadAsync(std::string key);
    /// Closes every scene but the persistent one, and then opens this one.
    Task<Ref<Scene>> ReplaceAsync(std::string key);
    /// The scene goes at the end of the frame, and the task ends once it has.
    Task<> UnloadAsync(Ref<Scene> scene);

    /// Where new objects go: the oldest loaded scene, or else the persistent one.
    Scene& Active() const { return *_scenes[_scenes.size() > 1 ? 1 : 0]; }
    /// Never unloaded.
    Scene& Persistent() const { return *_scenes.front(); }
    /// Holds the templates. It is never active, so nothing in it wakes.
    Scene& Dormant() const { return *_dormant; }
    /// The persistent one, then the others in the order they were loaded.
    const std::vector<std::unique_ptr<Scene>>& All() const { return _scenes; }

    /// Every such component of the open scenes, active or not. It walks them all: not for every frame.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const auto& scene : _scenes)
            std::ranges::copy(scene->Root().GetComponentsInChildren<T>(), std::back_inserter(all));
        return all;
    }
    /// The objects in the open scenes.
    int ObjectCount() const;

private:
    friend class Component;
    friend class SceneObject;
    using EUpdate = Component::EUpdate;

    void List(Component& component, EUpdate update);
    void Unlist(Component& component, EUpdate update);
    void RunUpdates(EUpdate update);
    void DestroyDoomed();
    void Close(const Scene& scene);
    void Shutdown() override;

    std::array<std::vector<Component*>, Component::kUpdateKinds> _updates; // Null where one has left.
    std::vector<Ref<SceneObject>> _doomed;
    std::vector<std::pair<Ref<Scene>, TaskSource<>>> _unloads;
    std::unique_ptr<Scene> _dormant;
    std::vector<std::unique_ptr<Scene>> _scenes;
};

} // namespace engine
