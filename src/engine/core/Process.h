#pragma once

namespace engine {

/// Makes the process safe against the way it was started, whoever started it. Call it first in main, before anything
/// opens a file or starts a thread.
///
/// A closed standard stream is opened on /dev/null, so that no file or connection that the program opens later is
/// taken for one and written into by whatever prints. A reader of the output that goes away, or a limit on the size of
/// files, then makes the write fail (EPIPE, EFBIG) instead of ending the program. Standard error, unless it is a plain
/// file or /dev/null, becomes a pipe of the process's own that a thread passes on to what it was given, so that no
/// write to it, the libraries' included, ever waits for a reader: what does not fit fails (EAGAIN), as the log file
/// keeps it. As the process ends, normally or by a crash or a sanitizer's report, it waits a moment for the thread to
/// pass on what is left, as long as the reader takes it. Programs that it starts get standard error as it was given.
/// Standard output still waits for its reader, to whom it may answer.
void PrepareProcess();

} // namespace engine
