#include "engine/core/Process.h"
#include "platform/files/FolderLock.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// How many times longer the programs may take to start, answer and end when they run through the emulator of another
/// kind of machine. There the game draws on an emulated rasteriser, and on a busy machine one frame of its menu has
/// taken 30 s, against 25 ms natively.
constexpr int kEmulatorSlowness = std::string_view(PROGRAM_EMULATOR).empty() ? 1 : 4;

/// One of the programs in a process of its own, started as a player or a script would start it, with its standard
/// error read here. A test that leaves it running has it killed.
class Program {
public:
    /// `prepare` runs in the new process just before the program does, to change its environment, streams and limits.
    Program(const std::vector<std::string>& command, const std::function<void()>& prepare) {
        std::array<int, 2> errors{};
        if (pipe2(errors.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("No pipe for a program's errors");
        _process = fork();
        if (_process == 0) {
            dup2(errors[1], STDERR_FILENO);
            setenv("ALSOFT_DRIVERS", "null", 1);
            prepare();
            std::vector<char*> arguments;
            if (const std::string_view emulator = PROGRAM_EMULATOR; !emulator.empty())
                arguments.push_back(const_cast<char*>(PROGRAM_EMULATOR));
            for (const std::string& argument : command)
                arguments.push_back(const_cast<char*>(argument.c_str()));
            arguments.push_back(nullptr);
            execvp(arguments.front(), arguments.data());
            _exit(127);
        }
        close(errors[1]);
        _errors = errors[0];
        fcntl(_errors, F_SETFL, O_NONBLOCK);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (!_status) {
            kill(_process, SIGKILL);
            waitpid(_process, nullptr, 0);
        }
        close(_errors);
    }

    /// What it has written to standard error so far.
    const std::string& Errors() {
        Read();
        return _written;
    }

    /// Waits while it runs until the condition holds. False if it ended first, or the time ran out, which through the
    /// emulator is longer.
    bool RunsUntil(const std::function<bool()>& condition, std::chrono::seconds longest = 90s) {
        const auto end = std::chrono::steady_clock::now() + longest * kEmulatorSlowness;
        while (std::chrono::steady_clock::now() < end) {
            if (HasEnded())
                return false;
            if (condition())
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    /// How it ended by itself: "exit N", "signal N", or "still running" once the time is up.
    std::string Ending(std::chrono::seconds longest = 90s) {
        RunsUntil([] { return false; }, longest);
        if (!_status)
            return "still running";
        return WIFEXITED(*_status) ? fmt::format("exit {}", WEXITSTATUS(*_status))
                                   : fmt::format("signal {}", WTERMSIG(*_status));
    }

    /// As a system that shuts down ends it. The game hears it once the frame it is drawing is drawn.
    std::string Terminate() {
        kill(_process, SIGTERM);
        return Ending(30s);
    }

    /// What its standard input, output or error is open on, as the system names it.
    std::string Stream(int stream) const {
        std::error_code ended;
        return fs::read_symlink(fmt::format("/proc/{}/fd/{}", _process, stream), ended).string();
    }

private:
    bool HasEnded() {
        Read();
        if (int status = 0; !_status && waitpid(_process, &status, WNOHANG) == _process)
            _status = status;
        return _status.has_value();
    }

    void Read() {
        std::array<char, 4096> buffer{};
        for (ssize_t count = 0; (count = read(_errors, buffer.data(), buffer.size())) > 0;)
            _written.append(buffer.data(), static_cast<std::size_t>(count));
    }

    pid_t _process = -1;
    int _errors = -1;
    std::string _written;
    std::optional<int> _status;
};

/// A data folder that the game has not made yet, inside a folder of the test's own.
class ProgramTest : public testing::Test {
protected:
    ProgramTest() { std::filesystem::create_directory(data); }

    std::vector<std::string> Game() const { return {GAME_PROGRAM, "--data-dir", data.string(), "--seed", "1"}; }
    std::vector<std::string> PlaytestTool() const {
        return {PLAYTEST_PROGRAM, "--data-dir", data.string(), "--no-render"};
    }

    /// All that a copy refused by one that holds the folder writes.
    std::string Refusal() const {
        return "Fen Lowe can't start: Another copy is already running with the data folder " + data.string() +
               ". Only one copy can play there at a time, so this one closes without touching it\n";
    }

    static void Offscreen() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    TempFolder root;
    fs::path data = root.Path() / "data";
};

TEST_F(ProgramTest, WithNoDisplayTheGameSaysSoInOneLineAndLeavesItsFolderAlone) {
    fs::remove(data);
    Program game(Game(), [this] {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            unsetenv(variable);
        // A session's own folder, without which the display library complains before the game can.
        setenv("XDG_RUNTIME_DIR", root.Path().c_str(), 1);
    });
    EXPECT_EQ(game.Ending(), "exit 1");
    EXPECT_EQ(game.Errors(), "Fen Lowe can't start: The game needs a display, and none was found.\n");
    EXPECT_FALSE(fs::exists(data));
}

/// When the test runs as root, the copies run as a player does, to whom a file's permissions apply.
constexpr uid_t kPlayer = 65534;
void HandToPlayer(const fs::path& folder) {
    if (geteuid() == 0 && chown(folder.c_str(), kPlayer, kPlayer) != 0)
        throw std::runtime_error("Can't hand a folder to a player");
}
void BecomePlayer() {
    if (geteuid() == 0 && (setgid(kPlayer) != 0 || setuid(kPlayer) != 0))
        _exit(126);
}

TEST_F(ProgramTest, ADataFolderThatCannotBeOneIsRefusedInOneLineThatSaysWhy) {
    const std::string file = (root.Path() / "notes.txt").string(), locked = (root.Path() / "locked").string(),
                      shut = (root.Path() / "shut").string();
    root.Write("notes.txt", "a player's own notes");
    HandToPlayer(root.Path());
    for (const auto& [folder, mode] :
         {std::pair{locked, fs::perms::owner_read | fs::perms::owner_exec}, std::pair{shut, fs::perms::none}}) {
        fs::create_directory(folder);
        HandToPlayer(folder);
        fs::permissions(folder, mode);
    }
    const std::string nowhere = ", so there is nowhere to keep the game's progress. Choose a folder with --data-dir\n";
    struct Case {
        std::string what;
        std::vector<std::string> arguments;
        std::vector<std::pair<const char*, std::string>> variables;
        std::string refusal; // Empty where the game plays.
    };
    const Case cases[] = {
        {"HOME names a file",
         {},
         {{"HOME", file}},
         "The data folder " + file + "/.local/share/fenlowe can't be made, as " + file + " is not a folder"},
        {"XDG_DATA_HOME is under a file",
         {},
         {{"HOME", root.Path().string()}, {"XDG_DATA_HOME", file + "/share"}},
         "The data folder " + file + "/share/fenlowe can't be made, as " + file + " is not a folder"},
        {"the data folder is a device", {"--data-dir", "/dev/null"}, {}, "The data folder /dev/null is not a folder"},
        {"the data folder would be in a folder that can't be written",
         {"--data-dir", locked + "/data"},
         {},
         "The data folder " + locked + "/data can't be made in " + locked + " (Permission denied)"},
        {"the data folder would be under a folder that can't be searched",
         {"--data-dir", shut + "/fenlowe/data"},
         {},
         "The data folder " + shut + "/fenlowe/data can't be made in " + shut + " (Permission denied)"},
        {"the data folder is there but can't be written", {"--data-dir", locked}, {}, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("When " + test.what);
        std::vector<std::string> command{GAME_PROGRAM, "--seed", "1"};
        command.insert(command.end(), test.arguments.begin(), test.arguments.end());
        Program game(command, [&] {
            unsetenv("XDG_DATA_HOME");
            for (const auto& [variable, value] : test.variables)
                setenv(variable, value.c_str(), 1);
            Offscreen(), BecomePlayer();
        });
        if (test.refusal.empty()) {
            EXPECT_TRUE(game.RunsUntil([&] {
                return game.Errors().find("App state -> AppStateMenu") != std::string::npos;
            })) << "It does not play: "
                << game.Ending() << "\n"
                << game.Errors();
            continue;
        }
        EXPECT_EQ(game.Ending(30s), "exit 1");
        EXPECT_EQ(game.Errors(), "Fen Lowe can't start: " + test.refusal + nowhere);
    }
    EXPECT_EQ(root.Read("notes.txt"), "a player's own notes");
    EXPECT_TRUE(fs::is_empty(locked));
    fs::permissions(shut, fs::perms::owner_all);
}

TEST_F(ProgramTest, ASecondCopyIsRefusedOnceWhateverBecameOfTheLockFile) {
    std::error_code gone; // A fate that can't befall the file leaves it as it was.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> fates{
        {"left alone", [](const fs::path&) {}},
        {"removed", [&](const fs::path& file) { fs::remove(file, gone); }},
        {"renamed", [&](const fs::path& file) { fs::rename(file, file.string() + ".old", gone); }},
        {"replaced by a folder", [&](const fs::path& file) { fs::remove(file, gone), fs::create_directory(file); }},
        {"made unreadable", [&](const fs::path& file) { fs::permissions(file, fs::perms::none, gone); }},
    };
    for (const auto& [fate, befall] : fates) {
        SCOPED_TRACE("The lock's file " + fate);
        fs::remove_all(data);
        fs::create_directory(data);
        HandToPlayer(root.Path());
        HandToPlayer(data);
        platform::FolderLock firstCopy;
        ASSERT_TRUE(firstCopy.TryHold(data));
        befall(data / "running.lock");

        for (const std::vector<std::string>& program : {Game(), PlaytestTool()}) {
            Program secondCopy(program, [] { Offscreen(), BecomePlayer(); });
            EXPECT_EQ(secondCopy.Ending(30s), "exit 1") << program.front();
            EXPECT_EQ(secondCopy.Errors(), Refusal()) << program.front();
        }
    }
}

/// What the release before this one did to keep a folder to itself, and no more: it locked running.lock alone, made
/// if need be and opened through a link, and played without a lock where that file could not be opened or locked.
/// False where it was refused. The lock is held until the process ends.
bool HoldAsTheEarlierVersion(const fs::path& folder) {
    const int descriptor = open((folder / "running.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    return descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

enum class EVersion { This, Earlier };

/// A copy of either version that holds the folder in a process of its own, as the player, for as long as this lives.
class FirstCopy {
public:
    FirstCopy(EVersion version, const fs::path& folder) {
        std::array<int, 2> held{};
        if (pipe(held.data()) != 0)
            throw std::runtime_error("No pipe to a first copy");
        _process = fork();
        if (_process == 0) {
            BecomePlayer();
            platform::FolderLock lock;
            const char plays = version == EVersion::This ? lock.TryHold(folder) : HoldAsTheEarlierVersion(folder);
            if (write(held[1], &plays, 1) != 1)
                _exit(126);
            pause();
        }
        close(held[1]);
        if (read(held[0], &_plays, 1) != 1)
            _plays = 0;
        close(held[0]);
    }
    FirstCopy(const FirstCopy&) = delete;
    FirstCopy& operator=(const FirstCopy&) = delete;
    ~FirstCopy() {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
    }

    bool Plays() const { return _plays != 0; }

private:
    pid_t _process = -1;
    char _plays = 0;
};

TEST_F(ProgramTest, ASecondCopyOfEitherVersionIsRefusedInAFolderThatCanBeWrittenIfNotRead) {
    constexpr fs::perms kOwn = fs::perms::owner_all, kWriteNotRead = fs::perms::owner_write | fs::perms::owner_exec;
    struct Case {
        const char* what;
        EVersion first;
        fs::perms before; // The folder's, when the first copy starts.
        std::optional<fs::perms> whilePlaying;
        EVersion second;
    };
    const Case cases[] = {
        {"this version in a folder it can write but not read", EVersion::This, kWriteNotRead, {}, EVersion::This},
        {"this version in a folder made unreadable as it plays", EVersion::This, kOwn, kWriteNotRead, EVersion::This},
        {"the earlier version after this one", EVersion::This, kOwn, {}, EVersion::Earlier},
        {"the earlier version after this one, in a folder it can't read",
         EVersion::This,
         kWriteNotRead,
         {},
         EVersion::Earlier},
        {"this version after the earlier one, in a folder it can't read",
         EVersion::Earlier,
         kWriteNotRead,
         {},
         EVersion::This},
    };
    HandToPlayer(root.Path());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        fs::remove_all(data);
        fs::create_directory(data);
        HandToPlayer(data);
        fs::permissions(data, test.before);
        const FirstCopy first(test.first, data);
        ASSERT_TRUE(first.Plays());
        if (test.whilePlaying)
            fs::permissions(data, *test.whilePlaying);

        if (test.second == EVersion::Earlier) {
            const pid_t second = fork();
            if (second == 0)
                BecomePlayer(), _exit(HoldAsTheEarlierVersion(data) ? 0 : 1);
            int status = 0;
            waitpid(second, &status, 0);
            EXPECT_EQ(WEXITSTATUS(status), 1) << "The earlier version plays beside this one";
        } else {
            Program second(Game(), [] { Offscreen(), BecomePlayer(); });
            EXPECT_EQ(second.Ending(30s), "exit 1");
            EXPECT_EQ(second.Errors(), Refusal());
        }
        fs::permissions(data, kOwn);
    }
}

void CloseStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        close(stream);
}
void LoseTheReader() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        _exit(126);
    close(ends[0]);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        dup2(ends[1], stream);
    close(ends[1]);
}
void StopReadingErrors() {
    // The reader is the game itself, which keeps the pipe open and never reads it, and the pipe is already full.
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        _exit(126);
    fcntl(ends[1], F_SETFL, O_NONBLOCK);
    const std::array<char, PIPE_BUF> block{};
    while (write(ends[1], block.data(), block.size()) > 0) {
    }
    fcntl(ends[1], F_SETFL, 0);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
}
void StopTheTerminal() {
    // As Ctrl-S does: the terminal shows nothing more until it is started again. The game keeps its other end open.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0)
        _exit(126);
    std::array<char, PATH_MAX> name{};
    if (ptsname_r(terminal, name.data(), name.size()) != 0)
        _exit(126);
    const int screen = open(name.data(), O_WRONLY | O_NOCTTY);
    if (screen < 0 || tcflow(screen, TCOOFF) != 0)
        _exit(126);
    dup2(screen, STDERR_FILENO);
    close(screen);
}
/// A socket whose reader stays but never reads, as a desktop session's journal that stalls, and already full. The
/// test holds both ends, and a program gets one as its standard error.
class StalledSocket {
public:
    explicit StalledSocket(int type) {
        if (socketpair(AF_UNIX, type | SOCK_CLOEXEC, 0, _ends.data()) != 0)
            throw std::runtime_error("No socket");
        fcntl(_ends[0], F_SETFL, O_NONBLOCK);
        const std::array<char, 256> line{};
        while (write(_ends[0], line.data(), line.size()) > 0) {
        }
        fcntl(_ends[0], F_SETFL, 0);
        _flags = fcntl(_ends[0], F_GETFL);
    }
    StalledSocket(const StalledSocket&) = delete;
    StalledSocket& operator=(const StalledSocket&) = delete;
    ~StalledSocket() {
        for (const int end : _ends)
            close(end);
    }

    void BecomeErrors() const { dup2(_ends[0], STDERR_FILENO); }
    /// Whether the description that the program was given, which it shares with the test, is as the test made it.
    bool IsAsItWas() const { return fcntl(_ends[0], F_GETFL) == _flags; }

private:
    std::array<int, 2> _ends{};
    int _flags = 0;
};

void LimitFiles() {
    // Below the log of a start and the largest save, above the smallest saves.
    constexpr rlim_t kLargestFile = 512;
    const rlimit limit{kLargestFile, kLargestFile};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(ProgramTest, TheGamePlaysOnAndSavesWhateverBecomesOfItsOutput) {
    const StalledSocket stream(SOCK_STREAM), datagrams(SOCK_DGRAM);
    const std::vector<std::pair<std::string, std::function<void()>>> surroundings{
        {"with its standard streams closed", CloseStreams},
        {"with nobody reading its output", LoseTheReader},
        {"with its errors never read", StopReadingErrors},
        {"with its errors on a terminal that was stopped", StopTheTerminal},
        {"with its errors on a stream socket never read", [&] { stream.BecomeErrors(); }},
        {"with its errors on a datagram socket never read", [&] { datagrams.BecomeErrors(); }},
        {"with a small limit on the size of files", LimitFiles},
    };
    for (const auto& [surrounding, prepare] : surroundings) {
        SCOPED_TRACE("The game " + surrounding);
        fs::remove_all(data);
        fs::create_directory(data);
        std::ofstream(data / "Preferences") << R"({"user_age":30,"language":"en"})";
        Program game(Game(), [prepare] { Offscreen(), prepare(); });
        const auto played = [&] {
            return (root.Read("data/game.log") + game.Errors()).find("App state -> AppStateMenu") != std::string::npos;
        };
        if (!game.RunsUntil(played)) {
            ADD_FAILURE() << "It did not play: " << game.Ending();
            continue;
        }
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            const std::string file = game.Stream(stream);
            EXPECT_FALSE(file.starts_with(data.string()) || file.starts_with("socket:"))
                << "The game writes into its own " << file << " as standard stream " << stream;
        }
        std::this_thread::sleep_for(1s);
        EXPECT_EQ(game.Terminate(), "exit 0");

        EXPECT_TRUE(fs::exists(data / "Profile")) << "The progress was saved";
        for (const char* save : {"Profile", "Money", "Characters", "Tutorial", "Settings", "Customization"}) {
            if (fs::exists(data / save))
                EXPECT_TRUE(nlohmann::json::accept(std::ifstream(data / save))) << save << " is not whole";
        }
    }
    EXPECT_TRUE(stream.IsAsItWas() && datagrams.IsAsItWas())
        << "The game changed what it shares with whoever started it";
}

TEST_F(ProgramTest, ThePlaytestToolAnswersEveryCommandWithNobodyReadingIt) {
    root.Write("commands", "step 30\nobserve\nstep 30\nobserve\n");
    const fs::path commands = root.Path() / "commands";
    const StalledSocket journal(SOCK_STREAM);
    const std::vector<std::pair<std::string, std::function<void()>>> surroundings{
        {"nobody reading its answers or its log", LoseTheReader},
        {"its log on a socket never read",
         [&] { journal.BecomeErrors(), dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO); }},
    };
    for (const auto& [surrounding, prepare] : surroundings) {
        SCOPED_TRACE("With " + surrounding);
        Program tool(PlaytestTool(), [&] {
            dup2(open(commands.c_str(), O_RDONLY), STDIN_FILENO);
            prepare();
        });
        EXPECT_EQ(tool.Ending(), "exit 0") << "It reads to the end of its commands";
    }
}

#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

/// Waits a little for a program's errors to hold the text, for a program of its own may write them after it has ended.
bool WritesInTime(Program& program, std::string_view text) {
    const auto end = std::chrono::steady_clock::now() + 10s * kEmulatorSlowness;
    while (program.Errors().find(text) == std::string::npos && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(50ms);
    return program.Errors().find(text) != std::string::npos;
}

void Abort() {
    try {
        throw std::runtime_error("the heron's camera broke");
    } catch (const std::exception&) {
        std::terminate(); // Which says what was thrown, and aborts.
    }
}
void OverrunABuffer() {
    auto* const buffer = static_cast<volatile char*>(std::malloc(8));
    buffer[8] = 1;
}

TEST_F(ProgramTest, WhatTheRuntimeSaysAsAProgramCrashesReachesItsReader) {
    struct Case {
        const char* crash;
        void (*crashes)();
        std::string ending, lastWords;
    };
    std::vector<Case> cases{{"an exception that nobody catches", Abort, fmt::format("signal {}", SIGABRT),
                             "what():  the heron's camera broke\n"}};
    if (kSanitized)
        cases.push_back(
            {"a buffer overrun", OverrunABuffer, "exit 1", "ERROR: AddressSanitizer: heap-buffer-overflow"});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.crash);
        Program crashing({"true"}, [&] {
            // The reader has yet to read what came before, so the last words must wait for it.
            fcntl(STDERR_FILENO, F_SETFL, O_NONBLOCK);
            const std::string_view before = "an earlier line\n";
            while (write(STDERR_FILENO, before.data(), before.size()) > 0) {
            }
            fcntl(STDERR_FILENO, F_SETFL, 0);
            engine::PrepareProcess();
            test.crashes();
            _exit(0);
        });
        EXPECT_EQ(crashing.Ending(), test.ending);
        EXPECT_TRUE(WritesInTime(crashing, test.lastWords))
            << crashing.Errors().substr(crashing.Errors().rfind("an earlier line"));
    }
}

TEST_F(ProgramTest, AProgramThatTheGameStartsWritesItsErrorsWhereTheGameWasToldToEvenOnceTheGameHasEnded) {
    Program game({"true"}, [] {
        engine::PrepareProcess();
        // As SDL starts the program that opens a page or a folder.
        if (fork() == 0) {
            execlp("sh", "sh", "-c", "sleep 1; echo the page is open >&2", nullptr);
            _exit(127);
        }
        _exit(0);
    });
    EXPECT_EQ(game.Ending(), "exit 0");
    EXPECT_TRUE(WritesInTime(game, "the page is open\n")) << game.Errors();
}

} // namespace
} // namespace tests
