#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A file that was just made, held open for as long as this lives, so that it can be told from whatever comes to stand
/// at its name later: a pipe, a folder, a link or a file of someone else's put there, or moved there, in between. Only
/// the file itself is ever moved into place or removed. Dropped, it takes its name away with it, if that still leads to
/// it.
class NewFile {
public:
    /// Takes the descriptor of the file just made at `path`.
    NewFile(std::filesystem::path path, int descriptor) : _path(std::move(path)), _descriptor(descriptor) {}
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile();

    const std::filesystem::path& Path() const { return _path; }
    /// Whether the name still leads to this file. A file that is open keeps its number on the disk, so no other can
    /// have it.
    bool IsAtItsName() const;

private:
    std::filesystem::path _path;
    int _descriptor;
};

/// The files that the game writes. Every operation throws, naming the file and the reason, when it fails.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool Exists(const std::filesystem::path& path) = 0;
    /// The whole file, or nothing if it holds more than `largest` bytes, which are never all read. A pipe, a device or
    /// anything else that is not a plain file throws at once, as reading it could wait or run on for ever.
    virtual std::optional<std::string> Read(const std::filesystem::path& path, std::size_t largest) = 0;
    virtual void CreateFolders(const std::filesystem::path& folder) = 0;
    /// Makes a new file of these bytes and returns it once they are on the disk, or nothing if something has that name
    /// already, which is left as it is: a link there is never followed. A failure once the file is made removes it.
    virtual std::unique_ptr<NewFile> Create(const std::filesystem::path& path, std::string_view bytes) = 0;
    /// Puts the new file at `to`, in place of whatever is there. Throws, having moved nothing, if its name no longer
    /// leads to it.
    virtual void Rename(const NewFile& from, const std::filesystem::path& to) = 0;
    /// Gives the new file the name `to` if nothing has that name, or answers false and leaves both as they are:
    /// whatever has the name (a file, a folder, a link, one that leads nowhere) is never replaced or followed. Throws,
    /// having moved nothing, if its own name no longer leads to it.
    virtual bool Place(const NewFile& from, const std::filesystem::path& to) = 0;
    virtual void Remove(const std::filesystem::path& path) = 0;

    /// Whatever fails and whenever the process is killed, the file keeps its old contents or has the new ones, whole.
    /// The new ones go to a draft, made new under a name that nothing has, so that whatever is found at a draft's name
    /// (a link, a folder, the draft of a copy that was killed) is neither written through nor waited for, and no number
    /// of them keeps the file from being written. The draft then takes the file's place, and so does away with a link
    /// found there rather than follow it; what has come to stand at the draft's name since it was made never does.
    ///
    /// The draft is made beside the file, or in `drafts` if given: a folder on the same disk that this copy of the game
    /// alone writes in, so that a draft left there by a kill is cleared at the next start (see ClearDrafts) and never
    /// lies among files that are not the game's. Where it can't be made or moved from there, it is made beside the
    /// file.
    void Replace(const std::filesystem::path& path, std::string_view bytes, const std::filesystem::path& drafts = {});

    /// Puts a new file of these bytes at `path`, or, where something has that name, at the first of `NAME (2).EXT`,
    /// `NAME (3).EXT`, … that nothing has (see NumberedName.h), and returns where. Nothing is ever replaced, so copies
    /// of the game that write the same name at the same moment each keep their own file. It is drafted as Replace
    /// drafts it, named after `path`, and only a whole draft takes a name, so a kill leaves no part of a file at any of
    /// them. `drafted` is told of each draft once it is whole, before it takes a name.
    std::filesystem::path Add(const std::filesystem::path& path, std::string_view bytes,
                              const std::filesystem::path& drafts = {},
                              const std::function<void(const std::filesystem::path& draft)>& drafted = {});

private:
    void ReplaceFrom(const std::filesystem::path& folder, const std::filesystem::path& path, std::string_view bytes);
    std::filesystem::path AddFrom(const std::filesystem::path& folder, const std::filesystem::path& path,
                                  std::string_view bytes,
                                  const std::function<void(const std::filesystem::path& draft)>& drafted);
};

/// Removes the drafts that copies of the game, this version or earlier ones, left in the folder when they were killed
/// while writing: the plain files and links directly in it that are named as the drafts of the game's files are, never
/// a folder, a pipe or a link's target. `isGameFile` tells the names of the files that the game writes or drafts
/// there, and the drafts of no others are touched: a player's `notes.tmp` stays. Only while the folder is held (see
/// FolderLock), as no other copy may be writing a draft there then. What can't be removed stays, and takes nothing
/// from the saves.
void ClearDrafts(const std::filesystem::path& folder, const std::function<bool(std::string_view name)>& isGameFile);

/// The machine's own disk.
class FileSystem : public IFileSystem {
public:
    bool Exists(const std::filesystem::path& path) override;
    std::optional<std::string> Read(const std::filesystem::path& path, std::size_t largest) override;
    void CreateFolders(const std::filesystem::path& folder) override;
    std::unique_ptr<NewFile> Create(const std::filesystem::path& path, std::string_view bytes) override;
    void Rename(const NewFile& from, const std::filesystem::path& to) override;
    /// Where the disk has no rename that refuses to replace (a network disk, many FUSE disks), the file gets a second
    /// name and loses its first. Where it has no second names either, a new empty file takes the name and `from` is
    /// renamed onto it, so a kill in between leaves that empty file there, never a part of `from`.
    bool Place(const NewFile& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;

protected:
    /// Puts what was written through the descriptor of the new file at `path` on the disk. Through the descriptor,
    /// never the name, as whatever has come to stand at the name since is not the file that was written.
    virtual void Sync(int descriptor, const std::filesystem::path& path);
};

} // namespace platform
