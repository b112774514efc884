#include "battle/damage/SDamageTrigger.h"
#include "battle/drops/Items.h"
#include "battle/hud/Gauges.h"
#include "battle/movement/Movers.h"
#include "battle/player/SPlayerMovementController.h"
#include "battle/screens/SResurrectionPopup.h"
#include "scenes/battle/combat/AlienTemplates.h"
#include "skills/ActiveSkill.h"
#include "skills/controller/SkillDataController.h"
#include "skills/level_up/SLevelupMenu.h"
#include "support/RunTest.h"

namespace quarnix {
namespace {

using enum TalentSpecialType;

/// A real run in an empty arena, by a player who owns one special talent or none.
class TalentsInRunTest : public RunTest {
 protected:
  static constexpr float kSturdy = 1e6f;

  void RunOwning(TalentSpecialType type, const RunOptions& options = {}) {
    KillIfRunning();
    SetEmptyTimeline();
    Own(type);
    StartRun(options);
  }

  /// Before the launch.
  void Own(TalentSpecialType type) {
    PatchTable("talent_config",
               fmt::format(R"({{"talentCollection":["1 1 {}"]}})", ToInt(type == None ? FreeSkill : type)));
    PatchSave(
        fmt::format(R"({{"talentData":{{"lastestAvailableSpecialIndex":{}}}}})", type == None ? -1 : 0));
  }

  /// What the talent makes of a measurement, as a factor.
  float GainOf(TalentSpecialType type, const std::function<float()>& measure) {
    RunOwning(None);
    const float plain = measure();
    RunOwning(type);
    return measure() / plain;
  }

  static PlayerProperties& Stats() { return Hero().playerProperties; }

  static SAlien& Dummy() {
    SAlien& alien = *Instantiate<SAlien>(BuildAlien);
    GameInstance().AddAlien(alien);
    alien.SetTarget(Hero().Object());
    alien.ChangeType(1000);
    alien.Object().SetPosition(Hero().Position() + Vec3(8, 0, 0));
    alien.Object().SetActive(true);
    alien.alienProperties.health = kSturdy;
    return alien;
  }

