#pragma once

#include <deque>

#include "core/ClassInstanceCore.h"
#include "core/MessageManager.h"
#include "data/config/SkillType.h"
#include "skills/ISkillBulletReferences.h"
#include "skills/level_up/IRefreshSkillController.h"

namespace quarnix {

struct GameStateData;
struct SkillData;

/// Grows the hero's skills during a run: it opens the level-up menus, grants what is picked or won, and keeps
/// the run's record in step.
class SkillController : public ClassInstanceCore, public IMessageHandle, public IRefreshSkillController {
 public:
  void Init();
  void CancelSubcriber();
  void Handle(const Message& message) override;

  /// Restores the skills of a resumed run, or grants the starting ones. Only the first call counts.
  void ResolveGameStateDataIfPossible(const GameStateData& run);
  void DisplayLevelupMenu();
  void RefreshSkill(SLevelupMenu& menu) override;
  /// Grants or raises a skill: by one level, or up to a level above 0.
  void LevelupSkills(SkillType skillType, int upToLevel);
  void AddNewSkill(SkillType skillType, int level, bool updateToSaveData);
  void StopAllSkillCoroutines();

  Template<SLevelupMenu> levelupMenuPrefab;
  ISkillBulletReferences skillBulletReferences;

 private:
  void OnSkillPicked(const Message::Data& pick);
  /// By the level-ups that the run took, since some skills grow their number at every one.
  void RestoreSkill(const SkillData& saved);
  void AcquireDefaultSkill();
  void RandomSkillEvolution();

  /// The menus that await their pick, the one on screen first.
  std::deque<Ref<SLevelupMenu>> levelupMenus_;
  bool isDataResolved_ = false;
  /// A second menu is due after the next pick.
  bool isDoubleLevelUp_ = false;
};

}  // namespace quarnix
