#include "battle/states/RunSetup.h"

#include "battle/arena/ThemeController.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameStateData.h"
#include "skills/controller/SkillDataController.h"

namespace quarnix {

void SelectRecordedChapter() {
  SGameInstance& game = ServiceAccess::GameInstance();
  game.themeController->selectingChapter = ServiceAccess::DataController().GetGameStateData()->currentChapter;
  game.UpdateCurrentTheme();
}

void PrepareSkills() {
  SkillDataController& skills = *ServiceAccess::GameInstance().skillDataController;
  skills.PickDefaultSkill();
  skills.RemoveEquipmentSkill();
}

}  // namespace quarnix
