/*
 * Splits the process in two, joined by a one-way pipe of which each side keeps one end.
 */
#include "playtest/ForkedCopy.h"

#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "engine/Log.h"

namespace quarnix {

ForkedCopy ForkWithPipe() {
  int ends[2];
  if (::pipe(ends) != 0) Fatal("cannot make a pipe: {}", std::strerror(errno));
  std::cout.flush();
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) Fatal("cannot fork: {}", std::strerror(errno));
  ::close(ends[pid == 0 ? 0 : 1]);
  return {pid, ends[pid == 0 ? 1 : 0]};
}

// Closing the reading end first keeps a copy that is still writing from blocking forever on a full
// pipe.
int ForkedCopy::Wait() const {
  ::close(pipe);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

}  // namespace quarnix
