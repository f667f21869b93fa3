#include "engine/core/Process.h"

#include <fcntl.h>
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
}

} // namespace engine
