#include "playtest/sweep/KillSweep.h"

#include <gmock/gmock.h>

#include <sstream>

#include "battle/player/SPlayer.h"
#include "battle/states/GamePlayState.h"
#include "battle/states/GameStartState.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "data/save/GameStateData.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "playtest/Playtest.h"
#include "playtest/RunWatch.h"
#include "services/rating/RatingController.h"
#include "services/rating/SRateUsPopup.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

using testing::HasSubstr;

/// A resumed run in which a card is picked, which saves the run.
constexpr std::string_view kPick =
    R"(table chapter_config {"chapterConfigs":[{"chapterType":3,"timeLine":[0,1,600],"delay":[0,0,0],"numberOfAliens":[1,1,1],"monsterTypes":["1000","1000","1000"],"events":["","",""]}]}
table minimum_alien_config {"minimumNumberOfAliensByMinutes":["0 0"]}
save {"firstTimeOpen":true,"gameStateData":{"currentChapter":1,"isResumeFromLastPlay":true,"playerLevel":9,"currentExp":9000,"skillDatas":[{"skillType":121,"level":5},{"skillType":100,"level":2}]}}
pref GameStateDataSaved 1
launch
wait-for Resume
wait 0.5
tap Resume
wait-for Drag anywhere
wait 1.5
stick 0 1
wait-for Choose a skill
stick 0 0
wait 0.6
tap SkillCard1
wait 1
)";

/// A run that the script changes between a kill and the next launch, which the resumed run must then be.
constexpr std::string_view kPatchedBetweenLaunches = R"(background
kill
save {"gameStateData":{"currentExp":5000}}
pref GameStateDataSaved 1
launch
wait-for Resume
)";

/// A level-up that awaits its card while a boss is on the field, when the game goes to the background.
constexpr std::string_view kLevelUpDuringBoss =
    R"(table chapter_config {"chapterConfigs":[{"chapterType":3,"timeLine":[0,122],"delay":[0,0],"numberOfAliens":[0,0],"monsterTypes":["1000","1000"],"events":["","1000"]}]}
table minimum_alien_config {"minimumNumberOfAliensByMinutes":["0 0"]}
table boss_config {"bossHealthMultiple":10000}
table player_config {"baseHealth":100000}
save {"firstTimeOpen":true,"gameStateData":{"currentChapter":1,"currentTotalSeconds":120,"isResumeFromLastPlay":true,"playerLevel":9,"currentExp":9000,"skillDatas":[{"skillType":121,"level":5},{"skillType":100,"level":2}]}}
pref GameStateDataSaved 1
launch
wait-for Resume
wait 0.5
tap Resume
wait-for Drag anywhere
stick 0 0
wait-for BOSS
stick 0 1
wait-for Choose a skill
stick 0 0
background
kill
)";

/// A refill that the launch starts and saves, at a later moment in each copy that relaunches the game.
constexpr std::string_view kRefillStarted =
    R"(save {"firstTimeOpen":true,"collectibles":[{"id":4,"amount":25}]}
launch
wait-for 25/30
wait 1
)";

/// The home screen, whose save asks for the rating popup.
constexpr std::string_view kRatingAsked = R"(save {"firstTimeOpen":true,"rateUsPopupEnable":true}
launch
wait 4
)";

/// The game closes while the rating popup waits for its turn, and the next launch starts from a save that no
/// longer asks for it.
constexpr std::string_view kRatingWithdrawn = R"(save {"firstTimeOpen":true,"rateUsPopupEnable":true}
launch
wait-for PLAY
quit
save {"rateUsPopupEnable":false}
launch
wait 2
)";

enum class Flaw {
  None,
  /// Hurts the hero at every frame of a fight, and keeps it from the run's record.
  SilentWound,
  /// Forgets in the run's record the experience that reached a level-up, so that a resumed run loses it.
  ForgottenLevelUp,
  /// Writes the save twice in the first frame of a fight, the first time with a million coins more.
  TornWrite,
  /// Pays coins in the first frame of a fight, and marks them as paid only in the preferences, which the
  /// frame writes after the save.
  MarkInPreferences,
  /// Queues the rating popup on the home screen while the save asks for it, and saves that it no longer
  /// does as it queues it.
  MarkedWhenQueued,
  /// The same popup, marked once it shows.
  MarkedWhenShown,
};

struct Flawed : Component {
  Flaw flaw = Flaw::None;
  bool hasTorn = false;
  Ref<SPopupMenu> owed;

  void QueueOwedPopup();

  void OnAfterFrame() override {
    if (flaw == Flaw::MarkedWhenQueued || flaw == Flaw::MarkedWhenShown) QueueOwedPopup();
    const auto* battle = CurrentScene().Find<GamePlayState>();
    const Ref<SGameInstance> game = SGameInstance::Find();
    if (!battle || !battle->IsActiveAndEnabled() || !game || !game->player) return;
    SDataController& data = *SDataController::Find();
    if (flaw == Flaw::SilentWound) game->player->playerProperties.health -= 1;
    if (flaw == Flaw::ForgottenLevelUp && game->player->levelUpHandler.numberOfLevelUp > 0)
      data.GetGameStateData()->currentExp = 0;
    if (flaw == Flaw::MarkInPreferences && !App().GetPreferences().GetFlag("CoinsPaid")) {
      data.SetCoin(data.Coin() + 100);
      data.SaveData();
      App().GetPreferences().SetFlag("CoinsPaid", true);
    }
    if (flaw == Flaw::TornWrite && !std::exchange(hasTorn, true)) {
      data.SetCoin(data.Coin() + 1'000'000);
      data.SaveData();
      data.SetCoin(data.Coin() - 1'000'000);
      data.SaveData();
    }
  }
};

