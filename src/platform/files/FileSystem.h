#pragma once

#include <filesystem>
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
    /// Makes a new file of these bytes, or answers false if something has that name already, which is left as it is: a
    /// link there is never followed. A failure once the file is made removes it.
    virtual bool Create(const std::filesystem::path& path, std::string_view bytes) = 0;
    /// Returns once the file's contents are on the disk. A link there is not followed.
    virtual void Sync(const std::filesystem::path& path) = 0;
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void Remove(const std::filesystem::path& path) = 0;

    /// Whatever fails and whenever the process is killed, the file keeps its old contents or has the new ones, whole.
    /// The new ones go to a draft beside it, made new under a name that nothing has, so that whatever is found at a
    /// draft's name (a link, the draft of a copy that was killed) is neither written through nor waited for. The draft
    /// then takes the file's place, and so does away with a link found there rather than follow it.
    void Replace(const std::filesystem::path& path, std::string_view bytes);
};

/// The machine's own disk.
class FileSystem : public IFileSystem {
public:
    bool Exists(const std::filesystem::path& path) override;
    std::optional<std::string> Read(const std::filesystem::path& path, std::size_t largest) override;
    void CreateFolders(const std::filesystem::path& folder) override;
    bool Create(const std::filesystem::path& path, std::string_view bytes) override;
    void Sync(const std::filesystem::path& path) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;
};

} // namespace platform
