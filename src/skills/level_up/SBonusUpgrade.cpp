/*
 * Shows a picked skill beside its bonus level and sends exactly one result, with or without the
 * bonus, as a level-up message. Payment runs through the button menu, which is closed once the
 * result is settled.
 */
#include "skills/level_up/SBonusUpgrade.h"

#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/widgets/Button.h"
#include "progression/quests/DailyQuestController.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "skills/level_up/SAdsGemButtonMenu.h"
#include "skills/level_up/SSkillInfoDisplayer.h"

namespace quarnix {

void SBonusUpgrade::SetSkillToDisplay(SkillType type, int level) {
  skillType_ = type;
  // Kept as the level before the pick: with 2 stored, the pick makes 3 and UpgradeBonus sends 4.
  currentLevel_ = level;
  skillInfoDisplayers[0]->DisplaySkillData(type, level + 1, false);
  skillInfoDisplayers[1]->DisplaySkillData(type, level + 1, true);
}

void SBonusUpgrade::OnFirstFrame() {
  // The exchange returns the old flag and sets it at once, so showing the free offer uses it up.
  const bool isFree = !std::exchange(DataController().GetGameData().firstimeBonusSkill, true);
  SAdsGemButtonMenu& buttons = *adsGemButtonMenu;
  buttons.freeButton->SetVisible(isFree);
  buttons.gemButton->SetVisible(!isFree);
  buttons.adsButton->SetVisible(!isFree);
  buttons.adsButton->SetInteractable(GetAdsController().IsRewardVideoAdsReady());
  if (!isFree) buttons.DisplayNothankButton();
}

void SBonusUpgrade::UpgradeAds() { adsGemButtonMenu->ClickAdsButton(); }

void SBonusUpgrade::UpgradeGem() { adsGemButtonMenu->ClickGemButton(); }

// Reports the ad and nothing more; the pick itself goes out through UpgradeBonus.
void SBonusUpgrade::TrackUpgrade() {
  GameInstance().dailyQuestController->Report(DailyQuestType::WatchVideoAds);
  GameInstance().firebaseEventTracker->TrackAdsReward(TrackingDefinition::BONUS_SKILL);
}

void SBonusUpgrade::Finish(const Message::Data& pick) {
  // The first call wins, so a second tap or a late payment cannot send another pick.
  if (std::exchange(finished_, true)) return;
  adsGemButtonMenu->Close();
  GetMessageManager().SendMessage({YuxoMessageType::OnSkillLevelUp, pick});
}

}  // namespace quarnix
