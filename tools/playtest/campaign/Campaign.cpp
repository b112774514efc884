/*
 * Moves the clock on by half a day at a time and, at each stop, launches the game, alternates
 * chores with runs and quits again. Play counts the sittings, Sit decides how long one lasts, and
 * StartRun and Fight lead from the home screen into a run and back. The counters in the Campaign
 * object outlast the launches: they end the loops and fill the closing JSON line.
 */
#include "playtest/campaign/Campaign.h"

#include <fmt/ranges.h>

#include <ostream>

#include "battle/arena/ThemeController.h"
#include "battle/stats/PlayerProperties.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "playtest/Playtest.h"
#include "playtest/autoplay/Autoplayer.h"
#include "playtest/campaign/Chores.h"
#include "playtest/campaign/Menus.h"
#include "ui/home/SGameStartUI.h"

namespace quarnix {
namespace {

// Fight indexes tries_ by chapter - 1, so the array has one slot for each chapter from 1 to this
// one.
constexpr int kLastChapter = ThemeController::kChallengeChapter - 1;
constexpr int kSittingsADay = 2, kMostDays = 90, kMostRunsASitting = 3;

/// Each as [type, tier, level].
std::vector<std::string> WornItems() {
  std::vector<std::string> items;
  for (const auto& item : ServiceAccess::DataController().GetGameData().equipments.equiping)
    items.push_back(fmt::format("[{},{},{}]", ToInt(item->type), item->tier, item->level));
  std::ranges::sort(items);
  return items;
}

class Campaign : ServiceAccess {
 public:
  Campaign(Playtest& game, std::ostream& out) : game_(game), out_(out), menus_(game) {}

  void Play() {
    const LocalTime start = game_.clock.LocalNow();
    for (int sitting = 0; chaptersWon_ < kLastChapter && sitting < kMostDays * kSittingsADay; ++sitting) {
      day_ = sitting / kSittingsADay + 1;
      // Counted from the start and not from the last sitting, so time spent playing does not add
      // up: sitting 3 begins 36 hours after the start, on day 2.
      game_.clock.SetLocalNow(start + sitting * std::chrono::hours(24 / kSittingsADay));
      Sit();
    }
    out_ << fmt::format(R"({{"chaptersWon":{},"days":{},"runs":{},"stuck":{},"tries":[{}]}})", chaptersWon_,
                        day_, runs_, stuck_, fmt::join(tries_, ","))
         << std::endl;
  }

 private:
  void Sit() {
    game_.LaunchIntoMain();
    game_.Frames(2);
    // The very first launch goes straight into a run.
    bool goesOn = DataController().GetGameData().lastestUnlockedChapter > 1 || runs_ > 0 || Fight();
    // A run fought right after the first launch is not counted here, so that sitting can hold
    // four. A loss, a stuck run or too little energy ends the sitting early.
    for (int runs = 0; goesOn && runs < kMostRunsASitting && chaptersWon_ < kLastChapter; ++runs) {
      DoChores(game_, menus_);
      goesOn = StartRun() && Fight();
    }
    game_.Quit();
  }

  bool StartRun() {
    menus_.GoHome();
    const int energy = DataController().GetCollectibleByType(CollectibleType::Enegy).amount;
    if (energy < SGameStartUI::kPlayCost) return false;
    game_.Tap("PlayButton");
    game_.WaitFor("Drag anywhere");
    return true;
  }

  /// Whether the run was won.
  bool Fight() {
    const int chapter = DataController().GetGameStateData()->currentChapter;
    const PlayerProperties& hero = GetPlayerProperties();
    // Put together before the run, so that the line shows what the hero went in with.
    const std::string setting =
        fmt::format(R"("day":{},"chapter":{},"accountLevel":{},"damage":{:.0f},"health":{:.0f},"gear":[{}])",
                    day_, chapter, DataController().GetPlayerData().level, hero.damage, hero.maxHealth,
                    fmt::join(WornItems(), ","));
    const RunReport run = Autoplayer(game_).PlayToTheEnd();
    out_ << fmt::format(R"({{{},"run":{}}})", setting, run.ToJson()) << std::endl;

    ++runs_;
    ++tries_[std::size_t(chapter - 1)];
    // The waits below count on buttons that a stuck run may not show, so it ends the sitting at
    // once and leaves Sit to quit the game.
    if (run.result == RunReport::Result::Stuck) {
      ++stuck_;
      return false;
    }
    game_.WaitUntil([this] { return menus_.TryTap("Return"); });
    game_.WaitFor("PLAY");
    // Taken from the save, not counted: with chapter 4 unlocked, 3 are won.
    chaptersWon_ = DataController().GetGameData().lastestUnlockedChapter - 1;
    return run.result == RunReport::Result::Win;
  }

  Playtest& game_;
  std::ostream& out_;
  Menus menus_;
  int day_ = 1, runs_ = 0, stuck_ = 0, chaptersWon_ = 0;
  std::array<int, kLastChapter> tries_{};
};

}  // namespace

void PlayCampaign(Playtest& game, std::ostream& out) { Campaign(game, out).Play(); }

}  // namespace quarnix
