#pragma once

#include <filesystem>

namespace platform {

/// Keeps a folder to one running copy of the game, so that two never write over each other's saves.
class IFolderLock {
public:
    virtual ~IFolderLock() = default;
    /// Holds the folder, which must be there, until this is dropped. False, having written nothing, if another process
    /// holds it. Where the system has no such lock it says so and answers true, as a missing lock must not keep the
    /// player out of the game.
    virtual bool TryHold(const std::filesystem::path& folder) = 0;
};

/// The system's advisory locks, which it drops with the process, however that ends: a copy that crashed or was killed
/// never keeps the next one out. Two are held, and another copy is kept out by either:
/// - the folder itself, which nothing in the folder can be removed or replaced to get round, but which can be opened
///   only where the folder can be read;
/// - a file in it, which earlier versions lock alone, and which can be had where the folder can be written but not
///   read. It stays, as removing it while it is held would let an earlier version make a new one and play as well.
class FolderLock final : public IFolderLock {
public:
    static constexpr const char* kFile = "running.lock";

    bool TryHold(const std::filesystem::path& folder) override;

private:
    /// A descriptor locked for as long as this lives, or why it could not be.
    class Hold {
    public:
        Hold() = default;
        /// Locks what was opened, -1 for a failed open.
        explicit Hold(int opened);
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        ~Hold();

        bool Held() const { return _reason == 0; }
        /// Another process holds it.
        bool Taken() const;
        int Reason() const { return _reason; }

    private:
        int _descriptor = -1;
        int _reason = -1;
    };

    Hold _onFolder, _onFile;
};

} // namespace platform
