#pragma once

#include <numeric>

#include "engine/storage/TextResources.h"
#include "scenes/skills/SkillTemplates.h"
#include "skills/ActiveSkill.h"
#include "support/CombatTest.h"

namespace quarnix {

/// The hero on an empty field, with a damage of 100 and whichever skills a test grants.
class SkillTest : public CombatTest {
 protected:
  static constexpr float kPlentyOfHealth = 1e6f;

  SkillTest() { Prepare(); }
  ~SkillTest() override { Kill(); }

  void StartOver() {
    Restart();
    skills_.clear();
    Prepare();
  }

  /// Does what the skill controller does. Level 0 stands for one plain level-up.
  template <class T>
  T& Grant(std::shared_ptr<T> skill, int level = 0) {
    skills_.push_back(skill);
    skill->SpawnSkillObjects();
    level == 0 ? skill->LevelUp() : skill->LevelUp(level);
    skill->StartSkillCoroutine();
    return *skill;
  }
  Skill& Grant(SkillType type, int level = 0) {
    return Grant(Skill::InstantiateNewSkill(type, *Hero().follower, templates), level);
  }
  ActiveSkill& GrantActive(SkillType type, int level = 0) {
    return dynamic_cast<ActiveSkill&>(Grant(type, level));
  }

  /// Gives every skill the same row, such as `"power":[50],"number":[3]`.
  static void UseRow(std::string_view fields) {
    std::string rows;
    for (std::size_t i = 0; i < kSkillTypes.size(); ++i) {
      rows += fmt::format(R"({}{{"name":"Any","descriptions":["Any"],{}}})", i == 0 ? "" : ",", fields);
    }
    DataFactory().LoadRemoteConfig([&rows](std::string_view key) {
      return key == "skills_config" ? R"({"skillConfigs":[)" + rows + "]}"
                                    : App().GetTextResources().Load(key);
    });
  }

  /// Aliens that stand evenly spread between 1.2 and 8 units from the hero, and do not die.
  static std::vector<SAlien*> StandingCrowd(int count) {
    constexpr float kGoldenAngle = 137.508f, kNearest = 1.2f, kFurthest = 8;
    std::vector<SAlien*> crowd;
    for (int i = 0; i < count; ++i) {
      const float distance =
          std::sqrt(Lerp(kNearest * kNearest, kFurthest * kFurthest, float(i) / float(count)));
      crowd.push_back(&Dummy(DirectionOf(kGoldenAngle * float(i)) * distance, kPlentyOfHealth));
    }
    return crowd;
  }
  static float DamageTo(const SAlien& alien) { return kPlentyOfHealth - alien.alienProperties.health; }
  static float DamageTo(const std::vector<SAlien*>& crowd) {
    return std::accumulate(crowd.begin(), crowd.end(), 0.0f,
                           [](float sum, const SAlien* alien) { return sum + DamageTo(*alien); });
  }

  const ISkillBulletReferences templates = BuildSkillTemplates();

 private:
  static void Prepare() {
    Stats().damage = 100;
    Hero().damageReceiver.isAttackable = false;
  }

  std::vector<std::shared_ptr<Skill>> skills_;
};

}  // namespace quarnix
