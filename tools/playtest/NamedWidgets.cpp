/*
 * Gives visible widgets names that a script can use, made of the class of a component and the key
 * of its field that refers to the widget. From each visible widget it climbs to the top of its
 * tree, collects the references held by the active views there, and then matches them against the
 * visible widgets. A widget that no view refers to is left out, and one that two fields refer to
 * is listed under both names.
 */
#include "playtest/NamedWidgets.h"

#include "engine/assets/Fields.h"
#include "engine/ui/TextGroup.h"
#include "engine/ui/Widget.h"
#include "framework/composition/SceneInstaller.h"
#include "framework/panels/AnimatedUIPanel.h"

#include <cxxabi.h>

namespace playtest {
namespace {

using Names = std::vector<std::pair<std::string, const SceneObject*>>;

/// The engine's own parts and a scene's plumbing refer to widgets too, but are nobody's view.
bool IsView(const Component& component) {
    return !dynamic_cast<const WidgetPart*>(&component) && !dynamic_cast<const TextGroup*>(&component) &&
           !dynamic_cast<const SceneInstaller*>(&component) && !dynamic_cast<const AnimatedUIPanel*>(&component);
}

void CollectNames(const SceneObject& root, Names& names) {
    for (Component* component : root.GetComponentsInChildren<Component>()) {
        if (!IsView(*component) || !component->Owner().IsActiveInHierarchy())
            continue;
        Fields fields;
        component->Describe(fields);
        fields.VisitRefs([&](std::string_view key, Object& target) {
            // A field may refer to a component or to an object itself; both come down to the
            // object. Other targets give null, which matches no widget later on.
            const auto* part = dynamic_cast<const Component*>(&target);
            names.emplace_back(fmt::format("{}.{}", ClassName(typeid(*component)), key),
                               part ? &part->Owner() : dynamic_cast<const SceneObject*>(&target));
        });
    }
}

const SceneObject& TopOf(const SceneObject& object) {
    return object.Parent() ? TopOf(*object.Parent()) : object;
}

} // namespace

std::vector<NamedWidget> NamedWidgets() {
    const std::vector<VisibleWidget> visible = Use<Widgets>().Visible();
    Names names;
    // Widgets often share a tree. Collecting it twice would double its names and put a number on
    // each of them.
    std::set<const SceneObject*> searched;
    for (const VisibleWidget& shown : visible)
        if (const SceneObject& top = TopOf(shown.widget->Owner()); searched.insert(&top).second)
            CollectNames(top, names);

    // The totals must be complete before the names are made, or the first of several would not
    // know that it needs its "#0".
    std::map<std::string, int> totals, seen;
    for (const auto& [name, object] : names)
        ++totals[name];

    std::vector<NamedWidget> named;
    for (const auto& [name, object] : names) {
        // Counts references to hidden widgets as well, so a number does not shift when a neighbour
        // is hidden: of three with the middle one hidden, "#0" and "#2" remain.
        const int number = seen[name]++;
        const auto shown = std::ranges::find(visible, object, [](const auto& each) { return &each.widget->Owner(); });
        if (shown != visible.end())
            named.push_back({*shown, totals[name] > 1 ? fmt::format("{}#{}", name, number) : name});
    }
    return named;
}

std::string ClassName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string_view name = full.get();
    // With no colon in the name, rfind gives npos, and adding one wraps to 0, which keeps the
    // whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace playtest
