#include "progression/user_level/UserLevelUpHandler.h"

#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/ProgressionData.h"
#include "progression/achievements/AchievementController.h"

namespace quarnix {

bool UserLevelUpHandler::UpdateUserLevel() {
  SDataController& data = DataController();
  int& level = data.GetPlayerData().level;
  const auto need = [&level] { return DataFactory().GetRequiredUserLevelExp(level + 1); };
  // The experience is taken first, because reporting the achievement writes the save.
  // Past the highest level the experience goes on gathering.
  const int mostLevel = DataFactory().GetMostUserLevel();
  while (level < mostLevel && data.UserExp() >= need()) {
    data.SetUserExp(data.UserExp() - need());
    ++level;
    SGameInstance::SetNumberOfLevel(SGameInstance::NumberOfLevel() + 1);
    UpdateAchievementLevel();
  }
  return SGameInstance::NumberOfLevel() > 0;
}

void UserLevelUpHandler::UpdateAchievementLevel() {
  GameInstance().achievementController->UpdateProgressAchievement(1, AchievementType::ReachPlayerLevel);
}

}  // namespace quarnix
