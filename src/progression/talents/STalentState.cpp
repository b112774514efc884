/*
 * Runs the talent column from filling it to paying for an upgrade. A tap on a cell arrives as an
 * event and opens the tooltip, whose button raises an upgrade event that comes back here. An
 * upgrade takes the price, moves the last bought index, saves, and only then notifies others and
 * redraws, so that listeners read the new state. Cells are collected as the list creates them,
 * which lets a purchase refresh the rows without refilling the list. The notifier at the end
 * checks the same buying rules whenever the collectibles change.
 */
#include "progression/talents/STalentState.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "progression/achievements/AchievementController.h"
#include "progression/locks/FunctionLockController.h"
#include "progression/talents/STalentTooltip.h"
#include "services/analytics/FirebaseEventTracker.h"

namespace quarnix {
namespace {

constexpr float kTallAspect = 0.55f;
constexpr float kTallSpacing = 120, kWideSpacing = 85;

// False as well when that kind is sold out, since there is then no next slot.
bool CanBuyNext(bool isSpecial) {
  const std::optional<TalentItemData> next = TalentItemData::NextToBuy(isSpecial);
  return next && next->IsUnlocked() && next->IsAffordable(isSpecial);
}

}  // namespace

void STalentState::OnCreated() {
  GameEvent& events = Events();
  events.OnTalentClick.Set(this, &STalentState::InstantiateToolTip);
  events.OnTalentUpgrade.Set(this, &STalentState::UpgradeTalent);
  events.OnSpecialUpgrade.Set(this, &STalentState::UpgradeSpecial);
  events.OnUserLevelUp.Add(this, &STalentState::UpdateTalentDisplay);
  scrollView->onBeginDrag.Add(this, &STalentState::DestroyTooltip);
  scrollView->onPointerDown.Add(this, &STalentState::DestroyTooltip);
  scrollView->onCellCreated.Add(this, &STalentState::OnEveryTalentCellCreated);
  // The ratio is width over height: 1080 x 2400 gives 0.45 and the wide row spacing of 120, 1080 x
  // 1920 gives 0.5625 and 85.
  scrollView->spacing = ScreenSize().x / ScreenSize().y <= kTallAspect ? kTallSpacing : kWideSpacing;
}

void STalentState::OnFirstFrame() {
  UpdateTalentDisplay();
  // With nothing bought the row is -1, so the column opens at its first row.
  scrollView->JumpTo(float(std::max(LastBoughtRow(), 0)));
}

int STalentState::LastBoughtRow() {
  // A longer remote table may have sold slots past the end of the table in force.
  return std::min(DataController().GetTalentData().lastestAvailableTalentIndex,
                  DataFactory().GetTalentCount() - 1);
}

// The unlocked index is derived from the level on each run and must be set before the rows are
// refreshed, since they compare themselves with it. Level 1 gives 3 x 1 - 1 = 2, so slots 0 to 2
// are open; level 4 gives 11.
void STalentState::UpdateTalentDisplay() {
  DataController().GetTalentData().lastestUnlockedTalentIndex =
      TalentItemData::kSlotsPerLevel * DataController().GetPlayerData().level - 1;
  // The rows are handed round anew, and the tooltip would follow the wrong one.
  DestroyTooltip();
  std::vector<TalentItemData> talentDisplayedDatas;
  for (int slot = 0; slot < DataFactory().GetTalentCount(); ++slot) talentDisplayedDatas.emplace_back(slot);
  scrollView->UpdateData(std::move(talentDisplayedDatas));
  UpdateRows();
}

// Refreshes each cell created so far, whichever slot it shows, then fits the background to the
// centre of the last bought row. With nothing bought its height is 0.
void STalentState::UpdateRows() {
  for (const Ref<ListCell>& cell : cellList_) cell->UpdateCurrentState();
  const int lastBought = LastBoughtRow();
  backgroundProgress->SetHeight(lastBought < 0 ? 0 : scrollView->CentreOf(float(lastBought)));
}

ResourceCondition STalentState::GetTalentUpgradableCondition(int talentIndex) {
  return {.enoughCoin = TalentItemData(talentIndex).IsAffordable(false)};
}

ResourceCondition STalentState::GetTalentSpecialUpgradableCondition(int talentIndex) {
  return {.enoughTicket = TalentItemData(talentIndex).IsAffordable(true)};
}

// The caller must pass the slot whose turn it is. Slots up to the saved index count as bought, so
// a later slot would hand out those between for the price of one.
void STalentState::UpgradeTalent(int talentIndex) {
  SDataController& data = DataController();
  const int price = DataFactory().GetTalentPrice(talentIndex);
  if (data.Coin() < price) return;
  data.SetCoin(data.Coin() - price);
  data.GetTalentData().lastestAvailableTalentIndex = talentIndex;
  // The payment and the new index go out in one save, before any listener runs.
  data.SaveData();
  Events().OnUpdateCollectible();
  Events().OnTalentUpdate();
  UpdateRows();

  const FirebaseEventTracker& tracker = *GameInstance().firebaseEventTracker;
  // The index has already moved, so this reports on the slot after the one just bought.
  if (const auto next = TalentItemData::NextToBuy(false))
    tracker.TrackNotEnoughCoinToTalent(GetTalentUpgradableCondition(next->talentIndex));
  CountUpgrade();
  tracker.TrackGoldSpend(TrackingDefinition::UNLOCK_TALENT_SOURCE, price);
}

void STalentState::UpgradeSpecial(int talentIndex) {
  SDataController& data = DataController();
  const int price = DataFactory().GetTalentSpecialPrice(talentIndex);
  if (data.Ticket() < price) return;
  data.SetTicket(data.Ticket() - price);
  // This is a slot number in the column and not a count of special talents; the next one may lie
  // several slots higher.
  data.GetTalentData().lastestAvailableSpecialIndex = talentIndex;
  data.SaveData();
  Events().OnUpdateCollectible();
  UpdateRows();

  if (const auto next = TalentItemData::NextToBuy(true)) {
    GameInstance().firebaseEventTracker->TrackNotEnoughTicketToSpecialTalent(
        GetTalentSpecialUpgradableCondition(next->talentIndex));
  }
  CountUpgrade();
}

void STalentState::CountUpgrade() const {
  GameInstance().firebaseEventTracker->TrackUpgradeTalent();
  GameInstance().achievementController->UpdateProgressAchievement(1, AchievementType::UnlockTalent);
}

void STalentState::InstantiateToolTip(SceneObject& talentRect, SceneObject& cellRect, int talentIndex,
                                      bool isSpecial) {
  // One tooltip serves the whole tab: while it exists, a tap on another talent only gives it a new
  // target and new content.
  if (!tooltipInstance_) tooltipInstance_ = Instantiate(talentTooltip, {.parent = &*tooltipZone});
  tooltipInstance_->SetFocusObject(talentRect, cellRect);
  tooltipInstance_->SetTalent(talentIndex, isSpecial);
  tooltipInstance_->Display();
  MakeRoomAbove(cellRect);
}

void STalentState::MakeRoomAbove(SceneObject& cellRect) {
  // Place is the middle of the window, so half the height is added to reach its upper edge. With
  // the middle at 0, a height of 1000, a row at 400 and a padding of 250, the row lacks 400 + 250
  // - 500 = 150, and the scroll value falls by 150.
  const float top = scrollView->Place().y + scrollView->Size().y / 2;
  const float lacking = Widget::Of(cellRect).Place().y + scrollView->paddingTail - top;
  if (lacking <= 0) return;
  TweenValue(this, scrollView->Scroll(), scrollView->Scroll() - lacking,
             [this](float scroll) { scrollView->SetScroll(scroll); },
             {.seconds = kPopSeconds, .time = TimeBase::Real});
}

void STalentState::DestroyTooltip() {
  if (tooltipInstance_) tooltipInstance_->DestroyWithAnimation();
}

void STalentRedNotifier::OnCreated() {
  Events().OnUpdateCollectible.Add(this, &STalentRedNotifier::CheckConditions);
}

void STalentRedNotifier::CheckConditions() {
  // While the tab's object is inactive, neither the dot nor the saved condition is touched.
  if (!Object().IsActiveInHierarchy()) return;
  const bool canBuy = CanBuyNext(false) || CanBuyNext(true);
  // A locked tab asks for nothing. The home screen is built again once it opens.
  targetImage->SetVisible(canBuy && IsFunctionAvailable(FunctionType::Talent));
  // The condition records whether a talent can be bought even while the tab is locked; the lock
  // only hides the dot.
  DataController().GetGameData().redDotNotificationData.SetCondition(ConditionType::Talent, canBuy);
}

}  // namespace quarnix
