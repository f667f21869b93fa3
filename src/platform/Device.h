#pragma once

#include "engine/core/Engine.h"
#include "platform/files/FolderLock.h"

#include <filesystem>
#include <memory>

namespace platform {

/// Where the game may write.
struct Folders {
    std::filesystem::path data; ///< Saves, preferences and logs.
    std::filesystem::path cache; ///< Files that may vanish between runs.
    std::filesystem::path pictures; ///< The gallery's albums.

    /// The user's own, by the XDG conventions. Throws if the user has no home: HOME is not absolute and the user
    /// database gives none.
    static Folders OfUser();
    /// All three inside one folder.
    static Folders Inside(const std::filesystem::path& root);

    /// Makes the data folder if need be. Throws, naming it and why, where it cannot be one: something that is not a
    /// folder stands at its place or above it, or the system refuses to make it. One that is there but cannot be
    /// written is left to play without saves.
    void MakeData() const;
};

/// What the program that started the engine has decided about the machine it runs on.
struct Device final : engine::System {
    Folders folders;
    /// Off in tests and tools, which must never start a browser or a file manager.
    bool opensOutsidePrograms = false;
    /// Held on the data folder for as long as the engine runs.
    std::unique_ptr<IFolderLock> dataLock;
};

} // namespace platform
