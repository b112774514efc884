/*
 * Serves the game's files from two disk folders: a writable one for its data, held under a lock,
 * and one for assets, which is just read. Data names must be plain file names; Exists, SizeOf and
 * Remove quietly decline others, while the remaining calls throw through PathOf. WriteAndSync puts
 * the bytes on the disk and Rename then moves them to their final name, syncing the folder as
 * well.
 */
#include "host/files/DiskFolders.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "host/BuildFolders.h"

namespace quarnix {
namespace {

namespace fs = std::filesystem;

fs::path WritableFolder(fs::path path) {
  std::error_code error;
  fs::create_directories(path, error);
  // Creating a folder that exists succeeds even when it is read-only, so the rights are asked for
  // separately: W to add and rename files, X to reach them.
  if (!error && access(path.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error)
    throw FileError(fmt::format("cannot write to the data folder {}: {}", path.string(), error.message()));
  return path;
}

fs::path EnvironmentPath(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

// root_ is declared before lock_, so the folder exists by the time the lock file is opened in it.
// The lock lasts as long as lock_ does.
DiskDataFolder::DiskDataFolder(fs::path root)
    : root_(WritableFolder(std::move(root))), lock_(root_ / kLockFile, O_WRONLY | O_CREAT) {
  if (!lock_.TryLock())
    throw FileError("another copy of the game is using the data folder " + root_.string());
}

fs::path DiskDataFolder::DefaultRoot() {
  // An unset variable gives an empty path, which is not absolute, so it falls through to the next
  // choice just as a relative one does.
  if (const fs::path data = EnvironmentPath("XDG_DATA_HOME"); data.is_absolute()) return data / "quarnix";
  if (const fs::path home = EnvironmentPath("HOME"); home.is_absolute()) return home / ".local/share/quarnix";
  throw FileError("there is no home folder to keep the save in; name a folder with --data-dir");
}

bool DiskDataFolder::Exists(std::string_view name) const {
  std::error_code error;
  // Looks at the name itself, so a link that leads nowhere counts as existing.
  return IsPlainName(name) && fs::exists(fs::symlink_status(PathOf(name), error));
}

std::optional<std::uint64_t> DiskDataFolder::SizeOf(std::string_view name) const {
  std::error_code error;
  if (!IsPlainName(name)) return std::nullopt;
  // A folder or a missing file sets the error and so has no size.
  const std::uintmax_t size = fs::file_size(PathOf(name), error);
  return error ? std::nullopt : std::optional<std::uint64_t>(size);
}

std::optional<std::string> DiskDataFolder::Read(std::string_view name, std::uint64_t mostBytes) const {
  return ReadWholeFile(PathOf(name), static_cast<std::size_t>(mostBytes));
}

void DiskDataFolder::Rename(std::string_view from, std::string_view to) {
  std::error_code error;
  fs::rename(PathOf(from), PathOf(to), error);
  if (error) throw FileError(fmt::format("cannot replace {}: {}", PathOf(to).string(), error.message()));
  // The new name is in the folder, which reaches the disk on its own time unless it is synced.
  File(root_, O_RDONLY | O_DIRECTORY).Sync();
}

void DiskDataFolder::Remove(std::string_view name) noexcept {
  // The check comes first because PathOf would throw, which ends the program in a noexcept
  // function.
  if (IsPlainName(name)) unlink(PathOf(name).c_str());
}

void DiskDataFolder::WriteAndSync(std::string_view name, std::string_view bytes) {
  const fs::path path = PathOf(name);
  std::error_code error;
  // A link, a pipe or an empty folder under a draft's name would fail every save.
  if (const fs::file_type type = fs::symlink_status(path, error).type();
      type != fs::file_type::not_found && type != fs::file_type::regular) {
    // Removes a link itself, not its target. A folder with files in it stays, and opening the file
    // below then throws.
    fs::remove(path, error);
  }
  // The old content is gone as soon as this opens, so a file that must survive a failed save needs
  // a draft and Rename.
  File file(path, O_WRONLY | O_CREAT | O_TRUNC);
  file.Write(bytes);
  file.Sync();
}

fs::path DiskDataFolder::PathOf(std::string_view name) const {
  if (!IsPlainName(name)) throw FileError(fmt::format("not a plain file name: {}", name));
  return root_ / name;
}

DiskAssetFolder::DiskAssetFolder(fs::path root) : root_(std::move(root)) {}

fs::path DiskAssetFolder::DefaultRoot() {
  std::error_code error;
  const fs::path beside = fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
  return !error && fs::is_directory(beside, error) ? beside : fs::path(SourceFolder()) / "assets";
}

std::optional<std::string> DiskAssetFolder::Find(std::string_view path) const {
  return ReadWholeFile(root_ / path);
}

std::vector<std::string> DiskAssetFolder::List(std::string_view folder) const {
  std::vector<std::string> paths;
  std::error_code missing;
  // A missing folder gives an empty list. The error code covers the start of the walk; a failure
  // further on throws.
  for (const auto& entry : fs::recursive_directory_iterator(root_ / folder, missing)) {
    // Paths start at root_, not at the listed folder, so they can be passed to Find as they are.
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root_).generic_string());
  }
  // The disk yields entries in no set order; sorting makes the list the same on each run.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace quarnix
