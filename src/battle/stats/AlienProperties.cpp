/*
 * Fills an alien's numbers from its table row, scaled by chapter, minute and trial. The minute
 * factor belongs to the current scene, so changing it affects aliens loaded afterwards, while
 * loaded ones keep their health.
 */
#include "battle/stats/AlienProperties.h"

#include "battle/stats/RunChapter.h"
#include "battle/stats/TrialChapter.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "engine/scene/Scene.h"

namespace quarnix {
namespace {

struct MinutePower {
  float factor = 1;
};

}  // namespace

float AlienProperties::AddtionalPowerByMinutes() { return CurrentScene().Shared<MinutePower>().factor; }
void AlienProperties::SetAddtionalPowerByMinutes(float factor) {
  CurrentScene().Shared<MinutePower>().factor = factor;
}

void AlienProperties::LoadPropertiesOfType(int alienType) {
  const SDataFactory& tables = ServiceAccess::DataFactory();
  const TrialChapter& trialInfo = *ServiceAccess::GameInstance().trialChapterPlay;
  type = alienType;
  addtionalPower = tables.GetAlienAddtionalPower(EnemyPowerChapter());
  speed = RaisedByPercent(tables.GetAlienSpeed(type), float(trialInfo.speedPercent));
  damage = RaisedByPercent(tables.GetDamageToPlayer(type), float(trialInfo.damagePercent));
  // The percentage is negated because a trial lowers experience: 50 turns 10 into 5.
  exp = RaisedByPercent(float(tables.GetAlienExp(type)), float(-trialInfo.expPercent));
  // A table health of 100 with chapter factor 1.5 and minute factor 2 gives 300, which a trial's
  // 50 percent raises to 450.
  const float ordinaryHealth =
      float(tables.GetAlienHealth(type)) * addtionalPower * AddtionalPowerByMinutes();
  health = maxHealth = RaisedByPercent(ordinaryHealth, float(trialInfo.healthPercent));
}

}  // namespace quarnix
