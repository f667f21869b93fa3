/*
 * Builds a tree of scene objects from JSON in two passes. The first walks the data depth first,
 * adds or clones objects, applies overrides, and queues each component it meets with its data. The
 * second reads the queued fields in that order and then validates, so a later entry for a
 * component is read over an earlier one. The queue holds plain pointers, so components must
 * outlive both passes.
 */
#include "engine/assets/TreeLoader.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"

namespace engine {
namespace {

SceneObject& MakeObject(const DataNode& data, SceneObject& parent) {
    const auto instance = data.Find("instance");
    return instance ? instance->AsSceneObject().CloneInto(parent) : parent.AddChild("");
}

/// Builds every object and component first and reads the fields afterwards, so a reference may point forwards.
class TreeLoader {
public:
    explicit TreeLoader(SceneObject& root) : _root(root) {}

    void Load(const DataNode& data) {
        Apply(data, _root);

        for (const auto& [component, fields, isNew] : _pending)
            ReadComponent(fields.Within(_root, component->Owner()), *component, isNew);
        // Waits for the last read, so a check that looks at another component finds its fields
        // filled in.
        for (const auto& pending : _pending)
            pending.fields.Blame([&] { pending.component->Validate(); });
    }

private:
    struct Pending {
        Component* component;
        DataNode fields;
        bool isNew;
    };

    void AddChild(const DataNode& data, SceneObject& parent) {
        SceneObject& child = MakeObject(data, parent);
        // Comes before the child's own data, so a `layer` there replaces the parent's.
        InheritLayer(child, parent.Layer());
        Apply(data, child);
    }

    void Apply(const DataNode& data, SceneObject& object) {
        // Taken ahead of the loop, wherever it stands in the data, because children added below
        // inherit this layer.
        if (const auto layer = data.Find("layer")) {
            layer->Blame([&] { object.SetLayer(LayerNamed(layer->AsString())); });
            InheritLayer(object, object.Layer());
        }
        // `instance` and `layer` are dealt with by now; any other key not listed here is taken for
        // a component's name.
        for (const DataNode& member : data.Members()) {
            const std::string_view key = member.Key();
            if (key == "name")
                object.SetName(member.AsString());
            else if (key == "active")
                object.SetActive(member.AsBool());
            else if (key == "position")
                object.SetLocalPosition(ReadAs<Vector3>(member, limits::kPlace));
            else if (key == "rotation")
                object.SetLocalRotation(ReadAs<Quaternion>(member, limits::kAngle));
            else if (key == "scale")
                object.SetLocalScale(ReadAs<Vector3>(member, limits::kScale));
            else if (key == "children")
                std::ranges::for_each(member.Items(), [&](const DataNode& child) { AddChild(child, object); });
            else if (key == "overrides")
                std::ranges::for_each(member.Members(), [&](const DataNode& change) { Override(change, object); });
            else if (key != "instance" && key != "layer")
                PlaceComponent(member, object);
        }
    }

    void Override(const DataNode& data, const SceneObject& instance) {
        SceneObject* target = instance.Find(data.Key());
        if (!target)
            data.Fail("there is no object of that name to override");
        if (data.Find("instance"))
            data.Fail("an override can't be an instance");
        // Goes the way of a new object's data, so an override may add children and components or
        // hold further overrides.
        Apply(data, *target);
    }

    /// "AudioSource" is the object's first of that class, added if it has none; "AudioSource#2" is its second.
    void PlaceComponent(const DataNode& data, SceneObject& object) {
        std::string_view name = data.Key();
        int ordinal = 1;
        // `AudioSource#2` gives ordinal 2 and the name `AudioSource`. Only a single digit from 1
        // to 9 counts: `#12` stays part of the name that is looked up.
        if (name.size() > 2 && name[name.size() - 2] == '#' && name.back() >= '1' && name.back() <= '9') {
            ordinal = name.back() - '0';
            name.remove_suffix(2);
        }
        const detail::DataType* type = nullptr;
        data.Blame([&] { type = detail::FindDataType(name); });
        if (!type || !type->makeComponent)
            data.Fail("unknown component or key");

        // Only a match lowers the ordinal: for `#2` the first takes it to 1, the second to 0. With
        // one match the loop runs out and a second is attached.
        for (const auto& existing : object.Components()) {
            if (existing->WasMadeBy(type->makeComponent) && --ordinal == 0) {
                _pending.push_back({existing.get(), data, false});
                return;
            }
        }
        _pending.push_back({&object.Attach(type->makeComponent(), type->makeComponent), data, true});
    }

    static void ReadComponent(const DataNode& data, Component& component, bool isNew) {
        bool enabled = component.IsEnabled();
        Fields fields;
        component.Describe(fields);
        fields("enabled", enabled);
        fields.Read(data, isNew ? Fields::EMissing::Refuse : Fields::EMissing::Keep);
        component.SetEnabled(enabled);
    }

    static void InheritLayer(SceneObject& object, int layer) {
        // Layer 0 counts as unset: given layer 3, a part on 0 moves to 3 and one on 5 stays.
        object.VisitTree([layer](SceneObject& part) {
            if (part.Layer() == 0)
                part.SetLayer(layer);
        });
    }

    SceneObject& _root;
    std::vector<Pending> _pending;
};

} // namespace

SceneObject& LoadTree(const DataNode& data, std::string name, SceneObject& parent) {
    SceneObject& root = MakeObject(data, parent);
    // Set before loading, so a `name` in the data wins.
    root.SetName(std::move(name));
    TreeLoader(root).Load(data);
    return root;
}

} // namespace engine
