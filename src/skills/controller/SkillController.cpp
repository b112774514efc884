/*
 * Skills enter and grow here through a menu pick, a chest, a saved run or the starting grant.
 * Player level-ups and extra-skill events stop time and open a menu that joins a queue; the pick
 * comes back as a message, raises the skill, closes the front menu and saves. SkillDataController
 * holds the equipped skills and decides what may be offered, while GameStateData keeps the record
 * that must match them. Init has to run before messages and events arrive, and CancelSubcriber
 * undoes only the message part.
 */
#include "skills/controller/SkillController.h"

#include <algorithm>
#include <ranges>

#include "battle/player/SPlayer.h"
#include "battle/stats/BuffPlayerManager.h"
#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SaveBatch.h"
#include "data/save/GameData.h"
#include "data/save/GameStateData.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "skills/ActiveSkill.h"
#include "skills/controller/SkillDataController.h"
#include "skills/level_up/SLevelupMenu.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

constexpr int kEvolvedLevel = kMaxSkillLevel + 1;

SkillDataController& Skills() { return *ServiceAccess::GameInstance().skillDataController; }

int HighestLevelOf(SkillType type) {
  // Active skills can go one level beyond kMaxSkillLevel, which is their evolution; passives and
  // the black drone stop at it.
  return IsActiveSkill(type) && type != SkillType::BlackDrone ? kEvolvedLevel : kMaxSkillLevel;
}

/// By one level at least: a chest may have overtaken the bonus of a menu that waited behind it.
void Raise(Skill& skill, int upToLevel) {
  // With the skill at 3, a target of 5 raises it to 5, while 2 or 0 falls into the first branch
  // and asks for a single step.
  upToLevel <= skill.level ? skill.LevelUp() : skill.LevelUp(upToLevel);
}

/// True once in a player's life, at the level-up that teaches the menu.
bool TakeLevelUpTutorial() {
  TutorialData& tutorial = ServiceAccess::DataController().GetGameData().tutorialData;
  if (tutorial.GetTutorialOfType(TutorialType::LevelUpSkill)) return false;
  // Checked before the mark is set, so a level-up with tutorials off does not use up the one
  // showing.
  if (!ServiceAccess::GameInstance().isTutorialEnable) return false;
  tutorial.SetTutorialOfType(TutorialType::LevelUpSkill, true);
  return true;
}

void PutSecond(std::vector<SkillType>& offer, SkillType type) {
  if (offer.size() < 2) return;
  const auto found = std::ranges::find(offer, type);
  // The displaced second card moves to the type's old place, so A, B, M becomes A, M, B. If the
  // type is not in the offer, it replaces the second card.
  if (found != offer.end()) *found = offer[1];
  offer[1] = type;
}

/// Either drone counts as the white one, which is the one that evolves.
SkillType DrawEvolvedSkill() {
  const SkillType type{RulesRandom().Range(ToInt(SkillType::Guardian), ToInt(SkillType::MagneticField))};
  return type == SkillType::BlackDrone ? SkillType::WhiteDrone : type;
}

}  // namespace

void SkillController::Init() {
  // Handle takes whatever is not OnSkillLevelUp for a player level-up, so another type subscribed
  // here needs its own branch there, and must be listed in CancelSubcriber too.
  GetMessageManager().AddSubcriber({YuxoMessageType::OnPlayerLevelUp, YuxoMessageType::OnSkillLevelUp}, this);
  Events().OnAddtionalSkillAcquired.Set(this, &SkillController::DisplayLevelupMenu);
  Events().OnSkillChestAcquired.Set(this, &SkillController::LevelupSkills);
}

void SkillController::CancelSubcriber() {
  GetMessageManager().RemoveSubcriber({YuxoMessageType::OnPlayerLevelUp, YuxoMessageType::OnSkillLevelUp},
                                      this);
}

void SkillController::Handle(const Message& message) {
  if (message.type == YuxoMessageType::OnSkillLevelUp) return OnSkillPicked(message.data);
  DisplayLevelupMenu();
  // Set after the menu opens, because DisplayLevelupMenu clears the flag. The bonus menu clears it
  // again on opening, so one level-up gives two menus and no chain.
  isDoubleLevelUp_ = GameInstance().buffPlayerManager->doubleSkillLevelUp;
}

void SkillController::OnSkillPicked(const Message::Data& pick) {
  // The pick and the level that it was for reach the file together, so a resumed run never offers it again.
  const SaveBatch batch;
  GameInstance().player->RecordLevel();
  if (pick.skill) LevelupSkills(*pick.skill, pick.level.value_or(0));
  if (!levelupMenus_.empty()) {
    levelupMenus_.front()->DestroyWithAnimation();
    levelupMenus_.pop_front();
  }
  Events().OnRecoverAfterLevelup();
  // Opened before the queue is tested below, so that a bonus menu still waiting is recorded as
  // well.
  if (isDoubleLevelUp_) DisplayLevelupMenu();
  // A menu that still waits for its pick comes back in a resumed run.
  DataController().GetGameStateData()->isLevelUpEventOccur = !levelupMenus_.empty();
  DataController().SaveData();
}

