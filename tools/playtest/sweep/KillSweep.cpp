#include "playtest/sweep/KillSweep.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>

#include "battle/screens/ResultScreens.h"
#include "battle/states/GameStartState.h"
#include "core/SGameInstance.h"
#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/save/AdsData.h"
#include "data/save/FramedText.h"
#include "data/save/GameData.h"
#include "data/save/SaveCodec.h"
#include "data/save/SaveFile.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/ports/Files.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/FloatingStick.h"
#include "engine/widgets/Inspection.h"
#include "playtest/Playtest.h"
#include "playtest/RunWatch.h"
#include "playtest/Script.h"
#include "playtest/monkey/WayOut.h"
#include "progression/user_level/SUserLevelUpNotificationPopup.h"
#include "ui/reward/RewardTiles.h"
#include "ui/reward/SRewardDisplayer.h"

namespace quarnix {
namespace {

using nlohmann::json;
/// What the player owns, by kind: a collectible by its id, and "items", "blueprints" and "materials".
using Holdings = std::map<std::string, long long>;

constexpr int kFramesPerSample = 60;
/// How far back a reward that is shown may have been stored before it.
constexpr int kShownAfterStoredFrames = 600;
constexpr int kNeverStored = std::numeric_limits<int>::max();
constexpr double kPatience = 60, kSettleSeconds = 3, kRestoreSeconds = 10;

/// Thrown from a frame to end the play there; it is no error.
struct KillPoint {};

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

/// Offline time turns into coins, account experience into levels and quest points into chests, so their
/// own counts fall as they are spent; a removal of ads is not counted.
bool IsCounted(int rewardId) { return rewardId <= 7 || (rewardId >= 10 && rewardId < 18) || rewardId >= 100; }

Holdings HoldingsOf(const json& save) {
  Holdings holdings;
  // A file that holds no save at all, which the game sets aside, holds nothing.
  if (!save.is_object()) return holdings;
  for (const json& collectible : save.value("collectibles", json::array())) {
    const int id = collectible.value("id", 0);
    if (IsCounted(id) && id < 10) holdings[KindOf(id)] += collectible.value("amount", 0);
  }
  const json equipments = save.value("equipments", json::object());
  holdings["items"] = std::ssize(equipments.value("equiping", json::array())) +
                      std::ssize(equipments.value("collection", json::array()));
  for (const char* kind : {"blueprints", "materials"}) {
    for (const json& stock : equipments.value(kind, json::array())) {
      if (stock.is_object()) holdings[kind] += stock.value("amount", 0);
    }
  }
  return holdings;
}

constexpr std::string_view kPreferenceList = "/preferences/", kPreferenceValue = "/value";

/// The key of a preference that the save keeps, from the pointer to its value, or nothing.
std::string_view SavedPreferenceKey(std::string_view pointer) {
  const std::size_t at = pointer.find(kPreferenceList);
  if (at == pointer.npos || !pointer.ends_with(kPreferenceValue)) return {};
  pointer.remove_suffix(kPreferenceValue.size());
  return pointer.substr(at + kPreferenceList.size());
}

/// Stamps of the clock, states, and what lies in lists by place, whose values are no balances or counts.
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
  if (key.empty()) key = pointer.substr(pointer.rfind('/') + 1);
  return std::ranges::find(kStamps, key) == std::end(kStamps) &&
         std::ranges::none_of(
             kLists, [pointer](std::string_view list) { return pointer.find(list) != pointer.npos; });
}

/// Where a list's entry lies: the collectibles by id, the counts that the save keeps for the preferences by
/// key and the ad counters by placement, rather than by place.
std::string EntryName(const std::string& list, const json& entry, std::size_t place) {
  if (entry.is_object()) {
    if (list.ends_with("/collectibles") && entry.contains("id")) return "id" + entry["id"].dump();
    if (list.ends_with("/preferences") && entry.contains("key")) return entry.value("key", "");
    if (list.ends_with("/adsCollection") && entry.contains("adsName")) return entry.value("adsName", "");
  }
  return std::to_string(place);
}

/// Every value of a file by its JSON pointer, lists by EntryName.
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

/// Every balance or count of a file by its JSON pointer.
void FlattenNumbers(const json& value, const std::string& pointer, std::map<std::string, double>& numbers) {
  std::map<std::string, json> leaves;
  FlattenLeaves(value, pointer, leaves);
  for (const auto& [at, leaf] : leaves) {
    if (leaf.is_number() && IsCount(at)) numbers[at] = leaf.get<double>();
  }
}

/// The files that hold progress: the save, the preferences and the ad counters.
struct Files {
  json save = json::object(), prefs = json::object(), ads = json::object();

