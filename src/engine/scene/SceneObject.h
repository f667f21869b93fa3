#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

/// What SetParent keeps as it was.
enum class EKeep { World, Local };

/// A node of a scene: a name, a place in space, components and children. Its parent owns it; hold it by Ref.
/// The raw pointers and references that its functions return are good until the end of the frame.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Its name after those of its ancestors, for messages.
    std::string Path() const;

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerOfTree(int layer);

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Takes effect at the end of the frame, for its children too.
    void Destroy();
    /// Whether it or an ancestor will be destroyed at the end of this frame.
    bool IsDoomed() const { return _doomed || (_parent && _parent->IsDoomed()); }

    // Hierarchy.

    Scene& GetScene() const;
    /// Null at the top of a scene.
    SceneObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Becomes the parent's last child; with null, goes to the top of its own scene.
    void SetParent(SceneObject* parent, EKeep keep = EKeep::World);
    void SetParent(SceneObject& parent, EKeep keep = EKeep::World) { SetParent(&parent, keep); }
    bool IsInside(const SceneObject& ancestor) const;
    /// In order. Copy it before adding, removing or reordering children while walking it.
    const std::vector<SceneObject*>& Children() const { return _children; }
    void SetSiblingIndex(std::size_t index);
    SceneObject& AddChild(std::string name);
    /// The nearest descendant of that name, or null. In "Head/Hat", Hat is looked for below Head in the same way.
    SceneObject* Find(std::string_view path) const;
    /// Copies this tree, with the references inside it pointing into the copy, as the parent's last child.
    /// Nothing of the copy wakes until `prepare` has run.
    SceneObject& CloneInto(SceneObject& parent, const std::function<void(SceneObject&)>& prepare = {}) const;

    // Space.

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position) { SetLocalPose(position, _localRotation, _localScale); }
    void SetLocalRotation(const Quaternion& rotation) { SetLocalPose(_localPosition, rotation, _localScale); }
    void SetLocalScale(Vector3 scale) { SetLocalPose(_localPosition, _localRotation, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }
    void SetLocalPose(Vector3 position, const Quaternion& rotation, Vector3 scale);

    Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
    Quaternion Rotation() const;
    /// The product of its ancestors' scales and its own; exact unless a stretched parent has a turned child.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);
    /// Points its forward axis at a place in the world.
    void LookAt(Vector3 target) { SetRotation(LookRotation(target - Position())); }

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }

    const Matrix4& WorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return engine::TransformPoint(WorldMatrix(), local); }
    /// Zero along any axis that is scaled to nothing.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Changes whenever the world matrix may have: a cheap way to see that an object has not moved.
    std::uint32_t TransformRevision() const;

    // Components. A lookup takes any class or interface, and ignores whether things are active.

    /// The component wakes before this returns if the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        if constexpr (std::is_default_constructible_v<T>)
            return static_cast<T&>(
                Attach(std::make_unique<T>(std::forward<Args>(args)...), &detail::Make<T, Component>));
        else
            return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), nullptr));
    }
    /// `create` makes a blank one of the same class for clones; without it the object cannot be cloned.
    Component& Attach(std::unique_ptr<Component> component, std::unique_ptr<Component> (*create)());
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first such component, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// Throws, naming the object, if there is none.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component)
            ThrowMissing(TypeId::Of<T>());
        return *component;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParents() const {
        T* component = GetComponent<T>();
        return component || !_parent ? component : _parent->GetComponentInParents<T>();
    }

    /// On this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        VisitTree([&](const SceneObject& object) {
            for (const auto& component : object._components)
                if (T* match = dynamic_cast<T*>(component.get()))
                    found.push_back(match);
        });
        return found;
    }

    template <class T>
    T* GetComponentInChildren() const {
        const std::vector<T*> found = GetComponentsInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// This object and then its descendants, depth first. The visitor must not change the hierarchy.
    void VisitTree(const std::function<void(SceneObject&)>& visit) const;

private:
    friend class Scene;
    friend class Scenes;
    explicit SceneObject(std::string name);

    [[noreturn]] void ThrowMissing(TypeId component) const;
    void MarkMoved();
    void Link(SceneObject& parent);
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& affected);
    SceneObject& CopyStructure(SceneObject& parent, class CloneMap& map) const;
    void DestroyNow();

    std::string _name;
    SceneObject* _parent = nullptr; // Each scene has a hidden root, the only kind of object without a parent.
    Scene* _scene = nullptr; // Set on that root alone.
    std::vector<SceneObject*> _children; // Owned.
    std::vector<std::unique_ptr<Component>> _components;

    Vector3 _localPosition = kZero;
    Quaternion _localRotation = kNoRotation;
    Vector3 _localScale = kOne;
    mutable Matrix4 _world{1};
    mutable std::uint32_t _revision = 0;
    mutable bool _moved = true;

    int _layer = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
};

/// A new empty object at the top of the active scene.
SceneObject& CreateObject(std::string name);

/// Copies a template or a live object under a parent, keeping its local pose; with null, into the active scene.
Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// The copy is in that place in the world before it wakes.
Ref<SceneObject> Instantiate(const SceneObject& original, Vector3 position, const Quaternion& rotation,
                             SceneObject* parent = nullptr);

/// Copies the object that a component is on, and returns the copy's component.
template <class T, class... Placement>
Ref<T> Instantiate(const Ref<T>& original, Placement&&... placement) {
    if constexpr (std::is_same_v<T, SceneObject>)
        return Instantiate(*original, std::forward<Placement>(placement)...);
    else
        return Instantiate(dynamic_cast<const Component&>(*original).Owner(), std::forward<Placement>(placement)...)
            ->template GetComponent<T>();
}

} // namespace engine
