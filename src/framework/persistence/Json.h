#pragma once

#include "engine/assets/DataNode.h"
#include "framework/Prelude.h"

#include <limits>

namespace framework {

/// Saved records as compact JSON. A record lists its fields once, in the order of the file's keys:
/// `void Persist(auto& field) { field("money", money); }`
/// A field is a bool, an integer, an enumeration (stored as its number), a string, a record or a vector of those.
class Json {
public:
    /// Lets a bare list be read as a record.
    template <class T>
    struct ArrayJson {
        T array{};
        void Persist(auto& field) { field("array", array); }
    };

    template <class T>
    static std::string Serialize(T value) {
        std::string text;
        Write(value, text);
        return text;
    }

    /// Keys that the text lacks keep their values from `record`, and keys that are no field are ignored.
    /// Throws for text that is not JSON, or whose shape or numbers do not fit.
    template <class T>
    static T Deserialize(std::string_view json, T record = {}) {
        if constexpr (std::ranges::range<T>) {
            return Deserialize<ArrayJson<T>>(fmt::format(R"({{"array":{}}})", json)).array;
        } else {
            Read(DataNode::Parse(json, std::string(TypeId::Of<T>().Name())), record);
            return record;
        }
    }

private:
    static std::string Quote(const std::string& text);

    template <class T>
    static void Write(T& value, std::string& text) {
        if constexpr (std::is_enum_v<T>) {
            text += std::to_string(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            text += value ? "true" : "false";
        } else if constexpr (std::is_integral_v<T>) {
            text += std::to_string(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            text += Quote(value);
        } else if constexpr (std::ranges::range<T>) {
            text += '[';
            for (auto& item : value) {
                text += text.back() == '[' ? "" : ",";
                Write(item, text);
            }
            text += ']';
        } else {
            text += '{';
            // A range, where a field gives one, is for shipped data with the same keys: a save holds what the game
            // wrote.
            auto field = [&](std::string_view key, auto& member, const auto&...) {
                text += fmt::format(R"({}"{}":)", text.back() == '{' ? "" : ",", key);
                Write(member, text);
            };
            value.Persist(field);
            text += '}';
        }
    }

    template <class T>
    static void Read(const DataNode& node, T& value) {
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            Read(node, number);
            value = static_cast<T>(number);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = node.AsBool();
        } else if constexpr (std::is_unsigned_v<T>) {
            value = static_cast<T>(node.AsUnsigned(std::numeric_limits<T>::max()));
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = node.AsString();
        } else if constexpr (std::ranges::range<T>) {
            value.clear();
            for (const DataNode& item : node.Items())
                Read(item, value.emplace_back());
        } else {
            auto field = [&](std::string_view key, auto& member, const auto&...) {
                if (const auto stored = node.Find(key))
                    Read(*stored, member);
            };
            value.Persist(field);
        }
    }
};

} // namespace framework
