#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Enum.h"

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

/// Which object or component of a copied tree stands for which of the original.
class CloneMap {
public:
    CloneMap() = default;
    /// A map that changes nothing, and tells `observe` about every target it is asked for.
    explicit CloneMap(std::function<void(Object&)> observe) : _observe(std::move(observe)) {}

    void Add(const Object& original, Object& copy) { _copies.emplace(&original, &copy); }

    /// The copy of something inside the tree; anything else stands for itself.
    template <class T>
    T* Counterpart(T* original) const {
        Object* object = dynamic_cast<Object*>(original);
        if (object && _observe)
            _observe(*object);
        const auto copy = _copies.find(object);
        return copy == _copies.end() ? original : dynamic_cast<T*>(copy->second);
    }

private:
    std::unordered_map<const Object*, Object*> _copies;
    std::function<void(Object&)> _observe;
};

template <class T>
void ReadValue(const DataNode& node, T& value);
template <class T>
void RemapValue(T& value, const CloneMap& map);

/// The numbers that a field may hold: `fields("speed", _speed, NumberRange::Above(0).UpTo(20));`. Loading refuses any
/// other, naming the key. For a vector, a list or a map, each number in it.
class NumberRange {
public:
    static constexpr NumberRange AtLeast(double least) { return NumberRange(least, false); }
    static constexpr NumberRange Above(double least) { return NumberRange(least, true); }
    constexpr NumberRange UpTo(double most) const {
        NumberRange range = *this;
        range._most = most;
        return range;
    }

    bool Admits(double value) const { return (_aboveLeast ? value > _least : value >= _least) && value <= _most; }
    /// Such as "a number above 0 and up to 20".
    std::string Describe() const;

    double Least() const { return _least; }
    double Most() const { return _most; }
    /// Whether the least itself is refused.
    bool IsAboveLeast() const { return _aboveLeast; }

private:
    constexpr NumberRange(double least, bool aboveLeast) : _least(least), _aboveLeast(aboveLeast) {}

    double _least, _most = std::numeric_limits<double>::infinity();
    bool _aboveLeast;
};

/// Refuses a value that holds a number outside the range, anywhere in its lists and objects, naming its place.
void RequireNumbersIn(const DataNode& node, const NumberRange& range);

/// A number that data may write into a declared field, found from the declarations rather than from any file: for
/// checks that every one of them is bounded.
struct DeclaredNumber {
    /// One step of the way from the value being read: the member `key` of an object, or else the first of a list that
    /// must hold `items` items.
    struct Step {
        std::string key;
        std::size_t items = 0;
    };
    std::vector<Step> steps;
    NumberRange range;
};

class Fields;

namespace detail {

template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
constexpr bool kIsArray = false;
template <class T, std::size_t N>
constexpr bool kIsArray<std::array<T, N>> = true;

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

template <class T>
consteval bool HoldsNumbers() {
    if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T> || std::is_same_v<T, std::string>)
        return false;
    else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Color> || requires { T::length(); })
        return true; // Also the vectors and Quaternion, and what derives from them.
    else if constexpr (requires { T::kHoldsNumbers; })
        return T::kHoldsNumbers;
    else if constexpr (kIs<T, std::optional> || kIs<T, std::vector> || kIsArray<T>)
        return HoldsNumbers<typename T::value_type>();
    else if constexpr (kIs<T, std::map>)
        return HoldsNumbers<typename T::mapped_type>();
    else
        static_assert(
            !requires(const DataNode& node) { T::FromData(node); },
            "A class read by FromData says whether data writes numbers into it: static constexpr bool "
            "kHoldsNumbers");
    return false; // Structs with a Describe, references and assets.
}

/// Whether data writes numbers into a value of this type, so that its field has to declare their range: true of
/// numbers, vectors, colours and rotations, and of lists, maps and optionals of them. A struct with a Describe
/// declares its own; one read by FromData says so in `static constexpr bool kHoldsNumbers`. One that declares its own
/// by reading a described form names that form in `using Written = …`, so that the walk of declarations reaches them.
template <class T>
constexpr bool kHoldsNumbers = HoldsNumbers<T>();

