/*
 * Tests how aliens, mini-bosses, bosses and item chests get their stats, move, freeze, die and are
 * used again, and how the hero's sensor picks among them. Each test builds its figures, puts most
 * of them into play with Send and lets game time pass before it looks at the outcome. The fixture
 * sets the run's time and the hero's level beforehand, so that stats which depend on them come out
 * the same each time. Many waits come in pairs that close in on a moment from both sides.
 */
#include "battle/alien/SMiniBoss.h"
#include "battle/alien/SObjectPrefabs.h"
#include "battle/damage/SDpsAttacker.h"
#include "battle/player/SAlienSensor.h"
#include "battle/stats/TrialChapter.h"
#include "core/Layer.h"
#include "core/Tag.h"
#include "engine/animation/RigRenderer.h"
#include "engine/physics/Collider.h"
#include "scenes/battle/combat/BossFrame.h"
#include "support/CombatTest.h"

namespace quarnix {
namespace {

class AlienTest : public CombatTest {
 protected:
  AlienTest() {
    Run().currentTotalSeconds = 600;
    Stats().level = 20;
  }

  static BossFrame MakeBoss() {
    BossFrame frame;
    Instantiate<SNewBoss>([&frame](Scene& scene) {
      // The skills are added while the boss is being built. Their order matters: the test of skill
      // choice expects First at full health and Third at the lowest.
      frame = BuildBossFrame(scene, "Boss", "bosses/ramhorn");
      for (const char* name : {"First", "Second", "Third"}) frame.AddSkill<State>(name);
      return frame.boss;
    });
    return frame;
  }

