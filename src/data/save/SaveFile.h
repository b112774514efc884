#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarnix {

class DataFolder;
struct GameData;

/// The save on disk: its JSON, scrambled with a key. Failures are logged and never cost the player a file.
class SaveFile {
 public:
  static constexpr std::string_view kName = "data.dat";
  /// The most that older versions wrote: their bag had no bound.
  static constexpr std::uint64_t kMostOlderBytes = std::uint64_t{2} << 20;
  /// Far more than the game writes, and little enough to read at once. A save with the fullest bag
  /// (`EquipmentCollection::kMostItems`) takes under 1.5 MiB. One of an older version has room to go on:
  /// its bag takes no more items, and the rest of it grows by a few kibibytes at most.
  static constexpr std::uint64_t kMostBytes = kMostOlderBytes + (std::uint64_t{64} << 10);
  /// A save that its mends make too large to be written as it is read loses entries until it takes no more
  /// than this, which leaves room for the play to go on.
  static constexpr std::uint64_t kMostShortenedBytes = kMostBytes / 8 * 7;

  SaveFile(DataFolder& folder, std::string key) : folder_(folder), key_(std::move(key)) {}

  /// Whether the save, or a damaged one that was set aside, may bear this name.
  static bool OwnsName(std::string_view name) { return name.starts_with(kName); }

  /// Reads the file over a new save, mending what does not fit. False when there is no file, or one that
  /// holds no save at all, which is then set aside. A file that the reader had to mend is copied aside at the
  /// first write. A file that cannot be read, be it no regular file or one too large, throws a `FileError`
  /// and is left as it is.
  bool Load(GameData& data);

  /// Does nothing when the file already holds this save. Whether it holds it now.
  bool Write(const GameData& data);

 private:
  void SetDamagedFileAside();
  /// The first that is free of "data.dat.damaged-1", "data.dat.damaged-2"...
  std::string DamagedName() const;

  DataFolder& folder_;
  std::string key_;
  std::string jsonOnDisk_;
  /// A damaged file still bears the save's name, and must not be written over.
  bool holdsDamagedFile_ = false;
  /// The bytes of a file that the reader mended, until a copy of them is kept.
  std::optional<std::string> mendedFile_;
};

}  // namespace quarnix
