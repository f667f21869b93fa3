#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class DataNode;

/// The number of a layer. Layer 0 is "Default"; settings/layers.json names the others. Throws for an unknown name.
int LayerNamed(std::string_view name);

/// A set of layers. In data, a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~std::uint32_t{0}}; }
    static constexpr LayerMask Only(int layer) { return {std::uint32_t{1} << layer}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr bool kHoldsNumbers = false;
    static LayerMask FromData(const DataNode& node);

    constexpr bool Contains(int layer) const { return (bits & Only(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace engine
