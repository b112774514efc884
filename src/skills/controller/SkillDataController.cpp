/*
 * Equipped skills live in one list, and offers are worked out from it on demand.
 * GetSkillsToUpgrade sorts the candidates into upgrades and evolutions, shuffles the upgrades,
 * fills up to one card beyond the usual three and then trims. PickDefaultSkill has to run before
 * RemoveEquipmentSkill, which spares only the default among the weapon skills. When the white
 * drone evolves, an event takes the black one out of both the list and the saved record.
 */
#include "skills/controller/SkillDataController.h"

#include <algorithm>

#include "battle/stats/BuffPlayerManager.h"
#include "battle/stats/PlayerProperties.h"
#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "data/save/GameStateData.h"
#include "services/test_tools/Cheat.h"
#include "skills/Skill.h"

namespace quarnix {
namespace {

constexpr size_t kUsualCards = 3;
constexpr int kLastLevelWithoutPassives = 4;

bool Holds(std::span<const SkillType> types, SkillType type) { return std::ranges::count(types, type) > 0; }

}  // namespace

SkillDataController::SkillDataController() {
  Events().OnSkillEvolutionTriggered.Set(this, &SkillDataController::OnSkillEvolution);
  for (const SkillType type : kSkillTypes) {
    (IsActiveSkill(type) ? activeSkillType_ : passiveSkillType_).push_back(type);
  }
}

Skill* SkillDataController::GetSkill(SkillType type) const {
  const auto found = std::ranges::find(equipedSkill, type, &Skill::skillType);
  return found != equipedSkill.end() ? found->get() : nullptr;
}

int SkillDataController::GetCurrentSkillLevel(SkillType type) const {
  const Skill* skill = GetSkill(type);
  return skill ? skill->level : 0;
}

void SkillDataController::AddNewEquipedSkill(std::shared_ptr<Skill> skill) {
  // Compares pointers rather than types, so it stops the same object from being added twice.
  if (std::ranges::count(equipedSkill, skill) == 0) equipedSkill.push_back(std::move(skill));
}

SkillCounts SkillDataController::CheckNumberOfSkillPerType() const {
  const int actives = int(std::ranges::count_if(equipedSkill, IsActiveSkill, &Skill::skillType));
  return {actives, int(equipedSkill.size()) - actives};
}

bool SkillDataController::IsAbsorbed(SkillType type) const {
  return type == SkillType::BlackDrone && GetCurrentSkillLevel(SkillType::WhiteDrone) > kMaxSkillLevel;
}

void SkillDataController::PickDefaultSkill() {
  const auto weapon = DataController().GetGameData().equipments.GetEquipingWeapon();
  defaultSkilltype = weapon ? DataFactory().GetEquipmentSkill(weapon->type) : SkillType::Dagger;
}

void SkillDataController::RemoveEquipmentSkill() {
  for (const SkillType type : DataFactory().GetEquipmentSkillList()) {
    if (type != defaultSkilltype) std::erase(activeSkillType_, type);
  }
}

SkillOffer SkillDataController::GetSkillsToUpgrade(std::span<const SkillType> ignoredSkills) const {
  const SGameInstance& game = GameInstance();
  if (game.cheat->enableSkillCheat) return {game.cheat->cheatSkills, true};

  auto [upgrades, evolutions] = GetClassifiedUpgradableSkills(ignoredSkills);
  if (GetPlayerProperties().level <= kLastLevelWithoutPassives)
    std::erase_if(upgrades, std::not_fn(IsActiveSkill));
  BehaviourUtility::Shuffle(upgrades);

  SkillOffer offer;
  std::vector<SkillType>& skills = offer.skills;
  // At -1, evolutions are left out and the offer is built from upgrades alone.
  if (game.buffPlayerManager->numberOfSkillStart != -1) skills = std::move(evolutions);
  // One more than is shown, which stands in for an absorbed drone and tells that a refresh has a point.
  for (const SkillType type : upgrades) {
    // With 1 evolution and 5 upgrades, three upgrades are taken and the list stops at 4, which
    // sets the refresh flag. Evolutions are not limited here.
    if (skills.size() <= kUsualCards) skills.push_back(type);
  }
  offer.refreshSuccessfully = skills.size() > kUsualCards;

  // If an absorbed black drone is among four gathered, three cards remain and the cut below is
  // skipped.
  std::erase_if(skills, [this](SkillType type) { return IsAbsorbed(type); });
  if (skills.size() > kUsualCards) {
    // The min keeps resize from growing the list, which would pad it with value-initialised types.
    // Evolutions stand in front, so upgrades are cut first.
    skills.resize(std::min(skills.size(), size_t(game.buffPlayerManager->numberOfSkillLevelUp)));
  }
  return offer;
}

UpgradableSkills SkillDataController::GetClassifiedUpgradableSkills(
    std::span<const SkillType> ignoredSkills) const {
  UpgradableSkills sorted;
  for (const bool active : {true, false}) {
    for (const SkillType type : CandidatesOfKind(active)) {
      if (Holds(ignoredSkills, type)) continue;
      if (GetCurrentSkillLevel(type) < kMaxSkillLevel) {
        sorted.equipableSkills.push_back(type);
      } else if (CanEvolve(type)) {
        sorted.evolableSkills.push_back(type);
      }
    }
  }
  // Passives never evolve, so this turns round actives alone; once the active slots are full, the
  // one granted latest comes first.
  std::ranges::reverse(sorted.evolableSkills);
  return sorted;
}

std::vector<SkillType> SkillDataController::GetAllUpgradableSkills(const UpgradableSkills& candidates) const {
  std::vector<SkillType> held = candidates.equipableSkills;
  held.insert(held.end(), candidates.evolableSkills.begin(), candidates.evolableSkills.end());
  std::erase_if(held, [this](SkillType type) { return !GetSkill(type); });
  return held;
}

std::vector<SkillType> SkillDataController::CandidatesOfKind(bool active) const {
  const auto [activeSkill, passiveSkill] = CheckNumberOfSkillPerType();
  if (active && activeSkill < kMaxSkillsPerKind) return activeSkillType_;
  if (!active && passiveSkill < kMaxSkillsPerKind) return passiveSkillType_;

  std::vector<SkillType> held;
  for (const auto& skill : equipedSkill) {
    if (IsActiveSkill(skill->skillType) == active) held.push_back(skill->skillType);
  }
  return held;
}

// Call it only for a type that is held, as the result of GetSkill is used unchecked.
// GetClassifiedUpgradableSkills ensures this by asking only at kMaxSkillLevel or above, which a
// missing skill, counted as level 0, cannot reach.
bool SkillDataController::CanEvolve(SkillType type) const {
  // The black drone never evolves by itself: the white one takes it in.
  if (!IsActiveSkill(type) || type == SkillType::BlackDrone || GetSkill(type)->evolution) return false;
  const Skill* partner = GetSkill(DataFactory().GetEvolutionRelateSkill(type));
  return partner && partner->level >= DataFactory().GetRelateSkillRequiredLevel(type);
}

void SkillDataController::OnSkillEvolution(SkillType type) {
  Skill* blackDrone = GetSkill(SkillType::BlackDrone);
  if (type != SkillType::WhiteDrone || !blackDrone) return;
  // The pointer is borrowed from the list, so the skill is hidden before the erase gives up the
  // list's share in it.
  blackDrone->TriggerHidden();
  DataController().GetGameStateData()->RemoveSkill(SkillType::BlackDrone);
  std::erase_if(equipedSkill, [blackDrone](const auto& skill) { return skill.get() == blackDrone; });
}

}  // namespace quarnix
