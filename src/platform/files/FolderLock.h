#pragma once

#include <filesystem>

namespace platform {

/// Keeps a folder to one running copy of the game, so that two never write over each other's saves.
class IFolderLock {
public:
    virtual ~IFolderLock() = default;
    /// Holds the folder, making it if need be, until this is dropped. False, having written nothing, if another
    /// process holds it. Where the system has no such lock it says so and answers true, as a missing lock must not
    /// keep the player out of the game.
    virtual bool TryHold(const std::filesystem::path& folder) = 0;
};

/// The system's advisory lock on the folder itself, which the system drops with the process, however that ends: a copy
/// that crashed or was killed never keeps the next one out. Nothing in the folder can be removed or replaced to get
/// round it.
class FolderLock final : public IFolderLock {
public:
    /// Earlier versions locked this file in the folder instead. While one of them still holds it, the folder is taken;
    /// otherwise it has no use and is removed once the folder is held.
    static constexpr const char* kEarlierFile = "running.lock";

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() override;

    bool TryHold(const std::filesystem::path& folder) override;

private:
    int _descriptor = -1;
};

} // namespace platform
