#include "engine/assets/DataNode.h"

#include "engine/assets/Assets.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace engine {

using Json = nlohmann::ordered_json;

struct DataNode::Document {
    std::string file;
    engine::Json json;
};

void Require(bool holds, std::string_view key, std::string_view expected) {
    if (!holds)
        throw Error("{}: expected {}", key, expected);
}

DataNode DataNode::Parse(std::string_view text, std::string file) {
    // Loading recurses as deep as the data does.
    constexpr int kDeepest = 100;
    const auto limitDepth = [](int depth, engine::Json::parse_event_t, const engine::Json&) {
        return depth <= kDeepest ? true : throw Error("nested too deeply");
    };
    DataNode node;
    try {
        node._document = std::make_shared<Document>(Document{file, engine::Json::parse(text, limitDepth, true, true)});
    } catch (const std::exception& error) {
        throw DataError("{}: {}", file, error.what());
    }
    node._json = &node._document->json;
    return node;
}

bool DataNode::IsNull() const {
    return _json->is_null();
}

bool DataNode::IsNumber() const {
    return _json->is_number();
}

bool DataNode::IsString() const {
    return _json->is_string();
}

bool DataNode::IsList() const {
    return _json->is_array();
}

bool DataNode::IsObject() const {
    return _json->is_object();
}

bool DataNode::AsBool() const {
    if (!_json->is_boolean())
        Expected("true or false");
    return _json->get<bool>();
}

float DataNode::AsFloat() const {
    if (!IsNumber() || std::abs(_json->get<double>()) > std::numeric_limits<float>::max())
        Expected("a number");
    return _json->get<float>();
}

std::int64_t DataNode::AsInteger(std::int64_t min, std::int64_t max) const {
    const bool fits = _json->is_number_integer() &&
                      (!_json->is_number_unsigned() || std::cmp_less_equal(_json->get<std::uint64_t>(), max));
    if (!fits || _json->get<std::int64_t>() < min || _json->get<std::int64_t>() > max)
        Expected(fmt::format("a whole number from {} to {}", min, max));
    return _json->get<std::int64_t>();
}

const std::string& DataNode::AsString() const {
    if (!IsString())
        Expected("a string");
    return _json->get_ref<const std::string&>();
}

std::size_t DataNode::AsOneOf(std::span<const std::string_view> names) const {
    const auto found = IsString() ? std::ranges::find(names, AsString()) : names.end();
    if (found == names.end())
        Expected(fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<std::size_t>(found - names.begin());
}

void DataNode::AsFloats(std::span<float> values) const {
    if (IsNumber())
        std::ranges::fill(values, AsFloat());
    else if (IsList() && _json->size() == values.size())
        std::ranges::transform(Items(), values.begin(), &DataNode::AsFloat);
    else
        Expected(fmt::format("a list of {} numbers", values.size()));
}

Color DataNode::AsColor() const {
    if (IsList()) {
        std::array channels{1.0f, 1.0f, 1.0f, 1.0f};
        AsFloats(std::span(channels).first(_json->size() == 4 ? 4 : 3));
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    const std::string_view text = IsString() ? std::string_view(AsString()) : "";
    std::uint32_t bits = 0;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        Expected("a colour such as \"#2B2440\"");
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

std::vector<DataNode> DataNode::Items() const {
    if (!IsList())
        Expected("a list");
    std::vector<DataNode> items;
    for (const engine::Json& item : *_json) {
        // A name is easier to find in a file than a count.
        const auto name = item.find("name");
        const bool named = name != item.end() && name->is_string();
        const std::string label = named ? name->get<std::string>() : std::to_string(items.size());
        items.push_back(Child(item, fmt::format("{}[{}]", _place, label), {}));
    }
    return items;
}

std::vector<DataNode> DataNode::Members() const {
    if (!IsObject())
        Expected("an object");
    std::vector<DataNode> members;
    for (const auto& [key, value] : _json->get_ref<const engine::Json::object_t&>())
        members.push_back(Child(value, _place.empty() ? key : _place + "." + key, key));
    return members;
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!IsObject())
        Expected("an object");
    for (const auto& [name, value] : _json->get_ref<const engine::Json::object_t&>())
        if (name == key)
            return Child(value, _place.empty() ? name : _place + "." + name, name);
    return std::nullopt;
}

SceneObject& DataNode::AsSceneObject() const {
    const std::string_view text = AsString();
    SceneObject* found = nullptr;
    if (!text.starts_with('#')) {
        Blame([&] { found = LoadTemplate(text).Get(); });
        return *found;
    }
    if (!_owner)
        Expected("the path of a template");

    const std::string_view path = text.substr(1);
    if (path.empty())
        return *_owner;
    for (SceneObject* scope = _owner; !found && scope != _root->Parent(); scope = scope->Parent())
        found = scope->Find(path);
    if (!found && path != _root->Name())
        Fail(fmt::format("there is no object named \"{}\"", path));
    return found ? *found : *_root;
}

DataNode DataNode::Within(SceneObject& root, SceneObject& owner) const {
    DataNode scoped = *this;
    scoped._root = &root;
    scoped._owner = &owner;
    return scoped;
}

DataNode DataNode::KeyAsValue() const {
    DataNode key = *this;
    key._document = std::make_shared<Document>(Document{_document->file, _key});
    key._json = &key._document->json;
    key._key = {};
    return key;
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError("{}: {}{}{}", _document->file, _place, _place.empty() ? "" : ": ", problem);
}

void DataNode::Blame(const std::function<void()>& action) const {
    try {
        action();
    } catch (const std::exception& error) {
        if (std::string_view(error.what()).starts_with(_document->file + ": " + _place))
            throw;
        Fail(error.what());
    }
}

DataNode DataNode::Child(const engine::Json& json, std::string place, std::string_view key) const {
    DataNode child = *this;
    child._json = &json;
    child._place = std::move(place);
    child._key = key;
    return child;
}

void DataNode::Expected(std::string_view what) const {
    Fail(fmt::format("expected {}, found {:.40}", what, _json->dump()));
}

} // namespace engine
