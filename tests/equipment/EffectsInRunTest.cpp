/*
 * Starts real runs with one worn item and watches what its effect does as game time passes. The
 * fixture writes the item into a save, starts the run and places motionless aliens whose lost
 * health measures the damage dealt. Kills and boss defeats are brought about directly, by setting
 * the kill counter or raising an event, so that no fight has to be played. Tests then wait to just
 * before and just after a moment of interest and read the hero's stats. Many run one scenario at
 * two tiers to pin where a bonus begins.
 */
#include "battle/alien/SMiniBoss.h"
#include "battle/alien/SNewBoss.h"
#include "battle/alien/SObjectPrefabs.h"
#include "equipment/effects/EffectObjects.h"
#include "equipment/effects/EquipmentEffectHandler.h"
#include "equipment/effects/MarsEffects.h"
#include "scenes/battle/combat/AlienTemplates.h"
#include "skills/Skill.h"
#include "skills/controller/SkillController.h"
#include "skills/controller/SkillDataController.h"
#include "support/RunTest.h"

namespace quarnix {
namespace {

using Kind = EquipmentType;

// Far more than a test deals to a dummy that should live. Floats near this size are 0.0625 apart,
// so wounds are compared with a tolerance.
constexpr float kSturdy = 1e6f;

/// A real run in an empty arena, with one item worn and no skill to get in its way.
class EffectsInRunTest : public RunTest {
 protected:
  // Ends a run that is still going, so a loop can call this once per tier. The save has to be
  // patched before the run starts, because the item is read from there. Unless `armed` is set, the
  // hero's own attacks do not blur the wounds.
  void RunWearing(Kind type, int tier, bool armed = false) {
    KillIfRunning();
    SetEmptyTimeline();
    PatchSave(fmt::format(R"({{"equipments":{{"equiping":[{{"type":{},"tier":{},"isEquip":true}}]}}}})",
                          ToInt(type), tier));
    StartRun({.armed = armed});
    Hero().damageReceiver.isAttackable = true;
  }

  static PlayerProperties& Stats() { return Hero().playerProperties; }
  static float HealthShare() { return Stats().health / Stats().maxHealth; }
  static void SetHealthShare(float share) { Stats().health = share * Stats().maxHealth; }

  /// Whether it took any health.
  static bool Hit(float damage = 1) {
    // False means that the hit was absorbed, as by a barrier. The health is compared rather than
    // the damage, so a reduced hit still counts.
    const float before = Stats().health;
    Hero().damageReceiver.TakeDamage(damage);
    return Stats().health < before;
  }

  // Puts an alien at an offset from the hero. Health and speed are written last, so that no step
  // before them can replace the values.
  template <class Alien = SAlien>
  static Alien& Dummy(Vec3 offset, const Template<Alien>& build = BuildAlien) {
    Alien& alien = *Instantiate(build);
    GameInstance().AddAlien(alien);
    alien.SetTarget(Hero().Object());
    alien.ChangeType(1000);
    alien.Object().SetPosition(Hero().Position() + offset);
    alien.Object().SetActive(true);
    alien.alienProperties.health = kSturdy;
    alien.alienProperties.speed = 0;
    return alien;
  }
  static float Wounds(const SAlien& alien) { return kSturdy - alien.alienProperties.health; }
  static void Slay(SAlien& alien) { alien.damageReceiver->TakeDamage(2 * kSturdy); }

  // Sets the counter one short, so that this death is kill `number`: MakeKill(500) stands for 499
  // earlier kills.
  static void MakeKill(int number) {
    Run().totalDefeatedAliens = number - 1;
    Slay(Dummy({8, 0, 0}));
  }

  void DefeatBoss() {
    Events().OnBossDefeated(*Instantiate(ObjectPrefabs().bossPrefabs.front(), {.inactive = true}));
  }

