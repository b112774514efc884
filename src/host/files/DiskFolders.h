#pragma once

#include <filesystem>

#include "engine/ports/Files.h"
#include "host/files/File.h"

namespace quarnix {

/// A data folder on the disk, which one copy of the game at a time may use.
class DiskDataFolder final : public DataFolder {
 public:
  /// Makes the folder if need be. Throws FileError when it cannot be written or is in use.
  explicit DiskDataFolder(std::filesystem::path root);

  /// The game's folder below the user's XDG data folder.
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& Root() const { return root_; }

  bool Exists(std::string_view name) const override;
  std::optional<std::uint64_t> SizeOf(std::string_view name) const override;
  using DataFolder::Read;
  std::optional<std::string> Read(std::string_view name, std::uint64_t mostBytes) const override;
  void WriteAndSync(std::string_view name, std::string_view bytes) override;
  void Rename(std::string_view from, std::string_view to) override;
  void Remove(std::string_view name) noexcept override;

 private:
  std::filesystem::path PathOf(std::string_view name) const;

  std::filesystem::path root_;
  File lock_;
};

class DiskAssetFolder final : public AssetFolder {
 public:
  explicit DiskAssetFolder(std::filesystem::path root = DefaultRoot());

  /// The folder "assets" beside the program or, without one, that of the source tree.
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& Root() const { return root_; }

  std::optional<std::string> Find(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::filesystem::path root_;
};

}  // namespace quarnix
