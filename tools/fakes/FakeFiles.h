#pragma once

#include <atomic>
#include <functional>
#include <map>

#include "engine/ports/Files.h"

namespace quarnix {

using FilesByName = std::map<std::string, std::string, std::less<>>;

class MemoryDataFolder final : public DataFolder {
 public:
  enum class Step { None, Read, Write, Rename };

  FilesByName files;
  /// This step throws from now on. A failing write leaves half of its bytes, as a full disk would.
  Step failingStep = Step::None;
  /// How many writes have been tried.
  int writes = 0;
  /// The disk takes only so many more files, each whole, and after them no change at all, as if the process
  /// that wrote them had died straight after the last. Empty takes every change.
  std::optional<int> filesLeft;
  /// How often a file has been looked for or read.
  mutable int lookups = 0;

  bool Exists(std::string_view name) const override {
    ++lookups;
    return files.contains(name);
  }
  std::optional<std::uint64_t> SizeOf(std::string_view name) const override;
  using DataFolder::Read;
  std::optional<std::string> Read(std::string_view name, std::uint64_t mostBytes) const override;
  void WriteAndSync(std::string_view name, std::string_view bytes) override;
  void Rename(std::string_view from, std::string_view to) override;
  void Remove(std::string_view name) noexcept override {
    if (filesLeft != 0) files.erase(std::string(name));
  }

 private:
  void Check(Step step, std::string_view name) const;
};

/// A process's way to a folder. Once it is severed, changes are lost, as those of a dead process would be.
class SeverableDataFolder final : public DataFolder {
 public:
  enum class Change { Write, Rename, Remove };
  /// Sees each change before it is made: the file written, renamed or removed, and a rename's new name.
  using Watch = std::function<void(Change change, std::string_view name, std::string_view to)>;

  /// The watch may be empty, and may change while the folder is in use.
  SeverableDataFolder(DataFolder& folder, const Watch& watch) : folder_(folder), watch_(watch) {}

  void Sever() { severed_ = true; }

  bool Exists(std::string_view name) const override { return folder_.Exists(name); }
  std::optional<std::uint64_t> SizeOf(std::string_view name) const override { return folder_.SizeOf(name); }
  using DataFolder::Read;
  std::optional<std::string> Read(std::string_view name, std::uint64_t mostBytes) const override {
    return folder_.Read(name, mostBytes);
  }
  void WriteAndSync(std::string_view name, std::string_view bytes) override {
    if (See(Change::Write, name)) folder_.WriteAndSync(name, bytes);
  }
  void Rename(std::string_view from, std::string_view to) override {
    if (See(Change::Rename, from, to)) folder_.Rename(from, to);
  }
  void Remove(std::string_view name) noexcept override {
    if (See(Change::Remove, name)) folder_.Remove(name);
  }

 private:
  /// Whether the change is to be made.
  bool See(Change change, std::string_view name, std::string_view to = {}) {
    if (!severed_ && watch_) watch_(change, name, to);
    return !severed_;
  }

  DataFolder& folder_;
  const Watch& watch_;
  /// The process may be cut off while a thread of its writes.
  std::atomic<bool> severed_ = false;
};

/// The shipped assets, with some added or replaced.
class PatchedAssets final : public AssetFolder {
 public:
  explicit PatchedAssets(const AssetFolder& shipped) : shipped_(shipped) {}

  FilesByName files;

  std::optional<std::string> Find(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  const AssetFolder& shipped_;
};

}  // namespace quarnix