  /// Every value of the three, each pointer after its file's name, such as `prefs/FirstTimeDie`.
  std::map<std::string, json> Leaves() const {
    std::map<std::string, json> leaves;
    FlattenLeaves(save, "save", leaves);
    FlattenLeaves(prefs, "prefs", leaves);
    FlattenLeaves(ads, "ads", leaves);
    return leaves;
  }
};

void to_json(json& out, const Files& files) {
  out = {{"save", files.save}, {"prefs", files.prefs}, {"ads", files.ads}};
}
void from_json(const json& in, Files& files) {
  files = {in.value("save", json::object()), in.value("prefs", json::object()),
           in.value("ads", json::object())};
}

/// A file's JSON, or nothing in it if it cannot be read.
json ObjectOf(std::string_view text) {
  json parsed = json::parse(text, nullptr, false, true);
  return parsed.is_object() ? parsed : json::object();
}

/// The preferences and the ad counters as they are on disk; an unreadable file as empty.
json PreferencesOnDisk(Playtest& game) { return ObjectOf(game.PreferencesJson()); }

json AdCountersOnDisk(Playtest& game) {
  const std::optional<std::string> bytes = game.Data().Read(AdsDataCollection::kFileName);
  if (!bytes) return json::object();
  try {
    return ObjectOf(UnframeText(*bytes));
  } catch (const std::exception&) {
    return json::object();
  }
}

Files FilesOnDisk(Playtest& game) {
  Files files{.prefs = PreferencesOnDisk(game), .ads = AdCountersOnDisk(game)};
  if (const std::optional<std::string> bytes = game.Data().Read(SaveFile::kName))
    files.save = ObjectOf(Utils::XOROperator(*bytes, game.settings.saveKey));
  return files;
}

/// Whether what `file/pointer` holds is neither a stamp of the clock, nor a place in a list that moves, nor
/// the name by which a list's entry goes.
bool IsMark(std::string_view leaf) {
  const std::string_view pointer = leaf.substr(std::min(leaf.find('/'), leaf.size()));
  constexpr std::string_view kNames[] = {"/id", "/key", "/adsName"};
  return IsCount(pointer) &&
         std::ranges::none_of(kNames, [&](std::string_view name) { return pointer.ends_with(name); });
}

/// What is not there reads as nothing: no number, no flag, no text.
bool SameValue(const json& one, const json& other) {
  const auto isNothing = [](const json& value) {
    return value.is_null() || value == json(0) || value == json(false) || value == json("");
  };
  return one == other || (isNothing(one) && isNothing(other) && (one.is_null() || other.is_null()));
}

/// The reward tiles of each panel that shows what was won: the shared reward panel, the result screens and
/// the announcement of a new account level.
void FindShownTiles(const SceneObject& object, const SceneObject* panel,
                    std::map<const SceneObject*, std::vector<const SCollectibleItem*>>& shown) {
  if (!object.IsActiveInHierarchy()) return;
  const auto* displayer = object.Get<SRewardDisplayer>();
  const auto* result = object.Get<SGameWinUI>();
  const auto* level = object.Get<SUserLevelUpNotificationPopup>();
  if ((displayer && displayer->IsActiveAndEnabled()) || (result && result->IsActiveAndEnabled()) ||
      (level && level->IsActiveAndEnabled()))
    panel = &object;
  const auto* tile = object.Get<SCollectibleItem>();
  if (panel && tile && tile->IsActiveAndEnabled()) shown[panel].push_back(tile);
  for (const SceneObject* child : object.Children()) FindShownTiles(*child, panel, shown);
}

/// A reward as a panel showed it.
struct Shown {
  int frame = 0;
  std::string kind;
  long long amount = 0;
  /// The frame at which the uninterrupted play stored it.
  int storedAt = 0;
};

struct Moment {
  int frame = 0;
  double second = 0;
  std::string why, step;
  /// Goes to the background before it is killed.
  bool viaBackground = false;
  /// Dies in the middle of its frame, after one of the frame's writes and before the next.
  bool betweenWrites = false;
};

/// What the game came back with after a kill.
struct Return {
  Moment moment;
  /// Not a kill but a look at the uninterrupted play, which only tells of faults.
  bool isKill = true;
  /// The save file once the game is home again, if it got there.
  std::optional<json> save;
  /// What the launch showed as won on its way home, such as a level's reward that was not yet announced.
  Holdings shownOnReturn;
  /// The files once the game is home again, beside the save.
  std::optional<Files> files;
  /// For a kill between two writes: the files as the frame found them, and as the uninterrupted play left
  /// them at the frame's end.
  std::optional<Files> before, after;
  /// For a kill after a trip to the background: the files as the trip left them.
  std::optional<Files> trip;
  /// For a look after a launch that started a new save: the preferences that it left.
  std::optional<json> startedOverWith;
  std::vector<json> faults;
};

/// What the uninterrupted play held, frame by frame, and how each kill came back.
struct Record {
  std::vector<Holdings> memory, disk;
  /// What a step put into the save before the launch that begins with this frame, from which its rises count.
  std::map<int, Holdings> patched;
  std::vector<Shown> shown;
  std::map<std::string, std::pair<double, double>> ranges;
  /// Every flag and text that the save held, by pointer, as JSON.
  std::map<std::string, std::set<std::string>> values;
  /// The keys of the counts and marks that a save held for the preferences.
  std::set<std::string> savedKeys;
  std::vector<Return> returns;
};

std::vector<std::string> ScriptLines(const std::string& script) {
  std::vector<std::string> lines;
  std::istringstream stream(script);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

/// Whether the step changes the files or the tables between launches.
bool Patches(std::string_view line) {
  const std::string_view step = line.substr(0, line.find(' '));
  return step == "save" || step == "table" || step == "pref";
}

/// Tells the frames in which the save file changed.
class SaveWatch {
 public:
  /// The JSON of the save when the frame wrote it, else empty.
  std::string Written(Playtest& game) {
    if (std::exchange(writes_, game.memory.writes) == game.memory.writes) return {};
    return Changed(game);
  }

  /// The JSON of the save when a step changed it, else empty; either way no frame tells of it as written.
  std::string Patched(Playtest& game) {
    writes_ = game.memory.writes;
    return Changed(game);
  }

 private:
  std::string Changed(Playtest& game) {
    std::string bytes = game.Data().Read(SaveFile::kName).value_or("");
    // A save that was set aside is no new save.
    if (bytes == bytes_ || bytes.empty()) return {};
    bytes_ = std::move(bytes);
    return game.SaveJson();
  }

  int writes_ = -1;
  std::string bytes_;
};

void Widen(Record& record, const json& save) {
  std::map<std::string, json> leaves;
  FlattenLeaves(save, "", leaves);
  for (const auto& [pointer, leaf] : leaves) {
    if (!IsCount(pointer)) continue;
    if (leaf.is_boolean() || leaf.is_string()) record.values[pointer].insert(leaf.dump());
    if (pointer.starts_with(kPreferenceList)) {
      if (const std::string_view key = SavedPreferenceKey(pointer); !key.empty())
        record.savedKeys.emplace(key);
    }
    if (!leaf.is_number()) continue;
    const double value = leaf.get<double>();
    auto [range, isNew] = record.ranges.try_emplace(pointer, value, value);
    range->second = {std::min(range->second.first, value), std::max(range->second.second, value)};
  }
}

/// The counts in the preferences and the ad counters widen ranges of their own.
void Widen(Record& record, const Files& files) {
  Widen(record, files.save);
  for (const auto& [leaf, value] : files.Leaves()) {
    if (leaf.starts_with("save") || !value.is_number() || !IsMark(leaf)) continue;
    const double number = value.get<double>();
    auto [range, isNew] = record.ranges.try_emplace(leaf, number, number);
    range->second = {std::min(range->second.first, number), std::max(range->second.second, number)};
  }
}

json ScreenTexts() {
  std::vector<std::string> texts;
  for (const VisibleLabel& label : VisibleLabels()) texts.push_back(label.text);
  return texts;
}

bool IsHome() {
  const auto* home = CurrentScene().Find<GameStartState>();
  return home && home->IsActiveAndEnabled();
}

bool OffersResume() {
  return std::ranges::any_of(CurrentScene().Roots(), [](const SceneObject* root) {
    const auto* popup = root->Get<SContinueBattlePopup>();
    return popup && popup->IsActiveAndEnabled();
  });
}

/// Plays the script once through and watches every frame. At each moment a copy of the process kills the
/// game there, launches it again and tells the first how it came back: the same play, up to that frame, as
/// a fresh one would have been.
class Sweep {
 public:
  Sweep(Playtest& game, Record& record, std::vector<std::string> lines, std::uint64_t seed)
      : game_(game), record_(record), lines_(std::move(lines)), random_(seed) {}

  void Run() {
    game_.afterFrame = [this] { AfterFrame(); };
    game_.beforeEnd = [this] { BeforeEnd(); };
    game_.beforeDataChange = [this](SeverableDataFolder::Change change, std::string_view name,
                                    std::string_view to) { BeforeDataChange(change, name, to); };
    try {
      Play();
      ComeHome();
      LookAfterStartOver();
    } catch (const KillPoint&) {
      // Only a copy gets here.
      ComeBack();
    }
    game_.afterFrame = game_.beforeEnd = nullptr;
    game_.beforeDataChange = nullptr;
  }

 private:
  /// Takes the steps one by one, so that a frame knows its step.
  void Play() {
    std::ostringstream ignored;
    for (line_ = 0; line_ < std::ssize(lines_); ++line_) {
      std::istringstream step(lines_[line_]);
      try {
        RunScript(game_, step, ignored);
      } catch (const FatalError& error) {
        Fatal("line {}: {}", line_ + 1, error.what());
      }
      if (Patches(lines_[line_])) TakePatch();
    }
  }

  /// What a step puts into the save is where the next launch starts from, and no write of the game's.
  void TakePatch() {
    files_ = FilesOnDisk(game_);
    const std::string save = saves_.Patched(game_);
    if (save.empty()) return;
    disk_ = ObjectOf(save);
    Widen(record_, disk_);
    record_.patched[frame_] = HoldingsOf(disk_);
    runs_.Replaced(save);
  }

  /// The play ends as a player's day does, by closing the game and coming back to it, so that what a launch
  /// does with the save belongs to the uninterrupted play too.
  void ComeHome() {
    lines_.push_back("# closed and launched again");
    line_ = int(lines_.size()) - 1;
    if (game_.IsRunning()) game_.Quit();
    game_.Launch();
    game_.WaitUntil([] { return IsHome() || IsInBattle(); }, kPatience);
    game_.Wait(kSettleSeconds);
  }

  void AfterFrame() {
    if (isCut_) throw KillPoint();
    const bool wrote = !std::exchange(changed_, {}).empty();
    if (!game_.IsRunning() || !SDataController::Find()) return;
    const int frame = frame_++;
    Moment moment{.frame = frame, .second = game_.clock.MonotonicSeconds(), .step = lines_[line_]};
    const json memory = json::parse(SaveToJson(SDataController::Find()->GetGameData()));
    record_.memory.push_back(HoldingsOf(memory));
    const std::string written = saves_.Written(game_);
    runs_.AfterFrame(written);
    // A run that the script itself resumes is the script's to check.
    runs_.TakeResumption();
    if (!written.empty()) {
      disk_ = json::parse(written);
      moment.why = "the save is written";
    }
    EndWrites(wrote);
    record_.disk.push_back(HoldingsOf(disk_));
    if (const std::vector<std::string> popups = OpenPopups(); popups != popups_) {
      if (moment.why.empty()) moment.why = DescribeChange(popups_, popups);
      popups_ = popups;
    }
    if (frame % kFramesPerSample == 0) sample_ = frame + random_.Range(0, kFramesPerSample);
    if (!moment.why.empty() || frame % kFramesPerSample == 0 || frame == sample_) {
      Widen(record_, memory);
      Widen(record_, files_);
    }
    for (auto& [kind, amount] : WatchPanels())
      record_.shown.push_back({.frame = frame, .kind = kind, .amount = amount});
    if (moment.why.empty() && frame != sample_) return;
    for (const bool viaBackground : {false, true}) {
      moment.viaBackground = viaBackground;
      Kill(moment);
    }
  }

  static std::string DescribeChange(const std::vector<std::string>& was, const std::vector<std::string>& is) {
    for (const std::string& name : is) {
      if (std::ranges::count(is, name) > std::ranges::count(was, name)) return name + " opens";
    }
    for (const std::string& name : was) {
      if (std::ranges::count(was, name) > std::ranges::count(is, name)) return name + " closes";
    }
    return "the popups change";
  }

  /// Each rise of what a panel shows is a reward shown, from the moment it is there.
  std::vector<std::pair<std::string, long long>> WatchPanels() {
    std::vector<std::pair<std::string, long long>> rises;
    std::map<const SceneObject*, std::vector<const SCollectibleItem*>> tiles;
    for (const SceneObject* root : CurrentScene().Roots()) FindShownTiles(*root, nullptr, tiles);
    std::map<const SceneObject*, Holdings> showing;
    for (const auto& [panel, list] : tiles) {
      Holdings& now = showing[panel];
      for (const SCollectibleItem* tile : list) {
        if (!IsCounted(tile->id)) continue;
        now[KindOf(tile->id)] += tile->id == IReward::kEquipmentID ? 1 : tile->amount;
      }
      Holdings& before = showing_[panel];
      for (const auto& [kind, amount] : now) {
        if (amount > before[kind]) rises.emplace_back(kind, amount - before[kind]);
        before[kind] = std::max(before[kind], amount);
      }
    }
    // A panel that is hidden shows afresh when it is next displayed.
    std::erase_if(showing_, [&](const auto& entry) { return !showing.contains(entry.first); });
    return rises;
  }

  void BeforeEnd() {
    if (isCut_) throw KillPoint();
    if (answer_ < 0) LookAfterStartOver();
    const std::string written = saves_.Written(game_);
    runs_.AfterFrame(written);
    if (!written.empty()) disk_ = json::parse(written);
    EndWrites(!std::exchange(changed_, {}).empty());
  }

  /// A launch that set a save aside that it could not read, and started a new one, must leave in the
  /// preferences no copy of a count or mark that a save holds: the new save would take it up as its own.
  void LookAfterStartOver() {
    if (!std::exchange(startedOver_, false)) return;
    Return& look = record_.returns.emplace_back(Return{.moment = {.frame = frame_,
                                                                  .second = game_.clock.MonotonicSeconds(),
                                                                  .why = "the save started over",
                                                                  .step = lines_[line_]},
                                                       .isKill = false});
    look.startedOverWith = PreferencesOnDisk(game_);
  }

  /// The frame's writes, or those of a trip to the background, are over: each kill between two of them learns
  /// how the uninterrupted play left the files.
  void EndWrites(bool wrote) {
    if (!wrote && cut_.empty()) return;
    files_ = FilesOnDisk(game_);
    for (const std::size_t index : std::exchange(cut_, {})) record_.returns[index].after = files_;
  }

  /// A write that follows another in the same frame, or in the same trip to the background, is a moment too:
  /// a copy dies right before it, as if the process had been killed there. It finishes the frame without its
  /// disk and comes back as from any other kill.
  void BeforeDataChange(SeverableDataFolder::Change change, std::string_view name, std::string_view to) {
    using enum SeverableDataFolder::Change;
    if (change == Rename && name == SaveFile::kName) startedOver_ = true;
    // What a game writes as it is made or unmade belongs to no frame.
    if (!game_.IsRunning()) return;
    // A rename of the draft that was just written ends that write.
    const bool endsWrite = change == Rename && name == draft_;
    // The files as they were before the first write of the frame or the trip.
    if (changed_.empty() && draft_.empty()) framed_ = FilesOnDisk(game_);
    if (!endsWrite && !changed_.empty()) KillBefore(change == Write ? DraftOf(name) : name);
    if (isCut_) return;
    if (change == Write) {
      draft_ = name;
      if (DraftOf(name) == SaveFile::kName) runs_.BeforeWrite();
    } else {
      changed_.push_back(change == Remove ? fmt::format("{} (removed)", name) : std::string(to));
      draft_.clear();
    }
  }

  /// The file of which the named one is the draft.
  static std::string_view DraftOf(std::string_view name) {
    constexpr std::string_view kDraft = ".tmp";
    return name.ends_with(kDraft) ? name.substr(0, name.size() - kDraft.size()) : name;
  }

  void KillBefore(std::string_view next) {
    const Moment moment{
        .frame = frame_,
        .second = game_.clock.MonotonicSeconds(),
        .why = fmt::format("its frame wrote {} and dies before {}", fmt::join(changed_, ", "), next),
        .step = lines_[line_],
        .betweenWrites = true};
    if (Return* back = Kill(moment)) {
      back->before = framed_;
      cut_.push_back(std::size_t(back - record_.returns.data()));
      return;
    }
    // The copy goes on without its disk to the end of the frame, and is then killed.
    isCut_ = true;
    game_.SeverData();
  }

  /// Hands the moment to a copy of this process, and waits for its answer. In the copy it throws, or for a
  /// kill between two writes returns nothing.
  Return* Kill(const Moment& moment) {
    int pipe[2];
    if (::pipe(pipe) != 0) Fatal("cannot make a pipe: {}", std::strerror(errno));
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) Fatal("cannot fork: {}", std::strerror(errno));
    if (child == 0) {
      ::close(pipe[0]);
      answer_ = pipe[1];
      moment_ = moment;
      if (moment.betweenWrites) return nullptr;
      throw KillPoint();
    }
    ::close(pipe[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) != 0;) {
      if (got < 0 && errno != EINTR) Fatal("cannot read the answer: {}", std::strerror(errno));
      if (got > 0) answer.append(buffer, std::size_t(got));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    Return& back = record_.returns.emplace_back(Return{.moment = moment});
    const json parsed = json::parse(answer, nullptr, false);
    if (!parsed.is_object()) {
      back.faults.push_back({{"fault", "the game broke as it came back"}, {"status", status}});
      return &back;
    }
    if (parsed.contains("save")) back.save = parsed["save"];
    if (parsed.contains("shownOnReturn")) back.shownOnReturn = parsed["shownOnReturn"].get<Holdings>();
    if (parsed.contains("files")) back.files = parsed["files"].get<Files>();
    if (parsed.contains("trip")) back.trip = parsed["trip"].get<Files>();
    for (const json& fault : parsed["faults"]) back.faults.push_back(fault);
    return &back;
  }

  /// In the copy: the kill, the launch and what can only be seen in the game.
  [[noreturn]] void ComeBack() {
    json answer = {{"faults", json::array()}};
    isCut_ = false;
    game_.beforeDataChange = nullptr;
    try {
      Holdings shownOnReturn;
      game_.afterFrame = [this, &shownOnReturn] {
        if (!game_.IsRunning() || !SDataController::Find()) return;
        runs_.AfterFrame(saves_.Written(game_));
        for (const auto& [kind, amount] : WatchPanels()) shownOnReturn[kind] += amount;
      };
      if (moment_.viaBackground && !App().IsInBackground()) game_.Background();
      // What the trip wrote, such as the run that it saves, is where the relaunch starts from.
      if (moment_.viaBackground) answer["trip"] = FilesOnDisk(game_);
      // A run that the game would offer to resume, and whose record is on disk, must be offered after the
      // kill.
      const bool isRunSaved =
          game_.IsRunning() && SDataController::Find() && SGameInstance::IsGameStateDataSaved() &&
          FilesOnDisk(game_).save.value(json::json_pointer("/gameStateData/isResumeFromLastPlay"), false);
      game_.Kill();
      showing_.clear();
      game_.Launch();
      if (game_.WaitUntil([] { return IsHome() || IsInBattle(); }, kPatience)) {
        // The offer to resume comes last of the home screen's popups.
        game_.WaitUntil(OffersResume, kSettleSeconds);
        answer["save"] = json::parse(game_.SaveJson());
        answer["shownOnReturn"] = shownOnReturn;
        answer["files"] = FilesOnDisk(game_);
        if (OffersResume() && game_.WaitUntil([] { return Screen::Shows("Resume"); }, kSettleSeconds)) {
          CheckResumedRun(answer["faults"]);
        } else if (isRunSaved && !IsInBattle()) {
          answer["faults"].push_back({{"fault", "the saved run is not offered"}, {"screen", ScreenTexts()}});
        }
      } else {
        answer["faults"].push_back(
            {{"fault", "the game came back neither home nor into a run"}, {"screen", ScreenTexts()}});
      }
    } catch (const std::exception& error) {
      answer["faults"].push_back({{"fault", "the game broke as it came back"}, {"error", error.what()}});
    }
    const std::string bytes = answer.dump(-1, ' ', false, json::error_handler_t::replace);
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t wrote = ::write(answer_, bytes.data() + done, bytes.size() - done);
      if (wrote <= 0 && errno != EINTR) break;
      if (wrote > 0) done += std::size_t(wrote);
    }
    ::_exit(0);
  }

  void CheckResumedRun(json& faults) {
    game_.Tap("Resume");
    std::optional<Resumption> resumption;
    bool wasInBattle = false, hasEnded = false;
    const auto restored = [&] {
      if (resumption = runs_.TakeResumption(); resumption) return true;
      hasEnded = wasInBattle && !IsInBattle();
      wasInBattle = wasInBattle || IsInBattle();
      if (IsInBattle() && CurrentScene().Find<FloatingStick>()) game_.HoldStick({0, 0});
      return hasEnded;
    };
    if (!game_.WaitUntil(restored, kRestoreSeconds) || hasEnded) {
      const char* fault =
          hasEnded ? "the resumed run ended before it began" : "the resumed run did not start";
      faults.push_back({{"fault", fault}, {"screen", ScreenTexts()}});
      return;
    }
    const bool offersRevive =
        resumption->resumed.health <= 0 &&
        game_.WaitUntil([] { return std::ranges::count(OpenPopups(), "Revive? popup") > 0; }, kSettleSeconds);
    const std::vector<std::string> differences = CompareResumed(*resumption, offersRevive);
    if (!differences.empty())
      faults.push_back({{"fault", "the resumed run differs"}, {"differences", differences}});
  }

  Playtest& game_;
  Record& record_;
  std::vector<std::string> lines_;
  Random random_;
  int line_ = 0, frame_ = 0, sample_ = 0;
  SaveWatch saves_;
  RunWatch runs_;
  json disk_ = json::object();
  /// The files after the last frame or trip that wrote them, and before the writes of this one.
  Files files_, framed_;
  /// The kills between two writes of this frame, by place in the record, that await its end.
  std::vector<std::size_t> cut_;
  /// What the game has written since its frame began, by file, and the draft that it writes now.
  std::vector<std::string> changed_;
  std::string draft_;
  /// In a copy that dies between two writes: the rest of its frame is lost.
  bool isCut_ = false;
  /// This launch set the save aside.
  bool startedOver_ = false;
  std::vector<std::string> popups_;
  std::map<const SceneObject*, Holdings> showing_;
  /// In a copy.
  int answer_ = -1;
  Moment moment_;
};

/// Pairs each reward shown with the frame of the uninterrupted play that stored it: the latest rise of its
/// kind a little before it was shown, else the first one after.
void FindWhenStored(Record& record) {
  std::map<std::pair<int, std::string>, long long> rises;
  for (int frame = 1; frame < std::ssize(record.memory); ++frame) {
    const auto patched = record.patched.find(frame);
    const Holdings& was = patched == record.patched.end() ? record.memory[frame - 1] : patched->second;
    for (const auto& [kind, amount] : record.memory[frame]) {
      const auto before = was.find(kind);
      const long long rise = amount - (before == was.end() ? 0 : before->second);
      if (rise > 0) rises[{frame, kind}] = rise;
    }
  }
  const int end = int(record.memory.size());
  for (Shown& shown : record.shown) {
    shown.storedAt = kNeverStored;
    const auto take = [&](int frame) {
      const auto rise = rises.find({frame, shown.kind});
      if (rise == rises.end() || rise->second < shown.amount) return false;
      rise->second -= shown.amount;
      shown.storedAt = frame;
      return true;
    };
    bool found = false;
    for (int frame = shown.frame; frame >= std::max(1, shown.frame - kShownAfterStoredFrames) && !found;
         --frame)
      found = take(frame);
    for (int frame = shown.frame + 1; frame < end && !found; ++frame) found = take(frame);
  }
}

/// Judges what came back against what the uninterrupted play held.
class Judge {
 public:
  Judge(const Record& record, const std::string& name, std::ostream& out)
      : record_(record), name_(name), out_(out) {}

