/*
 * Plays the hero's active skills against placed aliens and checks how many objects they show,
 * where, for how long and with what damage. A test usually fixes the skill numbers with UseRow,
 * places aliens, calls Grant, lets time pass with Wait or Frames, and reads the scene through
 * Showing and DamageTo. The row goes in before the grant, and in the loops over cases StartOver
 * comes before both. A coolDown of 60 outlasts the test that uses it, so no second attack blurs
 * its counts.
 */
#include "battle/damage/SDamageTrigger.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "skills/escorts/DroneSkills.h"
#include "skills/escorts/GuardianSkill.h"
#include "skills/ground/MagneticFieldSkill.h"
#include "skills/ground/ThunderSkill.h"
#include "skills/thrown/BouncyBalls.h"
#include "skills/weapons/ChaosMeteorSkill.h"
#include "skills/weapons/DaggerSkill.h"
#include "skills/weapons/FlamingLassoSkill.h"
#include "skills/weapons/GunslingerRifleSkill.h"
#include "support/SkillTest.h"

namespace quarnix {
namespace {

class ActiveSkillsTest : public SkillTest {
 protected:
  /// Five aliens in a row, the way that a single rifle bolt flies.
  static std::vector<SAlien*> File() {
    std::vector<SAlien*> file;
    for (int i = 0; i < 5; ++i) {
      // A fan of bolts begins 8 degrees left of the hero's heading, so a rifle with a number of 1
      // shoots along this line and not straight ahead. The aliens stand at 2, 3.5, 5, 6.5 and 8
      // units.
      const Vec3 forward = DirectionOf(Hero().Object().Heading() - 8);
      file.push_back(&Dummy(forward * (2 + 1.5f * float(i)), kPlentyOfHealth));
    }
    return file;
  }
  // Counts aliens, not hits: one that is struck twice still counts once.
  static auto CountHurt(const std::vector<SAlien*>& aliens) {
    return std::ranges::count_if(aliens, [](const SAlien* alien) { return DamageTo(*alien) > 0; });
  }
  static bool IsNear(Vec3 a, Vec3 b, float within) { return glm::distance(a, b) <= within; }
};

TEST_F(ActiveSkillsTest, EachProjectileStopsAfterItsShareOfAliens) {
  const struct {
    SkillType type;
    bool throughEnemies;
    int hurt;
  } cases[] = {{SkillType::Dagger, false, 1},
               {SkillType::ShotGun, false, 1},
               {SkillType::ShotGun, true, 3},
               {SkillType::Hammer, false, 3},
               {SkillType::ExplosionRocket, false, 2}};
  for (const auto& [type, throughEnemies, hurt] : cases) {
    StartOver();
    UseRow(R"("power":[100],"number":[1],"coolDown":[60])");
    const auto file = File();
    Frames(2);
    if (throughEnemies) {
      Grant(std::make_shared<GunslingerRifleSkill>(templates, RifleBonuses{.throughEnemies = true}));
    } else {
      Grant(type);
    }
    Wait(3);
    EXPECT_EQ(CountHurt(file), hurt) << NameOf(type);
    EXPECT_TRUE(Showing<SDamageTrigger>().empty()) << NameOf(type);
  }
}

TEST_F(ActiveSkillsTest, SkillsThatAimHoldFireOnceTheLastAlienIsDead) {
  SAlien& alien = Dummy({3, 0, 0});
  Frames(2);
  alien.Object().SetActive(false);
  for (const SkillType type :
       {SkillType::Dagger, SkillType::Hammer, SkillType::ExplosionRocket, SkillType::Thunder}) {
    Grant(type);
  }
  // Checks before every frame for 4 seconds, at 60 frames a second, so a shot that shows up for a
  // single frame is caught as well.
  for (int frame = 0; frame < 240; ++frame) {
    ASSERT_TRUE(Showing<SDamageTrigger>().empty());
    Frame();
  }
}

TEST_F(ActiveSkillsTest, AFineDaggerStartsHigherHitsHarderAndSplitsIntoEightThatStillHit) {
  UseRow(R"("power":[100],"number":[1],"coolDown":[60])");
  const SAlien& behind = Dummy({0.5f, 0, 7}, kPlentyOfHealth);
  const SAlien& first = Dummy({0, 0, 3}, 1);
  const Skill& dagger = Grant(std::make_shared<DaggerSkill>(templates, DaggerBonuses{2, 30, true}));
  EXPECT_EQ(dagger.level, 2);
  EXPECT_FLOAT_EQ(dagger.power, 130);

  // Stops on the frame in which the first alien falls, so that the eight pieces are counted before
  // they can expire. The 1 point of health above lets a single dagger bring that about.
  for (int frame = 0; frame < 120 && first.Object().IsActive(); ++frame) Frame();
  EXPECT_EQ(Showing<SDagger>().size(), 8u);
  EXPECT_TRUE(Showing<SSplitableDagger>().empty());
  Wait(2.1);
  // A bare minimum, since more than one piece may hit; 130 means that a piece keeps the full power
  // of the dagger it came from.
  EXPECT_GE(DamageTo(behind), 130);
  EXPECT_TRUE(Showing<SDagger>().empty());
}

TEST_F(ActiveSkillsTest, TheRiflesFanFillsFromTheLeftAndGoesOnPastEight) {
  UseRow(R"("number":[10],"coolDown":[60])");
  Hero().Object().SetHeading(90);
  Grant(std::make_shared<GunslingerRifleSkill>(
      templates, RifleBonuses{.addtionalDuration = 0.3f, .oneMoreRound = true}));
  const auto bolts = Showing<SLazeBullet>();
  ASSERT_EQ(bolts.size(), 10u);
  // Ten bolts from 82 to 100 lie 2 degrees apart. A fan centred on the heading of 90 would run
  // from 81 to 99, so these two ends also pin down that the left edge stays fixed.
  EXPECT_FLOAT_EQ(bolts.front()->Object().Heading(), 82);
  EXPECT_FLOAT_EQ(bolts.back()->Object().Heading(), 100);
  Wait(0.7);
  EXPECT_EQ(Showing<SLazeBullet>().size(), 20u);
  Wait(0.4);
  EXPECT_TRUE(Showing<SLazeBullet>().empty());
}

TEST_F(ActiveSkillsTest, TheLassoHealsForEachHitAndKeepsItsReachWhenAttacksOverlap) {
  UseRow(R"("power":[100],"number":[1],"coolDown":[0.1])");
  const SAlien& alien = Dummy(Hero().Object().Forward() * 1.5f, kPlentyOfHealth);
  Stats().health = 1;
  Grant(std::make_shared<FlamingLassoSkill>(*Hero().follower, templates,
                                            LassoBonuses{.restoreHPWhenAttack = true}),
        6);
  // Attacks fall at 0, 0.1 and so on up to 1.9 seconds, which makes 20; stopping at 1.95 keeps
  // clear of the one due at 2. Each heals 4 percent of the maximum, 80 percent in all, and
  // starting from 1 health leaves room for it.
  Wait(1.95);
  EXPECT_FLOAT_EQ(DamageTo(alien), 20 * 100);
  EXPECT_NEAR(Stats().health, 1 + 20 * 0.04f * Stats().maxHealth, 0.1f);
}

TEST_F(ActiveSkillsTest, EvolvedMeteorsLandInARingAndBurnForFiveSeconds) {
  UseRow(R"("power":[10],"coolDown":[60])");
  const SAlien& alien = Dummy({0, 0, 5}, kPlentyOfHealth);
  Grant(SkillType::ChaosMeteor, 6);
  Wait(1.15);
  EXPECT_EQ(DamageTo(alien), 0);
  const auto meteors = Showing<SChaosMeteor>();
  for (int hour = 0; hour < 12; ++hour) {
    const Vec3 spot = DirectionOf(30.0f * float(hour)) * 5.0f;
    // Exactly one meteor per spot, 30 degrees apart at radius 5: a gap and a doubled spot both
    // fail.
    EXPECT_EQ(std::ranges::count_if(meteors, [&](auto* one) { return IsNear(one->Position(), spot, 0.01f); }),
              1);
  }
  Wait(6.5);
  // The tolerance of 10 is one burn of the row's power, so 24 to 26 burns pass.
  EXPECT_NEAR(DamageTo(alien), 25 * 10, 10);
  EXPECT_TRUE(Showing<SChaosMeteor>().empty());
}

TEST_F(ActiveSkillsTest, DrillsStayOnScreenUntilOneHunterTakesOver) {
  UseRow(R"("number":[6],"coolDown":[2])");
  Skill& drill = Grant(SkillType::Drill);
  Wait(1.9);
  EXPECT_TRUE(Showing<SBouncyBall>().empty());
  Wait(4.9);
  ASSERT_GE(Showing<SBouncyBall>().size(), 6u);
  for (const SBouncyBall* ball : Showing<SBouncyBall>()) {
    const Vec2 place = Camera::Main()->WorldToViewport(ball->Position());
    EXPECT_TRUE(Rect::Around(Vec2(0.5f), Vec2(1.2f)).Contains(place));
  }
  drill.LevelUp(6);
  Wait(5.1);
  EXPECT_TRUE(Showing<SBouncyBall>().empty());
  EXPECT_EQ(Showing<SEvolutionDrill>().size(), 1u);
}

TEST_F(ActiveSkillsTest, GuardiansComeAndGoFollowTheirPassivesAndStayOnceEvolved) {
  UseRow(R"("power":[20],"number":[3],"coolDown":[2],"existentTime":[3])");
  Grant(SkillType::Duration);
  Skill& guardian = Grant(SkillType::Guardian);
  Frames(5);
  Grant(SkillType::Influence);
  Wait(3.4);
  const auto blades = Showing<SDamageTrigger>();
  // The blades' 3 seconds grow by the 20 percent that Duration reads from the same row, to 3.6.
  // They are still there at about 3.48 and gone at 3.68. Influence came after they did, so the
  // factor of 1.2 below shows that blades already out move outwards too, while their height stays.
  ASSERT_EQ(blades.size(), 3u);
  EXPECT_TRUE(IsNear(blades[1]->Object().LocalPosition(), {-1.85f * 1.2f, 0.658f, 3.204f * 1.2f}, 0.01f));
  Wait(0.2);
  EXPECT_TRUE(Showing<SDamageTrigger>().empty());

  const int plays = sound.plays["guardian_spin"];
  guardian.LevelUp(6);
  for (int second = 0; second < 11; ++second) {
    Wait(1);
    // Without evolution the blades would vanish within these 11 seconds, as life and cooldown
    // together are shorter than that.
    EXPECT_EQ(Showing<SDamageTrigger>().size(), 3u);
  }
  EXPECT_EQ(sound.plays["guardian_spin"], plays + 2);
}

TEST_F(ActiveSkillsTest, EachDroneMarksItsOwnArcAndAHiddenOneStops) {
  const struct {
    SkillType type;
    std::vector<float> first, second;
  } cases[] = {{SkillType::WhiteDrone, {0, 45, 90, 135}, {180, 225, 270, 315}},
               {SkillType::BlackDrone, {359, 270, 180, 90}, {0, 270, 180, 90}}};
  for (const auto& [type, first, second] : cases) {
    StartOver();
    UseRow(R"("number":[4],"coolDown":[3])");
    Skill& drone = Grant(type);
    for (const auto& angles : {first, second}) {
      Wait(0.25);
      const auto strikes = Showing<SRocketFX>();
      ASSERT_EQ(strikes.size(), angles.size());
      for (std::size_t i = 0; i < angles.size(); ++i) {
        EXPECT_TRUE(IsNear(strikes[i]->Position(), DirectionOf(angles[i]) * 5.0f, 0.81f)) << angles[i];
      }
      if (angles == second) drone.TriggerHidden();
      Wait(2.9);
    }
    // Reaches the moment at which a third round would be showing, had the drone not been hidden
    // after the second.
    Wait(0.25);
    EXPECT_TRUE(Showing<SRocketFX>().empty());
    EXPECT_TRUE(Showing<SDrone>().empty());
  }
}

TEST_F(ActiveSkillsTest, EvolvedThunderStrikesItsTargetTwiceAndThenTheGroundBesideIt) {
  UseRow(R"("power":[100],"number":[2],"coolDown":[2])");
  const SAlien& alien = Dummy({0, 0, 4}, kPlentyOfHealth);
  Grant(SkillType::Thunder, 6);
  Wait(2.5);
  // Both bolts of the first round strike the alien, 2 times 100. The round that is showing now
  // lands 2 units beside it and must add nothing.
  EXPECT_FLOAT_EQ(DamageTo(alien), 200);
  const auto bolts = Showing<SThunderFX>();
  ASSERT_EQ(bolts.size(), 2u);
  EXPECT_EQ(bolts[0]->Position(), bolts[1]->Position());
  EXPECT_NEAR(glm::distance(bolts[0]->Position(), alien.Position()), 2, 0.01f);
}

TEST_F(ActiveSkillsTest, TheFieldIsDrawnAsWideAsItHurtsAndSlowsOnceEvolved) {
  UseRow(R"("power":[20])");
  Grant(SkillType::MagneticField, 6);
  Grant(SkillType::Influence);
  const SMagneticFX& field = *Showing<SMagneticFX>().at(0);
  EXPECT_FLOAT_EQ(field.damageZone->radius, 6);
  EXPECT_FLOAT_EQ(field.damageZoneParticleEvo->StartSize(), 12);

  const SAlien& alien = Chaser({0, 0, 5.8f}, kPlentyOfHealth);
  const float speed = alien.alienProperties.speed;
  Wait(0.9);
  // Two hits of 20 have landed by now, yet the speed is 0.7 of what it was and not 0.49: the
  // slowing does not build up.
  EXPECT_FLOAT_EQ(alien.alienProperties.speed, speed * 0.7f);
  EXPECT_FLOAT_EQ(DamageTo(alien), 40);
}

}  // namespace
}  // namespace quarnix
