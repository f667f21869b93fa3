#include "engine/core/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <span>

#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#endif

namespace engine {
namespace {

using Nanoseconds = std::int64_t;
constexpr Nanoseconds kSecond = 1'000'000'000;

/// How long the process, as it ends, waits for a reader of standard error that takes nothing, before it ends without
/// passing on the rest. A reader that reads at all takes the next piece far sooner.
constexpr Nanoseconds kPatience = kSecond / 2;
/// How long it waits at most, however the reader reads, so that even one that takes a byte at a time cannot hold it.
constexpr Nanoseconds kLongestWait = 3 * kSecond;
/// Bytes that the game's own pipe holds while the reader is slow, if the system allows as many. Beyond them lines are
/// dropped. A report of the sanitizers, at most a few dozen kilobytes, fits whole.
constexpr int kPipeBytes = 1024 * 1024;

Nanoseconds Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return Nanoseconds{now.tv_sec} * kSecond + now.tv_nsec;
}

/// Standard error as the process was given it, and the game's own pipe that stands in for it, whose other end a thread
/// passes on. Only descriptors and atomics, which the end of the process and a signal's handler can use.
struct Forwarding {
    int given = -1;
    int ours = -1; // The end of the pipe that the thread reads.
    dev_t oursDevice = 0; // Which the game's standard error is as long as the game has not changed it.
    ino_t oursNode = 0;
    std::atomic<bool> passing{false}; // Between seeing something to read and having written all it read.
    std::atomic<Nanoseconds> progress{0}; // When it last began a piece or the reader last took something.
};
static_assert(std::atomic<Nanoseconds>::is_always_lock_free, "A signal's handler reads the progress");
Forwarding forwarding;

void OpenIfClosed(int stream, int mode) {
    if (fcntl(stream, F_GETFD) != -1 || errno != EBADF)
        return;
    // The streams are taken in order, so the lowest free descriptor is this one.
    const int opened = open("/dev/null", mode);
    if (opened >= 0 && opened != stream) {
        dup2(opened, stream);
        close(opened);
    }
}

/// A plain file and the null device take a write at once. Anything else may leave it waiting: a pipe or a socket whose
/// reader stays but stops reading, as a desktop session's journal that stalls, or a terminal stopped with Ctrl-S.
bool MayWait(int stream) {
    struct stat status{}, null{};
    if (fstat(stream, &status) != 0 || S_ISREG(status.st_mode))
        return false;
    return !(S_ISCHR(status.st_mode) && stat("/dev/null", &null) == 0 && status.st_rdev == null.st_rdev);
}

/// A socket that keeps each write apart, as a datagram, gets each line as it did; a pipe of packets keeps them apart.
bool KeepsWritesApart(int stream) {
    int type = 0;
    socklen_t length = sizeof type;
    return getsockopt(stream, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type != SOCK_STREAM;
}

/// Writes the whole piece to what the process was given, waiting as long as that takes.
void PassOn(std::span<const char> piece) {
    while (!piece.empty()) {
        const ssize_t written = write(forwarding.given, piece.data(), piece.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return; // A reader that has gone, or a full disk: the rest is dropped, as the log keeps it.
        piece = piece.subspan(static_cast<std::size_t>(written));
        forwarding.progress = Now();
    }
}

/// The thread: whatever the game writes to standard error, it passes on to what the process was given. Meanwhile the
/// game's writes go into the pipe, and what does not fit there fails at once.
void* PassOnAll(void*) {
    std::array<char, PIPE_BUF> piece{}; // A whole packet, and no longer than a reader takes in one go.
    for (;;) {
        pollfd readable{.fd = forwarding.ours, .events = POLLIN, .revents = 0};
        if (poll(&readable, 1, -1) < 0)
            continue;
        forwarding.progress = Now();
        forwarding.passing = true;
        const ssize_t count = read(forwarding.ours, piece.data(), piece.size());
        if (count == 0 || (count < 0 && errno != EAGAIN))
            break; // Nothing can come through the pipe any more.
        if (count > 0)
            PassOn(std::span(piece).first(static_cast<std::size_t>(count)));
        forwarding.passing = false;
    }
    forwarding.passing = false;
    return nullptr;
}

/// Waits while the thread passes on what was written to standard error before now, as long as the reader takes it.
/// Safe in a signal's handler.
void AwaitPassingOn() {
    const Nanoseconds start = Now();
    for (;;) {
        int waiting = 0; // In this order: what the thread takes out of the pipe is still being passed on.
        if (ioctl(forwarding.ours, FIONREAD, &waiting) != 0 || (waiting == 0 && !forwarding.passing))
            return;
        // A write that has waited long already is not waited for again; a thread that is about to wake up is.
        const Nanoseconds progress =
            forwarding.passing ? forwarding.progress.load() : std::max(start, forwarding.progress.load());
        const Nanoseconds now = Now();
        if (now - progress > kPatience || now - start > kLongestWait)
            return;
        const timespec moment{.tv_sec = 0, .tv_nsec = 1'000'000};
        nanosleep(&moment, nullptr);
    }
}

/// A program that the game starts gets standard error as the game was given it, so it neither shares the game's pipe
/// nor loses its errors to a pipe that nobody reads once the game has ended. SDL starts its helpers by forking.
void GiveChildTheGivenStream() {
    struct stat status{};
    if (fstat(STDERR_FILENO, &status) == 0 && status.st_dev == forwarding.oursDevice &&
        status.st_ino == forwarding.oursNode)
        dup2(forwarding.given, STDERR_FILENO);
}

/// What a crash writes last, the reason for an abort among it, reaches the reader before the process ends.
void PassOnLastWords(int signal) {
    AwaitPassingOn();
    raise(signal); // Handled as the system would, now that the handler is gone.
}

void PassOnBeforeCrashing() {
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE}) {
        struct sigaction current{};
        if (sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 ||
            current.sa_handler != SIG_DFL) {
            continue; // A handler of someone else's, such as the sanitizers' that report the crash, or an ignored one.
        }
        struct sigaction action{};
        action.sa_handler = PassOnLastWords;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

/// Starts the thread that passes on the pipe, which hears no signal: they are for the game. False if it can't.
bool StartPassingOn() {
    sigset_t all{}, previous{};
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    pthread_attr_t detached{};
    pthread_attr_init(&detached);
    pthread_attr_setdetachstate(&detached, PTHREAD_CREATE_DETACHED);
    pthread_t thread{};
    const bool started = pthread_create(&thread, &detached, PassOnAll, nullptr) == 0;
    pthread_attr_destroy(&detached);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return started;
}

/// Standard error becomes a pipe of the game's own, where a write never waits: what does not fit is dropped, as the log
/// file keeps it. A thread passes it on to what the process was given, whose description, shared with whoever started
/// the game, stays as it was. The thread never holds the process: it ends with it, however it ends.
void NeverWaitToWrite() {
    if (!MayWait(STDERR_FILENO))
        return;
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK | (KeepsWritesApart(STDERR_FILENO) ? O_DIRECT : 0)) != 0)
        return; // As it was, then.
    fcntl(ends[1], F_SETPIPE_SZ, kPipeBytes);
    struct stat made{};
    forwarding.given = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    forwarding.ours = ends[0];
    if (fstat(ends[1], &made) != 0 || forwarding.given < 0 || !StartPassingOn()) {
        for (const int end : {ends[0], ends[1], forwarding.given})
            close(end);
        forwarding.given = forwarding.ours = -1;
        return;
    }
    forwarding.oursDevice = made.st_dev;
    forwarding.oursNode = made.st_ino;
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);

    pthread_atfork(nullptr, nullptr, GiveChildTheGivenStream);
    std::atexit(AwaitPassingOn);
#if __has_feature(address_sanitizer)
    // Called just before the sanitizers' runtime ends the process after a report.
    __sanitizer_set_death_callback(AwaitPassingOn);
#endif
    PassOnBeforeCrashing();
}

void FailWritesInstead(int signal) {
    // A handler, where ignoring would do as much, because an ignored signal stays ignored in the programs that the
    // game starts, and they may rely on it.
    struct sigaction action{};
    action.sa_handler = [](int) {};
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

void PrepareProcess() {
    OpenIfClosed(STDIN_FILENO, O_RDONLY);
    OpenIfClosed(STDOUT_FILENO, O_WRONLY);
    OpenIfClosed(STDERR_FILENO, O_WRONLY);
    FailWritesInstead(SIGPIPE);
    FailWritesInstead(SIGXFSZ);
    NeverWaitToWrite();
}

} // namespace engine
