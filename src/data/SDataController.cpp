/*
 * Keeps the save as one tree in memory, fills it from the file and writes it back. OnRegistration
 * makes the file object, so it has to run before the load that enabling starts. The accessors
 * dereference the current tree unchecked, so they need a load or a reset first. A save passes the
 * batch check, then swaps in a copy of the run's record if a run listens, then writes.
 */
#include "data/SDataController.h"

#include "data/SDataFactory.h"
#include "data/SaveBatch.h"
#include "data/SavedPreferences.h"
#include "data/save/GameData.h"
#include "data/save/SaveCodec.h"
#include "data/save/SaveFile.h"
#include "engine/ports/Settings.h"

namespace quarnix {
namespace {

std::shared_ptr<GameData> NewSave() {
  return NewGameData(App().GetTextResources(), App().GetPorts().clock->LocalNow());
}

}  // namespace

SDataController::SDataController() = default;
SDataController::~SDataController() = default;

void SDataController::OnRegistration() {
  const Ports& ports = App().GetPorts();
  file_ = std::make_unique<SaveFile>(*ports.data, ports.settings->saveKey);
}

void SDataController::LoadData() {
  // Load fills a tree that is not adopted yet, so a failed read leaves nothing half-filled in use.
  if (auto data = NewSave(); file_->Load(*data)) {
    Adopt(std::move(data));
  } else {
    ResetData();
  }
}

void SDataController::ResetData() {
  // Needs only the preferences and not the tree, so it also works during the first load, when none
  // has been adopted.
  SavedPreferences::ForgetEveryOlderCopy();
  Adopt(NewSave());
}

void SDataController::Adopt(std::shared_ptr<GameData> data) {
  if (gameData_) replacedTrees_.push_back(gameData_);
  gameData_ = std::move(data);
}

void SDataController::SaveData() {
  // The last open batch calls SaveData again as it closes, so the save is postponed and not
  // dropped.
  if (SaveBatch::Defer()) return;
  bool isWritten = false;
  AsWritten([&](const GameData& data) { isWritten = file_->Write(data); });
  // After a failed write the older copies stay, since they may be all that the disk holds of these
  // keys.
  if (isWritten) SavedPreferences::ForgetOlderCopies();
}

void SDataController::AsWritten(const std::function<void(const GameData&)>& use) {
  if (!OnWritingRun) return use(*gameData_);
  // The copy stands in the tree for as long as it is lent, and the run's own record is back however that
  // ends.
  struct PutBack {
    GameData& save;
    std::shared_ptr<GameStateData> run;
    ~PutBack() { save.gameStateData = std::move(run); }
  } putBack{*gameData_, gameData_->gameStateData};
  // The original is already held by putBack, so pointers handed out earlier still refer to the
  // live record while the handler adjusts the copy.
  gameData_->gameStateData = std::make_shared<GameStateData>(*putBack.run);
  OnWritingRun(*gameData_->gameStateData);
  use(*gameData_);
}

const std::shared_ptr<GameStateData>& SDataController::GetGameStateData() const {
  return gameData_->gameStateData;
}
PlayerData& SDataController::GetPlayerData() const { return gameData_->playerData; }
TalentData& SDataController::GetTalentData() const { return gameData_->talentData; }
AdsControllerData& SDataController::GetAdsControllerData() const { return gameData_->adsControllerData; }

bool SDataController::FirstTimeOpen() const { return gameData_->firstTimeOpen; }
void SDataController::SetFirstTimeOpen(bool value) { gameData_->firstTimeOpen = value; }

Collectible& SDataController::GetCollectibleByType(CollectibleType type) const {
  return gameData_->GetCollectible(type);
}
int& SDataController::Balance(CollectibleType type) const { return GetCollectibleByType(type).amount; }

}  // namespace quarnix