  static bool Glows() { return !Active<SEffectController>().at(0)->isStopped; }
};

TEST_F(EffectsInRunTest, AnEpicDaggerStartsItsSkillAtLevelTwo) {
  for (const auto& [tier, level] : {std::pair{3, 1}, {4, 2}}) {
    RunWearing(Kind::StiflingDagger, tier, true);
    EXPECT_EQ(GameInstance().skillDataController->equipedSkill.at(0)->level, level);
  }
}

// Tier 10 is the last Legend tier and must not heal. The aliens stand on both sides, within reach
// of the lash, and health starts at half to leave room for healing.
TEST_F(EffectsInRunTest, AGodLassoHealsAsItLashes) {
  for (const int tier : {10, 11}) {
    RunWearing(Kind::FlamingLasso, tier, true);
    SetHealthShare(0.5f);
    for (const float side : {-1.5f, 1.5f}) Dummy({side, 0, 0});
    Wait(5);
    EXPECT_EQ(HealthShare() > 0.51f, tier == 11);
  }
}

// The aliens stand in line at 1.2, 2.1 and 3.0 ahead. The first is hurt at both tiers, which
// proves that shots were fired; a wound on the last one tells a piercing shot.
TEST_F(EffectsInRunTest, AGodRifleShootsThroughAliens) {
  for (const int tier : {10, 11}) {
    RunWearing(Kind::GunslingerHeavy, tier, true);
    std::vector<SAlien*> line;
    for (int i = 0; i < 3; ++i) line.push_back(&Dummy({0, 0, 1.2f + 0.9f * float(i)}));
    Wait(5);
    EXPECT_GT(Wounds(*line.front()), 0);
    EXPECT_EQ(Wounds(*line.back()) > 0, tier == 11);
  }
}

TEST_F(EffectsInRunTest, AstronautGlovesMakeADyingAlienHurtItsNeighbour) {
  RunWearing(Kind::AstronautGloves, 4);
  SAlien& neighbour = Dummy({4.8f, 0, 0});
  Slay(Dummy({4, 0, 0}));
  Wait(0.5);
  EXPECT_NEAR(Wounds(neighbour), 0.2f * Stats().damage, 0.2f);
}

// Damage() includes the belt's bonus while the plain field stays as it was. The loop makes one hit
// fewer than the limit, 35 of 36 at tier 4, so the glow must outlast it and end with the next hit.
TEST_F(EffectsInRunTest, TheAstronautBeltsBonusWearsOffHitByHit) {
  for (const auto& [tier, bonus, hits] : {std::tuple{4, 0.2f, 36}, {7, 0.5f, 44}}) {
    RunWearing(Kind::AstronautBelt, tier);
    DefeatBoss();
    EXPECT_FLOAT_EQ(Stats().Damage(), Stats().damage * (1 + bonus));
    for (int hit = 1; hit < hits; ++hit) Hit();
    EXPECT_TRUE(Glows());
    Hit();
    EXPECT_FALSE(Glows());
    EXPECT_EQ(Stats().Damage(), Stats().damage);
  }
}

TEST_F(EffectsInRunTest, TheEpicBarrierTakesOneHitAndLeavesOtherImmunitiesAlone) {
  RunWearing(Kind::AstronautHat, 4);
  MakeKill(499);
  EXPECT_TRUE(Hit());
  MakeKill(500);
  EXPECT_TRUE(Glows());
  EXPECT_FALSE(Hit());
  EXPECT_FALSE(Glows());
  EXPECT_TRUE(Hit());

  // The barrier now lies over another immunity. The first hit uses up the barrier, and the second
  // must still be blocked, so the end of the barrier may not switch immunity off altogether.
  Hero().TriggerTempotaryImmortal();
  MakeKill(1000);
  EXPECT_FALSE(Hit());
  EXPECT_FALSE(Hit());
}

// The barrier waits unspent for 3 seconds after the kill. Its second then runs from the first
// blocked hit: a hit 0.9 later is blocked, one 1.1 later lands.
TEST_F(EffectsInRunTest, TheLegendBarrierHoldsForASecondFromItsFirstHit) {
  RunWearing(Kind::AstronautHat, 7);
  MakeKill(500);
  Wait(3);
  EXPECT_FALSE(Hit());
  Wait(0.9);
  EXPECT_FALSE(Hit());
  Wait(0.2);
  EXPECT_TRUE(Hit());
}

// A burst deals five times the hero's damage. It reaches 2.5 away at both tiers, but 4.2 away only
// at tier 7. The hit 20 seconds after the first comes too soon for a new burst, and the one at
// 20.5 seconds sets it off.
TEST_F(EffectsInRunTest, RadiationBurstsAtAHitAndThenCoolsDown) {
  for (const int tier : {4, 7}) {
    RunWearing(Kind::AstronautShirt, tier);
    const SAlien &near = Dummy({2.5f, 0, 0}), &far = Dummy({0, 0, 4.2f});
    const float burst = 5 * Stats().damage;
    Hit();
    Wait(20);
    EXPECT_NEAR(Wounds(near), burst, 1);
    EXPECT_NEAR(Wounds(far), tier == 7 ? burst : 0, 1);
    Hit();
    Wait(0.5);
    EXPECT_NEAR(Wounds(near), burst, 1);
    Hit();
    Wait(0.5);
    EXPECT_NEAR(Wounds(near), 2 * burst, 1);
  }
}

TEST_F(EffectsInRunTest, LegendAstronautShoesHealOnlyOnTheMove) {
  RunWearing(Kind::AstronautShoes, 7);
  SetHealthShare(0.5f);
  Wait(6);
  EXPECT_FLOAT_EQ(HealthShare(), 0.5f);
  HoldStick({1, 0});
  Wait(4.5);
  EXPECT_FLOAT_EQ(HealthShare(), 0.51f);
  Wait(1);
  EXPECT_FLOAT_EQ(HealthShare(), 0.52f);
}

TEST_F(EffectsInRunTest, TheAuraHurtsOnlyWhatIsClose) {
  RunWearing(Kind::StargateBelts, 7);
  const SAlien &near = Dummy({1.3f, 0, 0}), &far = Dummy({0, 0, 4});
  Wait(0.1);
  EXPECT_NEAR(Wounds(near), 1.1f * Stats().damage, 1);
  EXPECT_EQ(Wounds(far), 0);
}

// A hit at 75 percent of health starts no surge, one at 25 percent does. A second hit 2 seconds
// later renews the time without multiplying again: the factor stays 1.3 instead of 1.69, and is
// gone 3.1 seconds after that hit.
TEST_F(EffectsInRunTest, HelmetSurgesNeitherStackNorUndoALevelTakenMeanwhile) {
  RunWearing(Kind::StargateHelmet, 4);
  const float plain = Stats().damage;
  SetHealthShare(0.75f);
  Hit();
  EXPECT_EQ(Stats().damage, plain);

  SetHealthShare(0.25f);
  Hit();
  Wait(2);
  Hit();
  Wait(2);
  EXPECT_FLOAT_EQ(Stats().damage, plain * 1.3f);
  EXPECT_TRUE(Glows());
  Wait(1.1);
  EXPECT_EQ(Stats().damage, plain);

  Hit();
  Battle().skillController->LevelupSkills(SkillType::Damage, 0);
  // Takes the surge back out to learn the new plain damage. The assertion below makes sure that
  // the level raised it; otherwise a surge that restores an old saved value would pass unnoticed.
  const float levelled = Stats().damage / 1.3f;
  ASSERT_GT(levelled, plain + 1);
  Wait(3.1);
  Hit();
  EXPECT_FLOAT_EQ(Stats().damage, levelled) << "there is no fourth surge";
  EXPECT_FALSE(Glows());
}

// Of these four kills, the 500th and the 1000th heal. Each gives 5 percent, raised by the suit's
// own 20 percent of healing to 6, so half health becomes 0.62.
TEST_F(EffectsInRunTest, TheStargateSuitHealsEveryFiveHundredKills) {
  RunWearing(Kind::StargateSuit, 7);
  SetHealthShare(0.5f);
  for (const int kill : {499, 500, 501, 1000}) MakeKill(kill);
  EXPECT_FLOAT_EQ(HealthShare(), 0.5f + 2 * 0.05f * 1.2f);
}

TEST_F(EffectsInRunTest, TheBootsSprintEndsWithoutUndoingAWingLevel) {
  RunWearing(Kind::StargateBoots, 4);
  const float plain = Stats().speed;
  MakeKill(200);
  Wait(4.9);
  EXPECT_FLOAT_EQ(Stats().speed, plain * 1.3f);
  Wait(0.2);
  EXPECT_EQ(Stats().speed, plain);

  // A level is taken in the middle of the sprint. When the sprint ends, its factor of 1.3 must go
  // and the level must stay, so the old speed may not simply be put back.
  MakeKill(400);
  Battle().skillController->LevelupSkills(SkillType::Wing, 0);
  const float levelled = Stats().speed / 1.3f;
  ASSERT_GT(levelled, plain + 0.01f);
  Wait(5.1);
  EXPECT_FLOAT_EQ(Stats().speed, levelled);
}

TEST_F(EffectsInRunTest, TheMarsBeltCountsKillsUpToItsCap) {
  for (const auto& [tier, reduction] : {std::pair{4, 10.0f}, {7, 12.0f}}) {
    RunWearing(Kind::MarsBelt, tier);
    for (int kill = 100; kill <= 2400; kill += 100) MakeKill(kill);
    EXPECT_EQ(Stats().marsBeltCooldownPercentage, reduction);
  }
}

// Six heals of 3 percent follow a boss. The boss at 12 seconds falls within them and must neither
// add heals nor start them again; one defeated after they are over starts a new round, whose first
// heal comes within 5.1 seconds. The hero cannot be attacked meanwhile, so healing alone moves the
// health.
TEST_F(EffectsInRunTest, TheMarsHelmetHealsSixTimesAndIgnoresABossMeanwhile) {
  RunWearing(Kind::MarsHelmet, 4);
  Hero().damageReceiver.isAttackable = false;
  SetHealthShare(0.1f);
  DefeatBoss();
  Wait(12);
  DefeatBoss();
  Wait(33);
  EXPECT_NEAR(HealthShare(), 0.1f + 6 * 0.03f, 1e-4f);
  DefeatBoss();
  Wait(5.1);
  EXPECT_NEAR(HealthShare(), 0.1f + 7 * 0.03f, 1e-4f);
}

// Here the mini boss at 12 seconds cuts the first round short and starts a whole new one. The glow
// therefore lasts beyond 41 seconds, and eight heals of 6 percent add up over both rounds.
TEST_F(EffectsInRunTest, AMiniBossStartsTheMarsSuitsHealsAfresh) {
  RunWearing(Kind::MarsSuit, 7);
  Hero().damageReceiver.isAttackable = false;
  SetHealthShare(0.1f);
  DefeatBoss();
  Wait(12);
  Events().OnMiniBossDie(Dummy<SMiniBoss>({12, 0, 0}, BuildMiniBoss));
  Wait(29);
  EXPECT_TRUE(Glows());
  Wait(7);
  EXPECT_FALSE(Glows());
  EXPECT_NEAR(HealthShare(), 0.1f + 8 * 0.06f, 1e-4f);
}

TEST_F(EffectsInRunTest, TheMarsBootsDoNothingUntilTheyAreSwitchedOn) {
  RunWearing(Kind::MarsBoots, 11);
  MarsBoots& boots = *Hero().equipmentEffectHandler->GetEquipmentEffect<MarsBoots>();
  const float plain = Stats().damage;
  const auto expectAfterHitAndKill = [&](bool boosted) {
    EXPECT_TRUE(Hit());
    MakeKill(1);
    EXPECT_EQ(Stats().alienDamageDecreasement, boosted ? 0.2f : 0);
    EXPECT_FLOAT_EQ(Stats().damage, boosted ? plain * 1.2f : plain);
  };
  expectAfterHitAndKill(false);

  // Wearing the boots leaves both flags off, so the test sets them by hand.
  boots.decreasementRoutineEnable = boots.increasementRoutineEnable = true;
  expectAfterHitAndKill(true);
  Wait(5.1);
  EXPECT_EQ(Stats().damage, plain);
  expectAfterHitAndKill(true);

  // Lets the last boost run out, so that the check after unsubscribing sees new boosts alone.
  Wait(5.1);
  boots.UnSubscribeListener();
  expectAfterHitAndKill(false);
}

TEST_F(EffectsInRunTest, TheWideRadiationAndTheHelmetsSurgeRockTheHeroBack) {
  for (const auto& [type, tier, pushes] : {std::tuple{Kind::AstronautShirt, 4, false},
                                           {Kind::AstronautShirt, 7, true},
                                           {Kind::StargateHelmet, 4, true}}) {
    RunWearing(type, tier);
    const Vec3 start = Hero().Position();
    // Low enough for the helmet's surge, which a hit at 75 percent does not start.
    SetHealthShare(0.6f);
    Hit();
    Wait(2);
    // Positive when the hero has moved against the way he faces, so a push to the side does not
    // count.
    EXPECT_NEAR(glm::dot(start - Hero().Position(), Hero().Object().Forward()), pushes ? 0.12f : 0, 0.02f);
  }
}

}  // namespace
}  // namespace quarnix
