#pragma once

#include "engine/core/TypeId.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Fields;

/// A class that data can make by name: a component, or a settings asset that comes in several kinds.
/// A plain struct needs no base: the same two functions, not virtual, are enough.
class Describable {
public:
    virtual ~Describable() = default;

    /// Lists the fields that data sets. Loading, cloning and checking all follow from it. See Fields.
    virtual void Describe(Fields&) {}
    /// Refuses values that the code could not work with, once data has set them all. See Require.
    virtual void Validate() const {}
};

namespace detail {

template <class T, class Base>
std::unique_ptr<Base> Make() {
    return std::make_unique<T>();
}

/// How to make a class that data names. Exactly one of the two functions is set.
struct DataType {
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    std::unique_ptr<Describable> (*makeAsset)() = nullptr;
};

void AddDataType(TypeId type, DataType dataType);
/// Each class that data can name, once, for checks that walk them all.
const std::vector<std::pair<TypeId, DataType>>& EveryDataType();
/// Null for an unknown name. The name may carry its namespace, and must if two classes share the rest.
const DataType* FindDataType(std::string_view name);

} // namespace detail

/// Lets data name these classes. In the file that defines them: `const DataTypes<CoinView, KeyView> kDataTypes;`
template <class... Types>
struct DataTypes {
    DataTypes() { (Add<Types>(), ...); }

private:
    template <class T>
    static void Add() {
        if constexpr (std::is_base_of_v<Component, T>)
            detail::AddDataType(TypeId::Of<T>(), {.makeComponent = &detail::Make<T, Component>});
        else
            detail::AddDataType(TypeId::Of<T>(), {.makeAsset = &detail::Make<T, Describable>});
    }
};

} // namespace engine
