#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace quarnix {

/// An open file, which programs that the game starts do not inherit. Failures throw FileError.
///
/// Only a regular file is opened, or a link to one: a directory (unless `flags` ask for one), a pipe, a
/// socket, a device and a link that leads nowhere are refused at once, so that nothing waits for a pipe's
/// other end or reads a device without end.
class File {
 public:
  /// `flags` are those of open(2).
  File(std::filesystem::path path, int flags);
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  std::size_t Size() const;
  /// Throws FileError once it has read more than `mostBytes`, whatever size the file claims.
  std::string ReadToEnd(std::size_t mostBytes = std::numeric_limits<std::size_t>::max());
  void Write(std::string_view bytes);
  void Sync();
  /// False when the file is locked already. The lock ends with this object or with the process.
  bool TryLock();

 private:
  [[noreturn]] void Fail(std::string_view action) const;
  [[noreturn]] void Fail(std::string_view action, std::string_view reason) const;

  std::filesystem::path path_;
  int descriptor_;
};

/// Empty when there is no such file. A link that leads nowhere is no missing file: it throws, as
/// `File` does, and so does a file of more than `mostBytes`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t mostBytes = std::numeric_limits<std::size_t>::max());

}  // namespace quarnix
