#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

// The names of an `enum class` whose values run from 0 without gaps, read from the compiler.
namespace engine {
namespace detail {

template <auto kValue>
constexpr std::string_view SpellEnumerator() {
    const std::string_view signature = __PRETTY_FUNCTION__; // "... [kValue = EColor::Red]" or "... = (EColor)7]"
    const std::string_view name = signature.substr(signature.find_last_of(":)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name.substr(0, name.size() - 1);
}

template <class E, int kCount = 0>
constexpr int CountEnumerators() {
    if constexpr (SpellEnumerator<static_cast<E>(kCount)>().empty())
        return kCount;
    else
        return CountEnumerators<E, kCount + 1>();
}

template <class E>
constexpr auto kEnumNames = []<int... kIndex>(std::integer_sequence<int, kIndex...>) {
    return std::array<std::string_view, sizeof...(kIndex)>{SpellEnumerator<static_cast<E>(kIndex)>()...};
}(std::make_integer_sequence<int, CountEnumerators<E>()>());

} // namespace detail

template <class E>
constexpr std::span<const std::string_view> EnumNames() {
    return detail::kEnumNames<E>;
}

template <class E>
constexpr auto EnumValues() {
    std::array<E, detail::kEnumNames<E>.size()> values{};
    for (std::size_t index = 0; index < values.size(); ++index)
        values[index] = static_cast<E>(index);
    return values;
}

template <class E>
constexpr bool IsDeclared(E value) {
    return static_cast<std::size_t>(value) < EnumNames<E>().size();
}

/// "?" for a value that the enumeration does not declare.
template <class E>
constexpr std::string_view EnumName(E value) {
    return IsDeclared(value) ? EnumNames<E>()[static_cast<std::size_t>(value)] : "?";
}

} // namespace engine
