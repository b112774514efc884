/*
 * Plays a run for each active skill and checks that at each level some hit lands with the power
 * from the table. The timeline is empty, so the targets are the aliens that Surround places, and
 * the damage event collects the hits. One run climbs through the levels in order, then stops the
 * skills and looks at whether the damage ends.
 */
#include "data/SDataFactory.h"
#include "skills/ActiveSkill.h"
#include "skills/controller/SkillController.h"
#include "skills/controller/SkillDataController.h"
#include "support/RunTest.h"

namespace quarnix {
namespace {

std::vector<SkillType> ActiveSkillTypes() {
  std::vector<SkillType> types;
  std::ranges::copy_if(kSkillTypes, std::back_inserter(types), IsActiveSkill);
  return types;
}

class SkillsInARunTest : public RunTest, public testing::WithParamInterface<SkillType> {
 protected:
  static constexpr float kPlentyOfHealth = 1e6f;
  /// Longer than any cooldown and a meteor's fall together.
  static constexpr double kSecondsPerLevel = 7;

  /// Rings of aliens that stand still, from within the smallest field to beyond the drones' range.
  static void Surround() {
    for (const float distance : {1.1f, 2.5f, 3.7f, 5.0f, 6.5f}) {
      // Larger rings hold more aliens, which keeps the gaps alike: 4 at distance 1.1, a quarter
      // turn apart, and 26 at 6.5.
      const int count = int(distance * 4);
      for (int i = 0; i < count; ++i) {
        const Vec3 place = Hero().Position() + DirectionOf(360.0f * float(i) / float(count)) * distance;
        SAlien& alien = *Instantiate(Battle().alienController.alienPrefab, {.position = place});
        GameInstance().AddAlien(alien);
        alien.ChangeType(1000);
        // Set after the type, so that this value is the one that stands. It has to last through
        // the hits of all levels.
        alien.alienProperties.health = kPlentyOfHealth;
        alien.Object().SetActive(true);
      }
    }
  }
};

TEST_P(SkillsInARunTest, HurtsAliensAtEveryLevelAndStopsWithTheRun) {
  const SkillType type = GetParam();
  SetEmptyTimeline();
  StartRun();
  const SkillDataController& held = *GameInstance().skillDataController;
  // The run already holds the dagger, whose hits could otherwise be taken for those of the skill
  // under test.
  if (type != SkillType::Dagger) held.GetSkill(SkillType::Dagger)->TriggerHidden();
  Surround();

  std::vector<float> hits;
  Events().OnAlienTakeDamage.Add(this, [&hits](Vec3, float damage) { hits.push_back(damage); });
  // The black drone does not evolve: the white one absorbs it.
  const int lastLevel = type == SkillType::BlackDrone ? kMaxSkillLevel : kMaxSkillLevel + 1;
  for (int level = 1; level <= lastLevel; ++level) {
    // A skill that the run already holds at this level is not raised again, or it would be a level
    // ahead of the loop.
    if (held.GetCurrentSkillLevel(type) < level) Battle().skillController->LevelupSkills(type, 0);
    const Skill& skill = *held.GetSkill(type);
    ASSERT_EQ(skill.level, level);
    EXPECT_EQ(skill.evolution, level > kMaxSkillLevel);

    // The table's power is a percentage of the hero's damage: 20 damage at a power of 150 makes
    // 30, and a hit of 29.5 still matches.
    const float power = Hero().playerProperties.Damage() * DataFactory().GetSkillPower(type, level) / 100;
    hits.clear();
    Wait(kSecondsPerLevel);
    EXPECT_TRUE(std::ranges::any_of(hits, [power](float hit) { return std::abs(hit - power) < 1; }))
        << "at level " << level;
  }

  Battle().skillController->StopAllSkillCoroutines();
  // What was already under way may still land in this first wait. Its hits are dropped, and only
  // the second wait is judged.
  Wait(kSecondsPerLevel);
  hits.clear();
  Wait(kSecondsPerLevel);
  // The hunting drill goes on until the scene ends.
  EXPECT_EQ(hits.empty(), type != SkillType::Drill);
}

INSTANTIATE_TEST_SUITE_P(Every, SkillsInARunTest, testing::ValuesIn(ActiveSkillTypes()),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

}  // namespace
}  // namespace quarnix
