/*
 * Checks the skill objects themselves: what the factory builds, how levels are clamped and evolve,
 * how bonuses enter their numbers, and whether they survive extreme rows. Each test sets a row and
 * the hero's stats, then grants skills and raises them, and reads the results from the skill or
 * from Stats.
 */
#include "battle/drops/SMagnet.h"
#include "support/SkillTest.h"

namespace quarnix {
namespace {

using SkillModelTest = SkillTest;

TEST_F(SkillModelTest, TheFactoryMakesEverySkillAndNothingElse) {
  for (const SkillType type : kSkillTypes) {
    const auto skill = Skill::InstantiateNewSkill(type, *Hero().follower, templates);
    EXPECT_EQ(skill->skillType, type);
    EXPECT_EQ(dynamic_cast<ActiveSkill*>(skill.get()) != nullptr, IsActiveSkill(type)) << NameOf(type);
  }
  // Neither None nor a number without a skill may yield an object.
  for (const SkillType type : {SkillType::None, SkillType(115)}) {
    EXPECT_EQ(Skill::InstantiateNewSkill(type, *Hero().follower, templates), nullptr);
  }
}

TEST_F(SkillModelTest, LevelsAreClampedAndTheSixthEvolvesOnce) {
  std::vector<SkillType> evolved;
  Events().OnSkillEvolutionTriggered.Add(this, [&](SkillType type) { evolved.push_back(type); });

  Skill& hammer = Grant(SkillType::Hammer, -3);
  EXPECT_EQ(hammer.level, 1);
  hammer.LevelUp(5);
  EXPECT_TRUE(hammer.ReachMaxLevel());
  EXPECT_FALSE(hammer.evolution);
  hammer.LevelUp(9);
  EXPECT_EQ(hammer.level, 6);
  hammer.LevelUp();
  EXPECT_TRUE(Grant(SkillType::MagneticField, 6).evolution);
  // Hammer appears once although it was raised again at level 6. MagneticField was granted at 6
  // directly, which evolves it without raising the event.
  EXPECT_EQ(evolved, std::vector{SkillType::Hammer});
}

TEST_F(SkillModelTest, TheHerosBonusesReachASkillAtItsNextLevel) {
  UseRow(R"("power":[50],"coolDown":[2])");
  Stats().cooldownDecreasement = 10;
  Stats().marsBeltCooldownPercentage = 10;
  ActiveSkill& thunder = GrantActive(SkillType::Thunder);
  Grant(SkillType::Cooldown);
  Grant(SkillType::Damage);
  // 2 seconds less 10 and 10 percent. The two passives are held by now but do not show until the
  // skill's next level.
  EXPECT_FLOAT_EQ(thunder.baseCooldown, 1.6f);
  EXPECT_FLOAT_EQ(thunder.power, 50);

  thunder.LevelUp();
  thunder.LevelUp();
  // With the passive's 50 the decrease is 70 percent, and 2 times 0.3 is 0.6. Two level-ups give
  // the same as one would, because each starts from the row again.
  EXPECT_FLOAT_EQ(thunder.baseCooldown, 0.6f);
  EXPECT_FLOAT_EQ(thunder.power, 75);
}

TEST_F(SkillModelTest, PassivesSetOrGrowTheirNumber) {
  UseRow(R"("power":[10,20,50])");
  // Growth by a percentage needs something to grow from: 10 becomes 11 and then 16.5, while 0
  // would stay 0.
  Stats().armor = 10;
  const auto stat = [](float PlayerProperties::*field) { return [field] { return Stats().*field; }; };
  const struct {
    SkillType type;
    std::function<float()> read;
    /// After level 1 and a jump to level 3. Without a value, it has grown by 10% and by 50%.
    std::optional<float> value;
  } cases[] = {
      {SkillType::Crown, stat(&PlayerProperties::addtionalExpPercentage), 0.5f},
      {SkillType::Recovery, stat(&PlayerProperties::recoveryPercentage), 0.5f},
      {SkillType::Influence, stat(&PlayerProperties::skillRadiusPercentage), 0.5f},
      {SkillType::Duration, stat(&PlayerProperties::skillDurationPercentage), 0.5f},
      {SkillType::Cooldown, stat(&PlayerProperties::coolDownPercentage), 50},
      {SkillType::Velocity, stat(&PlayerProperties::projectileSpeedPercentage), 50},
      {SkillType::Armor, stat(&PlayerProperties::armor), {}},
      {SkillType::MaxHealth, stat(&PlayerProperties::maxHealth), {}},
      {SkillType::Wing, stat(&PlayerProperties::speed), {}},
      {SkillType::Damage, stat(&PlayerProperties::damage), {}},
      {SkillType::Magent, [] { return Hero().magnet->Radius(); }, {}},
  };
  for (const auto& [type, read, value] : cases) {
    const float before = read();
    Grant(type).LevelUp(3);
    EXPECT_GT(read(), 0) << NameOf(type);
    // The jump from 1 to 3 leaves out the 20 of level 2, hence 1.1 times 1.5 and no factor of 1.2.
    EXPECT_FLOAT_EQ(read(), value.value_or(before * 1.1f * 1.5f)) << NameOf(type);
  }
  EXPECT_FLOAT_EQ(GameInstance().bouncyBallDuration.seconds, 7.5f);
}

TEST_F(SkillModelTest, NoRowCrashesOrHangsASkillAndNeitherDoesALevelAfterTheRun) {
  for (const std::string_view row :
       {R"("power":[])", R"("number":[0],"coolDown":[0],"existentTime":[0])",
        R"("number":[40],"coolDown":[0],"projectileSpeed":[0],"rotateSpeed":[-9])",
        R"("number":[9],"coolDown":[0.1],"projectileSpeed":[1e6],"power":[1e30])"}) {
    SCOPED_TRACE(row);
    StartOver();
    UseRow(row);
    // Makes sure that the skills really read the row above, as the rest of the test expects no
    // particular result and passes by getting to its end.
    ASSERT_EQ(DataFactory().GetSkillName(SkillType::Ball), "Any");
    // More than 100 percent, so that a plain subtraction would make the cooldown negative.
    Stats().cooldownDecreasement = 150;
    StandingCrowd(6);

    std::vector<ActiveSkill*> skills;
    for (const SkillType type : kSkillTypes) {
      if (IsActiveSkill(type)) skills.push_back(&GrantActive(type));
    }
    Wait(0.5);
    for (ActiveSkill* skill : skills) skill->LevelUp(6);
    Wait(0.5);
    for (ActiveSkill* skill : skills) {
      skill->StopCoroutineSkill();
      skill->DestroySkillObject();
    }
    Wait(1.1);
    // The skills have been stopped and their objects destroyed; a late level-up has to cope with
    // that.
    for (ActiveSkill* skill : skills) skill->LevelUp(6);
    Grant(SkillType::Influence);
    Frame();
  }
}

}  // namespace
}  // namespace quarnix
