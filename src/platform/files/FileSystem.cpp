#include "platform/files/FileSystem.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Every draft's name ends so: `NAME.N.tmp` in this version, numbered from 1 until a name is free, and `NAME.tmp` in
/// earlier ones.
constexpr std::string_view kDraftEnding = ".tmp";

/// An open file whose system calls throw when they fail.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : _path(path) {
        _descriptor = Call("open", [&] { return open(path.c_str(), flags | O_CLOEXEC, 0644); });
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    int Descriptor() const { return _descriptor; }

    template <class SystemCall>
    std::invoke_result_t<SystemCall> Call(std::string_view verb, SystemCall call) const {
        while (true) {
            if (const auto result = call(); result >= 0)
                return result;
            if (const int reason = errno; reason != EINTR)
                throw std::system_error(reason, std::generic_category(),
                                        fmt::format("Can't {} {}", verb, _path.string()));
        }
    }

private:
    fs::path _path;
    int _descriptor = -1;
};

/// Each name that is taken is something in the folder, so a free one is found within their count.
fs::path CreateDraft(IFileSystem& files, const fs::path& folder, const fs::path& path, std::string_view bytes) {
    for (std::uint64_t number = 1;; ++number) {
        fs::path draft = folder / fmt::format("{}.{}{}", path.filename().string(), number, kDraftEnding);
        if (files.Create(draft, bytes))
            return draft;
    }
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

bool IsDraftName(std::string_view name) {
    return name.size() > kDraftEnding.size() && name.ends_with(kDraftEnding);
}

} // namespace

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
    const fs::path draft = CreateDraft(*this, folder, path, bytes);
    try {
        Rename(draft, path);
    } catch (const std::exception&) {
        std::error_code ignored; // The first failure is the one to report.
        fs::remove(draft, ignored);
        throw;
    }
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
    const fs::path draft = CreateDraft(*this, folder, path, bytes);
    try {
        if (drafted)
            drafted(draft);
        // Each name that is taken is something in the folder, so a free one is found within their count.
        for (std::uint64_t number = 1;; ++number) {
            if (fs::path name = NumberedName(path, number); Place(draft, name))
                return name;
        }
    } catch (const std::exception&) {
        std::error_code ignored; // The first failure is the one to report.
        fs::remove(draft, ignored);
        throw;
    }
}

fs::path NumberedName(const fs::path& path, std::uint64_t number) {
    if (number == 1)
        return path;
    return path.parent_path() / fmt::format("{} ({}){}", path.stem().string(), number, path.extension().string());
}

void ClearDrafts(const fs::path& folder) {
    DIR* const entries = opendir(folder.c_str());
    if (!entries)
        return; // Nothing can be written there either.
    int removed = 0;
    while (const dirent* entry = readdir(entries)) {
        struct stat status{};
        // Removing a name never follows a link, and never removes a folder that has come to stand there since.
        if (IsDraftName(entry->d_name) && fstatat(dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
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
    file.Call("examine", [&] { return fstat(file.Descriptor(), &status); });
    if (!S_ISREG(status.st_mode))
        throw engine::Error("Can't read {}, which is not a plain file", path.string());
    if (std::cmp_greater(status.st_size, largest))
        return std::nullopt;

    // It may grow while it is read.
    std::string bytes;
    std::array<char, 4096> block{};
    while (const auto count = file.Call("read", [&] { return read(file.Descriptor(), block.data(), block.size()); })) {
        bytes.append(block.data(), static_cast<std::size_t>(count));
        if (bytes.size() > largest)
            return std::nullopt;
    }
    return bytes;
}

void FileSystem::CreateFolders(const fs::path& folder) {
    fs::create_directories(folder);
}

bool FileSystem::Create(const fs::path& path, std::string_view bytes) {
    std::optional<OpenFile> file;
    try {
        // With O_EXCL, any name that is taken is refused, a link's included, without following it.
        file.emplace(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::file_exists)
            return false;
        throw;
    }
    try {
        while (!bytes.empty()) {
            const auto count =
                file->Call("write", [&] { return write(file->Descriptor(), bytes.data(), bytes.size()); });
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        Sync(file->Descriptor(), path);
    } catch (const std::exception&) {
        unlink(path.c_str());
        throw;
    }
    return true;
}

void FileSystem::Sync(int descriptor, const fs::path& path) {
    while (fsync(descriptor) != 0) {
        if (const int reason = errno; reason != EINTR)
            throw std::system_error(reason, std::generic_category(), fmt::format("Can't sync {}", path.string()));
    }
}

void FileSystem::Rename(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
}

bool FileSystem::Place(const fs::path& from, const fs::path& to) {
    const auto failure = [&](int reason) {
        return std::system_error(reason, std::generic_category(),
                                 fmt::format("Can't move {} to {}", from.string(), to.string()));
    };
    // One step, which leaves the file at one name or the other whenever the process dies.
    const int renamed =
        Attempt([&] { return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE); });
    if (renamed == 0 || renamed == EEXIST)
        return renamed == 0;
    if (!IsUnsupported(renamed))
        throw failure(renamed);

    // A second name is refused as well where the name is taken. A kill before the first is removed leaves it as a
    // draft that was not moved.
    const int linked = Attempt([&] { return linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0); });
    if (linked == 0) {
        unlink(from.c_str());
        return true;
    }
    if (linked == EEXIST)
        return false;
    if (!IsUnsupported(linked))
        throw failure(linked);

    struct stat reserved{}, found{};
    try {
        const OpenFile reservation(to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        reservation.Call("examine", [&] { return fstat(reservation.Descriptor(), &reserved); });
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::file_exists)
            return false;
        throw;
    }
    // Whatever has come to stand at the name since is not the empty file, and is left as it is.
    const auto isReserved = [&] {
        return lstat(to.c_str(), &found) == 0 && found.st_dev == reserved.st_dev && found.st_ino == reserved.st_ino;
    };
    if (!isReserved())
        return false;
    if (const int reason = Attempt([&] { return rename(from.c_str(), to.c_str()); }); reason != 0) {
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