  int Check(Return& back) {
    back_ = &back;
    faults_ = 0;
    for (const json& fault : back.faults) Report(fault);
    if (back.startedOverWith) CheckStartedOver(*back.startedOverWith);
    if (back.save) {
      CheckRanges(*back.save);
      CheckShown(HoldingsOf(*back.save));
    }
    if (back.files) {
      CheckMarks(*back.files);
      if (back.before && back.after) CheckTogether(*back.before, *back.after, *back.files);
    }
    return faults_;
  }

 private:
  void Report(json fault) {
    ++faults_;
    const Moment& moment = back_->moment;
    json line = {{"scenario", name_},
                 {"kill", moment.frame},
                 {"second", std::round(moment.second * 1000) / 1000},
                 {"moment", moment.why.empty() ? "a sample" : moment.why},
                 {"step", moment.step},
                 {"via", moment.viaBackground ? "background" : "none"}};
    if (!back_->isKill) {
      line.erase("kill");
      line.erase("via");
      line["frame"] = moment.frame;
    }
    line.update(fault);
    out_ << line.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
  }

  void CheckRanges(const json& save) {
    std::map<std::string, double> numbers;
    FlattenNumbers(save, "", numbers);
    for (const auto& [pointer, value] : numbers) {
      const auto range = record_.ranges.find(pointer);
      if (range == record_.ranges.end()) continue;
      auto [low, high] = range->second;
      int id = 0;
      if (std::sscanf(pointer.c_str(), "/collectibles/id%d/amount", &id) == 1)
        high += double(back_->shownOnReturn[KindOf(id)]);
      // A launch refills the energy by the clock, which a running game does only as its seconds pass.
      if (id == int(CollectibleType::Enegy)) high = std::numeric_limits<double>::infinity();
      if (value < low || value > high)
        Report({{"fault", "out of range"},
                {"pointer", pointer},
                {"found", value},
                {"low", low},
                {"high", high}});
    }
  }

