#pragma once

#include "engine/render/Bitmap.h"
#include "platform/Device.h"
#include "platform/files/FileSystem.h"
#include "platform/preferences/Preferences.h"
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
/// in the data folder. Copies of the game that share one cache may share at the same moment, so each puts its picture
/// at a name that nothing has, and at its next share, in this run or a later one, does away with the last picture that
/// it put there itself: so one copy's shares keep one picture in the cache, and never take another's.
class ShareSheet final : public IShareSheet {
public:
    /// In the cache folder, or numbered as NumberedName numbers it where that is taken.
    static constexpr const char* kFile = "Fen Lowe.jpg";

    ShareSheet(IFileSystem& files, const Folders& folders, IPageOpener& opener, IPreferences& preferences)
        : _files(files), _path(folders.cache / kFile), _drafts(folders.data), _opener(opener),
          _preferences(preferences) {}

    void Show(const std::string& text, const engine::Bitmap& image,
              const std::function<void(EShareResult)>& onClosed) override;

private:
    void RemoveLastShared();

    IFileSystem& _files;
    std::filesystem::path _path, _drafts;
    IPageOpener& _opener;
    IPreferences& _preferences;
};

} // namespace platform