class NumberWalk;

} // namespace detail

/// Collects the fields that a Describe lists: `fields("speed", _speed);`
///
/// A field may be a bool, number, string, enum class (by name), vector, Color, Quaternion (Euler angles, or just a
/// yaw), Ref (see DataNode::AsSceneObject), shared_ptr to an asset (its path, or the asset written in place), a
/// struct with a Describe or a `static T FromData(const DataNode&)`, or an optional, vector, array or map of those.
class Fields {
public:
    enum class EMissing { Refuse, Keep };

    /// Keeps its default when data leaves it out.
    template <class T>
        requires(!detail::kHoldsNumbers<T>)
    void operator()(std::string_view key, T& value) {
        Add(key, value);
    }
    /// A field that holds numbers must say which it may hold (see NumberRange), so none is ever unbounded.
    template <class T>
        requires detail::kHoldsNumbers<T>
    void operator()(std::string_view key, T& value, NumberRange range) {
        Add(key, value);
        _fields.back().range = range;
    }
    /// Data must give it.
    template <class T>
        requires(!detail::kHoldsNumbers<T>)
    void Required(std::string_view key, T& value) {
        Add(key, value);
        _fields.back().required = true;
    }
    template <class T>
        requires detail::kHoldsNumbers<T>
    void Required(std::string_view key, T& value, NumberRange range) {
        (*this)(key, value, range);
        _fields.back().required = true;
    }
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wc++26-extensions"
    template <class T>
        requires detail::kHoldsNumbers<T>
    void operator()(std::string_view key, T& value) = delete("a field that holds numbers needs a range");
    template <class T>
        requires detail::kHoldsNumbers<T>
    void Required(std::string_view key, T& value) = delete("a field that holds numbers needs a range");
#pragma clang diagnostic pop

    /// Cloned like the others, but out of data's reach: for what an importer sets.
    template <class T>
    void Internal(T& value) {
        _fields.push_back({{}, &value, nullptr, &Copier<T>, &Remapper<T>, false, std::nullopt, nullptr});
    }

    /// Sets the fields from a JSON object. A key that is no field is an error.
    void Read(const DataNode& node, EMissing missing = EMissing::Refuse) const;
    void CopyFrom(const Fields& original) const;
    void Remap(const CloneMap& map) const;

    /// Calls `visit` with the key of each field and each object or component that it refers to, lists included.
    void VisitRefs(const std::function<void(std::string_view, Object&)>& visit) const;

    /// Every number that these fields read, those in the structs, lists and settings inside them included.
    std::vector<DeclaredNumber> Numbers() const;

private:
    friend class detail::NumberWalk;

    template <class T>
    void Add(std::string_view key, T& value) {
        _fields.push_back({key, &value, &Reader<T>, &Copier<T>, &Remapper<T>, false, std::nullopt, &Walker<T>});
    }

    struct Field {
        std::string_view key;
        void* value;
        void (*read)(const DataNode&, void*);
        void (*copy)(const void*, void*);
        void (*remap)(void*, const CloneMap&);
        bool required;
        std::optional<NumberRange> range;
        void (*walk)(detail::NumberWalk&) = nullptr;
    };

    template <class T>
    static void Reader(const DataNode& node, void* value) {
        ReadValue(node, *static_cast<T*>(value));
    }
    template <class T>
    static void Copier(const void* from, void* to) {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
    }
    template <class T>
    static void Remapper(void* value, const CloneMap& map) {
        RemapValue(*static_cast<T*>(value), map);
    }
    template <class T>
    static void Walker(detail::NumberWalk& walk);

    std::vector<Field> _fields;
};

/// Gives a copy its original's fields, with references into the copied tree redirected.
void CopyFields(Describable& original, Describable& copy, const CloneMap& map);