void SkillController::ResolveGameStateDataIfPossible(const GameStateData& run) {
  if (std::exchange(isDataResolved_, true)) return;
  // A copy, since a drone that evolves again takes its partner off the record.
  const std::vector<SkillData> saved = run.skillDatas;
  SPlayer& hero = *GameInstance().player;
  hero.recovery.firstHealWaits = true;
  for (const SkillData& skill : saved) RestoreSkill(skill);
  hero.recovery.firstHealWaits = false;
  if (saved.empty()) AcquireDefaultSkill();
  // Full health is full of the maximum that the skills have restored.
  if (!saved.empty() && run.IsHealthFull()) {
    hero.playerProperties.health = hero.playerProperties.maxHealth;
    hero.ShowHealth();
  }
  if (run.isLevelUpEventOccur) DisplayLevelupMenu();
}

void SkillController::RestoreSkill(const SkillData& saved) {
  const std::vector<int> levels = saved.LevelUps();
  // The first recorded level-up creates the skill and the rest are replayed one at a time: 1, 2, 3
  // becomes a new skill at 1, then LevelUp(2) and LevelUp(3). Nothing is written back, as the
  // record already holds it.
  AddNewSkill(saved.skillType, levels.front(), false);
  Skill* skill = Skills().GetSkill(saved.skillType);
  if (!skill) return;
  for (const int level : levels | std::views::drop(1)) skill->LevelUp(level);
}

void SkillController::DisplayLevelupMenu() {
  // Time stands from the level-up on, and not only once the menu shows: a long frame steps no further.
  BehaviourUtility::SetTimeScale("SkillController", 0);
  isDoubleLevelUp_ = false;
  std::vector<SkillType> skillsToUpgrade = Skills().GetSkillsToUpgrade().skills;
  const Ref<SLevelupMenu> levelupMenuInstance = levelupMenus_.emplace_back(Instantiate(levelupMenuPrefab));
  levelupMenuInstance->refreshSkillController = this;
  if (skillsToUpgrade.empty()) {
    levelupMenuInstance->DisplayGoldAndHealth();
  } else {
    // A trial offer that leaves out the cards just drawn shows whether a refresh could bring
    // others; its skills are discarded, and RefreshSkill draws afresh. It needs the list intact,
    // so it comes before the move below.
    levelupMenuInstance->DisplayRefreshButton(
        Skills().GetSkillsToUpgrade(skillsToUpgrade).refreshSuccessfully &&
        GetPlayerProperties().refreshSkill);
    levelupMenuInstance->displayTutorial = TakeLevelUpTutorial();
    if (levelupMenuInstance->displayTutorial) PutSecond(skillsToUpgrade, SkillType::MagneticField);
    levelupMenuInstance->DisplaySkills(std::move(skillsToUpgrade));
  }
  PopupMenuManager().AddPopupToUpdateQueue(levelupMenuInstance);
}

void SkillController::RefreshSkill(SLevelupMenu& menu) {
  menu.DisplaySkills(Skills().GetSkillsToUpgrade(menu.skillTypes).skills);
}

void SkillController::LevelupSkills(SkillType skillType, int upToLevel) {
  const FirebaseEventTracker& tracker = *GameInstance().firebaseEventTracker;
  Log("currentSkillLevel {}", Skills().GetCurrentSkillLevel(skillType));
  Skill* skill = Skills().GetSkill(skillType);
  if (!skill) {
    // One chest may evolve the white drone and then hand out the black one.
    if (Skills().IsAbsorbed(skillType)) return;
    AddNewSkill(skillType, upToLevel, true);
    tracker.TrackNewSkill(NameOf(skillType));
    return;
  }
  if (skill->level >= HighestLevelOf(skillType)) return;
  Raise(*skill, upToLevel);
  tracker.TrackUpgradeSkill(NameOf(skillType));
  if (SkillData* record = DataController().GetGameStateData()->GetSkillData(skillType)) {
    record->RaiseTo(skill->level);
  }
  DataController().SaveData();
}

void SkillController::AddNewSkill(SkillType skillType, int level, bool updateToSaveData) {
  Log("add new skill: {}", NameOf(skillType));
  const auto skill =
      Skill::InstantiateNewSkill(skillType, *GameInstance().player->follower, skillBulletReferences);
  if (!skill) return;
  // The objects must exist before the level rises, since an evolution may touch them:
  // WhiteDroneSkill changes the sprite of the drone it spawns here. The coroutine starts last and
  // so begins at the final level.
  skill->SpawnSkillObjects();
  Raise(*skill, level);
  skill->StartSkillCoroutine();
  if (updateToSaveData) {
    std::vector<SkillData>& records = DataController().GetGameStateData()->skillDatas;
    records.push_back({skillType});
    records.back().RaiseTo(skill->level);
    DataController().SaveData();
  }
  Skills().AddNewEquipedSkill(skill);
}

void SkillController::AcquireDefaultSkill() {
  AddNewSkill(Skills().defaultSkilltype, 0, true);
  if (GameInstance().buffPlayerManager->numberOfSkillStart > 0) RandomSkillEvolution();
}

void SkillController::RandomSkillEvolution() {
  Log("start with two evolved skills");
  const SkillType first = DrawEvolvedSkill();
  AddNewSkill(first, kEvolvedLevel, true);
  // A black drone comes back as the white one, so drawing either after the other counts as a
  // repeat and is drawn again.
  SkillType second = first;
  while (second == first) second = DrawEvolvedSkill();
  AddNewSkill(second, kEvolvedLevel, true);
}

void SkillController::StopAllSkillCoroutines() {
  for (const auto& skill : Skills().equipedSkill) {
    auto* active = dynamic_cast<ActiveSkill*>(skill.get());
    if (!active || !active->WasStarted()) continue;
    active->StopCoroutineSkill();
    active->DestroySkillObject();
  }
}

}  // namespace quarnix
