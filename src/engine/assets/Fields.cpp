/*
 * Applies a list of declared fields to their values: reading them from data, copying them between
 * objects and redirecting their references. Each field carries a pointer to its value and
 * functions for its type, so this code needs no knowledge of the types. The fields point into the
 * described object, which must outlive the list.
 */
#include "engine/assets/Fields.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace engine {

void Fields::Read(const DataNode& node, EMissing missing) const {
    for (const DataNode& member : node.Members()) {
        const auto field = std::ranges::find(_fields, member.Key(), &Field::key);
        // A field without a reader is an internal one. Data may not set it, so its key counts as
        // unknown and is left out of the suggestions.
        if (field == _fields.end() || !field->read) {
            std::vector<std::string_view> keys;
            for (const Field& known : _fields)
                if (known.read)
                    keys.push_back(known.key);
            member.Fail(fmt::format("unknown key; expected one of {}", fmt::join(keys, ", ")));
        }
        // The range is checked before reading, so a refused number never reaches the field.
        if (field->range)
            RequireNumbersIn(member, *field->range);
        field->read(member, field->value);
    }
    // This comes after the loop, so a misspelt required key is reported as unknown, with the right
    // names listed, rather than as missing.
    if (missing == EMissing::Refuse)
        for (const Field& field : _fields)
            if (field.required && !node.Find(field.key))
                node.Fail(fmt::format("the key \"{}\" is missing", field.key));
}

namespace {

using Json = nlohmann::ordered_json;

bool AdmitsAll(const NumberRange& range, const Json& value) {
    if (value.is_number())
        return range.Admits(value.get<double>());
    if (!value.is_structured())
        return true; // A name, such as that of a piece or a corner, in place of a number.
    return std::ranges::all_of(value, [&](const Json& inner) { return AdmitsAll(range, inner); });
}

} // namespace

void RequireNumbersIn(const DataNode& node, const NumberRange& range) {
    if (!AdmitsAll(range, node.Json()))
        node.Fail(fmt::format("expected {}, found {:.40}", range.Describe(), node.Json().dump()));
}

std::string NumberRange::Describe() const {
    const std::string least = fmt::format("{} {}", _aboveLeast ? "above" : "at least", _least);
    return std::isinf(_most) ? fmt::format("a number {}", least)
                             : fmt::format("a number {} and up to {}", least, _most);
}

void Fields::CopyFrom(const Fields& original) const {
    // Fields are paired by position and copied without a check of their type, so both objects must
    // describe the same fields in the same order.
    for (std::size_t index = 0; index < _fields.size(); ++index)
        _fields[index].copy(original._fields.at(index).value, _fields[index].value);
}

void Fields::Remap(const CloneMap& map) const {
    for (const Field& field : _fields)
        field.remap(field.value, map);
}

void Fields::VisitRefs(const std::function<void(std::string_view, Object&)>& visit) const {
    // This map holds no copies, so each reference is set to what it already was and the visit is
    // the only effect.
    for (const Field& field : _fields)
        field.remap(field.value, CloneMap([&](Object& target) { visit(field.key, target); }));
}

std::vector<DeclaredNumber> Fields::Numbers() const {
    detail::NumberWalk walk;
    walk.Into(*this);
    return std::move(walk.found);
}

void CopyFields(Describable& original, Describable& copy, const CloneMap& map) {
    Fields from, to;
    original.Describe(from);
    copy.Describe(to);
    to.CopyFrom(from);
    // Copying leaves references to the original's objects, so remapping has to come second.
    to.Remap(map);
}

std::shared_ptr<Describable> detail::ReadTypedAsset(const DataNode& node) {
    const auto typeName = node.Find("type");
    if (!typeName)
        return nullptr;
    const DataType* type = FindDataType(typeName->AsString());
    if (!type || !type->makeAsset)
        typeName->Fail("unknown kind of asset");

    std::shared_ptr<Describable> asset = type->makeAsset();
    std::string name;
    Fields fields;
    asset->Describe(fields);
    // Read refuses unknown keys, so "type" is declared as a field too; its value was used above
    // and is dropped here.
    fields("type", name);
    fields.Read(node);
    node.Blame([&] { asset->Validate(); });
    return asset;
}

} // namespace engine
