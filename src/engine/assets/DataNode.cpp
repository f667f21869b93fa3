/*
 * Parses JSON text into one shared document and hands out nodes, which are light handles to values
 * inside it. Parse drives TreeBuilder with the parser's events; Items, Members and Find then
 * derive nodes through Child, which adds a step to the way from the top. The typed readers check a
 * value before converting it and report a mismatch through Expected and Fail, which write that way
 * into the message. Blame does the same for errors thrown by other code.
 */
#include "engine/assets/DataNode.h"

#include "engine/assets/Assets.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <unordered_map>

namespace engine {

using Json = nlohmann::ordered_json;

// Nodes share ownership of this, which keeps their pointers to values and their views of keys good
// while any of them lives.
struct DataNode::Document {
    std::string file;
    engine::Json json;
};

namespace {

/// Builds a tree from the parser's events in one pass over the text, whatever its size or shape. A key that comes
/// twice keeps its first place and its last value.
class TreeBuilder {
public:
    using number_integer_t = engine::Json::number_integer_t;
    using number_unsigned_t = engine::Json::number_unsigned_t;
    using number_float_t = engine::Json::number_float_t;
    using string_t = engine::Json::string_t;
    using binary_t = engine::Json::binary_t;

    engine::Json Take() { return std::move(_root); }

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(number_integer_t value) { return Put(value); }
    bool number_unsigned(number_unsigned_t value) { return Put(value); }
    bool number_float(number_float_t value, const string_t&) { return Put(value); }
    bool string(string_t& value) { return Put(std::move(value)); }
    bool binary(binary_t& value) { return Put(std::move(value)); }
    bool start_object(std::size_t) { return Open(engine::Json::object()); }
    bool start_array(std::size_t) { return Open(engine::Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Picks the slot that the next value fills, adding a null member for a new key. In {"a": 1,
    // "b": 2, "a": 3} the second "a" finds index 0 again, so 3 overwrites 1. Indices are kept
    // rather than pointers because the members move when their vector grows.
    bool key(string_t& key) {
        Container& object = _open.back();
        auto& members = object.json->get_ref<engine::Json::object_t&>();
        const auto [found, isNew] = object.keys.try_emplace(key, members.size());
        // Appending directly skips the ordered map's own search through its members, which would
        // make a large object take quadratic time. The key was copied into `keys` above, so it can
        // be moved now.
        if (isNew)
            members.emplace_back(std::move(key), nullptr);
        _member = &std::next(members.begin(), static_cast<std::ptrdiff_t>(found->second))->second;
        return true;
    }

    // Throwing ends the parse at once, which is why Parse can ignore the result of sax_parse.
    [[noreturn]] bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw Error("{}", error.what());
    }

private:
    // Loading recurses as deep as the data does. The top value is at depth 0.
    static constexpr std::size_t kDeepest = 100;

    struct Container {
        engine::Json* json;
        std::unordered_map<std::string, std::size_t> keys; // Of an object: where each member is.
    };

    bool Put(engine::Json value) { return Place(std::move(value)), true; }

    engine::Json& Place(engine::Json value) {
        // The number of open containers is the depth of the value being placed. One inside 100
        // containers is accepted and one inside 101 is refused, so a container at depth 100 can
        // only be empty.
        if (_open.size() > kDeepest)
            throw Error("nested too deeply");
        if (_open.empty())
            return _root = std::move(value);
        engine::Json& parent = *_open.back().json;
        if (parent.is_array())
            return parent.emplace_back(std::move(value));
        return *_member = std::move(value);
    }

    bool Open(engine::Json container) {
        // The container is put in its final place first, and the address taken is that of the copy
        // in the tree. It joins `_open` only afterwards, so it does not count towards its own
        // depth.
        _open.push_back({&Place(std::move(container)), {}});
        return true;
    }

    // `_member` may still point into the closed object, but the parent, if it is an object, gets a
    // key before its next value, and that sets it anew.
    bool Close() { return _open.pop_back(), true; }

    engine::Json _root;
    std::vector<Container> _open; // Each one's pointer stays good, as nothing is added to its parent while it is open.
    engine::Json* _member = nullptr;
};

} // namespace

void Require(bool holds, std::string_view key, std::string_view expected) {
    if (!holds)
        throw Error("{}: expected {}", key, expected);
}

DataNode DataNode::Parse(std::string_view text, std::string file) {
    DataNode node;
    try {
        TreeBuilder builder;
        // The last two arguments refuse anything that follows the top value and skip comments.
        engine::Json::sax_parse(text, &builder, engine::Json::input_format_t::json, true, true);
        node._document = std::make_shared<Document>(Document{file, builder.Take()});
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
    // The value is compared as a double, before it is narrowed: 1e39 is a fine double but too
    // large for a float.
    if (!IsNumber() || std::abs(_json->get<double>()) > std::numeric_limits<float>::max())
        Expected("a number");
    return _json->get<float>();
}

std::int64_t DataNode::AsInteger(std::int64_t min, std::int64_t max) const {
    // An unsigned value is compared with `max` before it is read as signed. Otherwise
    // 18446744073709551615 would turn into -1 and could pass for a number in range. A number
    // written with a fraction, even 1.0, is refused.
    const bool fits = _json->is_number_integer() &&
                      (!_json->is_number_unsigned() || std::cmp_less_equal(_json->get<std::uint64_t>(), max));
    if (!fits || _json->get<std::int64_t>() < min || _json->get<std::int64_t>() > max)
        Expected(fmt::format("a whole number from {} to {}", min, max));
    return _json->get<std::int64_t>();
}

std::uint64_t DataNode::AsUnsigned(std::uint64_t max) const {
    // The parser stores a number without a minus sign as unsigned, so of the signed ones only -0
    // gets through.
    const bool fits = _json->is_number_unsigned() ? _json->get<std::uint64_t>() <= max
                                                  : _json->is_number_integer() && _json->get<std::int64_t>() >= 0;
    if (!fits)
        Expected(fmt::format("a whole number from 0 to {}", max));
    return _json->get<std::uint64_t>();
}

// The reference points into the document, so some node of that document must outlive its use.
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
        // Four items set all the channels. Any other count is held to three, so a list of two
        // fails, and a list of three leaves alpha at 1.
        AsFloats(std::span(channels).first(_json->size() == 4 ? 4 : 3));
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    const std::string_view text = IsString() ? std::string_view(AsString()) : "";
    std::uint32_t bits = 0;
    // The two lengths allow six or eight digits, which fit in 32 bits. Parsing has to reach the
    // end of the text, so a stray letter is refused.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        Expected("a colour such as \"#2B2440\"");
    // For "#2B244080" the shift leaves 2B2440 as the colour, and the low byte, 80 in hexadecimal,
    // gives an alpha of 128 / 255, about 0.5.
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
        // The label serves messages only: "[Door]" for an item with that name, "[2]" for a
        // nameless third one.
        const std::string label = named ? name->get<std::string>() : std::to_string(items.size());
        items.push_back(Child(item, fmt::format("[{}]", label), {}));
    }
    return items;
}

std::vector<DataNode> DataNode::Members() const {
    if (!IsObject())
        Expected("an object");
    std::vector<DataNode> members;
    for (const auto& [key, value] : _json->get_ref<const engine::Json::object_t&>())
        members.push_back(Child(value, MemberStep(key), key));
    return members;
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!IsObject())
        Expected("an object");
    for (const auto& [name, value] : _json->get_ref<const engine::Json::object_t&>())
        if (name == key)
            return Child(value, MemberStep(name), name);
    return std::nullopt;
}

SceneObject& DataNode::AsSceneObject() const {
    const std::string_view text = AsString();
    SceneObject* found = nullptr;
    if (!text.starts_with('#')) {
        // A failure inside the template is reported with the place that refers to it.
        Blame([&] { found = LoadTemplate(text).Get(); });
        return *found;
    }
    if (!_owner)
        Expected("the path of a template");

    const std::string_view path = text.substr(1);
    if (path.empty())
        return *_owner;
    // Searches below the owner, then below each ancestor up to and including the root, so the
    // nearest match wins. The owner has to be the root or lie beneath it.
    for (SceneObject* scope = _owner; !found && scope != _root->Parent(); scope = scope->Parent())
        found = scope->Find(path);
    // The root's own name is the last resort, used when no search has found the path.
    if (!found && path != _root->Name())
        Fail(fmt::format("there is no object named \"{}\"", path));
    return found ? *found : *_root;
}

// Nodes derived from the result inherit both objects, as Child copies them. They are held by plain
// pointer, so they must outlive any use of AsSceneObject.
DataNode DataNode::Within(SceneObject& root, SceneObject& owner) const {
    DataNode scoped = *this;
    scoped._root = &root;
    scoped._owner = &owner;
    return scoped;
}

DataNode DataNode::KeyAsValue() const {
    DataNode key = *this;
    // The key becomes the top value of a small document of its own. The file name and the place
    // are kept, so a bad key is still reported where it stands.
    key._document = std::make_shared<Document>(Document{_document->file, _key});
    key._json = &key._document->json;
    // The old view points into the first document, which this node no longer holds.
    key._key = {};
    return key;
}

void DataNode::Fail(std::string_view problem) const {
    const std::string place = Place();
    throw DataError("{}: {}{}{}", _document->file, place, place.empty() ? "" : ": ", problem);
}

void DataNode::Blame(const std::function<void()>& action) const {
    try {
        action();
    } catch (const std::exception& error) {
        // An error from this place or deeper already begins with these words: "a.json: size"
        // starts "a.json: size[1]: expected a number". It passes unchanged, so nested calls don't
        // repeat the place.
        if (std::string_view(error.what()).starts_with(_document->file + ": " + Place()))
            throw;
        Fail(error.what());
    }
}

DataNode DataNode::Child(const engine::Json& json, std::string step, std::string_view key) const {
    // The copy hands on the document, root and owner, so `json` and `key` must belong to that same
    // document.
    DataNode child = *this;
    child._json = &json;
    child._place = std::make_shared<const Step>(Step{_place, std::move(step)});
    child._key = key;
    return child;
}

std::string DataNode::MemberStep(std::string_view key) const {
    // At the top the step is "size"; further down it is ".size", so that joined steps read
    // "children[Door].size".
    return _place ? fmt::format(".{}", key) : std::string(key);
}

std::string DataNode::Place() const {
    std::vector<std::string_view> steps;
    // The steps lead from the value up to the top, hence the reversed join.
    for (const Step* step = _place.get(); step; step = step->parent.get())
        steps.push_back(step->text);
    return fmt::format("{}", fmt::join(steps.rbegin(), steps.rend(), ""));
}

void DataNode::Expected(std::string_view what) const {
    // The precision cuts the dumped value to 40 characters, so a large list can't flood the
    // message.
    Fail(fmt::format("expected {}, found {:.40}", what, _json->dump()));
}

} // namespace engine
