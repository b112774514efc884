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
  if (auto data = NewSave(); file_->Load(*data)) {
    Adopt(std::move(data));
  } else {
    ResetData();
  }
}

void SDataController::ResetData() {
  SavedPreferences::ForgetEveryOlderCopy();
  Adopt(NewSave());
}

void SDataController::Adopt(std::shared_ptr<GameData> data) {
  if (gameData_) replacedTrees_.push_back(gameData_);
  gameData_ = std::move(data);
}

void SDataController::SaveData() {
  if (!SaveBatch::Defer() && file_->Write(*gameData_)) SavedPreferences::ForgetOlderCopies();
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
