#include "engine/scene/SceneObject.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    return glm::mix(value / divisor, kZero, glm::equal(divisor, kZero));
}

SceneObject& ParentOrActiveScene(SceneObject* parent) {
    return parent ? *parent : Use<Scenes>().Active().Root();
}

} // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    for (const SceneObject* child : _children)
        delete child;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void SceneObject::SetLayerOfTree(int layer) {
    VisitTree([layer](SceneObject& object) { object._layer = layer; });
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active)
        RefreshActivity();
}

// Every flag is settled before any hook runs, so a hook may switch or move whatever it likes.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    CollectActivityChanges(affected);
    for (Component* component : affected)
        component->Refresh();
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& affected) {
    const bool active = _active && (!_parent || _parent->_activeInHierarchy);
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (SceneObject* child : _children)
        child->CollectActivityChanges(affected);
}

void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true))
        Use<Scenes>()._doomed.emplace_back(this);
}

// Hooks see the whole tree alive. It is taken apart only after the last of them has run.
void SceneObject::DestroyNow() {
    _doomed = true;
    SetActive(false);
    for (Component* component : GetComponentsInChildren<Component>())
        if (component->Owner().IsInside(*this))
            component->BidFarewell();

    std::vector<SceneObject*> objects;
    VisitTree([&](SceneObject& object) { objects.push_back(&object); });
    for (SceneObject* object : objects)
        RunLogged([object] { object->EndSubscriptions(); });

    VisitTree([](SceneObject& object) {
        object.InvalidateRefs();
        for (const auto& component : object._components)
            component->InvalidateRefs();
    });
    if (_parent)
        std::erase(_parent->_children, this);
    delete this;
}

Scene& SceneObject::GetScene() const {
    return _parent ? _parent->GetScene() : *_scene;
}

void SceneObject::SetParent(SceneObject* parent, EKeep keep) {
    SceneObject& newParent = parent ? *parent : GetScene().Root();
    if (newParent.IsInside(*this))
        throw Error("Can't put {} inside itself", Path());

    const Vector3 position = Position(), scale = WorldScale();
    const Quaternion rotation = Rotation();
    std::erase(_parent->_children, this);
    Link(newParent);
    if (keep == EKeep::World) {
        SetLocalPose(newParent.InverseTransformPoint(position), glm::inverse(newParent.Rotation()) * rotation,
                     DivideOrZero(scale, newParent.WorldScale()));
    }
    RefreshActivity();
}

void SceneObject::Link(SceneObject& parent) {
    _parent = &parent;
    parent._children.push_back(this);
    MarkMoved();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

SceneObject& SceneObject::AddChild(std::string name) {
    auto* child = new SceneObject(std::move(name));
    child->Link(*this);
    child->_layer = _layer;
    child->_activeInHierarchy = _activeInHierarchy;
    return *child;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    std::vector<SceneObject*> queue = _children;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        SceneObject* candidate = queue[next];
        if (candidate->_name == path.substr(0, slash))
            if (SceneObject* found = slash == path.npos ? candidate : candidate->Find(path.substr(slash + 1)))
                return found;
        queue.insert(queue.end(), candidate->_children.begin(), candidate->_children.end());
    }
    return nullptr;
}

void SceneObject::VisitTree(const std::function<void(SceneObject&)>& visit) const {
    visit(const_cast<SceneObject&>(*this));
    for (const SceneObject* child : _children)
        child->VisitTree(visit);
}

SceneObject& SceneObject::CloneInto(SceneObject& parent, const std::function<void(SceneObject&)>& prepare) const {
    if (parent.IsInside(*this))
        throw Error("Can't copy {} into itself", Path());
    const std::vector<Component*> originals = GetComponentsInChildren<Component>();
    for (const Component* component : originals)
        if (!component->_create)
            throw Error("Can't copy {}: a component of it has no default constructor", component->Owner().Path());

    CloneMap map;
    SceneObject& copy = CopyStructure(parent, map);
    for (Component* original : originals)
        CopyFields(*original, *map.Counterpart(original), map);
    if (prepare)
        prepare(copy);
    copy.RefreshActivity();
    return copy;
}

SceneObject& SceneObject::CopyStructure(SceneObject& parent, CloneMap& map) const {
    SceneObject& copy = parent.AddChild(_name);
    copy._activeInHierarchy = false;
    copy._active = _active;
    copy._layer = _layer;
    copy.SetLocalPose(_localPosition, _localRotation, _localScale);
    map.Add(*this, copy);
    for (const auto& component : _components) {
        Component& twin = copy.Attach(component->_create(), component->_create);
        twin._enabled = component->_enabled;
        map.Add(*component, twin);
    }
    for (const SceneObject* child : _children)
        child->CopyStructure(copy, map);
    return copy;
}

void SceneObject::SetLocalPose(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    if (position == _localPosition && rotation == _localRotation && scale == _localScale)
        return;
    _localPosition = position;
    _localRotation = rotation;
    _localScale = scale;
    MarkMoved();
}

// A moved object's descendants are always marked too, so the walk stops at the first that already is.
void SceneObject::MarkMoved() {
    if (std::exchange(_moved, true))
        return;
    for (const auto& component : _components)
        component->OnMoved();
    for (SceneObject* child : _children)
        child->MarkMoved();
}

Quaternion SceneObject::Rotation() const {
    return Parent() ? _parent->Rotation() * _localRotation : _localRotation;
}

Vector3 SceneObject::WorldScale() const {
    return Parent() ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(glm::normalize(Parent() ? glm::inverse(_parent->Rotation()) * rotation : rotation));
}

const Matrix4& SceneObject::WorldMatrix() const {
    if (std::exchange(_moved, false)) {
        const Matrix4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
        _world = Parent() ? _parent->WorldMatrix() * local : local;
        ++_revision;
    }
    return _world;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = Parent() ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

std::uint32_t SceneObject::TransformRevision() const {
    WorldMatrix();
    return _revision;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, std::unique_ptr<Component> (*create)()) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._owner = this;
    attached._create = create;
    attached.Refresh();
    return attached;
}

void SceneObject::ThrowMissing(TypeId component) const {
    throw Error("{} has no {}", Path(), component.Name());
}

SceneObject& CreateObject(std::string name) {
    return ParentOrActiveScene(nullptr).AddChild(std::move(name));
}

Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent) {
    return original.CloneInto(ParentOrActiveScene(parent));
}

Ref<SceneObject> Instantiate(const SceneObject& original, Vector3 position, const Quaternion& rotation,
                             SceneObject* parent) {
    return original.CloneInto(ParentOrActiveScene(parent), [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

} // namespace engine
