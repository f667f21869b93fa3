#include "platform/files/FileSystem.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "platform/files/NumberedName.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Every draft's name ends so.
constexpr std::string_view kDraftEnding = ".tmp";

/// The name of a file's draft, numbered from 1 until a name is free. Earlier versions named it `NAME.tmp`.
std::string DraftName(std::string_view file, std::uint64_t number) {
    return fmt::format("{}.{}{}", file, number, kDraftEnding);
}

/// The result of a system call that answers -1 and sets errno when it fails, made again while it is interrupted. Throws
/// what failed, with the file's name.
template <class SystemCall>
std::invoke_result_t<SystemCall> Call(std::string_view verb, const fs::path& path, SystemCall call) {
    while (true) {
        if (const auto result = call(); result >= 0)
            return result;
        if (const int reason = errno; reason != EINTR)
            throw std::system_error(reason, std::generic_category(), fmt::format("Can't {} {}", verb, path.string()));
    }
}

/// A file opened for as long as this lives.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : _descriptor(Call("open", path, [&] { return open(path.c_str(), flags | O_CLOEXEC); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

/// Each name that is taken is something in the folder, so a free one is found within their count.
std::unique_ptr<NewFile> CreateDraft(IFileSystem& files, const fs::path& folder, const fs::path& path,
                                     std::string_view bytes) {
    for (std::uint64_t number = 1;; ++number) {
        const fs::path draft = folder / DraftName(path.filename().string(), number);
        if (auto made = files.Create(draft, bytes))
            return made;
    }
}

/// Whether the name is that of a draft of one of those files, as this version or an earlier one names it.
bool IsDraftOf(std::string_view name, const std::function<bool(std::string_view)>& isFile) {
    if (!name.ends_with(kDraftEnding))
        return false;
    const std::string_view earlier = name.substr(0, name.size() - kDraftEnding.size());
    if (isFile(earlier))
        return true;
    const std::size_t dot = earlier.rfind('.');
    std::uint64_t number = 0;
    if (dot != std::string_view::npos)
        std::from_chars(earlier.data() + dot + 1, earlier.data() + earlier.size(), number);
    // Only what DraftName gives: no sign, no leading zero, nothing after the number.
    return number > 0 && DraftName(earlier.substr(0, dot), number) == name && isFile(earlier.substr(0, dot));
}

/// 0 or the reason for the failure, whatever the signals that come in between.
template <class SystemCall>
int Attempt(SystemCall call) {
    while (call() != 0) {
        if (const int reason = errno; reason != EINTR)
            return reason;
    }
    return 0;
}

/// The disk, or what stands between it and the game (a sandbox that allows only the oldest calls), can't do it that
/// way, rather than refusing it for this file or this name.
bool IsUnsupported(int reason) {
    return reason == EINVAL || reason == ENOSYS || reason == ENOTSUP || reason == EPERM;
}

} // namespace

NewFile::~NewFile() {
    if (IsAtItsName())
        unlink(_path.c_str());
    close(_descriptor);
}

bool NewFile::IsAtItsName() const {
    struct stat own{}, there{};
    return fstat(_descriptor, &own) == 0 && lstat(_path.c_str(), &there) == 0 && there.st_dev == own.st_dev &&
           there.st_ino == own.st_ino;
}

void IFileSystem::Replace(const fs::path& path, std::string_view bytes, const fs::path& drafts) {
    if (path.has_parent_path())
        CreateFolders(path.parent_path());
    if (!drafts.empty()) {
        try {
            ReplaceFrom(drafts, path, bytes);
            return;
        } catch (const std::exception& error) {
            // Most often another disk, or a folder that can't be written. Beside the file, the draft can always move.
            engine::LogInfo("Drafting {} beside it instead. {}", path.filename().string(), error.what());
        }
    }
    ReplaceFrom(path.parent_path(), path, bytes);
}

void IFileSystem::ReplaceFrom(const fs::path& folder, const fs::path& path, std::string_view bytes) {
    Rename(*CreateDraft(*this, folder, path, bytes), path); // A draft that did not move is removed as it is dropped.
}

fs::path IFileSystem::Add(const fs::path& path, std::string_view bytes, const fs::path& drafts,
                          const std::function<void(const fs::path& draft)>& drafted) {
    if (path.has_parent_path())
        CreateFolders(path.parent_path());
    if (!drafts.empty()) {
        try {
            return AddFrom(drafts, path, bytes, drafted);
        } catch (const std::exception& error) {
            engine::LogInfo("Drafting {} beside it instead. {}", path.filename().string(), error.what());
        }
    }
    return AddFrom(path.parent_path(), path, bytes, drafted);
}

fs::path IFileSystem::AddFrom(const fs::path& folder, const fs::path& path, std::string_view bytes,
                              const std::function<void(const fs::path& draft)>& drafted) {
    const std::unique_ptr<NewFile> draft = CreateDraft(*this, folder, path, bytes); // Removed as dropped, unless moved.
    if (drafted)
        drafted(draft->Path());
    // Each name that is taken is something in the folder, so a free one is found within their count.
    for (std::uint64_t number = 1;; ++number) {
        if (fs::path name = NumberedName(path, number); Place(*draft, name))
            return name;
    }
}

