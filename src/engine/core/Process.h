#pragma once

namespace engine {

/// Makes the process safe against the way it was started, whoever started it. Call it first in main, before anything
/// opens a file.
///
/// A closed standard stream is opened on /dev/null, so that no file or connection that the program opens later is
/// taken for one and written into by whatever prints. A reader of the output that goes away, or a limit on the size of
/// files, then makes the write fail (EPIPE, EFBIG) instead of ending the program, and a reader of standard error that
/// stops reading makes what does not fit fail (EAGAIN) instead of holding the program. Standard output still waits for
/// its reader, to whom it may answer.
void PrepareProcess();

} // namespace engine
