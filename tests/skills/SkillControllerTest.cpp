/*
 * Drives whole runs through the skill system: what a level-up offers, what picks, chests and
 * bonuses do to skill levels, and what a saved run brings back. Tests reach the skills either
 * directly through Grant or through the menus with LevelUp and Pick. Kill followed by
 * LaunchIntoMain and the resume button stands for closing the game and returning to the run.
 * Settings made on the running game, such as the offer of OfferOnly, are made again after a
 * relaunch.
 */
#include "skills/controller/SkillController.h"

#include "battle/drops/SMagnet.h"
#include "battle/stats/BuffPlayerManager.h"
#include "data/SDataFactory.h"
#include "services/test_tools/Cheat.h"
#include "skills/Skill.h"
#include "skills/controller/SkillDataController.h"
#include "skills/level_up/SAdsGemButtonMenu.h"
#include "skills/level_up/SBonusUpgrade.h"
#include "skills/level_up/SLevelupMenu.h"
#include "skills/suggestion/SSkillSuggestionMenu.h"
#include "support/RunTest.h"

namespace quarnix {
namespace {

using enum SkillType;
using Types = std::vector<SkillType>;

class SkillControllerTest : public RunTest {
 protected:
  /// The hero starts with the dagger.
  void Start(int bonusRate = 0) {
    // Doubled braces come out as single ones in fmt, and {0} puts the same rate into both entries.
    // The rate is 0 unless a test is about the bonus, so that no bonus menu comes between a pick
    // and its check. It is set before the run starts.
    PatchTable("gameplay_config",
               fmt::format(R"({{"bonusUpgradeRate":{0},"bonusUpgradeRateSpecial":{0}}})", bonusRate));
    SetEmptyTimeline();
    StartRun();
  }

  // These look the object up on each call, so they also reach the new one after a relaunch.
  static SkillController& Controller() { return *Battle().skillController; }
  static SkillDataController& Skills() { return *GameInstance().skillDataController; }
  static BuffPlayerManager& Buffs() { return *GameInstance().buffPlayerManager; }
  static Types Offer() { return Skills().GetSkillsToUpgrade().skills; }

  // A level of 0 means one level more than now, while a higher number names the level to reach.
  static void Grant(const Types& types, int level) {
    for (const SkillType type : types) Controller().LevelupSkills(type, level);
  }

  static void OfferOnly(const Types& types) {
    GameInstance().cheat->enableSkillCheat = true;
    GameInstance().cheat->cheatSkills = types;
  }

  void LevelUp() {
    // Sends the message alone, without experience; the tests about the record go through
    // levelUpHandler instead.
    GetMessageManager().SendMessage({YuxoMessageType::OnPlayerLevelUp});
    Wait(0.5);
  }

