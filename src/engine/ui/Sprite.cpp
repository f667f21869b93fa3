/*
 * Builds sprites from a key, which is either the path of a .png or an entry in the index file.
 * EntryOf settles which, and Load then fetches the texture and copies the entry's settings.
 * Sprites for the pressed and disabled looks go through LoadSprite, so they take the same kinds of
 * key.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::string_view kIndexFile = "sprites/kit.json";

struct SpriteIndex {
    struct Entry {
        // Entries that name no file share this one and differ by their rect; without a rect an
        // entry shows the whole file.
        std::string file = "sprites/kit.png";
        std::optional<Vector4> rect; // x, y, width, height.
        Insets border;
        std::string pressed, disabled;
        float sink = 0;

        void Describe(Fields& fields) {
            fields("file", file);
            fields("rect", rect, limits::kPixels);
            fields("border", border, limits::kPixels);
            fields("pressed", pressed);
            fields("disabled", disabled);
            fields("sink", sink, limits::kCanvasPlace);
        }
    };
    using Entries = std::map<std::string, Entry>;
    Entries entries;

    static SpriteIndex FromData(const DataNode& node) { return {ReadAs<Entries>(node)}; }
};

SpriteIndex::Entry EntryOf(const std::string& key) {
    if (key.ends_with(".png"))
        return {.file = key};
    const auto index = LoadAsset<SpriteIndex>(kIndexFile);
    const auto entry = index->entries.find(key);
    if (entry == index->entries.end())
        throw DataError("expected a key of {} or the path of a .png, not \"{}\"", kIndexFile, key);
    // Returned as a copy, since the index may not outlive this function.
    return entry->second;
}

} // namespace

std::shared_ptr<const Sprite> LoadSprite(std::string_view key) {
    return LoadAsset<Sprite>(key);
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view key) {
    auto sprite = std::make_shared<Sprite>(nullptr);
    sprite->_key = key;
    const SpriteIndex::Entry entry = EntryOf(sprite->_key);
    sprite->_texture = LoadAsset<Texture>(entry.file);
    if (const auto rect = entry.rect)
        sprite->_pixels = Rect{{rect->x, rect->y}, {rect->x + rect->z, rect->y + rect->w}};
    sprite->_border = entry.border;
    sprite->_pressed = entry.pressed.empty() ? nullptr : LoadSprite(entry.pressed);
    sprite->_disabled = entry.disabled.empty() ? nullptr : LoadSprite(entry.disabled);
    sprite->_sink = entry.sink;
    return sprite;
}

Vector2 Sprite::Size() const {
    return _pixels ? _pixels->Size() : Vector2(GetTexture()->Width(), GetTexture()->Height());
}

Rect Sprite::Uv() const {
    const Vector2 whole(GetTexture()->Width(), GetTexture()->Height());
    const Rect pixels = _pixels.value_or(Rect{{0, 0}, whole});
    // Pixels count down from the top, so the bottom left takes the larger y. In a texture of 200
    // by 100, a rect at (50, 10) of 100 by 40 gives (0.25, 0.5) to (0.75, 0.1).
    return {Vector2(pixels.min.x, pixels.max.y) / whole, Vector2(pixels.max.x, pixels.min.y) / whole};
}

} // namespace engine
