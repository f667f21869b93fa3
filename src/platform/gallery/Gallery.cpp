#include "platform/gallery/Gallery.h"

#include "platform/files/NumberedName.h"

#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

EPermission Gallery::RequestWritePermission() {
    try {
        _files.CreateFolders(_pictures);
    } catch (const std::exception&) {
        return EPermission::Denied;
    }
    return access(_pictures.c_str(), W_OK) == 0 ? EPermission::Granted : EPermission::Denied;
}

void Gallery::SaveImage(const engine::Bitmap& image, const std::string& album, const std::string& filename,
                        const SaveCallback& onDone) {
    const fs::path wanted = _pictures / album / filename;
    fs::path path = wanted;
    try {
        for (int number = kFirstNumber; _files.Exists(path); ++number)
            path = NumberedName(wanted, number);
        const std::vector<std::uint8_t> png = image.EncodePng();
        _files.Replace(path, std::string(png.begin(), png.end()), _drafts);
    } catch (const std::exception& error) {
        engine::LogWarning("The picture was not saved. {}", error.what());
        path.clear();
    }
    onDone(!path.empty(), path);
}

} // namespace platform
