#pragma once

#include "engine/render/Bitmap.h"
#include "platform/Device.h"
#include "platform/files/FileSystem.h"
#include "platform/store/PageOpener.h"

namespace platform {

enum class EPermission { Denied, Granted, ShouldAsk };

/// The device's pictures.
class IGallery {
public:
    /// The path is empty after a failure.
    using SaveCallback = std::function<void(bool success, const std::filesystem::path& path)>;

    virtual ~IGallery() = default;
    virtual EPermission RequestWritePermission() = 0;
    /// Saves a PNG. It never replaces a picture, not even one that another copy of the game saves at the same moment: a
    /// name that is taken gets a number.
    virtual void SaveImage(const engine::Bitmap& image, const std::string& album, const std::string& filename,
                           const SaveCallback& onDone) = 0;
    /// Takes the player to where a denied permission can be changed.
    virtual void OpenSettings() = 0;
};

/// An album is a folder in the user's pictures folder, and the permission is that folder's. A photo is drafted in the
/// data folder, which no other copy of the game writes in, so that a kill while it is written leaves nothing among the
/// player's pictures, where other copies may be saving theirs.
class Gallery final : public IGallery {
public:
    Gallery(IFileSystem& files, const Folders& folders, IPageOpener& opener)
        : _files(files), _pictures(folders.pictures), _drafts(folders.data), _opener(opener) {}

    EPermission RequestWritePermission() override;
    void SaveImage(const engine::Bitmap& image, const std::string& album, const std::string& filename,
                   const SaveCallback& onDone) override;
    void OpenSettings() override { _opener.OpenPath(_pictures.parent_path()); }

private:
    IFileSystem& _files;
    std::filesystem::path _pictures, _drafts;
    IPageOpener& _opener;
};

} // namespace platform
