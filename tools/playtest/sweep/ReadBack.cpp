/*
 * Reads the game's files back as JSON and breaks them into forms that can be compared. FilesOnDisk
 * gathers the save, the preferences and the ad counters; HoldingsOf sums a save by kind of reward,
 * while the Flatten functions turn nested JSON into a flat map from path to value, from which
 * IsCount and IsMark sort out what is comparable. SaveWatch reports a changed save once, and tells
 * the game's own writes from those of a script step.
 */
#include "playtest/sweep/ReadBack.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/Utils.h"
#include "data/save/AdsData.h"
#include "data/save/FramedText.h"
#include "data/save/SaveFile.h"
#include "playtest/Playtest.h"
#include "ui/reward/RewardTiles.h"

namespace quarnix::sweep {
namespace {

/// Where a list's entry lies: the collectibles by id, the counts that the save keeps for the preferences by
/// key and the ad counters by placement, rather than by place.
std::string EntryName(const std::string& list, const json& entry, std::size_t place) {
  // A name taken from the entry keeps its path the same when the list is reordered: the
  // collectible with id 2 lies at `save/collectibles/id2` wherever it stands. Other entries go by
  // position and shift when one is inserted before them.
  if (entry.is_object()) {
    if (list.ends_with("/collectibles") && entry.contains("id")) return "id" + entry["id"].dump();
    if (list.ends_with("/preferences") && entry.contains("key")) return entry.value("key", "");
    if (list.ends_with("/adsCollection") && entry.contains("adsName")) return entry.value("adsName", "");
  }
  return std::to_string(place);
}

json AdCountersOnDisk(Playtest& game) {
  const std::optional<std::string> bytes = game.Data().Read(AdsDataCollection::kFileName);
  if (!bytes) return json::object();
  // Text whose frame cannot be undone counts as no counters, the same as a missing file.
  try {
    return ObjectOf(UnframeText(*bytes));
  } catch (const std::exception&) {
    return json::object();
  }
}

}  // namespace

// Several ids may share a name, so amounts under 16 and under `kBlueprintID` add up as one kind.
// The names `items`, `blueprints` and `materials` must match the keys that HoldingsOf fills from
// the equipment.
std::string KindOf(int rewardId) {
  switch (rewardId) {
    case 1:
      return "coins";
    case 2:
      return "gems";
    case 3:
      return "tickets";
    case 4:
      return "energy";
    case 5:
      return "revive cards";
    case 6:
      return "epic chest keys";
    case 7:
      return "chest keys";
    case 16:
    case IReward::kBlueprintID:
      return "blueprints";
    case 17:
    case IReward::kEquipmentID:
      return "items";
    case IReward::kMaterialID:
      return "materials";
    default:
      return fmt::format("collectible {}", rewardId);
  }
}

// Leaves out 8, 9 and 18 to 99.
bool IsCounted(int rewardId) { return rewardId <= 7 || (rewardId >= 10 && rewardId < 18) || rewardId >= 100; }

Holdings HoldingsOf(const json& save) {
  Holdings holdings;
  // A file that holds no save at all, which the game sets aside, holds nothing.
  if (!save.is_object()) return holdings;
  for (const json& collectible : save.value("collectibles", json::array())) {
    const int id = collectible.value("id", 0);
    // Both tests together let through ids up to 7; items, blueprints and materials are counted
    // from `equipments` below.
    if (IsCounted(id) && id < 10) holdings[KindOf(id)] += collectible.value("amount", 0);
  }
  const json equipments = save.value("equipments", json::object());
  // Each piece counts as one, worn or not: 4 in `equiping` and 10 in `collection` make 14 items.
  holdings["items"] = std::ssize(equipments.value("equiping", json::array())) +
                      std::ssize(equipments.value("collection", json::array()));
  for (const char* kind : {"blueprints", "materials"}) {
    for (const json& stock : equipments.value(kind, json::array())) {
      if (stock.is_object()) holdings[kind] += stock.value("amount", 0);
    }
  }
  return holdings;
}

constexpr std::string_view kPreferenceValue = "/value";

// Gives what stands between `kPreferenceList` and the closing `/value`, or nothing for any other
// path. The result is a view into `pointer` and must not outlive its text.
std::string_view SavedPreferenceKey(std::string_view pointer) {
  const std::size_t at = pointer.find(kPreferenceList);
  if (at == pointer.npos || !pointer.ends_with(kPreferenceValue)) return {};
  pointer.remove_suffix(kPreferenceValue.size());
  return pointer.substr(at + kPreferenceList.size());
}

// Everything counts except a path whose last name is one of `kStamps` or that runs through one of
// `kLists`. A stamp must match the whole name, while a list may lie anywhere in the path:
// `/equipments/equiping/0/level` is left out because of its list, `prefs/LastTime` because of its
// name.
bool IsCount(std::string_view pointer) {
  constexpr std::string_view kStamps[] = {
      "startTime", "lastDay", "lastLoginTime", "firstLoginTime", "loginTime", "timeStartAfk",
      "timeStartAfkBlueprint", "timeStartAfkEquipment", "lastLoginTimeQuickEarn", "interstitialAdsTimeStamp",
      "lastestAccumulatedDay", "lastestPurchasedDay",
      // The days and times that the counts of the preferences go by.
      "LastTime", "StartTimeKey", "RemainingToNextDay", "EnegyFillerKey", "DailyShopLastDay",
      "DailyQuestLastLoginTime", "DailyChallengeLastLoginTime", "last_init_local_push", "adsTimeStamp",
      "CountToNextDay", "NormalChest", "EpicChest",
      // A state, which a trip to the background sets and a run's end clears.
      "GameStateDataSaved"};
  constexpr std::string_view kLists[] = {
      "/equipments/equiping/",  "/equipments/collection/", "/dailyEquipmentDatas/",
      "/dailyBlueprintDatas/",  "/savedEvents/",           "/functionLockSateData/",
      "/stateDailyQuest/",      "/stateAchievement/",      "/redDotNotificationData/",
      "/limitedTimeOfferData/", "/challengesDaily/"};
  // A count that the save keeps for the preferences goes by the preference's key.
  std::string_view key = SavedPreferenceKey(pointer);
  // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole pointer is the
  // name.
  if (key.empty()) key = pointer.substr(pointer.rfind('/') + 1);
  return std::ranges::find(kStamps, key) == std::end(kStamps) &&
         std::ranges::none_of(
             kLists, [pointer](std::string_view list) { return pointer.find(list) != pointer.npos; });
}

// Adds to `leaves` without clearing it. Under `save`, {"a": {"b": [5, 6]}} gives `save/a/b/0` = 5
// and `save/a/b/1` = 6. Empty objects and lists leave no trace, and of two entries with the same
// name the later one wins.
void FlattenLeaves(const json& value, const std::string& pointer, std::map<std::string, json>& leaves) {
  if (value.is_object()) {
    for (const auto& [key, child] : value.items()) FlattenLeaves(child, pointer + '/' + key, leaves);
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i)
      FlattenLeaves(value[i], pointer + '/' + EntryName(pointer, value[i], i), leaves);
  } else {
    leaves[pointer] = value;
  }
}