  static std::string StateOf(const BossFrame& frame) {
    return frame.boss->stateMachine->CurrentState()->Name();
  }
};

TEST_F(AlienTest, ACodeGivesTheStatsAndTheFigureUnderEveryModifier) {
  GameInstance().themeController->selectingChapter = 3;
  *GameInstance().trialChapterPlay = {
      .speedPercent = 20, .healthPercent = 50, .damagePercent = 10, .expPercent = 20};
  AlienProperties::SetAddtionalPowerByMinutes(3);
  Buffs().Challenge(TypeChallenge::BUFF_HEALTH_ALIEN);
  SAlien& alien = *Instantiate<SAlien>(BuildAlien);
  Send(alien, {5, 0, 0}, 3012);

  const SDataFactory& tables = DataFactory();
  const AlienProperties& stats = alien.alienProperties;
  // The percentages appear as factors: 50 makes health 1.5 times as large, 20 makes speed 1.2 and
  // 10 makes damage 1.1, while the 20 for experience takes away and leaves 0.8.
  EXPECT_FLOAT_EQ(stats.health,
                  float(tables.GetAlienHealth(3)) * tables.GetAlienAddtionalPower(3) * 3 * 1.5f * 2);
  EXPECT_FLOAT_EQ(stats.speed, tables.GetAlienSpeed(3) * 1.2f);
  EXPECT_FLOAT_EQ(stats.damage, tables.GetDamageToPlayer(3) * 1.1f);
  EXPECT_FLOAT_EQ(stats.exp, float(tables.GetAlienExp(3)) * 0.8f);
  EXPECT_EQ(alien.figure->rig.GetRig(), Rig("aliens/boulder"));
}

TEST_F(AlienTest, FrozenAliensStandStillAndDoNotBiteAndTheNextSceneIsThawed) {
  SAlien& far = Chaser({9, 0, 0});
  // Close enough to bite at once, while the far one has room to show that it walks.
  Chaser({1.5f, 0, 0});
  Wait(1);
  EXPECT_LT(far.Position().x, 8.5f);
  EXPECT_LT(Stats().health, Stats().maxHealth);

  SMovement::SetMovable(false);
  SDpsAttacker::SetAttackable(false);
  // The place and health are noted two frames after the switches, so that whatever was still under
  // way in those frames does not count against the freeze.
  Frames(2);
  const Vec3 place = far.Position();
  const float health = Stats().health;
  Wait(2);
  EXPECT_EQ(far.Position(), place);
  EXPECT_EQ(Stats().health, health);

  // Both switches are static and would outlive the scene, so the load itself has to turn them on
  // again.
  App().LoadScene("Field");
  Frames(2);
  EXPECT_TRUE(SMovement::IsMovable());
  EXPECT_TRUE(SDpsAttacker::IsAttackable());
}

TEST_F(AlienTest, AColumnFliesThroughWallsAndLeavesWithoutDying) {
  Create("Wall").Add<BoxCollider>(Layer::Wall, Vec3(100, 1, 0.5f), Touch::Solid)->centre = {0, 0, 3};
  int deaths = 0;
  Events().OnAlienDie.Add(this, [&] { ++deaths; });
  SAlien& alien = *Instantiate<SAlien>(BuildLinearMoveAlien);
  Send(alien, {5, 0, 0}, 2);
  alien.alienProperties.speed = 7;
  Wait(5.9f);
  EXPECT_TRUE(alien.Object().IsActive());
  // At speed 7, 5.9 s carry it about 41 units, far beyond the wall at 3. It is still active then
  // and gone by 6.1 s, without a death being told.
  EXPECT_GT(alien.Position().z, 40);
  Wait(0.2f);
  EXPECT_FALSE(alien.Object().IsActive());
  EXPECT_EQ(deaths, 0);
}

TEST_F(AlienTest, AReusedMiniBossIsNoStrongerAndOnlyTheBlastBeforeABossCostsItsChest) {
  std::vector<bool> chests;
  Events().OnMiniBossDie.Add(this, [&](SMiniBoss& fallen) { chests.push_back(fallen.spawnChestAfterDie); });
  SMiniBoss& miniBoss = *Instantiate<SMiniBoss>(BuildMiniBoss);
  Send(miniBoss, {8, 0, 0}, 18);
  const float damage = miniBoss.alienProperties.damage;
  Stats().addtionalDamageToBossMultiply = 0.5f;
  miniBoss.damageReceiver->TakeDamage(100);
  // The hit of 100 grows by the bonus of 0.5 to 150.
  EXPECT_EQ(miniBoss.damageReceiver->totalDamage, 150);
  Events().OnExplosionSpawnedWithMessage(false);
  Wait(1);

  Send(miniBoss, {8, 0, 0}, 18);
  // Modifiers applied on top of the values from the first life would make this larger.
  EXPECT_EQ(miniBoss.alienProperties.damage, damage);
  Events().OnExplosionSpawned();
  Wait(1);
  // The first entry comes from the blast sent with false, the second from the plain one. The
  // second also shows that the lost chest is given back when the mini-boss is sent again.
  EXPECT_EQ(chests, (std::vector{false, true}));
}

TEST_F(AlienTest, AnItemChestBreaksWithoutCountingAsAKill) {
  int broken = 0;
  Events().OnItemChestDestroyed.Add(this, [&] { ++broken; });
  SAlien& chest = *Instantiate<SItemChest>(BuildItemChest);
  for (int life = 1; life <= 2; ++life) {
    // Activation alone must make the chest breakable again. If the first death left its mark, the
    // second hit would leave the count at 1.
    chest.Object().SetActive(true);
    chest.damageReceiver->TakeDamage(10);
    EXPECT_EQ(broken, life);
  }
  EXPECT_EQ(Hero().levelUpHandler.currentExp, 0);
}

TEST_F(AlienTest, ABossArrivesPicksItsSkillsByHealthAndIsTakenAwayAfterDeath) {
  const BossFrame frame = MakeBoss();
  Send(*frame.boss, {0, 0, 30});
  AlienProperties& stats = frame.boss->alienProperties;
  EXPECT_FLOAT_EQ(stats.health, DataFactory().GetAlienAddtionalPower(1) * 10 *
                                    DataFactory().GetBossHealthMultiple() * 20 * 0.01f);
  // After Send the boss is hidden and still at 3.7 s, showing and on its way by 4.6 s, and in its
  // first skill by 4.9 s.
  Wait(3.7f);
  EXPECT_FALSE(frame.boss->figure->IsActiveAndEnabled());
  EXPECT_EQ(frame.boss->Position().z, 30);
  Wait(0.9f);
  EXPECT_TRUE(frame.boss->figure->IsActiveAndEnabled());
  EXPECT_LT(frame.boss->Position().z, 30);
  EXPECT_EQ(StateOf(frame), "ReadyState");
  Wait(0.3f);
  EXPECT_EQ(StateOf(frame), "First");

  for (const auto& [share, state] : {std::pair{0.65f, "Second"}, {0.25f, "Third"}}) {
    stats.health = stats.maxHealth * share;
    // Going back to this state makes the boss choose anew by its current share of health: 65%
    // gives Second and 25% gives Third.
    frame.boss->stateMachine->ChangeState("WalkingState");
    Wait(0.15f);
    EXPECT_EQ(StateOf(frame), state);
  }

  int defeated = 0, removed = 0;
  Events().OnBossDefeated.Add(this, [&] { ++defeated; });
  Events().OnBossDestroyed.Add(this, [&] { ++removed; });
  frame.boss->damageReceiver->TakeDamage(stats.health);
  const Vec3 place = frame.boss->Position();
  // The defeat is told well before the removal, which falls between 5.9 s and 6.1 s after the
  // blow. Until then the body stays where it fell.
  Wait(5.9f);
  EXPECT_EQ(std::pair(defeated, removed), std::pair(1, 0));
  EXPECT_EQ(frame.boss->Position(), place);
  Wait(0.2f);
  EXPECT_EQ(removed, 1);
  EXPECT_FALSE(frame.boss);
}

TEST_F(AlienTest, ARunningBossBouncesOffAWall) {
  SceneObject& wall = Create("Wall");
  wall.SetTag(Tag::RIGHT_WALL);
  wall.Add<BoxCollider>(Layer::Wall, Vec3(0.5f, 1, 200), Touch::Solid)->centre = {12, 0, 0};
  const BossFrame frame = MakeBoss();
  Send(*frame.boss, {8, 0, 0});
  Wait(5);
  // A boss turning towards its target could also end up facing away from the wall, so this is off
  // and only the bounce can flip its heading.
  frame.movement->lookAtTarget = false;
  frame.movement->wallCollision = true;
  frame.movement->OnSpeedUpTriggered(10);
  frame.boss->Object().SetForward({1, 0, 0.2f});
  Wait(1);
  EXPECT_LT(frame.boss->Object().Forward().x, 0);
  // Only the part of the heading that points into the wall is reversed; the sideways drift keeps
  // its sign.
  EXPECT_GT(frame.boss->Object().Forward().z, 0);
}

TEST_F(AlienTest, TheSensorPrefersPriorityThenNearnessAndRemembersItsLastTarget) {
  SAlien &near = Dummy({3, 0, 0}), &far = Dummy({0, 0, 8});
  const SAlienSensor& sensor = *Hero().alienSensor;
  Frame();
  EXPECT_EQ(sensor.closestAliens, &near);
  far.sensorPriority = 1;
  Frame();
  // Priority outweighs distance: 8 units away wins over 3.
  EXPECT_EQ(sensor.closestAliens, &far);
  near.Object().SetPosition({40, 0, 0});
  far.Object().SetPosition({50, 0, 0});
  Frame();
  // The nearer alien at 40 does not take over; the target of the frame before is kept.
  EXPECT_EQ(sensor.closestAliens, &far);
}

}  // namespace
}  // namespace quarnix