  /// A flag or text of the save must be one that the uninterrupted play held there, and a count in the
  /// preferences or the ad counters must lie in the range that it held.
  void CheckMarks(const Files& files) {
    const std::map<std::string, json> trip =
        back_->trip ? back_->trip->Leaves() : std::map<std::string, json>();
    for (const auto& [leaf, value] : files.Leaves()) {
      if (!IsMark(leaf)) continue;
      if (const auto written = trip.find(leaf); written != trip.end() && written->second == value) continue;
      const std::string pointer = leaf.substr(leaf.find('/'));
      if (leaf.starts_with("save")) {
        const auto held = record_.values.find(pointer);
        if ((value.is_boolean() || value.is_string()) && held != record_.values.end() &&
            !held->second.contains(value.dump()))
          Report({{"fault", "out of range"}, {"pointer", pointer}, {"found", value}, {"held", held->second}});
        continue;
      }
      const auto range = record_.ranges.find(leaf);
      if (!value.is_number() || range == record_.ranges.end()) continue;
      const auto [low, high] = range->second;
      if (value.get<double>() < low || value.get<double>() > high)
        Report(
            {{"fault", "out of range"}, {"pointer", leaf}, {"found", value}, {"low", low}, {"high", high}});
    }
  }

  /// A kill between two files of one frame must bring back all of the frame's changes or none: a change in
  /// one file that came back beside one in another that did not is a payout without its mark, or a mark
  /// without its payout. What the launch changed again, neither as before nor as after, tells nothing. A view
  /// that the ad counters lost is no fault: they are written last, after what the view paid, so that a kill
  /// between the two costs at most the count of a view.
  void CheckTogether(const Files& before, const Files& after, const Files& found) {
    const std::map<std::string, json> was = before.Leaves(), is = after.Leaves(), back = found.Leaves();
    std::map<std::string, std::vector<std::string>> kept, lost;
    const auto valueOf = [](const std::map<std::string, json>& leaves, const std::string& leaf) {
      const auto entry = leaves.find(leaf);
      return entry == leaves.end() ? json() : entry->second;
    };
    std::set<std::string> leaves;
    for (const auto* files : {&was, &is})
      for (const auto& [leaf, value] : *files) leaves.insert(leaf);
    for (const std::string& leaf : leaves) {
      const json from = valueOf(was, leaf), to = valueOf(is, leaf), came = valueOf(back, leaf);
      if (SameValue(from, to) || !IsMark(leaf)) continue;
      const std::string file = leaf.substr(0, leaf.find('/'));
      // The preferences and the ad counters mark a use by counting it up. What they count down is a new day's
      // reset, which the game makes again if it is lost.
      if (file != "save" && !(to.is_number() && from.is_number() && to.get<double>() > from.get<double>()) &&
          !(to.is_number() && from.is_null()))
        continue;
      const std::string change = fmt::format("{}: {} to {}", leaf, from.dump(), to.dump());
      if (SameValue(came, to)) kept[file].push_back(change);
      if (SameValue(came, from)) lost[file].push_back(change);
    }
    for (const auto& [keptIn, keptChanges] : kept) {
      for (const auto& [lostIn, lostChanges] : lost) {
        if (keptIn == lostIn || lostIn == "ads") continue;
        const auto some = [](const std::vector<std::string>& changes) {
          constexpr std::size_t kMost = 6;
          std::vector<std::string> shown(changes.begin(), changes.begin() + std::min(changes.size(), kMost));
          if (changes.size() > kMost) shown.push_back(fmt::format("and {} more", changes.size() - kMost));
          return shown;
        };
        Report({{"fault", "the frame's files came back apart"},
                {"kept", some(keptChanges)},
                {"lost", some(lostChanges)}});
        return;
      }
    }
  }

