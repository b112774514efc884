#include "playtest/sweep/Moments.h"

#include <fmt/format.h>

#include <sstream>

#include "data/SDataController.h"
#include "data/save/SaveCodec.h"
#include "data/save/SaveFile.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/ports/Files.h"
#include "engine/scene/Application.h"
#include "playtest/Playtest.h"
#include "playtest/RunWatch.h"
#include "playtest/Script.h"
#include "playtest/monkey/WayOut.h"
#include "playtest/sweep/KillCopy.h"
#include "playtest/sweep/PanelWatch.h"

namespace quarnix::sweep {
namespace {

constexpr int kFramesPerSample = 60;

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

/// Plays the script once through and watches every frame. At each moment a copy of the process kills the
/// game there, launches it again and tells the first how it came back: the same play, up to that frame, as
/// a fresh one would have been.
class MomentFinder {
 public:
  MomentFinder(Playtest& game, Record& record, std::vector<std::string> lines, std::uint64_t seed)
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
      isCut_ = false;
      game_.beforeDataChange = nullptr;
      KillAndComeBack({game_, saves_, runs_, panels_, moment_, answer_});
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
    for (auto& [kind, amount] : panels_.Rises())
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
    if (Return* back = ForkCopy(record_, moment, answer_)) return back;
    moment_ = moment;
    if (moment.betweenWrites) return nullptr;
    throw KillPoint();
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
  PanelWatch panels_;
  /// In a copy.
  int answer_ = -1;
  Moment moment_;
};

}  // namespace

void PlayAndKill(Playtest& game, Record& record, const std::string& script, std::uint64_t seed) {
  MomentFinder(game, record, ScriptLines(script), seed).Run();
}

}  // namespace quarnix::sweep
