/*
 * Loads the shipped tables on registration, lets remote texts replace some of them, and answers
 * queries from whatever is current. The queries here dereference the tables unchecked, so
 * registration has to come first. A bad shipped table is fatal, while a bad remote one costs only
 * its own update.
 */
#include "data/SDataFactory.h"

#include <algorithm>

#include "core/Constant.h"
#include "data/config/Lookup.h"
#include "data/config/Tables.h"
#include "data/json/DataError.h"
#include "data/save/SaveRanges.h"
#include "engine/ports/Device.h"
#include "engine/ports/Settings.h"

namespace quarnix {

SDataFactory::SDataFactory() = default;
SDataFactory::~SDataFactory() = default;

void SDataFactory::OnRegistration() {
  try {
    tables_ = std::make_unique<Tables>(Tables::Load(App().GetTextResources()));
  } catch (const std::runtime_error& error) {
    Fatal("A shipped table is bad: {}", error.what());
  }
}

void SDataFactory::LoadRemoteConfig(const std::function<std::string(std::string_view)>& getConfig) {
  const Ports& ports = App().GetPorts();
  const bool isTestDevice =
      std::ranges::count(ports.settings->remoteConfigTestDeviceIds, ports.device->id) > 0;
  // Listed devices keep the shipped tables even when fetching is on.
  if (!GameSetting::fetchDataFromFirebase || isTestDevice) return;

  for (const std::string_view name : Tables::kRemoteNames) {
    // The try sits inside the loop, so one bad text does not keep the later tables from being
    // replaced.
    try {
      tables_->Replace(name, getConfig(name));
    } catch (const DataError& error) {
      LogError("A remote table is ignored: {}", error.what());
    }
  }
}

int SDataFactory::GetMostUserLevel() const {
  const std::vector<int>& prices = tables_->userLevelConfig.expPerLevel;
  // Prices of 100, 200 and 500 with a largest balance of 10000 would give 10000 / 500 = 20 levels
  // past a table of 3, so 23 before the cap. A last price below 1 counts as 1, which rules out a
  // division by zero, and an empty table gives level 1.
  const int levelsPastTable = prices.empty() ? 0 : kMostBalance / std::max(prices.back(), 1);
  return std::min(std::max(int(prices.size()), 1) + levelsPastTable, kHighestAccountLevel);
}

GameplayConfig SDataFactory::GetGameplayConfig() const { return tables_->gameplayConfig; }
void SDataFactory::SetGameplayConfig(const GameplayConfig& config) { tables_->gameplayConfig = config; }

// Reads the ids in the configuration tables, a different list from the one in the settings that
// LoadRemoteConfig checks.
bool SDataFactory::CheckDeviceId(std::string_view deviceId) const {
  return std::ranges::count(tables_->testDevice.ids, deviceId) > 0;
}

AdsSettings SDataFactory::GetAdsSettings() const { return tables_->adsSettings; }

int SDataFactory::GetInterstitialStartChapter(int userTier) const {
  return EntryFor(tables_->adsControllSetting.interstitialStartChapter, userTier);
}

double SDataFactory::GetInterstitialCooldown(int userTier) const {
  return EntryFor(tables_->adsControllSetting.adsCooldown, userTier);
}

bool SDataFactory::IsFullAdsEnable() const { return tables_->adsControllSetting.enableFullAds > 0; }
bool SDataFactory::IsNativeAdsEnable() const { return tables_->adsControllSetting.enableNativeAds > 0; }

}  // namespace quarnix