void ClearDrafts(const fs::path& folder, const std::function<bool(std::string_view)>& isGameFile) {
    DIR* const entries = opendir(folder.c_str());
    if (!entries)
        return; // Nothing can be written there either.
    int removed = 0;
    while (const dirent* entry = readdir(entries)) {
        struct stat status{};
        // Removing a name never follows a link, and never removes a folder that has come to stand there since.
        if (IsDraftOf(entry->d_name, isGameFile) &&
            fstatat(dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) && unlinkat(dirfd(entries), entry->d_name, 0) == 0)
            ++removed;
    }
    closedir(entries);
    if (removed > 0)
        engine::LogInfo("Removed {} drafts that copies of the game left in {} when they were stopped", removed,
                        folder.string());
}

bool FileSystem::Exists(const fs::path& path) {
    return fs::exists(path);
}

std::optional<std::string> FileSystem::Read(const fs::path& path, std::size_t largest) {
    // Opening a pipe for reading waits for a writer unless it does not block.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status{};
    Call("examine", path, [&] { return fstat(file.Descriptor(), &status); });
    if (!S_ISREG(status.st_mode))
        throw engine::Error("Can't read {}, which is not a plain file", path.string());
    if (std::cmp_greater(status.st_size, largest))
        return std::nullopt;

    // It may grow while it is read.
    std::string bytes;
    std::array<char, 4096> block{};
    while (const auto count = Call("read", path, [&] { return read(file.Descriptor(), block.data(), block.size()); })) {
        bytes.append(block.data(), static_cast<std::size_t>(count));
        if (bytes.size() > largest)
            return std::nullopt;
    }
    return bytes;
}

void FileSystem::CreateFolders(const fs::path& folder) {
    fs::create_directories(folder);
}

std::unique_ptr<NewFile> FileSystem::Create(const fs::path& path, std::string_view bytes) {
    int made = -1;
    try {
        // With O_EXCL, any name that is taken is refused, a link's included, without following it.
        made = Call("open", path,
                    [&] { return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644); });
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::file_exists)
            return nullptr;
        throw;
    }
    auto file = std::make_unique<NewFile>(path, made);
    while (!bytes.empty()) {
        const auto count = Call("write", path, [&] { return write(made, bytes.data(), bytes.size()); });
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    Sync(made, path);
    return file;
}

void FileSystem::Sync(int descriptor, const fs::path& path) {
    Call("sync", path, [&] { return fsync(descriptor); });
}

void FileSystem::Rename(const NewFile& from, const fs::path& to) {
    if (!from.IsAtItsName())
        throw engine::Error("Can't put {} in place of {}: something else has come to stand at its name",
                            from.Path().string(), to.string());
    fs::rename(from.Path(), to);
}

bool FileSystem::Place(const NewFile& from, const fs::path& to) {
    const fs::path& draft = from.Path();
    const auto failure = [&](int reason) {
        return std::system_error(reason, std::generic_category(),
                                 fmt::format("Can't move {} to {}", draft.string(), to.string()));
    };
    if (!from.IsAtItsName())
        throw engine::Error("Can't put {} at {}: something else has come to stand at its name", draft.string(),
                            to.string());
    // One step, which leaves the file at one name or the other whenever the process dies.
    const int renamed =
        Attempt([&] { return renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE); });
    if (renamed == 0 || renamed == EEXIST)
        return renamed == 0;
    if (!IsUnsupported(renamed))
        throw failure(renamed);

    // A second name is refused as well where the name is taken. The first goes as the new file is dropped, and a kill
    // before that leaves it as a draft that was not moved.
    const int linked = Attempt([&] { return linkat(AT_FDCWD, draft.c_str(), AT_FDCWD, to.c_str(), 0); });
    if (linked == 0 || linked == EEXIST)
        return linked == 0;
    if (!IsUnsupported(linked))
        throw failure(linked);

    struct stat reserved{}, found{};
    const int reservation = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (reservation < 0) {
        if (const int reason = errno; reason != EEXIST)
            throw failure(reason);
        return false;
    }
    const bool examined = fstat(reservation, &reserved) == 0;
    close(reservation);
    // Whatever has come to stand at the name since is not the empty file, and is left as it is.
    const auto isReserved = [&] {
        return examined && lstat(to.c_str(), &found) == 0 && found.st_dev == reserved.st_dev &&
               found.st_ino == reserved.st_ino;
    };
    if (!isReserved())
        return false;
    if (const int reason = Attempt([&] { return rename(draft.c_str(), to.c_str()); }); reason != 0) {
        if (isReserved())
            unlink(to.c_str());
        throw failure(reason);
    }
    return true;
}

void FileSystem::Remove(const fs::path& path) {
    fs::remove(path);
}

} // namespace platform
