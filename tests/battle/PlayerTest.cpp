/*
 * Drives a hero in a bare combat scene through pointer input, damage, experience and events, and
 * checks its stats, its position and the messages it causes. The fixture subscribes itself to the
 * level-up, out-of-health and death messages and keeps their types in order of arrival, so a test
 * can compare the whole sequence and notice a message too many.
 */
#include "battle/player/SPlayerMovementController.h"
#include "core/Layer.h"
#include "core/Tag.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Canvas.h"
#include "support/CombatTest.h"

namespace quarnix {
namespace {

using enum YuxoMessageType;

class PlayerTest : public CombatTest, public IMessageHandle {
 public:
  void Handle(const Message& message) override { messages.push_back(message.type); }

 protected:
  PlayerTest() {
    GetMessageManager().AddSubcriber({OnPlayerLevelUp, OnPlayerRunOutOfHealth, OnPlayerDie}, this);
    SceneObject& screen = Create("Screen");
    AddCanvas(screen);
    Hero().movementComponent->CreateJoystick(screen);
  }

  // Presses in the middle of the screen and drags by the offset, leaving the finger down until
  // Lift. Screen y grows downwards, so a negative y walks the hero towards positive z.
  void Push(Vec2 pixels) {
    const Vec2 middle = ScreenSize() / 2.0f;
    input.Push(PointerInput{.phase = PointerInput::Phase::Down, .position = middle});
    input.Push(PointerInput{.phase = PointerInput::Phase::Move, .position = middle + pixels});
  }
  void Lift() { input.Push(PointerInput{.phase = PointerInput::Phase::Up}); }

  void Slay() {
    // Clears the mark of an earlier death, so that one hero can be felled several times in a test.
    Hero().damageReceiver.dieFlag = false;
    Hero().damageReceiver.TakeDamage(1e6f);
  }

  std::vector<YuxoMessageType> messages;
};

TEST_F(PlayerTest, StatsAddUpBaseItemsAndTalentsBeforeThePercentBonuses) {
  const auto hat = std::make_shared<Equipment>(EquipmentType::AstronautHat, 1, 1);
  const auto belt = std::make_shared<Equipment>(EquipmentType::AstronautBelt, 1, 1);
  Save().equipments.equiping = {hat, belt};
  Save().talentData.lastestAvailableTalentIndex = 7;
  PlayerProperties& stats = Stats();
  stats.LoadTalentData();
  stats.LoadEquipmentData();
  stats.equipmentEnhancement = 50;
  stats.percentHealth = 10;
  stats.percentDamage = 20;
  stats.CalculateProperties();

  float bought = 0;
  // The index names the last slot that is owned, so slots 0 to 7 all count, eight in total.
  for (int slot = 0; slot <= 7; ++slot) bought += float(DataFactory().GetTalentPower(slot));
  EXPECT_EQ(stats.talentDamage + stats.talentHealth + stats.armor + stats.talentRecovery, bought);
  // The 50 percent enhancement raises only the item's power, while the 10 percent for health
  // raises the whole sum of base, item and talents.
  EXPECT_FLOAT_EQ(stats.maxHealth,
                  (DataFactory().GetPlayerBaseHealth() + hat->GetPower() * 1.5f + stats.talentHealth) * 1.1f);
  EXPECT_FLOAT_EQ(
      stats.damage,
      (DataFactory().GetPlayerBaseDamage() + belt->GetPower() * 1.5f + stats.talentDamage) * 1.2f);
}

TEST_F(PlayerTest, ChallengeCardsApplyInOrderAndAResumedRunKeepsItsHealth) {
  using enum TypeChallenge;
  const float damage = Stats().damage, speed = Stats().speed;
  Buffs().challenges = {BUFF_DAMAGE, BUFF_SPEED_UP, NEFF_SPEED_DOWN};
  Buffs().GetChallenge();
  // Stands for the health that a resumed run brings along. Applying the cards must not refill it
  // to the maximum.
  Run().playerHealth = Stats().health = 123;
  Stats().BuffPlayer();
  EXPECT_FLOAT_EQ(Stats().damage, damage * 2);
  EXPECT_FLOAT_EQ(Stats().speed, speed * 0.8f);
  EXPECT_EQ(Stats().health, 123);
}

TEST_F(PlayerTest, OneMenuOpensForAnyGainAndTheNextWaitsForAGainAfterItCloses) {
  LevelUpHandler& levels = Hero().levelUpHandler;
  levels.ExpAcquired(1e6f);
  EXPECT_EQ(levels.currentExp, 0);
  levels.ExpAcquired(1e6f);
  // Closing the menu opens no other by itself, however much experience came in while it was open.
  // The single point gained below is what brings the second message.
  Events().OnLevelupFinish();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Run().playerLevel, 2);

