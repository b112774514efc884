/*
 * Exercises hits on the hero and on aliens, either by calling a damage receiver directly or by
 * laying a sphere on the player's attack layer over an alien and letting time pass. Many tests
 * first set the hero's stats, the zone powers or the chapter, then compare the health left with an
 * exact sum. Dummies have 1000 health unless a test gives another figure.
 */
#include "battle/damage/SDamageTrigger.h"
#include "battle/damage/ZonePowers.h"
#include "battle/movement/SMovement.h"
#include "core/Layer.h"
#include "core/Tag.h"
#include "engine/physics/Collider.h"
#include "services/test_tools/Cheat.h"
#include "support/CombatTest.h"

namespace quarnix {
namespace {

class DamageTest : public CombatTest {
 protected:
  // The tag decides what the sphere does; with an empty one, the caller adds an SDamageTrigger
  // instead.
  SceneObject& Field(std::string_view tag, Vec3 position) {
    SceneObject& field = Create("Field");
    field.SetTag(tag);
    field.SetPosition(position);
    field.Add<SphereCollider>(Layer::PlayerAttack, 1.0f);
    return field;
  }

  static constexpr Vec3 kSpot{5, 0, 0};
};

TEST_F(DamageTest, ArmourNeverTakesAHitBelowTheMinimum) {
  SAlien& alien = Dummy(kSpot, 100);
  alien.damageReceiver->TakeDamage(2);
  EXPECT_EQ(alien.alienProperties.health, 97);

  Stats().armor = 4;
  // Armour 4 cuts the hit of 10 to 6, which chapter 3 lets stand but chapter 8 raises to its
  // minimum of 8.
  for (const auto& [chapter, taken] : {std::pair{8, 8.0f}, {3, 6.0f}}) {
    GameInstance().themeController->selectingChapter = chapter;
    Stats().health = 100;
    Hero().damageReceiver.TakeDamage(10);
    EXPECT_EQ(Stats().health, 100 - taken) << "chapter " << chapter;
  }
}

TEST_F(DamageTest, TwoLethalHitsKillOnceUntilTheAlienIsShownAgain) {
  int deaths = 0, hits = 0;
  Events().OnAlienDie.Add(this, [&] { ++deaths; });
  Events().OnAlienTakeDamage.Add(this, [&] { ++hits; });
  SAlien& alien = Dummy(kSpot, 10);
  EXPECT_EQ(GameInstance().numberOfActiveAliens, 1);

  EXPECT_TRUE(alien.damageReceiver->TakeDamage(10));
  EXPECT_FALSE(alien.damageReceiver->TakeDamage(10));
  // The hit on the dead alien still raises OnAlienTakeDamage, but it returns false and isn't a
  // second death.
  EXPECT_EQ(std::pair(deaths, hits), std::pair(1, 2));
  EXPECT_EQ(GameInstance().numberOfActiveAliens, 0);

  Send(alien, kSpot);
  EXPECT_TRUE(alien.damageReceiver->TakeDamage(1e6f));
}

TEST_F(DamageTest, AnUnattackableHeroHearsOfTheAttemptButAnImmortalOneDoesNot) {
  int attempts = 0;
  DamageReceiver& receiver = Hero().damageReceiver;
  receiver.OnDamageLogicInvoked.Add(this, [&] { ++attempts; });
  receiver.isAttackable = false;
  receiver.TakeDamage(10);
  receiver.isAttackable = true;
  GameInstance().cheat->enablePlayerImmortal = true;
  receiver.TakeDamage(10);
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(Stats().health, Stats().maxHealth);
}

TEST_F(DamageTest, DoubleRageAndCriticalHitsShareOneRoll) {
  Stats().doublePowerPercentage = 8;
  Stats().ragePowerPercentage = 0.8f;
  Stats().criticalRate = 10;
  Stats().criticalPercentage = 50;
  // The roll must be below a rate to count. Roll 5 is under 10 and 8, so 10 * 1.5 * 2 = 30; roll 0
  // is also under 0.8, which gives ten times more, 300; roll 8 keeps only the critical 15.
  for (const auto& [roll, damage] : {std::pair{0, 300.0f}, {5, 30.0f}, {8, 15.0f}, {10, 10.0f}}) {
    EXPECT_FLOAT_EQ(SDamageTrigger::CalculatePower(10, Stats(), roll), damage) << "roll " << roll;
  }
}

TEST_F(DamageTest, ATriggerHitsOnceOnEntering) {
  SAlien& alien = Dummy(kSpot);
  Field({}, kSpot).Add<SDamageTrigger>()->power = 40;
  Wait(0.5f);
  EXPECT_EQ(alien.alienProperties.health, 960);
}

TEST_F(DamageTest, FieldsTickOnTheirOwnClocks) {
  ZonePowers::Get() = {.burningField = 10, .magneticField = 1000};
  SAlien& alien = Dummy(kSpot, 10000);
  Field(Tag::BURNING_FIELD, kSpot);
  Field(Tag::MAGNETIC_FIELD, kSpot);
  Wait(0.95f);
  // The hundredfold gap between the powers lets one total show both tick counts: five of 10 and
  // two of 1000 leave 7950.
  EXPECT_EQ(alien.alienProperties.health, 10000 - 5 * 10 - 2 * 1000);
}

TEST_F(DamageTest, TheEvolvedMagneticFieldSlowsAllButACharge) {
  ZonePowers::Get().isSlowDownTriggered = true;
  SAlien &walker = Chaser({8, 0, 0.5f}), &charger = Chaser({8, 0, -0.5f});
  const float speed = walker.alienProperties.speed;
  charger.movement->OnSpeedUpTriggered(2.5f);
  SceneObject& field = Field(Tag::MAGNETIC_FIELD, {8, 0, 0});
  Frames(2);
  EXPECT_FLOAT_EQ(walker.alienProperties.speed, speed * 0.7f);
  EXPECT_EQ(charger.alienProperties.speed, 2.5f);

  // Once the field is gone the walker must have its old speed back exactly, and the charger must
  // keep its 2.5.
  field.SetPosition({50, 0, 0});
  Frames(2);
  EXPECT_EQ(walker.alienProperties.speed, speed);
  EXPECT_EQ(charger.alienProperties.speed, 2.5f);
}

TEST_F(DamageTest, ADyingAlienBlastsItsNeighboursWhenTheGlovesAskForIt) {
  Stats().alienExplosionAfterDie = true;
  Stats().damage = 100;
  SAlien& neighbour = Dummy(kSpot + Vec3(1, 0, 0));
  Dummy(kSpot).damageReceiver->TakeDamage(1e6f);
  Wait(0.5f);
  // The neighbour loses 20 of its 1000, a fifth of the hero's damage of 100, however large the
  // killing hit was.
  EXPECT_EQ(neighbour.alienProperties.health, 980);
}

}  // namespace
}  // namespace quarnix
