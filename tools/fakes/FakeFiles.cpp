/*
 * Keeps a data folder in a map, with failures on demand, and lays a map of patches over the
 * shipped assets. Writes and renames look at `filesLeft` before they change a file, and at 0
 * return with neither a change nor an error. Only a rename that succeeds uses one up.
 */
#include "fakes/FakeFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace quarnix {

std::optional<std::uint64_t> MemoryDataFolder::SizeOf(std::string_view name) const {
  ++lookups;
  const auto file = files.find(name);
  return file == files.end() ? std::nullopt : std::optional<std::uint64_t>(file->second.size());
}

std::optional<std::string> MemoryDataFolder::Read(std::string_view name, std::uint64_t mostBytes) const {
  ++lookups;
  // Comes before the lookup, so a failing read throws even for a file that is not there.
  Check(Step::Read, name);
  const auto file = files.find(name);
  if (file == files.end()) return std::nullopt;
  if (file->second.size() > mostBytes)
    throw FileError(std::string(name) + " holds more than " + std::to_string(mostBytes) + " bytes");
  return file->second;
}

void MemoryDataFolder::Rename(std::string_view from, std::string_view to) {
  if (filesLeft == 0) return;
  Check(Step::Rename, to);
  auto file = files.extract(std::string(from));
  if (!file) throw FileError("there is no file " + std::string(from));
  files[std::string(to)] = std::move(file.mapped());
  // A file is whole once it has its name.
  if (filesLeft) --*filesLeft;
}

void MemoryDataFolder::WriteAndSync(std::string_view name, std::string_view bytes) {
  ++writes;
  if (filesLeft == 0) return;
  // Stored before `Check` throws, so a failing write of 10 bytes leaves the first 5, in place of
  // what the name held.
  files[std::string(name)] = failingStep == Step::Write ? bytes.substr(0, bytes.size() / 2) : bytes;
  Check(Step::Write, name);
}

void MemoryDataFolder::Check(Step step, std::string_view name) const {
  if (!IsPlainName(name)) throw FileError("not a plain file name: " + std::string(name));
  if (step == failingStep)
    throw FileError("the disk failed at " + std::string(name) + ": " +
                    std::strerror(step == Step::Write ? ENOSPC : EIO));
}

std::optional<std::string> PatchedAssets::Find(std::string_view path) const {
  const auto file = files.find(path);
  return file == files.end() ? shipped_.Find(path) : file->second;
}

std::vector<std::string> PatchedAssets::List(std::string_view folder) const {
  std::vector<std::string> paths = shipped_.List(folder);
  // The slash keeps `art/ui` from matching `art/uix/a.svg`. A patch that replaces a shipped asset
  // is already in the list, and is not added twice.
  const std::string prefix = std::string(folder) + '/';
  for (const auto& [path, bytes] : files) {
    if (path.starts_with(prefix) && std::ranges::count(paths, path) == 0) paths.push_back(path);
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace quarnix
