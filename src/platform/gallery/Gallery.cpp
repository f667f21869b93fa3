/*
 * Saves pictures as PNG files in album folders, answering failures with a result instead of an
 * exception.
 */
#include "platform/gallery/Gallery.h"

#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

EPermission Gallery::RequestWritePermission() {
    try {
        _files.CreateFolders(_pictures);
    } catch (const std::exception&) {
        return EPermission::Denied;
    }
    // A folder that already exists may still be read-only, so write access is checked separately.
    return access(_pictures.c_str(), W_OK) == 0 ? EPermission::Granted : EPermission::Denied;
}

void Gallery::SaveImage(const engine::Bitmap& image, const std::string& album, const std::string& filename,
                        const SaveCallback& onDone) {
    fs::path path;
    try {
        const std::vector<std::uint8_t> png = image.EncodePng();
        path = _files.Add(_pictures / album / filename, std::string(png.begin(), png.end()), _drafts);
    } catch (const std::exception& error) {
        engine::LogWarning("The picture was not saved. {}", error.what());
    }
    // Outside the try, so an exception from the callback is not logged as a failed save.
    onDone(!path.empty(), path);
}

} // namespace platform
