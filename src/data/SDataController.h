#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/config/CollectibleType.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneSingleton.h"

namespace quarnix {

class Collectible;
class SaveFile;
struct AdsControllerData;
struct GameData;
struct GameStateData;
struct PlayerData;
struct TalentData;

/// Holds the save for the life of the application, and reads and writes its file.
class SDataController : public SceneSingleton<SDataController> {
 public:
  SDataController();
  ~SDataController() override;

  /// Both replace the whole tree, so whatever refers to a record of the old one no longer reaches the save.
  void LoadData();
  void ResetData();
  /// A failure is logged, and leaves the file as it was.
  void SaveData();
  /// Given a copy of the run's record before each write: the run that is being played puts it as it is to be
  /// resumed, which the record in memory need not be. The file gets the copy.
  Callback<GameStateData&> OnWritingRun;
  /// Lends the save as a write puts it into the file.
  void AsWritten(const std::function<void(const GameData&)>& use);

  GameData& GetGameData() const { return *gameData_; }
  /// Each new run replaces this record, so keep the pointer and not a reference.
  const std::shared_ptr<GameStateData>& GetGameStateData() const;
  PlayerData& GetPlayerData() const;
  TalentData& GetTalentData() const;
  AdsControllerData& GetAdsControllerData() const;

  bool FirstTimeOpen() const;
  void SetFirstTimeOpen(bool value);

  /// The saved balance, which is added at 0 if the save has none. The reference lasts as long as the save.
  Collectible& GetCollectibleByType(CollectibleType type) const;
  Collectible& GetCollectibleById(int id) const { return GetCollectibleByType(CollectibleType{id}); }

  int Coin() const { return Balance(CollectibleType::Coin); }
  int Gem() const { return Balance(CollectibleType::Gem); }
  int Ticket() const { return Balance(CollectibleType::Ticket); }
  int Enegy() const { return Balance(CollectibleType::Enegy); }
  int ResurrectionCard() const { return Balance(CollectibleType::ResurrectionCard); }
  int EpicChestKey() const { return Balance(CollectibleType::EpicChestKey); }
  int ChestKey() const { return Balance(CollectibleType::NormalChestKey); }
  int UserExp() const { return Balance(CollectibleType::UserExp); }
  /// No interstitial is shown while this is above 0.
  int RemoveAds() const { return Balance(CollectibleType::RemoveAds); }

  void SetCoin(int amount) { Balance(CollectibleType::Coin) = amount; }
  void SetGem(int amount) { Balance(CollectibleType::Gem) = amount; }
  void SetTicket(int amount) { Balance(CollectibleType::Ticket) = amount; }
  void SetEnegy(int amount) { Balance(CollectibleType::Enegy) = amount; }
  void SetResurrectionCard(int amount) { Balance(CollectibleType::ResurrectionCard) = amount; }
  void SetEpicChestKey(int amount) { Balance(CollectibleType::EpicChestKey) = amount; }
  void SetChestKey(int amount) { Balance(CollectibleType::NormalChestKey) = amount; }
  void SetUserExp(int amount) { Balance(CollectibleType::UserExp) = amount; }
  void SetRemoveAds(int amount) { Balance(CollectibleType::RemoveAds) = amount; }

 private:
  void OnRegistration() override;
  void OnEnabled() override { LoadData(); }

  int& Balance(CollectibleType type) const;
  void Adopt(std::shared_ptr<GameData> data);

  std::unique_ptr<SaveFile> file_;
  std::shared_ptr<GameData> gameData_;
  /// Controllers keep plain references into the tree, so a replaced one stays alive for them.
  std::vector<std::shared_ptr<GameData>> replacedTrees_;
};

}  // namespace quarnix