void FlattenNumbers(const json& value, const std::string& pointer, std::map<std::string, double>& numbers) {
  std::map<std::string, json> leaves;
  FlattenLeaves(value, pointer, leaves);
  for (const auto& [at, leaf] : leaves) {
    if (leaf.is_number() && IsCount(at)) numbers[at] = leaf.get<double>();
  }
}

// The prefixes keep apart a key that occurs in more than one file.
std::map<std::string, json> Files::Leaves() const {
  std::map<std::string, json> leaves;
  FlattenLeaves(save, "save", leaves);
  FlattenLeaves(prefs, "prefs", leaves);
  FlattenLeaves(ads, "ads", leaves);
  return leaves;
}

// The JSON library finds this pair by argument type. A copy's files travel through its pipe in
// this form, so both must use the same keys.
void to_json(json& out, const Files& files) {
  out = {{"save", files.save}, {"prefs", files.prefs}, {"ads", files.ads}};
}
void from_json(const json& in, Files& files) {
  files = {in.value("save", json::object()), in.value("prefs", json::object()),
           in.value("ads", json::object())};
}

// Never throws on bad text: whatever is not a JSON object becomes an empty one, so callers can
// look up keys at once. Comments in the text are allowed.
json ObjectOf(std::string_view text) {
  json parsed = json::parse(text, nullptr, false, true);
  return parsed.is_object() ? parsed : json::object();
}

json PreferencesOnDisk(Playtest& game) { return ObjectOf(game.PreferencesJson()); }

Files FilesOnDisk(Playtest& game) {
  Files files{.prefs = PreferencesOnDisk(game), .ads = AdCountersOnDisk(game)};
  if (const std::optional<std::string> bytes = game.Data().Read(SaveFile::kName))
    files.save = ObjectOf(Utils::XOROperator(*bytes, game.settings.saveKey));
  return files;
}

// Drops the file's prefix first, so `save/collectibles/id2/id` is judged as
// `/collectibles/id2/id`. The fields that name an entry are no marks, being part of its path
// already. The `min` keeps `substr` from throwing on a leaf without a slash.
bool IsMark(std::string_view leaf) {
  const std::string_view pointer = leaf.substr(std::min(leaf.find('/'), leaf.size()));
  constexpr std::string_view kNames[] = {"/id", "/key", "/adsName"};
  return IsCount(pointer) &&
         std::ranges::none_of(kNames, [&](std::string_view name) { return pointer.ends_with(name); });
}

// A missing value equals 0, false or an empty string, but those differ among themselves: null
// matches 0, while 0 does not match false.
bool SameValue(const json& one, const json& other) {
  const auto isNothing = [](const json& value) {
    return value.is_null() || value == json(0) || value == json(false) || value == json("");
  };
  return one == other || (isNothing(one) && isNothing(other) && (one.is_null() || other.is_null()));
}

// Looks at the file only if `writes` has moved since the last look. Asking uses the change up:
// after a move from 7 to 9 the first call may give the save, the second gives nothing.
std::string SaveWatch::Written(Playtest& game) {
  if (std::exchange(writes_, game.memory.writes) == game.memory.writes) return {};
  return Changed(game);
}

// Takes over the current `writes` first, so that the next Written does not report the step's
// change as the game's.
std::string SaveWatch::Patched(Playtest& game) {
  writes_ = game.memory.writes;
  return Changed(game);
}

std::string SaveWatch::Changed(Playtest& game) {
  std::string bytes = game.Data().Read(SaveFile::kName).value_or("");
  // A save that was set aside is no new save.
  if (bytes == bytes_ || bytes.empty()) return {};
  // Kept only for a save that is there, so one that vanishes and comes back with the same bytes is
  // not reported as new.
  bytes_ = std::move(bytes);
  return game.SaveJson();
}

}  // namespace quarnix::sweep
