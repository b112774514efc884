/*
 * Wraps a file descriptor so that failures become FileError. The constructor either ends with an
 * open descriptor of an accepted kind or throws, so the other methods use it unchecked. Reads,
 * writes and syncs start again when a signal interrupts them. ReadWholeFile adds the case of a
 * missing file on top.
 */
#include "host/files/File.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/ports/Files.h"

namespace quarnix {
namespace {

/// Nothing for a kind that may be opened.
std::optional<std::string_view> RefusedKind(mode_t mode, int flags) {
  if (S_ISREG(mode)) return std::nullopt;
  // A folder is opened on request so that it can be synced after a rename.
  if (S_ISDIR(mode)) return (flags & O_DIRECTORY) ? std::nullopt : std::optional("a folder");
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "no regular file";
}

}  // namespace

File::File(std::filesystem::path path, int flags) : path_(std::move(path)), descriptor_(-1) {
  // The access mode is a field of its own and read-only is 0 in it, so it has to be masked and
  // compared. Read-write counts as "write".
  const std::string_view action = (flags & O_ACCMODE) == O_RDONLY ? "read" : "write";
  // A look before the open, since opening a pipe waits for its other end, and opening a device may do more
  // than that; and a look after it, at what was opened, should the name have changed in between.
  struct stat status = {};
  if (stat(path_.c_str(), &status) == 0) {
    if (const auto kind = RefusedKind(status.st_mode, flags)) Fail(action, fmt::format("it is {}", *kind));
  } else if (errno == ENOENT && lstat(path_.c_str(), &status) == 0) {
    // Creating the file would make it wherever the link leads.
    Fail(action, "it is a link that leads nowhere");
  } else if (errno != ENOENT || !(flags & O_CREAT)) {
    // A missing file gets past this with O_CREAT alone; other errors of stat end here.
    Fail(action);
  }
  // O_NONBLOCK keeps the open from waiting if a pipe has taken the name since the look above. A
  // new file is readable and writable by its owner alone.
  descriptor_ = open(path_.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, S_IRUSR | S_IWUSR);
  if (descriptor_ < 0) Fail(action);
  // Starts as refused, so a failing fstat refuses the file too.
  std::optional<std::string_view> kind = "no regular file";
  if (fstat(descriptor_, &status) == 0) kind = RefusedKind(status.st_mode, flags);
  if (kind) {
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    close(descriptor_);
    Fail(action, fmt::format("it is {}", *kind));
  }
}

File::~File() { close(descriptor_); }

std::size_t File::Size() const {
  struct stat status = {};
  if (fstat(descriptor_, &status) != 0) Fail("read");
  return static_cast<std::size_t>(status.st_size);
}

std::string File::ReadToEnd(std::size_t mostBytes) {
  std::string bytes;
  // The size is a hint for the memory; the loop reads until the end, wherever that is.
  bytes.reserve(std::min(Size(), mostBytes));
  std::array<char, 16384> block;
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor_, block.data(), block.size()))) {
    if (count < 0) Fail("read");
    // Subtracting cannot wrap, as bytes stays within the limit, while a sum could pass the default
    // maximum. With a limit of 20000, 16384 bytes leave room for 3616, and a block of 4000 throws.
    if (static_cast<std::size_t>(count) > mostBytes - bytes.size())
      Fail("read", fmt::format("it holds more than {} bytes", mostBytes));
    bytes.append(block.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

void File::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
    if (count < 0) Fail("write");
    // A write may take fewer bytes than offered; the rest goes in the next round.
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

void File::Sync() {
  if (TEMP_FAILURE_RETRY(fsync(descriptor_)) != 0) Fail("write");
}

bool File::TryLock() {
  // The lock belongs to this opening of the file, so a second File on the same path is turned away
  // even within one process.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno != EWOULDBLOCK) Fail("lock");
  return false;
}

// Reads errno, so it must come straight after the call that failed.
void File::Fail(std::string_view action) const { Fail(action, std::strerror(errno)); }

void File::Fail(std::string_view action, std::string_view reason) const {
  throw FileError(fmt::format("cannot {} {}: {}", action, path_.string(), reason));
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t mostBytes) {
  std::error_code error;
  if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
    return std::nullopt;
  return File(path, O_RDONLY).ReadToEnd(mostBytes);
}

}  // namespace quarnix
