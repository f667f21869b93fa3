#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

/// A file that the game keeps adding to, such as its log, kept to a size: past it, the file takes the older name in
/// place of whatever had it, and a new one is started.
///
/// It writes only into a plain file of its own that it opened itself and that its name still leads to. A link is never
/// followed, and a pipe, a device, a folder or a second name of another file is never written into: a pipe could hold
/// the game up for ever, and the others would send its lines into whatever they name. Once the file is moved aside,
/// removed, replaced or given a second name (by a player keeping it, say), it is the player's: it is never written,
/// renamed or emptied again, and the name is opened afresh under the same rules. A file found with a second name
/// keeps it, and the game gives up its own to start a new file there.
class CappedFile {
public:
    /// `largest` in bytes. Nothing is opened yet.
    CappedFile(std::filesystem::path path, std::filesystem::path older, std::uintmax_t largest);
    CappedFile(const CappedFile&) = delete;
    CappedFile& operator=(const CappedFile&) = delete;
    ~CappedFile();

    /// Opens the file, making its folder if need be, unless it is open already. Throws, naming the file and the reason,
    /// if it cannot be.
    void Open();
    /// Adds the bytes at the end, opening the file first if it has to. Whatever fails, it answers false, and the next
    /// call tries again. A single addition larger than the file may be is written whole.
    bool Append(std::string_view bytes);

private:
    bool IsOpen() const { return _descriptor >= 0; }
    /// Opens what has the name, unless it is no plain file, and throws, naming the file and the reason, if it cannot.
    void OpenTheName();
    /// The open file still has the name, and no other.
    bool IsOwn() const;
    /// The name still leads to the open file.
    bool HasTheName() const;
    bool TryOpen();
    void StartAfresh();
    bool Write(std::string_view bytes) const;
    void Close();

    std::filesystem::path _path;
    std::filesystem::path _older;
    std::uintmax_t _largest;
    int _descriptor = -1;
};

} // namespace engine
