#include "engine/core/Process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace engine {
namespace {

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

/// A pipe or a terminal whose reader stays but stops reading fills up, and a write into it waits until it is read: the
/// game would stop in the middle of a frame, where neither its window nor SIGTERM is heard again. Opened anew, the
/// stream gets a description of the process's own that never waits, so what does not fit is dropped, as the log file
/// keeps it. The description it was given is shared with whoever started it, and stays as it was.
void NeverWaitToWrite(int stream) {
    struct stat status{};
    if (fstat(stream, &status) != 0 || !(S_ISFIFO(status.st_mode) || isatty(stream)))
        return; // Files and devices take what is written at once. A socket cannot be opened anew.
    const int own = open(fmt::format("/proc/self/fd/{}", stream).c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (own < 0)
        return; // As it was, then: a pipe that nobody reads any more fails the write at once.
    dup2(own, stream);
    close(own);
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
    NeverWaitToWrite(STDERR_FILENO);
    FailWritesInstead(SIGPIPE);
    FailWritesInstead(SIGXFSZ);
}

} // namespace engine
