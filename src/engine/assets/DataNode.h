#pragma once

#include "engine/core/Error.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

/// Bad data. The message names the file, the key and what was expected.
class DataError : public Error {
public:
    using Error::Error;
};

/// For Validate: `Require(_rays > 0, "rays", "at least one")`. The loader adds the file and the place in it.
void Require(bool holds, std::string_view key, std::string_view expected);

/// A value in a JSON file that knows where it is, so that every mistake is reported with its place.
class DataNode {
public:
    /// Throws a DataError for text that is not JSON, or that nests a value more than 100 lists or objects deep.
    /// `//` comments are allowed. It takes time in proportion to the text's length, whatever its shape.
    static DataNode Parse(std::string_view text, std::string file);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsObject() const;

    // Each throws a DataError if the value is something else.
    bool AsBool() const;
    float AsFloat() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    /// From 0 to `max`, for numbers too large for AsInteger.
    std::uint64_t AsUnsigned(std::uint64_t max) const;
    const std::string& AsString() const;
    /// The index of the name that the value is.
    std::size_t AsOneOf(std::span<const std::string_view> names) const;
    /// A list of exactly that many numbers, or one number that stands for all of them.
    void AsFloats(std::span<float> values) const;
    /// "#RRGGBB", "#RRGGBBAA", or a list of three or four numbers.
    Color AsColor() const;
    std::vector<DataNode> Items() const;
    /// In the file's order; see Key.
    std::vector<DataNode> Members() const;
    std::optional<DataNode> Find(std::string_view key) const;

    /// The object that a string leads to: "#" is the component's own, "#Name" or "#Name/Child" the nearest of that
    /// name in its file's tree, and anything else the path of a template or model.
    SceneObject& AsSceneObject() const;
    /// The same value, with "#" references resolved from `owner` within `root`.
    DataNode Within(SceneObject& root, SceneObject& owner) const;

    /// The key of a member.
    std::string_view Key() const { return _key; }
    /// That key as a string value, for reading it as an enumerator.
    DataNode KeyAsValue() const;
    const nlohmann::ordered_json& Json() const { return *_json; }

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Runs an action, turning whatever it throws into a DataError that names this place.
    void Blame(const std::function<void()>& action) const;

private:
    struct Document;
    /// One step of the way from the top of the file, kept apart so that a child costs the same however deep it is.
    struct Step {
        std::shared_ptr<const Step> parent;
        std::string text; ///< Such as "key", ".key" or "[name]".
    };
    DataNode() = default;
    DataNode Child(const nlohmann::ordered_json& json, std::string step, std::string_view key) const;
    std::string MemberStep(std::string_view key) const;
    /// Such as "children[Door].Collider.size", or "" at the top.
    std::string Place() const;
    [[noreturn]] void Expected(std::string_view what) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _json = nullptr;
    std::shared_ptr<const Step> _place; // Null at the top.
    std::string_view _key;
    SceneObject* _root = nullptr;
    SceneObject* _owner = nullptr;
};

} // namespace engine
