#include "host/files/File.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/ports/Files.h"

namespace quarnix {

File::File(std::filesystem::path path, int flags)
    : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
  if (descriptor_ < 0) Fail((flags & O_ACCMODE) == O_RDONLY ? "read" : "write");
}

File::~File() { close(descriptor_); }

std::size_t File::Size() const {
  struct stat status = {};
  if (fstat(descriptor_, &status) != 0) Fail("read");
  return static_cast<std::size_t>(status.st_size);
}

std::string File::ReadToEnd() {
  std::string bytes;
  bytes.reserve(Size());
  std::array<char, 16384> block;
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor_, block.data(), block.size()))) {
    if (count < 0) Fail("read");
    bytes.append(block.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

void File::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
    if (count < 0) Fail("write");
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

void File::Sync() {
  if (TEMP_FAILURE_RETRY(fsync(descriptor_)) != 0) Fail("write");
}

bool File::TryLock() {
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno != EWOULDBLOCK) Fail("lock");
  return false;
}

void File::Fail(std::string_view action) const {
  const char* reason = std::strerror(errno);
  throw FileError(fmt::format("cannot {} {}: {}", action, path_.string(), reason));
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found)
    return std::nullopt;
  return File(path, O_RDONLY).ReadToEnd();
}

}  // namespace quarnix
