/*
 * Sets up one load of the game scene: time scale, event hub, then controllers, which are started
 * on the first frame. Flags that must outlive the scene go to the application's shared state or
 * the saved preferences. Trigger handlers find aliens and orbs through two maps keyed by object
 * address.
 */
#include "core/SGameInstance.h"

#include "battle/alien/SAlien.h"
#include "battle/arena/ThemeController.h"
#include "battle/drops/Items.h"
#include "battle/player/SPlayer.h"
#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/SavedPreferences.h"
#include "data/save/GameData.h"
#include "engine/ports/Device.h"

namespace quarnix {
namespace {

constexpr std::string_view NUMBER_OF_UPPED_USER_LEVEL = "NumberOfUppedUserLevel";
constexpr std::string_view GAME_STATE_DATA_SAVED = "GameStateDataSaved";

struct LastRun {
  bool startWithTrial = false;
};

template <class Registry>
auto* Lookup(const Registry& registry, const SceneObject& object) {
  const auto found = registry.find(&object);
  // An object that was never registered gives null, so callers must check the result.
  return found == registry.end() ? nullptr : found->second.Get();
}

}  // namespace

void SGameInstance::OnCreated() {
  BehaviourUtility::SetTimeScale(*this, 1);
  // The hub is made before the controllers, so that they can already reach this load's events
  // while they are being created.
  gameEvent = std::make_shared<GameEvent>();
  createControllers(*this);
  Log("Device id: {}", App().GetPorts().device->id);
}

void SGameInstance::OnFirstFrame() { startControllers(*this); }

void SGameInstance::OnBackground() { DataController().SaveData(); }

bool SGameInstance::StartWithTrial() { return App().Shared<LastRun>().startWithTrial; }
void SGameInstance::SetStartWithTrial(bool isTrial) { App().Shared<LastRun>().startWithTrial = isTrial; }

int SGameInstance::NumberOfLevel() { return SavedPreferences::GetInt(NUMBER_OF_UPPED_USER_LEVEL); }
void SGameInstance::SetNumberOfLevel(int levels) {
  SavedPreferences::SetInt(NUMBER_OF_UPPED_USER_LEVEL, levels);
}

bool SGameInstance::IsGameStateDataSaved() {
  // The save has the last word: a run that has been paid out no longer counts as resumable there.
  return SavedPreferences::GetFlag(GAME_STATE_DATA_SAVED) &&
         DataController().GetGameStateData()->isResumeFromLastPlay;
}
void SGameInstance::SetIsGameStateDataSaved(bool isSaved) {
  SavedPreferences::SetFlag(GAME_STATE_DATA_SAVED, isSaved);
}

// With 10 chapters, a saved 0 gives 1 and a saved 12 gives 10. std::clamp needs at least one
// chapter, since its upper bound may not lie below 1.
int SGameInstance::LastestAvailableChapter() const {
  return std::clamp(DataController().GetGameData().lastestUnlockedChapter, 1,
                    themeController->NumbersOfChapter());
}

void SGameInstance::UpdateCurrentTheme() {
  // This comes first because the challenge theme is looked up by the new scene type.
  sceneType = DataFactory().GetSceneType(themeController->selectingChapter);
  currentTheme = themeController->IsChallengeChapterSelected()
                     ? themeController->GetCurrentThemeChallengeMode(sceneType)
                     : themeController->GetCurrentTheme();
}

void SGameInstance::CalculateBouncyBallDuration() {
  // The percentage is a fraction: 0.2 gives (1 + 0.2) * 5 = 6 game seconds. The value is stored,
  // so it must be calculated again when the player's property changes.
  bouncyBallDuration =
      GameSeconds((1 + player->playerProperties.skillDurationPercentage) * BOUNCY_BALL_DURATION);
}

void SGameInstance::AddAlien(SAlien& alien) {
  // A new boss may be given the address of one that is gone.
  Ref<SAlien>& entry = alienDictionary_[&alien.Object()];
  // A live entry is kept, so adding a second alien for the same object changes nothing.
  if (!entry) entry = alien;
}

// Unlike AddAlien, this replaces whatever entry the address had.
void SGameInstance::AddExp(SExpItem& exp) { expDictionary_[&exp.Object()] = exp; }

SAlien* SGameInstance::GetAlienReference(const SceneObject& object) const {
  return Lookup(alienDictionary_, object);
}
SExpItem* SGameInstance::GetExpReference(const SceneObject& object) const {
  return Lookup(expDictionary_, object);
}

}  // namespace quarnix
