/*
 * Keeps badge conditions as flags in the save, and has the dots that list a condition read the
 * flags again when it is triggered.
 */
#include "progression/badges/SRedNotifier.h"

#include "core/GameEvent.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/widgets/Image.h"
#include "progression/locks/FunctionLockController.h"

namespace quarnix {
namespace {

RedDotNotificationData& Flags() {
  return ServiceAccess::DataController().GetGameData().redDotNotificationData;
}

}  // namespace

void SetRedDot(ConditionType condition, bool isSet) {
  // Written before the event, which carries the condition but not its value: the dots read the
  // flag back in CheckConditions.
  Flags().SetCondition(condition, isSet);
  ServiceAccess::Events().OnRedNotificationTriggered(condition);
}

void SRedNotifier::OnCreated() {
  Events().OnRedNotificationTriggered.Add(this, &SRedNotifier::RedNotificationEvent);
}

void SRedNotifier::RedNotificationEvent(ConditionType condition) {
  if (std::ranges::count(conditions, condition) > 0) CheckConditions();
}

void SRedNotifier::CheckConditions() {
  // With no conditions listed, the dot stays hidden.
  targetImage->SetVisible(std::ranges::any_of(
      conditions, [](ConditionType condition) { return Flags().GetCondition(condition); }));
}

void SNavButtonRedNotifier::CheckConditions() {
  if (IsFunctionAvailable(functionType)) SRedNotifier::CheckConditions();
}

}  // namespace quarnix