  void CheckStartedOver(const json& prefs) {
    std::vector<std::string> kept;
    for (const auto& [key, value] : prefs.items()) {
      if (record_.savedKeys.contains(key)) kept.push_back(fmt::format("{} {}", key, value.dump()));
    }
    if (!kept.empty())
      Report({{"fault", "a save that started over left the old one's marks"}, {"kept", kept}});
  }

  /// What was shown before the kill must be there: whatever the game held then, and what it showed but
  /// stored only later. More than both is a reward that came twice. A kill between two writes of a frame
  /// comes after what the frame before showed, and before what its own frame shows; it may hold what its
  /// frame began or ended with.
  void CheckShown(const Holdings& found) {
    const bool betweenWrites = back_->moment.betweenWrites;
    const int frame = back_->moment.frame, kill = betweenWrites ? frame - 1 : frame;
    std::map<std::string, long long> pending;
    std::set<std::string> kinds;
    for (const Shown& shown : record_.shown) {
      // What the uninterrupted play never stored was no grant, such as the item that a downgrade gives back.
      if (shown.frame > kill || shown.storedAt == kNeverStored) continue;
      kinds.insert(shown.kind);
      if (shown.storedAt > kill) pending[shown.kind] += shown.amount;
    }
    for (const std::string& kind : kinds) {
      const auto held = [&](const std::vector<Holdings>& holdings, int at) -> long long {
        const auto entry = holdings[at].find(kind);
        return entry == holdings[at].end() ? 0 : entry->second;
      };
      long long memory = held(record_.memory, kill);
      long long highest = std::max(memory, held(record_.disk, kill));
      if (betweenWrites && frame < std::ssize(record_.memory)) {
        memory = std::min(memory, held(record_.memory, frame));
        highest = std::max({highest, held(record_.memory, frame), held(record_.disk, frame)});
      }
      const long long expected = memory + pending[kind];
      const long long most = highest + pending[kind] + back_->shownOnReturn[kind];
      const auto entry = found.find(kind);
      const long long actual = entry == found.end() ? 0 : entry->second;
      if (actual < expected) {
        Report({{"fault", "lost"},
                {"what", kind},
                {"expected", expected},
                {"found", actual},
                {"shownNotYetStored", pending[kind]}});
      } else if (actual > most) {
        Report({{"fault", "doubled"}, {"what", kind}, {"expected", expected}, {"found", actual}});
      }
    }
  }

  const Record& record_;
  const std::string& name_;
  std::ostream& out_;
  Return* back_ = nullptr;
  int faults_ = 0;
};

}  // namespace

KillSweepReport SweepKills(const std::function<std::unique_ptr<Playtest>()>& makeGame,
                           const std::string& name, const std::string& script, std::uint64_t seed,
                           std::ostream& out) {
  const std::vector<std::string> lines = ScriptLines(script);
  Record record;
  Sweep(*makeGame(), record, lines, seed).Run();
  FindWhenStored(record);
  KillSweepReport report;
  Judge judge(record, name, out);
  for (Return& back : record.returns) {
    report.kills += back.isKill;
    report.faults += judge.Check(back);
  }
  return report;
}

}  // namespace quarnix
