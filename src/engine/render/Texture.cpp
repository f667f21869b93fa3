/*
 * Loads textures and keeps track of what changed in them, so that an upload can be limited to the
 * edited rows. A packed file is unpacked at the first edit, and from then on the pixels are the
 * only copy.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Fields.h"

#include <algorithm>
#include <ranges>

namespace engine {

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    if (!path.ends_with(".png") && !path.ends_with(".jpg"))
        return LoadAsset<RenderTexture>(path);
    const std::string bytes = Use<Assets>().ReadFile(path);
    return std::make_shared<Texture>(AsBytes(bytes), std::string(path));
}

Bitmap& Texture::Edit() {
    if (!_file.empty())
        _image = Bitmap::Decode(std::exchange(_file, {}), _name);
    // Comes before Revision() is read, so that the stored number is that of this change.
    MarkChanged();
    _wholeRevision = Revision();
    _rowRevisions.clear();
    return _image;
}

Bitmap& Texture::EditRows(int first, int count) {
    if (!_file.empty())
        return Edit();
    MarkChanged();
    // On first use after a whole edit, this gives every row the revision of that edit; later calls
    // leave the rows as they are.
    _rowRevisions.resize(static_cast<std::size_t>(_image.height), _wholeRevision);
    const auto begin = _rowRevisions.begin() + std::clamp(first, 0, _image.height);
    std::fill(begin, _rowRevisions.begin() + std::clamp(first + count, 0, _image.height), Revision());
    return _image;
}

std::optional<std::pair<int, int>> Texture::RowsChangedSince(std::uint64_t revision) const {
    // Without a revision for each row, nothing narrower than the whole image can be told.
    if (revision < _wholeRevision || _rowRevisions.size() != static_cast<std::size_t>(_image.height))
        return std::nullopt;
    const auto changed = [revision](std::uint64_t row) { return row > revision; };
    const auto first = std::ranges::find_if(_rowRevisions, changed);
    if (first == _rowRevisions.end())
        return std::pair(0, 0);
    const auto last = std::ranges::find_if(_rowRevisions | std::views::reverse, changed);
    // If only rows 3 and 5 changed, this gives 3 and 6.
    return std::pair(static_cast<int>(first - _rowRevisions.begin()), static_cast<int>(_rowRevisions.rend() - last));
}

void RenderTexture::Describe(Fields& fields) {
    constexpr auto kSide = NumberRange::AtLeast(1).UpTo(kLargestImage);
    fields.Required("width", Edit().width, kSide);
    fields.Required("height", Edit().height, kSide);
}

} // namespace engine