template <class T>
T ReadAs(const DataNode& node) {
    T value{};
    ReadValue(node, value);
    return value;
}

/// The same, refusing a number outside the range.
template <class T>
T ReadAs(const DataNode& node, const NumberRange& range) {
    static_assert(detail::kHoldsNumbers<T>, "Only a value that holds numbers has a range");
    RequireNumbersIn(node, range);
    return ReadAs<T>(node);
}

namespace detail {

/// Makes the kind of asset that the object's "type" names and reads it; null if it names none.
std::shared_ptr<Describable> ReadTypedAsset(const DataNode& node);

template <class T>
std::shared_ptr<T> ReadAsset(const DataNode& node) {
    if constexpr (std::is_base_of_v<Describable, T>) {
        if (const auto named = ReadTypedAsset(node)) {
            if (auto asset = std::dynamic_pointer_cast<T>(named))
                return asset;
            node.Fail(fmt::format("expected a kind of {}", TypeId::Of<T>().Name()));
        }
    }
    if constexpr (!std::is_abstract_v<T> && (Described<T> || requires { T::FromData(node); })) {
        if constexpr (Described<T>) {
            auto asset = std::make_shared<T>();
            ReadValue(node, *asset);
            return asset;
        } else {
            return std::make_shared<T>(T::FromData(node));
        }
    } else {
        node.Fail(fmt::format("expected the path or the \"type\" of a {}", TypeId::Of<T>().Name()));
    }
}

} // namespace detail

/// The shared asset at a path. A class with a `static std::shared_ptr<T> Load(std::string_view path)` loads itself;
/// any other is read from JSON, as the registered class that the file's "type" names if it has one.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
    using Asset = std::remove_const_t<T>;
    Assets& assets = Use<Assets>();
    return std::static_pointer_cast<T>(assets.Cached(TypeId::Of<Asset>(), path, [&]() -> std::shared_ptr<void> {
        if constexpr (requires { Asset::Load(path); })
            return std::const_pointer_cast<Asset>(std::shared_ptr<const Asset>(Asset::Load(path)));
        else
            return detail::ReadAsset<Asset>(assets.ReadJson(path));
    }));
}

namespace detail {

/// Finds the numbers of nested declarations, keeping the way to them from the outermost value.
class NumberWalk {
public:
    std::vector<DeclaredNumber> found;

    void Into(const Fields& fields) {
        for (const Fields::Field& field : fields._fields) {
            if (!field.read)
                continue;
            _steps.push_back({std::string(field.key)});
            if (field.range)
                found.push_back({_steps, *field.range});
            else
                field.walk(*this);
            _steps.pop_back();
        }
    }

    template <class T>
    void Into() {
        if constexpr (detail::kIs<T, std::optional>) {
            Into<typename T::value_type>();
        } else if constexpr (detail::kIs<T, std::shared_ptr>) {
            Into<std::remove_const_t<typename T::element_type>>();
        } else if constexpr (detail::kIs<T, std::vector> || detail::kIsArray<T>) {
            _steps.push_back(
                {{},
                 std::max<std::size_t>(
                     1, std::tuple_size_v<std::conditional_t<detail::kIsArray<T>, T, std::array<int, 0>>>)});
            Into<typename T::value_type>();
            _steps.pop_back();
        } else if constexpr (detail::kIs<T, std::map>) {
            _steps.push_back({KeyOf<typename T::key_type>()});
            Into<typename T::mapped_type>();
            _steps.pop_back();
        } else if constexpr (requires { typename T::Written; }) {
            Into<typename T::Written>();
        } else if constexpr (detail::Described<T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            // A struct may hold a list of its own kind.
            if (std::ranges::find(_within, TypeId::Of<T>()) != _within.end())
                return;
            _within.push_back(TypeId::Of<T>());
            T value{};
            Fields fields;
            value.Describe(fields);
            Into(fields);
            _within.pop_back();
        }
    }

private:
    /// A key that a map of this type accepts.
    template <class Key>
    static std::string KeyOf() {
        if constexpr (std::is_enum_v<Key>)
            return std::string(EnumNames<Key>().front());
        else if constexpr (std::is_arithmetic_v<Key>)
            return "0";
        else
            return "key";
    }