  void Pick(std::string_view card = "SkillCard1") {
    Tap(card);
    Wait(1);
  }
};

TEST_F(SkillControllerTest, PassivesComeFromLevelFiveAndOtherWeaponsNever) {
  Start();
  for (const int level : {4, 5}) {
    Hero().playerProperties.level = level;
    bool sawPassive = false;
    // Offers are drawn at random, so 100 draws stand for what can come up. At level 4 not one may
    // hold a passive, at level 5 at least one must.
    for (int i = 0; i < 100; ++i) {
      const Types offer = Offer();
      ASSERT_EQ(offer.size(), 3u);
      for (const SkillType type : offer) {
        sawPassive |= !IsActiveSkill(type);
        ASSERT_TRUE(type != FlamingLasso && type != ShotGun);
      }
    }
    EXPECT_EQ(sawPassive, level == 5);
  }
}

TEST_F(SkillControllerTest, FullSlotsOfferWhatIsHeldWithEvolutionsFirst) {
  Start();
  Grant({Guardian, Ball, Drill, Thunder, Dagger}, 5);
  Grant({Hammer, Duration, Wing}, 1);
  // With the dagger of the start, six active skills are held. Of those at level 5, Ball and
  // Guardian can evolve and lead the offer; Hammer is the one active skill still below 5.
  EXPECT_EQ(Offer(), (Types{Ball, Guardian, Hammer}));

  Buffs().numberOfSkillLevelUp = 2;
  EXPECT_EQ(Offer().size(), 3u);
  Grant({Crown}, 1);
  EXPECT_EQ(Offer(), (Types{Ball, Guardian}));
  Buffs().numberOfSkillStart = -1;
  // A numberOfSkillStart of -1 takes the evolutions out of the offer, which leaves Hammer.
  EXPECT_EQ(Offer(), Types{Hammer});
}

TEST_F(SkillControllerTest, TheEvolvedWhiteDroneTakesInTheBlackOneForGood) {
  Start();
  Grant({WhiteDrone, BlackDrone}, 5);
  EXPECT_EQ(Skills().GetClassifiedUpgradableSkills().evolableSkills, Types{WhiteDrone});
  Events().OnSkillChestAcquired(WhiteDrone, 0);
  Events().OnSkillChestAcquired(BlackDrone, 0);
  EXPECT_EQ(Skills().GetSkill(BlackDrone), nullptr);
  ExpectSave(
      "/gameStateData/skillDatas",
      R"([{"skillType":121,"level":1,"skippedLevels":[]},{"skillType":103,"level":6,"skippedLevels":[1,2,3,4]}])");
  for (int i = 0; i < 50; ++i) ASSERT_EQ(std::ranges::count(Offer(), BlackDrone), 0);
}

TEST_F(SkillControllerTest, ChestsStopAtTheHighestLevelAndUnknownSkillsAreIgnored) {
  Start();
  for (int i = 0; i < 8; ++i) {
    for (const SkillType type : {Guardian, Armor, None}) Events().OnSkillChestAcquired(type, 0);
  }
  EXPECT_EQ(Skills().GetCurrentSkillLevel(Guardian), 6);
  EXPECT_EQ(Skills().GetCurrentSkillLevel(Armor), 5);
  // The starting weapon, Guardian and Armor; None has left no record.
  EXPECT_EQ(Run().skillDatas.size(), 3u);
}

TEST_F(SkillControllerTest, ABonusThatAChestHasOvertakenNeverLowersTheSkill) {
  Start();
  Grant({Guardian}, 4);
  Events().OnSkillChestAcquired(Guardian, 3);
  // The chest names level 3 but the skill is at 4 already, so it rises by one instead.
  EXPECT_EQ(Skills().GetCurrentSkillLevel(Guardian), 5);
}

TEST_F(SkillControllerTest, TheWeaponCardAddsTwoDifferentEvolvedSkills) {
  SetEmptyTimeline();
  PatchSave(R"({"firstTimeOpen":true})");
  LaunchIntoMain();
  // Has to be set between the launch and the battle, which is why this test does not use Start:
  // there the run would begin first.
  Buffs().numberOfSkillStart = 2;
  EnterBattle(YuxoMessageType::OnPlayButtonClicked);
  const auto& held = Skills().equipedSkill;
  ASSERT_EQ(held.size(), 3u);
  EXPECT_TRUE(held[1]->evolution && held[2]->evolution);
  EXPECT_NE(held[1]->skillType, held[2]->skillType);
}

TEST_F(SkillControllerTest, TheFirstLevelUpPointsAtTheMagneticField) {
  Start();
  GameInstance().isTutorialEnable = true;
  LevelUp();
  Expect("Tap a card");
  Pick("SkillCard2");
  EXPECT_EQ(Skills().GetCurrentSkillLevel(MagneticField), 1);
  LevelUp();
  ExpectNo("Tap a card");
}

TEST_F(SkillControllerTest, MenusThatFollowEachOtherHoldTimeAndGiveOnePickEach) {
  Start();
  OfferOnly({Dagger, Guardian});
  Buffs().doubleSkillLevelUp = true;
  Events().OnAddtionalSkillAcquired();
  LevelUp();
  const double stoppedAt = GetTime().Now();
  // One menu for the level-up, one for doubleSkillLevelUp and one for the additional skill. In
  // each the second card is tapped after the first and must not count, so the dagger goes from 1
  // to 4 and Guardian stays at 0.
  for (int menus = 3; menus > 0; --menus) {
    EXPECT_EQ(GetTime().Now(), stoppedAt);
    Tap("SkillCard1");
    Pick("SkillCard2");
  }
  EXPECT_EQ(GetTime().Scale(), 1);
  EXPECT_EQ(Skills().GetCurrentSkillLevel(Dagger), 4);
  EXPECT_EQ(Skills().GetCurrentSkillLevel(Guardian), 0);
}

TEST_F(SkillControllerTest, AResumedRunComesBackWithTheHealthThatItWasLeftWith) {
  const auto resume = [this] {
    Kill();
    LaunchIntoMain();
    EnterBattle(YuxoMessageType::OnResumeButtonClicked);
    // Returned as a copy, so the numbers outlive the next Kill.
    return Hero().playerProperties;
  };
  Start();
  Grant({MaxHealth}, 0);
  Grant({MaxHealth}, 0);
  // The record still holds 0 at this point, and a resumed run has to read that as full health, not
  // as a dead hero.
  ASSERT_EQ(Run().playerHealth, 0);
  const PlayerProperties full = resume();
  EXPECT_GT(full.maxHealth, DataFactory().GetPlayerBaseHealth());
  EXPECT_EQ(full.health, full.maxHealth);

  // The regeneration heals at once when it is learnt, and not again when the run is resumed.
  Hero().playerProperties.health = full.maxHealth / 2;
  Grant({Recovery}, 0);
  const float left = Hero().playerProperties.health;
  ASSERT_GT(left, full.maxHealth / 2);
  EXPECT_EQ(resume().health, left);
  Wait(5.1);
  EXPECT_GT(Hero().playerProperties.health, left);
}

TEST_F(SkillControllerTest, AMenuThatWaitsForItsPickComesBackInAResumedRun) {
  Start();
  OfferOnly({Guardian});
  Buffs().doubleSkillLevelUp = true;
  LevelUp();
  Pick();
  Expect("Choose a skill");
  Kill();

  LaunchIntoMain();
  // The cheat was set on the game that was killed, so the new one needs it before the waiting menu
  // draws its cards.
  OfferOnly({Guardian});
  EnterBattle(YuxoMessageType::OnResumeButtonClicked);
  Wait(0.5);
  Pick();
  EXPECT_EQ(Skills().GetCurrentSkillLevel(Guardian), 2);
  ExpectNo("Choose a skill");
  ExpectSave("/gameStateData/isLevelUpEventOccur", "false");
}

TEST_F(SkillControllerTest, APickReachesTheFileWithTheLevelThatItWasFor) {
  Start();
  Hero().levelUpHandler.enabled = true;
  const int coins = Run().CollectingCoins();
  for (const auto& [offer, card, level] :
       {std::tuple{Types{Guardian}, "SkillCard1", 2}, std::tuple{Types{}, "GoldCard", 3}}) {
    OfferOnly(offer);
    // A million points still raise the hero by one level per pass, to 2 and then 3, and the saved
    // experience returns to 0. The second pass has no skill to offer, so the card is gold and adds
    // 1000 coins.
    Hero().levelUpHandler.ExpAcquired(1e6f);
    Wait(0.5);
    Pick(card);
    SCOPED_TRACE(card);
    ExpectSave("/gameStateData/playerLevel", std::to_string(level));
    ExpectSave("/gameStateData/currentExp", "0");
  }
  ExpectSave("/gameStateData/skillDatas/1", R"({"skillType":100,"level":1,"skippedLevels":[]})");
  ExpectSave("/gameStateData/reward/collectibles/0/amount", std::to_string(coins + 1000));
}

// Saved while its card is awaited, a level-up comes back as the level before it with the experience that
// reached it, so that the resumed run meets it again; what is gathered meanwhile cannot take that away.
TEST_F(SkillControllerTest, ARecordSavedBeforeThePickKeepsTheExperienceThatReachedTheLevel) {
  Start();
  Hero().levelUpHandler.enabled = true;
  const int level = Run().playerLevel;
  Hero().levelUpHandler.ExpAcquired(1e6f);
  // Arrives while the card is still awaited. It may add to the recorded experience but not replace
  // it.
  Hero().levelUpHandler.ExpAcquired(5);
  EXPECT_EQ(Run().playerLevel, level);
  EXPECT_GE(Run().currentExp, 1e6f);
}

TEST_F(SkillControllerTest, AResumedRunGrowsItsSkillsAsOftenAsTheRunDid) {
  const auto grown = [] {
    const PlayerProperties& stats = Hero().playerProperties;
    return std::vector{stats.armor, stats.maxHealth, stats.speed, Hero().magnet->Radius(), stats.damage};
  };
  Start();
  // One level at a time; a bonus from 1 to 3 and then one level; a new skill that a bonus took straight to 2.
  const std::vector<std::pair<SkillType, std::vector<int>>> paths{
      {Armor, {0, 0, 0, 0, 0}}, {MaxHealth, {0, 3, 0}}, {Wing, {2}}, {Magent, {0, 0}}, {Damage, {2, 4}}};
  for (const auto& [type, path] : paths) {
    for (const int level : path) Controller().LevelupSkills(type, level);
  }
  const std::vector<float> left = grown();
  // The path 0, 3, 0 gives levels 1, 3 and 4, so 2 was skipped. Growth multiplies, and a resumed
  // run that went through level 2 as well would grow the number once too often.
  ExpectSave("/gameStateData/skillDatas/2", R"({"skillType":212,"level":4,"skippedLevels":[2]})");

  Kill();
  LaunchIntoMain();
  EnterBattle(YuxoMessageType::OnResumeButtonClicked);
  const std::vector<float> resumed = grown();
  for (std::size_t i = 0; i < left.size(); ++i) EXPECT_FLOAT_EQ(resumed[i], left[i]) << "number " << i;
  EXPECT_EQ(Skills().GetCurrentSkillLevel(Armor), 5);
}

TEST_F(SkillControllerTest, ARefreshShowsOtherSkillsButNotAfterThePick) {
  Start();
  Hero().playerProperties.refreshSkill = true;
  DataController().SetGem(100);
  LevelUp();
  const Ref<SLevelupMenu> menu = Active<SLevelupMenu>()[0];
  const Types before = menu->skillTypes;
  Tap("RefreshFree");
  Wait(0.5);
  for (const SkillType type : menu->skillTypes) EXPECT_EQ(std::ranges::count(before, type), 0);

  Tap("SkillCard1");
  // Called directly, as if the gem button were pressed after the pick: the 100 gems stay, and the
  // single refresh counted is the free one.
  menu->adsGemButtonMenu->ClickGemButton();
  EXPECT_EQ(DataController().Gem(), 100);
  EXPECT_EQ(Run().numberOfRefreshTime, 1);
}

TEST_F(SkillControllerTest, ABonusIsPaidOnceAndNeverLeadsPastTheFifthLevel) {
  Start(101);
  OfferOnly({Dagger});
  Save().firstimeBonusSkill = true;
  DataController().SetGem(45);
  LevelUp();
  Pick();
  const Ref<SBonusUpgrade> bonus = Active<SBonusUpgrade>()[0];
  bonus->UpgradeGem();
  // The 45 gems would cover the price of 20 twice, so a second payment would leave 5. One leaves
  // 25 and takes the dagger from 1 to 3, the picked level and one more.
  bonus->UpgradeGem();
  bonus->Nothank();
  EXPECT_EQ(DataController().Gem(), 25);
  EXPECT_EQ(Skills().GetCurrentSkillLevel(Dagger), 3);

  LevelUp();
  Pick();
  WaitFor("No thanks");
  Pick("NoThanks");
  EXPECT_EQ(Skills().GetCurrentSkillLevel(Dagger), 4);

  LevelUp();
  Pick();
  // The pick itself reaches 5, so a bonus would lead to 6 and is not offered.
  ExpectNo("Bonus");
  EXPECT_EQ(Skills().GetCurrentSkillLevel(Dagger), 5);
}

TEST_F(SkillControllerTest, OnlyAnAdThatIsWatchedToItsEndPaysForTheBonus) {
  Start(101);
  OfferOnly({Guardian});
  Save().firstimeBonusSkill = true;
  LevelUp();
  Pick();
  Pick("BonusAd");
  Pick("CloseAd");
  // Not even the picked level has been given yet: it waits for the bonus to be decided, and both
  // arrive together as level 2 below.
  EXPECT_EQ(Skills().GetCurrentSkillLevel(Guardian), 0);
  Wait(5);
  Tap("BonusAd");
  Wait(7);
  EXPECT_EQ(Skills().GetCurrentSkillLevel(Guardian), 2);
}

TEST_F(SkillControllerTest, SuggestionsListTheNearestEvolutionsFirstAndThoseThatAreDoneLast) {
  Start();
  Grant({Thunder, Cooldown, Duration}, 1);
  Grant({Guardian}, 6);
  Wait(2);
  Pick("SuggestionButton");
  EXPECT_EQ(GetTime().Scale(), 0);
  const auto rows = Active<SSkillSuggestionFormula>();
  // Thunder and the dagger are both held at level 1, yet Thunder comes first. Guardian is evolved
  // already and closes the list.
  EXPECT_EQ(rows[0]->activeSkilltype, Thunder);
  EXPECT_EQ(rows[1]->activeSkilltype, Dagger);
  EXPECT_EQ(rows.back()->activeSkilltype, Guardian);
}

}  // namespace
}  // namespace quarnix
