#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quarnix {

/// An open file, which programs that the game starts do not inherit. Failures throw FileError.
class File {
 public:
  /// `flags` are those of open(2).
  File(std::filesystem::path path, int flags);
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  std::size_t Size() const;
  std::string ReadToEnd();
  void Write(std::string_view bytes);
  void Sync();
  /// False when the file is locked already. The lock ends with this object or with the process.
  bool TryLock();

 private:
  [[noreturn]] void Fail(std::string_view action) const;

  std::filesystem::path path_;
  int descriptor_;
};

/// Empty when there is no such file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace quarnix
