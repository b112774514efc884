#pragma once

// Reading the files back: what the save, the preferences and the ad counters hold, as the sweep compares
// them. Only the sweep's own sources include this header, and each of them works with JSON throughout.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace quarnix {

class Playtest;

namespace sweep {

using nlohmann::json;
/// What the player owns, by kind: a collectible by its id, and "items", "blueprints" and "materials".
using Holdings = std::map<std::string, long long>;

/// The kind of a reward by its id, as `Holdings` counts it.
std::string KindOf(int rewardId);
/// Offline time turns into coins, account experience into levels and quest points into chests, so their
/// own counts fall as they are spent; a removal of ads is not counted.
bool IsCounted(int rewardId);
Holdings HoldingsOf(const json& save);

inline constexpr std::string_view kPreferenceList = "/preferences/";
/// The key of a preference that the save keeps, from the pointer to its value, or nothing.
std::string_view SavedPreferenceKey(std::string_view pointer);
/// Stamps of the clock, states, and what lies in lists by place, whose values are no balances or counts.
bool IsCount(std::string_view pointer);
/// Whether what `file/pointer` holds is neither a stamp of the clock, nor a place in a list that moves, nor
/// the name by which a list's entry goes.
bool IsMark(std::string_view leaf);
/// What is not there reads as nothing: no number, no flag, no text.
bool SameValue(const json& one, const json& other);

/// Every value of a file by its JSON pointer; the collectibles by id, the counts that the save keeps for the
/// preferences by key and the ad counters by placement, rather than by place.
void FlattenLeaves(const json& value, const std::string& pointer, std::map<std::string, json>& leaves);
/// Every balance or count of a file by its JSON pointer.
void FlattenNumbers(const json& value, const std::string& pointer, std::map<std::string, double>& numbers);

/// The files that hold progress: the save, the preferences and the ad counters.
struct Files {
  json save = json::object(), prefs = json::object(), ads = json::object();

  /// Every value of the three, each pointer after its file's name, such as `prefs/FirstTimeDie`.
  std::map<std::string, json> Leaves() const;
};

void to_json(json& out, const Files& files);
void from_json(const json& in, Files& files);

/// A file's JSON, or nothing in it if it cannot be read.
json ObjectOf(std::string_view text);
/// The preferences as they are on disk; an unreadable file as empty.
json PreferencesOnDisk(Playtest& game);
Files FilesOnDisk(Playtest& game);

/// Tells the frames in which the save file changed.
class SaveWatch {
 public:
  /// The JSON of the save when the frame wrote it, else empty.
  std::string Written(Playtest& game);
  /// The JSON of the save when a step changed it, else empty; either way no frame tells of it as written.
  std::string Patched(Playtest& game);

 private:
  std::string Changed(Playtest& game);

  int writes_ = -1;
  std::string bytes_;
};

}  // namespace sweep
}  // namespace quarnix