void Flawed::QueueOwedPopup() {
  const auto* home = CurrentScene().Find<GameStartState>();
  if (!home || !home->IsActiveAndEnabled()) return;
  SDataController& data = *SDataController::Find();
  bool& asked = data.GetGameData().rateUsPopupEnable;
  if (!asked) return;
  if (!owed) {
    SPopupMenuManager& popups = *SPopupMenuManager::Find();
    popups.AddPopupToQueue(
        Instantiate(SGameInstance::Find()->ratingController->rateUsPopupPrefab, {.inactive = true}));
    owed = popups.PopupQueue().back();
  }
  if (flaw == Flaw::MarkedWhenQueued || owed->Object().IsActiveInHierarchy()) {
    asked = false;
    data.SaveData();
  }
}

KillSweepReport Sweep(std::string_view script, Flaw flaw, std::ostream& out) {
  const auto make = [flaw] {
    return std::make_unique<Playtest>(1, VirtualMachine::Options{}, [flaw] {
      SceneCatalog scenes = GameScenes();
      auto& build = std::ranges::find(scenes, "Main", &SceneDefinition::name)->build;
      build = [flaw, build](Scene& scene) {
        build(scene);
        scene.Create("Flaw").Add<Flawed>()->flaw = flaw;
      };
      return scenes;
    });
  };
  return SweepKills(make, "sweep", std::string(script), 1, out);
}

TEST(KillSweepTest, FindsWhatAKillLosesDoublesOrBringsBackOtherwise) {
  struct Case {
    std::string script;
    Flaw flaw;
    /// Empty for a sound game.
    std::vector<std::string> faults;
  } const kCases[] = {
      {std::string(kPick), Flaw::None, {}},
      {std::string(kPick) + std::string(kPatchedBetweenLaunches), Flaw::None, {}},
      {std::string(kLevelUpDuringBoss), Flaw::None, {}},
      {std::string(kRefillStarted), Flaw::None, {}},
      {std::string(kPick), Flaw::SilentWound, {"the resumed run differs", "health"}},
      {std::string(kPick), Flaw::ForgottenLevelUp, {"the resumed run differs", "level 10 came back as 9"}},
      {std::string(kPick),
       Flaw::TornWrite,
       {"out of range", "/collectibles/id1/amount", "dies before data.dat"}},
      {std::string(kPick),
       Flaw::MarkInPreferences,
       {"the frame's files came back apart", "save/collectibles/id1/amount", "prefs/CoinsPaid: null to 1"}},
      {std::string(kRatingAsked), Flaw::MarkedWhenShown, {}},
      {std::string(kRatingWithdrawn), Flaw::MarkedWhenShown, {}},
      {std::string(kRatingAsked),
       Flaw::MarkedWhenQueued,
       {"a popup that was queued and never shown is marked as seen", "Having fun? popup"}},
  };
  for (const Case& test : kCases) {
    std::ostringstream out;
    const KillSweepReport report = Sweep(test.script, test.flaw, out);
    SCOPED_TRACE(test.script);
    EXPECT_GT(report.kills, 10);
    EXPECT_EQ(report.faults > 0, !test.faults.empty()) << out.str();
    for (const std::string& fault : test.faults) EXPECT_THAT(out.str(), HasSubstr(fault));
  }
}

TEST(KillSweepTest, ComparesAResumedRunWithTheSavedOne) {
  const RunSnapshot alive{.chapter = 2,
                          .challenge = false,
                          .trialLevel = -1,
                          .seconds = 130,
                          .level = 4,
                          .exp = 12,
                          .health = 80,
                          .maxHealth = 100,
                          .skills = {{121, 2}, {210, 1}}};
  RunSnapshot dead = alive, record = alive, full = alive, challenge = alive, fewer = alive;
  dead.health = -17;
  dead.deaths = 1;
  record.challenge.reset();
  record.maxHealth.reset();
  record.health = 0;
  record.skills.clear();
  full.health = 100;
  challenge.challenge = true;
  fewer.skills = {{121, 1}, {210, 1}};
  RunSnapshot levelled = alive;
  levelled.level = 5;
  levelled.exp = 0;
  struct Case {
    Resumption resumption;
    bool offersRevive;
    std::vector<std::string> differences;
  };
  const Case kCases[] = {
      {{alive, alive}, false, {}},
      {{alive, challenge}, false, {"challenge mode false came back as true"}},
      {{alive, fewer}, false, {"skills [(121, 2), (210, 1)] came back as [(121, 1), (210, 1)]"}},
      // A record's 0 is full health, and a record without skills is of a run that had not begun.
      {{record, full}, false, {}},
      {{dead, dead, alive}, true, {}},
      {{dead, alive, alive}, false, {}},
      // Killed before its card was picked, a level-up comes again; after the pick it is the run's.
      {{levelled, alive, std::nullopt, alive}, false, {}},
      {{levelled, alive}, false, {"level 5 came back as 4", "experience 0 came back as 12"}},
      {{dead, dead, alive},
       false,
       {"it came back dead, at health -17, with no revive offered", "health 80 came back as -17",
        "deaths 0 came back as 1"}},
  };
  for (const Case& test : kCases)
    EXPECT_EQ(CompareResumed(test.resumption, test.offersRevive), test.differences);
}

}  // namespace
}  // namespace quarnix
