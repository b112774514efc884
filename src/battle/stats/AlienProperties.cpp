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

float ChangedByPercent(float value, int percent) { return value + value * float(percent) / 100; }

}  // namespace

float AlienProperties::AddtionalPowerByMinutes() { return CurrentScene().Shared<MinutePower>().factor; }
void AlienProperties::SetAddtionalPowerByMinutes(float factor) {
  CurrentScene().Shared<MinutePower>().factor = factor;
}

void AlienProperties::LoadPropertiesOfType(int alienType) {
  const SDataFactory& tables = ServiceAccess::DataFactory();
  const TrialChapter& trial = *ServiceAccess::GameInstance().trialChapterPlay;
  type = alienType;
  addtionalPower = tables.GetAlienAddtionalPower(EnemyPowerChapter());
  speed = ChangedByPercent(tables.GetAlienSpeed(type), trial.speedPercent);
  damage = ChangedByPercent(tables.GetDamageToPlayer(type), trial.damagePercent);
  exp = ChangedByPercent(float(tables.GetAlienExp(type)), -trial.expPercent);
  const float ordinaryHealth =
      float(tables.GetAlienHealth(type)) * addtionalPower * AddtionalPowerByMinutes();
  health = maxHealth = ChangedByPercent(ordinaryHealth, trial.healthPercent);
}

}  // namespace quarnix
