#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/async/Wait.h"

namespace engine {

Scene::Scene(std::string name, bool active) : _root(new SceneObject(std::move(name))) {
    _root->_scene = this;
    _root->_active = _root->_activeInHierarchy = active;
}

Scene::~Scene() {
    _root->DestroyNow();
}

Scenes::Scenes() : _dormant(std::make_unique<Scene>("Templates", false)) {
    _scenes.push_back(std::make_unique<Scene>("Persistent", true));
    OnPhase(EPhase::Start, [this] { RunUpdates(EUpdate::Start); });
    OnPhase(EPhase::FixedUpdate, [this] { RunUpdates(EUpdate::Fixed); });
    OnPhase(EPhase::Update, [this] { RunUpdates(EUpdate::Frame); });
    OnPhase(EPhase::LateUpdate, [this] { RunUpdates(EUpdate::Late); });
    OnPhase(EPhase::Destroy, [this] { DestroyDoomed(); });
}

Scenes::~Scenes() = default;

Ref<Scene> Scenes::Load(std::string_view key) {
    const Ref<SceneObject> original = LoadTemplate(Use<Assets>().PathOfKey(key));
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::string(key), false));

    // One copy of the whole file, so that references between its top objects lead into the scene.
    SceneObject& file = original->CloneInto(scene.Root());
    if (file.Components().empty()) {
        for (SceneObject* object : std::vector(file.Children()))
            object->SetParent(nullptr, EKeep::Local);
        file.DestroyNow();
    }
    scene.Root().SetActive(true);
    return scene;
}

Task<Ref<Scene>> Scenes::LoadAsync(std::string key) {
    co_await FirstValue(Engine::Current().OnPhase(EPhase::Start));
    co_return Load(key);
}

Task<Ref<Scene>> Scenes::ReplaceAsync(std::string key) {
    Task<> lastUnload;
    for (std::size_t index = _scenes.size(); index-- > 1;)
        lastUnload = UnloadAsync(*_scenes[index]);
    co_await lastUnload;
    co_return co_await LoadAsync(key);
}

Task<> Scenes::UnloadAsync(Ref<Scene> scene) {
    return _unloads.emplace_back(std::move(scene), TaskSource<>()).second.GetTask();
}

int Scenes::ObjectCount() const {
    int count = -static_cast<int>(_scenes.size()); // Not the hidden roots.
    for (const auto& scene : _scenes)
        scene->Root().VisitTree([&](const SceneObject&) { ++count; });
    return count;
}

void Scenes::List(Component& component, EUpdate update) {
    const auto kind = static_cast<std::size_t>(update);
    component._listIndex[kind] = static_cast<int>(_updates[kind].size());
    _updates[kind].push_back(&component);
}

void Scenes::Unlist(Component& component, EUpdate update) {
    const auto kind = static_cast<std::size_t>(update);
    const int index = std::exchange(component._listIndex[kind], Component::kUnlisted);
    if (index != Component::kUnlisted)
        _updates[kind][static_cast<std::size_t>(index)] = nullptr;
}

// Components listed during the walk wait for the next one, so one that switches itself off and on cannot hang it.
void Scenes::RunUpdates(EUpdate update) {
    const auto kind = static_cast<std::size_t>(update);
    std::vector<Component*>& list = _updates[kind];
    // NOLINTNEXTLINE(modernize-loop-convert): a component may list another, which moves the list.
    for (std::size_t index = 0, count = list.size(); index < count; ++index)
        if (Component* component = list[index])
            RunLogged([&] { component->Run(update); });

    if (std::erase(list, nullptr) > 0)
        for (std::size_t index = 0; index < list.size(); ++index)
            list[index]->_listIndex[kind] = static_cast<int>(index);
}

// Farewell hooks, and tasks that waited for an unload, may doom more.
void Scenes::DestroyDoomed() {
    while (!_doomed.empty() || !_unloads.empty()) {
        for (const Ref<SceneObject>& object : std::exchange(_doomed, {}))
            if (object)
                object->DestroyNow();
        for (const auto& [scene, unloaded] : std::exchange(_unloads, {})) {
            if (scene && scene.Get() != &Persistent())
                Close(*scene);
            unloaded.SetResult();
        }
    }
}

void Scenes::Close(const Scene& scene) {
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    const std::unique_ptr<Scene> closing = std::move(*place);
    _scenes.erase(place);
}

void Scenes::Shutdown() {
    while (_scenes.size() > 1)
        Close(*_scenes.back());
    while (!Persistent().RootObjects().empty())
        Persistent().RootObjects().back()->DestroyNow();
    while (!Dormant().RootObjects().empty())
        Dormant().RootObjects().back()->DestroyNow();
}

} // namespace engine
