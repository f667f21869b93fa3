/*
 * Turns characters into thickened pictures with FreeType and packs them in rows, called shelves,
 * on texture pages. Picture looks in a cache first; on a miss Draw strokes and renders the
 * outline, and Store has MakeRoom find a place and copies the pixels there. Measuring goes through
 * InEms and touches no page. The methods share one Face, whose glyph slot, stroker and shelf
 * cursor are overwritten as they go.
 */
#include "engine/ui/Font.h"

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

namespace engine {
namespace {

constexpr float kThickening = 0.026f; // Ems added on every side of a stroke.
constexpr float kSubpixels = 64; // FreeType counts in sixty-fourths of a pixel.
constexpr int kPageSize = 1024;
constexpr int kGutter = 2;

/// Pictures come in three sizes an octave, so that labels of similar size share them.
int PictureSize(float pixelsPerEm) {
    // Rounding the exponent up means that a picture is shrunk rather than enlarged when shown,
    // give or take the final rounding. Both 45 and 50 pixels give 17 thirds of an octave, which is
    // size 51.
    const float step = std::ceil(3 * std::log2(std::clamp(pixelsPerEm, 8.f, 256.f)));
    return static_cast<int>(std::lround(std::exp2(step / 3)));
}

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

} // namespace

struct Font::Face {
    std::string file; // FreeType reads from it for as long as the face lives.
    // Members are destroyed from the bottom up, so the stroker and the face go before the library,
    // and the file's bytes go after the face. Keep this order.
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;

    std::map<std::tuple<char32_t, int, FT_Fixed>, Glyph> pictures;
    std::shared_ptr<Texture> page;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;

    float InEms(char32_t character, FT_Pos FT_Glyph_Metrics::* metric) const {
        // Unscaled metrics come in font units, so the result does not depend on the pixel size
        // that Draw set last. With 1000 units to the em, 600 gives 0.6. A character that fails to
        // load measures 0.
        if (FT_Load_Char(face.get(), character, FT_LOAD_NO_SCALE) != 0)
            return 0;
        return static_cast<float>(face->glyph->metrics.*metric) / face->units_per_EM;
    }

    /// Moves the shelf cursor to a free place. A full page is left to the draw lists that still hold it.
    void MakeRoom(int width, int height) {
        // The row is wrapped before the page is checked, because wrapping moves shelfY down and
        // may be what fills the page.
        if (shelfX + width + kGutter > kPageSize) {
            shelfY += std::exchange(shelfHeight, 0) + kGutter;
            shelfX = kGutter;
        }
        if (!page || shelfY + height + kGutter > kPageSize) {
            page = std::make_shared<Texture>(Bitmap::Blank(kPageSize, kPageSize, EPixelFormat::Alpha),
                                             TextureOptions{.mipmaps = false});
            // The cached glyphs point into the old page. Forgetting them drops the cache's hold on
            // it, and they are drawn again on the new page when next asked for.
            pictures.clear();
            shelfX = shelfY = kGutter;
            shelfHeight = 0;
        }
        shelfHeight = std::max(shelfHeight, height);
    }

    Glyph Store(const FT_BitmapGlyphRec& picture, float size) {
        const auto width = static_cast<int>(picture.bitmap.width);
        const auto height = static_cast<int>(picture.bitmap.rows);
        // A space has no pixels and becomes a blank. So does a picture over 1020 pixels either
        // way, which would not fit even on an empty page with its gutters.
        if (width == 0 || height == 0 || std::max(width, height) + 2 * kGutter > kPageSize)
            return {};
        MakeRoom(width, height);
        Bitmap& pixels = page->EditRows(shelfY, height);
        for (int row = 0; row < height; ++row)
            std::copy_n(picture.bitmap.buffer + std::ptrdiff_t{row} * picture.bitmap.pitch, width,
                        pixels.At(shelfX, shelfY + row));

        // One clear pixel all round keeps the edges soft.
        const Vector2 extent(width + 2, height + 2);
        // Rows on the page run downward while bounds run upward, so the bottom left corner takes
        // the larger v. A picture 40 high at row 2 spans v from 43/1024 at its bottom to 1/1024 at
        // its top.
        const Vector2 inPage(shelfX - 1, shelfY - 1);
        const Vector2 fromPen(picture.left - 1, picture.top - height - 1);
        shelfX += width + kGutter;
        return {
            page,
            {(inPage + Vector2(0, extent.y)) / float{kPageSize}, (inPage + Vector2(extent.x, 0)) / float{kPageSize}},
            {fromPen / size, (fromPen + extent) / size}};
    }

    Glyph Draw(char32_t character, int size, FT_Fixed swell) {
        FT_Glyph glyph = nullptr;
        FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(size));
        if (FT_Load_Char(face.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return {};
        if (FT_Get_Glyph(face->glyph, &glyph) != 0)
            return {};
        FT_Stroker_Set(stroker.get(), swell, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Both calls free the glyph they are given and put a new one in its place, so ownership is
        // taken only after them. It is taken on failure too, so that nothing leaks.
        const bool drawn = FT_Glyph_StrokeBorder(&glyph, stroker.get(), false, true) == 0 &&
                           FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        const Owned<FT_Glyph, FT_Done_Glyph> owner(glyph);
        return drawn ? Store(*reinterpret_cast<FT_BitmapGlyph>(glyph), static_cast<float>(size)) : Glyph{};
    }
};

Font::Font(std::string_view path) : _face(std::make_unique<Face>()) {
    _face->file = Use<Assets>().ReadFile(path);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_face->file.data());
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 &&
                        FT_New_Memory_Face(library, bytes, std::ssize(_face->file), 0, &face) == 0 &&
                        FT_IS_SCALABLE(face) && FT_Stroker_New(library, &stroker) == 0;
    // Handed over before the throw, so that whatever did open is released. Handles that stayed
    // null are skipped.
    _face->library.reset(library);
    _face->face.reset(face);
    _face->stroker.reset(stroker);
    if (!opened)
        throw DataError("{}: expected a scalable font", path);
    _face->capHeight = _face->InEms(U'H', &FT_Glyph_Metrics::horiBearingY);
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
    return LoadAsset<Font>("fonts/Comfortaa-Bold.ttf");
}

bool Font::HasGlyph(char32_t character) const {
    return FT_Get_Char_Index(_face->face.get(), character) != 0;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _face->advances.try_emplace(character);
    if (isNew)
        entry->second = _face->InEms(character, &FT_Glyph_Metrics::horiAdvance) + kThickening / 2;
    return entry->second;
}

float Font::CapHeight() const {
    return _face->capHeight;
}

const Glyph& Font::Picture(char32_t character, float pixelsPerEm, float outline) {
    const int size = PictureSize(pixelsPerEm);
    // The stroker's radius in sixty-fourths of a pixel. At size 51 without an outline, 0.026 * 51
    // * 64 rounds to 85, about 1.3 pixels.
    const FT_Fixed swell = std::lround((kThickening + outline) * static_cast<float>(size) * kSubpixels);
    const std::tuple key{character, size, swell};
    if (const auto known = _face->pictures.find(key); known != _face->pictures.end())
        return known->second;
    // Draw may clear the map when it starts a page, so the entry is made only afterwards. Blanks
    // are kept as well, which saves trying them again.
    Glyph glyph = _face->Draw(character, size, swell);
    return _face->pictures[key] = std::move(glyph);
}

} // namespace engine
