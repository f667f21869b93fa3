/*
 * Turns layer names into numbers, and lists of names into 32-bit masks. LayerNamed does the
 * lookup, and both mask builders add one bit for each name.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"

namespace engine {
namespace {

struct LayerNames {
    std::vector<std::string> layers;

    void Describe(Fields& fields) { fields.Required("layers", layers); }
    // Bit 0 belongs to "Default", which leaves bits 1 to 31.
    void Validate() const { Require(layers.size() < 32, "layers", "at most 31 names"); }
};

} // namespace

int LayerNamed(std::string_view name) {
    // Answered without loading the settings.
    if (name == "Default")
        return 0;
    const auto& names = LoadAsset<LayerNames>("settings/layers")->layers;
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw Error("there is no layer named \"{}\"", name);
    // The first listed name is layer 1, the third layer 3.
    return static_cast<int>(found - names.begin()) + 1;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask | Only(LayerNamed(name));
    return mask;
}

// An empty list gives an empty mask, and a repeated name changes nothing.
LayerMask LayerMask::FromData(const DataNode& node) {
    LayerMask mask;
    for (const DataNode& name : node.Items())
        name.Blame([&] { mask = mask | Only(LayerNamed(name.AsString())); });
    return mask;
}

} // namespace engine