  levels.ExpAcquired(1);
  EXPECT_EQ(messages, std::vector(2, OnPlayerLevelUp));
  EXPECT_EQ(levels.nextLevelExp, DataFactory().GetNextLeverExp(3));

  // With its behaviours off the hero takes in no experience, so the 5 points leave no trace.
  Hero().EnableBehaviours(false);
  levels.ExpAcquired(5);
  EXPECT_EQ(levels.currentExp, 0);
}

TEST_F(PlayerTest, HealingTakesItsBonusesButALevelUpHealDoesNot) {
  PlayerProperties& stats = Stats();
  stats.maxHealth = 100;
  stats.health = 34;
  stats.addtionalRecoveryPercentage = 20;
  stats.levelupRecoveryPercentage = 50;
  Buffs().buffReduceHealth = 0.5f;
  Hero().recovery.Recover(10);
  // The 10 points become 10 * 1.2 * 0.5 = 6, and 34 + 6 = 40.
  EXPECT_FLOAT_EQ(stats.health, 40);
  Events().OnRecoverAfterLevelup();
  EXPECT_FLOAT_EQ(Run().playerHealth, 70);

  stats.recoveryPercentage = 0.1f;
  Events().OnRecoverySkillLevelUp();
  Events().OnRecoverySkillLevelUp();
  Wait(5.1f);
  // A tenth of the maximum is 10, which the same two factors turn into 6. The rise from 70 to 82
  // is twice that.
  EXPECT_FLOAT_EQ(stats.health, 82);
  Hero().recovery.Recover(1000);
  EXPECT_EQ(stats.health, 100);
}

TEST_F(PlayerTest, TheFirstDeathEverOffersNoReviveAndLaterOnesDoWhileAnyRemain) {
  Slay();
  Slay();
  Run().dieTime = 1;
  Stats().immotalAfterDeath = true;
  Slay();
  // The first blow gave OnPlayerDie and the second OnPlayerRunOutOfHealth. The third has sent
  // nothing yet: its OnPlayerDie arrives only within the wait below.
  EXPECT_EQ(messages, (std::vector{OnPlayerDie, OnPlayerRunOutOfHealth}));
  Wait(2.1f);
  EXPECT_EQ(messages, (std::vector{OnPlayerDie, OnPlayerRunOutOfHealth, OnPlayerDie}));
}

TEST_F(PlayerTest, ARevivedHeroIsSafeForFiveSeconds) {
  Chaser({1, 0, 0});
  Hero().TriggerTempotaryImmortal();
  // The checks fall on both sides of the five seconds, at 4.9 and 5.6, the later one leaving the
  // chaser time to land a blow.
  Wait(4.9f);
  EXPECT_EQ(Stats().health, Stats().maxHealth);
  Wait(0.7f);
  EXPECT_LT(Stats().health, Stats().maxHealth);
}

TEST_F(PlayerTest, TheEndOfTheSafeSecondsDoesNotEndangerAHeroWhoHasWon) {
  Chaser({1, 0, 0});
  Hero().TriggerTempotaryImmortal();
  // Comes while the safe seconds are still running. The wait outlasts them, so their end must not
  // take away the protection that victory gives.
  Hero().TriggerVictoryBehaviour();
  Wait(6);
  EXPECT_EQ(Stats().health, Stats().maxHealth);
}

TEST_F(PlayerTest, TheStickWalksTheHeroOutsideItsDeadZoneAndAlongWalls) {
  bool touched = false;
  Events().OnJoystickTouched.Add(this, [&] { touched = true; });
  // Ten pixels lie inside the dead zone: the touch is reported, but the hero stays put.
  Push({10, 0});
  Wait(0.5f);
  EXPECT_TRUE(touched);
  EXPECT_EQ(Hero().Position(), Vec3(0));
  Lift();

  SceneObject& wall = Create("Wall");
  wall.SetTag(Tag::RIGHT_WALL);
  wall.Add<BoxCollider>(Layer::Wall, Vec3(0.5f, 1, 100), Touch::Solid)->centre = {2, 0.5f, 0};
  Push({200, -200});
  Wait(3);
  EXPECT_GT(Hero().Position().x, 1);
  EXPECT_LT(Hero().Position().x, 1.5f);
  // A diagonal push gives each axis sqrt(0.5) of the speed. The wall stops the x part, and the z
  // part must go on for the full three seconds.
  EXPECT_NEAR(Hero().Position().z, 3 * Stats().speed * std::sqrt(0.5f), 0.3f);
  EXPECT_EQ(Hero().follower->Position(), Hero().Position());

  Lift();
  // The lift is only queued, and takes a frame to reach the stick.
  Frame();
  EXPECT_FALSE(Hero().movementComponent->IsMoving());
}

}  // namespace
}  // namespace quarnix
