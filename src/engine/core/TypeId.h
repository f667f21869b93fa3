#pragma once

#include <compare>
#include <functional>
#include <string_view>

namespace engine {

/// Names a type at run time. Works on a type that is only declared, so a layer can name a view from above it.
class TypeId {
public:
    template <class T>
    static constexpr TypeId Of() {
        return TypeId(&kName<T>);
    }

    /// With its namespaces: "ui::MenuView".
    constexpr std::string_view FullName() const { return *_name; }
    /// Without them: "MenuView".
    constexpr std::string_view Name() const {
        const std::size_t colons = _name->substr(0, _name->find('<')).rfind("::");
        return colons == std::string_view::npos ? *_name : _name->substr(colons + 2);
    }

    constexpr bool operator==(const TypeId&) const = default;
    /// By name, so that sorted containers are in the same order in every run.
    std::strong_ordering operator<=>(const TypeId& other) const {
        const auto byName = *_name <=> *other._name;
        return byName != 0 ? byName : std::compare_three_way()(_name, other._name);
    }

private:
    constexpr explicit TypeId(const std::string_view* name) : _name(name) {}

    template <class T>
    static constexpr std::string_view Spell() {
        const std::string_view signature = __PRETTY_FUNCTION__; // "... [T = ui::MenuView]"
        const std::size_t start = signature.find("T = ") + 4;
        return signature.substr(start, signature.size() - start - 1);
    }

    template <class T>
    static constexpr std::string_view kName = Spell<T>();

    const std::string_view* _name;
};

} // namespace engine

template <>
struct std::hash<engine::TypeId> {
    std::size_t operator()(engine::TypeId type) const { return std::hash<std::string_view>()(type.FullName()); }
};
