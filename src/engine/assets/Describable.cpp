/*
 * Registers the classes that data can name, in one table that lists each registration once and
 * another that is searched by name. Both are statics inside functions, ready for whichever
 * DataTypes object is constructed first.
 */
#include "engine/assets/Describable.h"

#include "engine/core/Error.h"

namespace engine::detail {
namespace {

// Filled before main and constant from then on: a fact about the program, not engine state.
std::multimap<std::string_view, DataType>& DataTypeTable() {
    static std::multimap<std::string_view, DataType> table;
    return table;
}

std::vector<std::pair<TypeId, DataType>>& EveryDataTypeTable() {
    static std::vector<std::pair<TypeId, DataType>> table;
    return table;
}

} // namespace

const std::vector<std::pair<TypeId, DataType>>& EveryDataType() {
    return EveryDataTypeTable();
}

void AddDataType(TypeId type, DataType dataType) {
    EveryDataTypeTable().emplace_back(type, dataType);
    DataTypeTable().emplace(type.Name(), dataType);
    // A class whose two names are equal gets one entry, since a second would make FindDataType
    // report it as ambiguous.
    if (type.FullName() != type.Name())
        DataTypeTable().emplace(type.FullName(), dataType);
}

const DataType* FindDataType(std::string_view name) {
    const auto [first, last] = DataTypeTable().equal_range(name);
    if (std::distance(first, last) > 1)
        throw Error("several classes are named {}: add the namespace", name);
    return first == last ? nullptr : &first->second;
}

} // namespace engine::detail
