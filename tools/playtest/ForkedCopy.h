#pragma once

#include <sys/types.h>

namespace quarnix {

/// A copy of this process, made to do a piece of work and write back what it found.
struct ForkedCopy {
  /// 0 in the copy itself.
  pid_t pid = 0;
  /// The copy's end of a pipe in the copy, and the reading end in this process.
  int pipe = -1;

  bool IsCopy() const { return pid == 0; }
  /// In this process: closes its end of the pipe, waits for the copy to end and gives its status.
  int Wait() const;
};

/// Forks after flushing what this process has written, so that the copy does not write it again. Throws
/// FatalError if it cannot.
ForkedCopy ForkWithPipe();

}  // namespace quarnix
