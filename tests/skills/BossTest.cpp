/*
 * Runs the bosses' attacks against the hero and checks that they warn, hurt, can be dodged and
 * leave nothing behind. Summon prepares a boss without showing it, and Fight builds on it to bring
 * the boss into the skill of a chosen health band. Tests then step time and look at the hero's
 * health and at the shots in the scene. Summon raises that health to kPlentyOfHealth, so equality
 * with this constant means that nothing has touched the hero since. Loops call Restart before each
 * new fight.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/alien/BossStates.h"
#include "battle/alien/SMiniBoss.h"
#include "battle/alien/SNewBoss.h"
#include "battle/alien/SObjectPrefabs.h"
#include "battle/damage/SDpsAttacker.h"
#include "core/Layer.h"
#include "core/Tag.h"
#include "engine/physics/Collider.h"
#include "skills/boss/AttackEffects.h"
#include "skills/boss/BombStates.h"
#include "skills/boss/BossSkill.h"
#include "skills/boss/Poison.h"
#include "support/CombatTest.h"

namespace quarnix {
namespace {

using testing::ElementsAre;

// Positions in the list of boss prefabs, so they have to follow its order.
constexpr int kRamhorn = 0, kBogToad = 1, kMagmaGolem = 2, kTideKraken = 3, kFrostYeti = 4, kStormEmpress = 5,
              kSiegeCrab = 6;
constexpr float kPlentyOfHealth = 1e6f;

class BossTest : public CombatTest {
 protected:
  /// Set up as the spawner does it, but not shown yet.
  static Ref<SNewBoss> Summon(int index, Vec3 position) {
    // Has to come after Restart and before the attack, because the tests compare the hero's health
    // with exactly this value.
    Stats().health = kPlentyOfHealth;
    const auto boss = Instantiate(ObjectPrefabs().GetBossPrefabs(index), {.position = position});
    boss->SetTarget(Hero().Object());
    boss->ChangeType(0);
    return boss;
  }

  /// Returns as the boss enters the skill of that health band.
  Ref<SNewBoss> Fight(int index, size_t band, Vec3 position = {3, 0, 6}) {
    const auto boss = Summon(index, position);
    boss->alienProperties.maxHealth = boss->alienProperties.health = 1000;
    boss->Object().SetActive(true);
    const auto& skills = SkillsOf(*boss);
    // The band is an index into both the thresholds and the skills. Health is set to the band's
    // own threshold out of 1000, and frames then pass until the state machine has arrived at the
    // matching skill.
    boss->alienProperties.health = SDataFactory::GetBossHealthThreshold(int(skills.size()), 1000).at(band);
    while (boss->stateMachine->CurrentState() != &skills[band]->Object()) Frame();
    return boss;
  }

  static const std::vector<Ref<State>>& SkillsOf(SNewBoss& boss) {
    return boss.Object().GetInChildren<SWalkingState>()->bossSkillStates;
  }

  template <class T>
  void WaitFor(size_t count) {
    for (int frame = 0; Showing<T>().size() < count; ++frame) {
      // Gives up after 1200 frames, 20 seconds at 60 a second. The assertion leaves just this
      // helper, so the calling test goes on after the failure is recorded.
      ASSERT_LT(frame, 1200);
      Frame();
    }
  }

  /// In half degrees from 0 up to 720, ascending.
  template <class T>
  static std::multiset<int> Headings() {
    std::multiset<int> headings;
    for (const auto& shot : Showing<T>())
      headings.insert(int(std::lround(2 * shot->Object().Heading()) + 1440) % 720);
    return headings;
  }

  static void AddWall(std::string_view tag, float z) {
    SceneObject& wall = Create();
    wall.SetTag(tag);
    wall.SetPosition({0, 0, z});
    wall.Add<BoxCollider>(Layer::Wall, Vec3(100, 1, 0.5f), Touch::Solid);
  }
};

TEST_F(BossTest, EveryBossRunsEachOfItsAttacksHurtsAStandingHeroAndDiesCleanly) {
  std::set<BossSkillType> types;
  const int bossCount = int(ObjectPrefabs().bossPrefabs.size());
  for (int index = 0; index < bossCount; ++index) {
    // The number of bands is known only once a boss exists, so the loop starts with 1 and takes
    // the real count from the first fight.
    for (size_t band = 0, bands = 1; band < bands; ++band) {
      Restart();
      const size_t rootsBefore = CurrentScene().Roots().size();
      const auto boss = Fight(index, band);
      SCOPED_TRACE(boss->Object().Name() + " band " + std::to_string(band));
      bands = SkillsOf(*boss).size();
      const BossSkillType type = SkillsOf(*boss)[band].As<SNewBossSkill>()->bossSkillType;
      types.insert(type);

      // Running about is the one attack that hurts by touch alone.
      boss->characterDps->SetEnabled(type == BossSkillType::RunAround);
      // Ends at the first harm, so 30 seconds is the most an attack may take to reach a hero who
      // stands still.
      for (int second = 0; second < 30 && Stats().health == kPlentyOfHealth; ++second) Wait(1);
      EXPECT_LT(Stats().health, kPlentyOfHealth);

      boss->damageReceiver->TakeDamage(kPlentyOfHealth);
      Wait(SDeadState::kBodySeconds + 0.5);
      // The reference turns false once the boss is destroyed, half a second after its body's time
      // is up.
      EXPECT_FALSE(boss);
      EXPECT_THAT(Showing<SHazard>(), testing::IsEmpty());
      // What stays is the burst of its arrival.
      EXPECT_LE(CurrentScene().Roots().size(), rootsBefore + 1);
    }
  }
  EXPECT_GE(bossCount, 10);
  EXPECT_EQ(types.size(), 12) << "All types but the mini boss's";
}

TEST_F(BossTest, AHeroWhoCirclesTheBossEscapesEveryAimedAttack) {
  using enum BossSkillType;
  // These cover the ground wherever the hero runs, and are dodged by finding the gaps.
  const std::set unaimed{Thunder, Fireball, IceBomb, Poison, ExplosionBomb};
  constexpr float kDistance = 6.5f;
  constexpr int kFrames = 15 * 60;
  for (int index = 0; index < int(ObjectPrefabs().bossPrefabs.size()); ++index) {
    for (size_t band = 0, bands = 1; band < bands; ++band) {
      Restart();
      const auto boss = Fight(index, band);
      bands = SkillsOf(*boss).size();
      if (unaimed.contains(SkillsOf(*boss)[band].As<SNewBossSkill>()->bossSkillType)) continue;
      for (int frame = 0; frame < kFrames; ++frame) {
        const Vec3 gap = Flat(Hero().Position() - boss->Position());
        // A step sideways around the boss plus a pull towards the wanted distance. At 8.5 units
        // the pull is (6.5 - 8.5) / 2 = -1, so the hero moves in at 45 degrees; at 6.5 it is 0 and
        // he circles. Normalizing keeps him at his own speed either way.
        const Vec3 way =
            Turned(Normalized(gap), 90) + Normalized(gap) * (kDistance - glm::length(gap)) / 2.0f;
        Hero().Object().Translate(Normalized(way) * Stats().speed / 60.0f);
        Frame();
      }
      EXPECT_EQ(Stats().health, kPlentyOfHealth) << boss->Object().Name() << " band " << band;
    }
  }
}

TEST_F(BossTest, ABossOpensWithItsFirstAttackWhateverAChallengeDoesToItsHealth) {
  for (const float factor : {0.5f, 2.0f}) {
    Restart();
    Buffs().buffHealthEnemy = factor;
    Run().currentTotalSeconds = 300;
    // Summon and not Fight, since Fight would overwrite the health that the factor has changed.
    const auto boss = Summon(kMagmaGolem, {0, 0, 30});
    boss->Object().SetActive(true);
    ASSERT_GT(boss->alienProperties.health, 0);
    Wait(5);
    EXPECT_EQ(boss->stateMachine->CurrentState(), &SkillsOf(*boss)[0]->Object()) << factor;
  }
}

TEST_F(BossTest, AThrownBombMarksItsLandingPlaceAllTheWay) {
  Fight(kSiegeCrab, 0, {0, 0, 20});
  WaitFor<SExplosionBomb>(1);
  const SExplosionBomb& bomb = *Showing<SExplosionBomb>().front();
  Wait(0.5);
  ASSERT_TRUE(bomb.landingMark->IsActiveInHierarchy());
  // A copy of the place, so that the bomb is later measured against the spot that was marked
  // first.
  const Vec3 mark = bomb.landingMark->Position();
  EXPECT_GT(glm::distance(bomb.Position(), mark), 5);
  Wait(1);
  EXPECT_LT(glm::distance(bomb.Position(), mark), 0.1f);
  EXPECT_FALSE(bomb.landingMark->IsActive());
}

TEST_F(BossTest, ASwampWarnsBeforeItHurtsEvenWhenItIsUsedAgain) {
  Fight(kBogToad, 1, {0, 0, 200});
  for (const bool isReused : {false, true}) {
    const SPoisonSwam* swamp = nullptr;
    // Takes a swamp that was not showing when this pass began. The wait of 30 seconds below lets
    // the first one run out; if it were still showing, the second pass would not accept it when it
    // is used again.
    for (const auto before = Showing<SPoisonSwam>(); !swamp; Frame()) {
      for (SPoisonSwam* shown : Showing<SPoisonSwam>()) {
        if (std::ranges::count(before, shown) == 0) swamp = shown;
      }
    }
    Wait(SPoisonSwamRedState::kWarningSeconds - 0.1);
    EXPECT_FALSE(swamp->attacker->IsActiveAndEnabled()) << isReused;
    Wait(0.2);
    EXPECT_TRUE(swamp->attacker->IsActiveAndEnabled()) << isReused;
    Wait(30);
  }
}

TEST_F(BossTest, RingsAlternateAndWavesFanOutAroundTheAim) {
  Fight(kMagmaGolem, 0, {10, 0, 30});
  WaitFor<SBossFireballFX>(16);
  // Two rings of eight, 45 degrees apart within a ring, which is 90 here. The second is turned by
  // 22.5 degrees and fills the gaps at 45, 135 and so on.
  EXPECT_THAT(Headings<SBossFireballFX>(),
              ElementsAre(0, 45, 90, 135, 180, 225, 270, 315, 360, 405, 450, 495, 540, 585, 630, 675));

  Restart();
  Fight(kTideKraken, 0, {0, 0, 30});
  WaitFor<STsunamiBullet>(3);
  // The boss stands at z 30 and aims back at 180 degrees, or 360 here, with a wave 20 degrees to
  // either side.
  EXPECT_THAT(Headings<STsunamiBullet>(), ElementsAre(320, 360, 400));
}

TEST_F(BossTest, ABouncingFireballTurnsAtTheFirstWallAndIsSpentOnTheSecond) {
  AddWall(Tag::DOWN_WALL, 8);
  AddWall(Tag::UP_WALL, 22);
  Fight(kBogToad, 0, {0, 0, 20});
  WaitFor<SBouncyFireBall>(1);
  const auto ball = Showing<SBouncyFireBall>().front();
  Wait(1.5);
  EXPECT_GT(ball->Object().Forward().z, 0.9f);
  Wait(2.5);
  EXPECT_FALSE(ball->IsActiveAndEnabled());
  EXPECT_NEAR(ball->Position().z, 21.4f, 0.3f);
}

TEST_F(BossTest, ThunderHurtsOnlyAfterItsWarningAndCanBeOutrun) {
  for (const bool runs : {false, true}) {
    Restart();
    Fight(kStormEmpress, 0, {0, 0, 30});
    WaitFor<SBossThunderFX>(1);
    // These 48 frames are 0.8 seconds of warning in which even a hero who stands still is unhurt.
    // The runner stops afterwards and must be clear by then.
    for (int frame = 0; frame < 48; ++frame) {
      if (runs) Hero().Object().Translate({Stats().speed / 60, 0, 0});
      Frame();
    }
    EXPECT_EQ(Stats().health, kPlentyOfHealth);
    Wait(0.3);
    EXPECT_EQ(Stats().health == kPlentyOfHealth, runs);
  }
}

TEST_F(BossTest, ABossThatDiesInMidChargeHurtsNobody) {
  const auto boss = Fight(kRamhorn, 0, {0, 0, 20});
  WaitFor<SDamagePlayer>(1);
  boss->damageReceiver->TakeDamage(kPlentyOfHealth);
  Hero().Object().SetPosition(boss->Position());
  Wait(1);
  EXPECT_EQ(Stats().health, kPlentyOfHealth);
}

TEST_F(BossTest, IceBombsFallAtEverySecondStepAndTheirBulletsIgnoreTheHerosBonuses) {
  // Set before the fight, so that a bullet which took up the hero's bonus would differ from the
  // table's speed below.
  Stats().projectileSpeedPercentage = 100;
  Fight(kFrostYeti, 1, {0, 0, 40});
  Wait(1.2);
  EXPECT_EQ(Showing<SIceBomb>().size(), 1);
  Wait(5);
  EXPECT_EQ(Showing<SIceBomb>().size(), 3);
  ASSERT_EQ(Showing<SIceBullet>().size(), 8);
  EXPECT_EQ(Showing<SIceBullet>()[0]->moveForward->speed,
            DataFactory().GetBossProjectileSpeed(BossSkillType::IceBomb));
}

TEST_F(BossTest, AShooterFiresOnceUnlessABossHasComeMeanwhile) {
  for (const bool enable : {true, false}) {
    Restart();
    int hits = 0;
    Hero().damageReceiver.OnCharacterTakeDamage.Add(this, [&] { ++hits; });
    Dummy({3, 0, 0}).ShootBulletToPlayerWithDelay();
    Wait(4.9);
    EXPECT_THAT(Showing<SBossFireballFX>(), testing::IsEmpty());
    // Switched after the shot was ordered but before it is fired, so the setting has to be read
    // when the delay ends.
    GameInstance().fireBallAlienSkill->enable = enable;
    Wait(20);
    EXPECT_EQ(hits, enable ? 1 : 0);
  }
}

TEST_F(BossTest, AMiniBossFiresFansThatGuardiansSwatUntilItDies) {
  const auto miniBoss = Instantiate<SMiniBoss>(BuildMiniBoss);
  miniBoss->activateSkill = true;
  Send(*miniBoss, {0, 0, 20}, 18);
  WaitFor<SMiniFireBallFX>(3);
  EXPECT_THAT(Headings<SMiniFireBallFX>(), ElementsAre(320, 360, 400));

  SceneObject& guardian = Create();
  guardian.SetTag(Tag::GUARDIAN_CHILD);
  guardian.SetPosition({0, 0.5f, 15});
  guardian.Add<SphereCollider>(Layer::Guardian, 0.4f);
  Wait(1.5);
  // The guardian stands in the path of the middle ball, 5 units in front of where the boss was
  // sent. Balls 20 degrees to either side pass about 1.8 units from its centre, beyond its radius
  // of 0.4, and fly on.
  EXPECT_THAT(Headings<SMiniFireBallFX>(), ElementsAre(320, 400));

  miniBoss->damageReceiver->TakeDamage(kPlentyOfHealth);
  Wait(6);
  EXPECT_THAT(Showing<SMiniFireBallFX>(), testing::IsEmpty());
}

}  // namespace
}  // namespace quarnix
