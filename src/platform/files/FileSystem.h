#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The files that the game writes. Every operation throws, naming the file and the reason, when it fails.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool Exists(const std::filesystem::path& path) = 0;
    /// The whole file, or nothing if it holds more than `largest` bytes, which are never all read. A pipe, a device or
    /// anything else that is not a plain file throws at once, as reading it could wait or run on for ever.
    virtual std::optional<std::string> Read(const std::filesystem::path& path, std::size_t largest) = 0;
    virtual void CreateFolders(const std::filesystem::path& folder) = 0;
    /// Makes a new file of these bytes and returns once they are on the disk, or answers false if something has that
    /// name already, which is left as it is: a link there is never followed. A failure once the file is made removes
    /// it.
    virtual bool Create(const std::filesystem::path& path, std::string_view bytes) = 0;
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Gives the file `from` the name `to` if nothing has that name, or answers false and leaves both as they are:
    /// whatever has the name (a file, a folder, a link, one that leads nowhere) is never replaced or followed.
    virtual bool Place(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void Remove(const std::filesystem::path& path) = 0;

    /// Whatever fails and whenever the process is killed, the file keeps its old contents or has the new ones, whole.
    /// The new ones go to a draft, made new under a name that nothing has, so that whatever is found at a draft's name
    /// (a link, a folder, the draft of a copy that was killed) is neither written through nor waited for, and no number
    /// of them keeps the file from being written. The draft then takes the file's place, and so does away with a link
    /// found there rather than follow it.
    ///
    /// The draft is made beside the file, or in `drafts` if given: a folder on the same disk that this copy of the game
    /// alone writes in, so that a draft left there by a kill is cleared at the next start (see ClearDrafts) and never
    /// lies among files that are not the game's. Where it can't be made or moved from there, it is made beside the
    /// file.
    void Replace(const std::filesystem::path& path, std::string_view bytes, const std::filesystem::path& drafts = {});

    /// Puts a new file of these bytes at `path`, or, where something has that name, at the first of `NAME (2).EXT`,
    /// `NAME (3).EXT`, … that nothing has (see NumberedName), and returns where. Nothing is ever replaced, so copies of
    /// the game that write the same name at the same moment each keep their own file. It is drafted as Replace drafts
    /// it, named after `path`, and only a whole draft takes a name, so a kill leaves no part of a file at any of them.
    /// `drafted` is told of each draft once it is whole, before it takes a name.
    std::filesystem::path Add(const std::filesystem::path& path, std::string_view bytes,
                              const std::filesystem::path& drafts = {},
                              const std::function<void(const std::filesystem::path& draft)>& drafted = {});

private:
    void ReplaceFrom(const std::filesystem::path& folder, const std::filesystem::path& path, std::string_view bytes);
    std::filesystem::path AddFrom(const std::filesystem::path& folder, const std::filesystem::path& path,
                                  std::string_view bytes,
                                  const std::function<void(const std::filesystem::path& draft)>& drafted);
};

/// The name that a file which wants `path` takes when the names before it are taken: `path` itself first, then
/// `NAME (2).EXT` and on, as the player would number copies.
std::filesystem::path NumberedName(const std::filesystem::path& path, std::uint64_t number);

/// Removes the drafts that copies of the game, this version or earlier ones, left in the folder when they were killed
/// while writing: the plain files and links directly in it that are named as drafts are, never a folder or a link's
/// target. Only while the folder is held (see FolderLock), as no other copy may be writing a draft there then. What
/// can't be removed stays, and takes nothing from the saves.
void ClearDrafts(const std::filesystem::path& folder);

/// The machine's own disk.
class FileSystem : public IFileSystem {
public:
    bool Exists(const std::filesystem::path& path) override;
    std::optional<std::string> Read(const std::filesystem::path& path, std::size_t largest) override;
    void CreateFolders(const std::filesystem::path& folder) override;
    bool Create(const std::filesystem::path& path, std::string_view bytes) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    /// Where the disk has no rename that refuses to replace (a network disk, many FUSE disks), the file gets a second
    /// name and loses its first. Where it has no second names either, a new empty file takes the name and `from` is
    /// renamed onto it, so a kill in between leaves that empty file there, never a part of `from`.
    bool Place(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;

protected:
    /// Puts what was written through the descriptor of the new file at `path` on the disk. Through the descriptor,
    /// never the name, as whatever has come to stand at the name since is not the file that was written.
    virtual void Sync(int descriptor, const std::filesystem::path& path);
};

} // namespace platform