  void LevelUp() {
    GetMessageManager().SendMessage({YuxoMessageType::OnPlayerLevelUp});
    Wait(1);
  }
};

TEST_F(TalentsInRunTest, TheFreeSkillIsOfferedOnceTheClockRuns) {
  RunOwning(None);
  Wait(1);
  EXPECT_TRUE(Active<SLevelupMenu>().empty());

  RunOwning(FreeSkill);
  GetTime().SetScale(0);
  Wait(1);
  EXPECT_TRUE(Active<SLevelupMenu>().empty());
  GetTime().SetScale(1);
  Wait(0.5);
  EXPECT_EQ(Active<SLevelupMenu>().size(), 1u);
}

TEST_F(TalentsInRunTest, OnlyTheRefreshTalentBringsTheRefreshButton) {
  RunOwning(None);
  LevelUp();
  EXPECT_THROW(Tap("RefreshFree"), FatalError);

  RunOwning(RefreshSkill);
  LevelUp();
  Tap("RefreshFree");
  EXPECT_EQ(Run().numberOfRefreshTime, 1);
}

TEST_F(TalentsInRunTest, TheHeroWalksShootsAndHealsByTheTalentsShare) {
  const auto walked = [this] {
    HoldStick({1, 0});
    Wait(1);
    const Vec3 start = Hero().Position();
    Wait(1);
    return glm::distance(start, Hero().Position());
  };
  const auto healed = [] {
    Stats().health = 1;
    Hero().recovery.Recover(10);
    return Stats().health - 1;
  };
  const auto cooldown = [] {
    return dynamic_cast<ActiveSkill&>(*GameInstance().skillDataController->equipedSkill.at(0)).baseCooldown;
  };
  const auto daggerSpeed = [this] {
    Dummy().Object().SetPosition(Hero().Position() + Vec3(4, 0, 0));
    for (int frame = 0; frame < 300 && Active<SSkillBulletMovement>().empty(); ++frame) Frame();
    return Active<SSkillBulletMovement>().at(0)->speed;
  };
  EXPECT_NEAR(GainOf(Speedup, walked), 1.1f, 0.005f);
  EXPECT_NEAR(GainOf(Speedup2, walked), 1.2f, 0.005f);
  EXPECT_FLOAT_EQ(GainOf(Recovery10, healed), 1.1f);
  EXPECT_FLOAT_EQ(GainOf(CooldownDecreasement5, cooldown), 0.95f);
  EXPECT_FLOAT_EQ(GainOf(BulletSpeed, daggerSpeed), 1.3f);
}

TEST_F(TalentsInRunTest, LuckyHitsRaiseTheDamageOverAllRolls) {
  const auto dealt = [] {
    float total = 0;
    for (int roll = 0; roll < 100; ++roll) total += SDamageTrigger::CalculatePower(1, Stats(), roll);
    return total;
  };
  EXPECT_FLOAT_EQ(GainOf(DoublePower8, dealt), 1.08f);
  EXPECT_FLOAT_EQ(GainOf(RagePower08, dealt), 1.09f);
}

TEST_F(TalentsInRunTest, AboutOneKillInAThousandLeavesTheTalentsPickup) {
  for (const TalentSpecialType type : {CoinDrop, RecoveryDrop}) {
    RunOwning(type);
    AlienProperties victim;
    victim.exp = 0;
    for (int kill = 0; kill < 15000; ++kill) Events().OnAlienDie({8, 0, 0}, victim);
    const std::size_t coins = Active<SCoinItem>().size(), heals = Active<SHealthItem>().size();
    EXPECT_NEAR(double(type == CoinDrop ? coins : heals), 15, 11);
    EXPECT_EQ(type == CoinDrop ? heals : coins, 0u);
  }
}

TEST_F(TalentsInRunTest, ALevelUpHealsAFifthOfWhatIsMissing) {
  RunOwning(LevelupRecovery);
  Stats().health = Stats().maxHealth / 2;
  LevelUp();
  GetMessageManager().SendMessage({YuxoMessageType::OnSkillLevelUp});
  Frame();
  EXPECT_FLOAT_EQ(Stats().health / Stats().maxHealth, 0.6f);
}

TEST_F(TalentsInRunTest, TheLastStandPutsOffTheEndOfTheRun) {
  for (const TalentSpecialType type : {None, ImmotalAfterDeath}) {
    RunOwning(type, {.undisturbed = false});
    SPlayer::SetFirstTimeDie(false);
    Hero().damageReceiver.TakeDamage(kSturdy);
    Wait(1);
    EXPECT_EQ(SPlayer::FirstTimeDie(), type == None);
    Wait(1.5);
    EXPECT_TRUE(SPlayer::FirstTimeDie());
  }
}

// The last stand puts off the end of a life, not the end of the run: a run that is decided meanwhile, by the
// last boss's fall or by a loss, ends as it was decided, and the death told after it offers no revive.
TEST_F(TalentsInRunTest, ARunDecidedDuringTheLastStandEndsAsDecided) {
  struct Case {
    std::string_view name;
    bool lastBoss;
    /// Seconds of the last stand's two that have passed when the run is decided.
    double secondsDown;
    std::function<void()> decide;
    std::string_view result;
  };
  // The last boss's fall is told two seconds after the blow that fells it, a second before the hero's, and a
  // loss ends the battle 1.2 seconds after it is told: each is told while the last stand still lasts.
  const Case cases[] = {
      {"the last boss's fall", true, 0, [] {}, "Victory!"},
      {"a loss", false, 1.5, [] { GetMessageManager().SendMessage({YuxoMessageType::OnPlayerDie}); },
       "Defeated"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KillIfRunning();
    if (c.lastBoss) {
      SetTimeline(SceneType::Unlimited, R"("timeLine":[0,2],"delay":[0,0],"numberOfAliens":[1,1],)"
                                        R"("monsterTypes":["1000","1000"],"events":["","1010"])");
      SwitchFillerOff();
    } else {
      SetEmptyTimeline();
    }
    Own(ImmotalAfterDeath);
    StartRun();
    // A death now has a revive to offer.
    SPlayer::SetFirstTimeDie(true);
    if (c.lastBoss) {
      ASSERT_TRUE(WaitUntil([] { return !Active<SBossHealthBar>().empty(); }, 10));
      // Once it has made its entrance.
      Wait(5);
      Events().OnDamageBossCheatTriggered(kSturdy);
      Wait(1);
    }
    Hero().damageReceiver.isAttackable = true;
    ASSERT_TRUE(Hero().damageReceiver.TakeDamage(kSturdy));
    Wait(c.secondsDown);
    c.decide();
    Wait(6);
    EXPECT_TRUE(Active<SResurrectionPopup>().empty());
    EXPECT_EQ(GetTime().Scale(), 1);
    EXPECT_NO_THROW(Expect(c.result)) << Circumstances();
  }
}

}  // namespace
}  // namespace quarnix