    std::vector<DeclaredNumber::Step> _steps;
    std::vector<TypeId> _within;
};

} // namespace detail

template <class T>
void Fields::Walker(detail::NumberWalk& walk) {
    walk.Into<T>();
}

template <class T>
void ReadValue(const DataNode& node, T& value) {
    if constexpr (requires { T::FromData(node); }) {
        node.Blame([&] { value = T::FromData(node); });
    } else if constexpr (detail::Described<T>) {
        Fields fields;
        value.Describe(fields);
        fields.Read(node);
        if constexpr (requires { value.Validate(); })
            node.Blame([&] { value.Validate(); });
    } else if constexpr (std::is_same_v<T, bool>) {
        value = node.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), kMax));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = node.AsFloat();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(node.AsOneOf(EnumNames<T>()));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = node.AsString();
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4>) {
        node.AsFloats({&value.x, static_cast<std::size_t>(T::length())});
    } else if constexpr (std::is_same_v<T, Vector2Int>) {
        const auto [x, y] = ReadAs<std::array<int, 2>>(node);
        value = {x, y};
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        value = node.IsNumber() ? Euler(0, node.AsFloat(), 0) : Euler(ReadAs<Vector3>(node));
    } else if constexpr (std::is_same_v<T, Color>) {
        value = node.AsColor();
    } else if constexpr (detail::kIs<T, std::vector>) {
        value.clear();
        for (const DataNode& item : node.Items())
            value.push_back(ReadAs<typename T::value_type>(item));
    } else if constexpr (detail::kIsArray<T>) {
        const std::vector<DataNode> items = node.Items();
        if (items.size() != value.size())
            node.Fail(fmt::format("expected a list of {}", value.size()));
        std::ranges::transform(items, value.begin(),
                               [](const DataNode& item) { return ReadAs<typename T::value_type>(item); });
    } else if constexpr (detail::kIs<T, std::map>) {
        value.clear();
        for (const DataNode& member : node.Members())
            ReadValue(member, value[ReadAs<typename T::key_type>(member.KeyAsValue())]);
    } else if (node.IsNull()) {
        value = {};
    } else if constexpr (detail::kIs<T, std::optional>) {
        ReadValue(node, value.emplace());
    } else if constexpr (detail::kIs<T, std::shared_ptr>) {
        using Asset = std::remove_const_t<typename T::element_type>;
        node.Blame(
            [&] { value = node.IsString() ? LoadAsset<Asset>(node.AsString()) : detail::ReadAsset<Asset>(node); });
    } else if constexpr (std::is_same_v<T, Ref<SceneObject>>) {
        value = node.AsSceneObject();
    } else {
        static_assert(detail::kIs<T, Ref>, "Data cannot hold this type: give it a Describe or a FromData");
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        const SceneObject& object = node.AsSceneObject();
        node.Blame([&] { value = object.RequireComponent<Target>(); });
    }
}

template <class T>
void RemapValue(T& value, [[maybe_unused]] const CloneMap& map) {
    if constexpr (detail::kIs<T, Ref>) {
        value = map.Counterpart(value.Get());
    } else if constexpr (detail::Described<T>) {
        Fields fields;
        value.Describe(fields);
        fields.Remap(map);
    } else if constexpr (detail::kIs<T, std::optional>) {
        if (value)
            RemapValue(*value, map);
    } else if constexpr (detail::kIs<T, std::map>) {
        for (auto& entry : value)
            RemapValue(entry.second, map);
    } else if constexpr (detail::kIs<T, std::vector> || detail::kIsArray<T>) {
        if constexpr (std::is_class_v<typename T::value_type>)
            for (auto& item : value)
                RemapValue(item, map);
    }
}

} // namespace engine
