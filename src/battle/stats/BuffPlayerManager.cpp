/*
 * Turns the challenge cards into values of the run modifiers, which other code reads during the
 * run. A card sets its modifier rather than multiplying it, so of two cards for the same modifier
 * the later one wins: NEFF_HEALTH_ALIEN followed by BUFF_HEALTH_ALIEN leaves 2, not 1.
 */
#include "battle/stats/BuffPlayerManager.h"

#include "engine/Log.h"

namespace quarnix {
namespace {

// The type comes from the modifier alone, and the value converts to it. Without type_identity_t,
// passing the int 2 for a float modifier would make the deduction conflict.
template <class T>
void Apply(std::string_view card, T& modifier, std::type_identity_t<T> value) {
  Log("Challenge : {}", card);
  modifier = value;
}

}  // namespace

void BuffPlayerManager::GetChallenge() {
  for (const TypeChallenge card : challenges) Challenge(card);
}

void BuffPlayerManager::Challenge(TypeChallenge card) {
  using enum TypeChallenge;
  switch (card) {
    case BUFF_DAMAGE:
      return Apply("BUFF_DAMAGE", buffDamage, 2);
    case NEFF_HEALTH_ALIEN:
      return Apply("NEFF_HEALTH_ALIEN", buffHealthEnemy, 0.5f);
    case BUFF_RECOVERY:
      return Apply("BUFF_RECOVERY", buffReduceHealth, 1.5f);
    case BUFF_SPEED_UP:
      return Apply("BUFF_SPEED_UP", buffSpeed, 1.2f);
    case BUFF_EXP:
      return Apply("BUFF_EXP", buffExp, 1.2f);
    case BUFF_WEAPON:
      return Apply("BUFF_WEAPON", numberOfSkillStart, 2);
    case BUFF_SKILL_LEVEL_UP:
      return Apply("BUFF_SKILL_LEVEL_UP", doubleSkillLevelUp, true);
    case BUFF_HEALTH_ALIEN:
      return Apply("BUFF_HEALTH_ALIEN", buffHealthEnemy, 2);
    case NEFF_RECOVERY:
      return Apply("NEFF_RECOVERY", buffReduceHealth, 0.5f);
    case NEFF_SPEED_DOWN:
      return Apply("NEFF_SPEED_DOWN", buffSpeed, 0.8f);
    case NEFF_EXP:
      return Apply("NEFF_EXP", buffExp, 0.8f);
    case NEFF_WEAPON:
      return Apply("NEFF_WEAPON", numberOfSkillStart, -1);
    case NEFF_SKILL_LEVEL_UP:
      return Apply("NEFF_SKILL_LEVEL_UP", numberOfSkillLevelUp, 2);
    case BUFF_SEED_UP_ALIEN:
      return Apply("BUFF_SEED_UP_ALIEN", buffSpeedEnemy, 1.2f);
    case NO_CHEST_WITH_BOSS:
      return Apply("NO_CHEST_WITH_BOSS", isReceiveChestWhenBossDie, false);
  }
}

}  // namespace quarnix
