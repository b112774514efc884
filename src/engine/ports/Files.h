#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quarnix {

/// A file that could not be read or written. The message names the file and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The player's own folder: a flat set of named files that outlast the process.
/// Failures throw FileError, and so does a name that is not a plain file name. The picture decoder's jobs
/// may use it while the main thread does.
class DataFolder {
 public:
  virtual ~DataFolder() = default;

  static bool IsPlainName(std::string_view name);
  /// Whether the engine or the host keeps, or may keep, a file of its own under this name.
  static bool IsReservedName(std::string_view name);

  static constexpr std::string_view kPreferencesFile = "preferences.json";
  static constexpr std::string_view kAnalyticsFile = "analytics.jsonl";
  static constexpr std::string_view kOlderAnalyticsFile = "analytics.old.jsonl";
  static constexpr std::string_view kDeviceIdFile = "device_id";
  static constexpr std::string_view kLockFile = "lock";

  /// More than any file that the game keeps here, the largest of which is one of the cross-promotion's.
  static constexpr std::uint64_t kMostFileBytes = std::uint64_t{40} << 20;

  /// Whether anything bears the name, be it a link that leads nowhere. False for a name that is not plain.
  virtual bool Exists(std::string_view name) const = 0;
  /// In bytes. Nothing when there is no such file, or the name is not plain.
  virtual std::optional<std::uint64_t> SizeOf(std::string_view name) const = 0;
  /// Empty when there is no such file. Anything else than a regular file, or a link to one, throws at once,
  /// and so does a file that turns out, as it is read, to hold more than `mostBytes`.
  virtual std::optional<std::string> Read(std::string_view name, std::uint64_t mostBytes) const = 0;
  std::optional<std::string> Read(std::string_view name) const { return Read(name, kMostFileBytes); }

  /// Leaves either the old file or the new one, whole, at whatever moment the process dies or the power
  /// fails, and the new one once it returns.
  void Replace(std::string_view name, std::string_view bytes);

  /// The first step of Replace. Whatever else than a regular file bears the name, which is a draft's, goes
  /// first if it can. It returns once the bytes are on the disk; a failure may leave some behind.
  virtual void WriteAndSync(std::string_view name, std::string_view bytes) = 0;
  /// Takes the place of any file called `to` in one step. It returns once the new name is on the disk.
  virtual void Rename(std::string_view from, std::string_view to) = 0;
  /// Never fails: a file that cannot be removed stays.
  virtual void Remove(std::string_view name) noexcept = 0;
};

/// The read-only files that ship with the game, by paths such as "config/player_config.json".
class AssetFolder {
 public:
  virtual ~AssetFolder() = default;

  /// Empty when there is no such asset.
  virtual std::optional<std::string> Find(std::string_view path) const = 0;
  /// The paths of all assets at any depth below a folder such as "art", sorted.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;

  /// Throws FileError when there is no such asset.
  std::string Read(std::string_view path) const;
};

}  // namespace quarnix
