#pragma once

#include "engine/render/Bitmap.h"
#include "platform/Device.h"
#include "platform/files/FileSystem.h"
#include "platform/store/PageOpener.h"

namespace platform {

enum class EShareResult { Done, Failed };

/// Hands a picture and some words to whatever the player wants to send them with.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Show(const std::string& text, const engine::Bitmap& image,
                      const std::function<void(EShareResult)>& onClosed) = 0;
};

/// Opens the picture, as a JPG in the cache folder, with the words on the clipboard. As the album's, its draft is made
/// in the data folder.
class ShareSheet final : public IShareSheet {
public:
    /// In the cache folder.
    static constexpr const char* kFile = "Fen Lowe.jpg";

    ShareSheet(IFileSystem& files, const Folders& folders, IPageOpener& opener)
        : _files(files), _path(folders.cache / kFile), _drafts(folders.data), _opener(opener) {}

    void Show(const std::string& text, const engine::Bitmap& image,
              const std::function<void(EShareResult)>& onClosed) override;

private:
    IFileSystem& _files;
    std::filesystem::path _path, _drafts;
    IPageOpener& _opener;
};

} // namespace platform
