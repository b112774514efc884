/*
 * Chooses the provider for an ad, decides whether an interstitial may be shown and keeps the count
 * of views. Providers are collected once from the child objects, and each request goes to the
 * first that is ready. An interstitial passes the player's limits first, then the placement's own,
 * then the providers. Counting a view changes memory at once and leaves a single write for the end
 * of the frame, or for the moment the game goes to the background.
 */
#include "services/ads/AdsController.h"

#include <algorithm>
#include <utility>

#include "core/Constant.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "services/Device.h"
#include "services/ads/FramedFile.h"
#include "services/ads/IAdsInterface.h"
#include "services/analytics/FirebaseEventTracker.h"

namespace quarnix {
namespace {

constexpr std::string_view kInterstitial = "interstitial";
/// Players who watch this many rewarded videos are spared interstitials.
constexpr int kAdFreeTier = 4;
// As a cooldown, this value means that the tier gets no interstitials at all.
constexpr double kNever = -1;

// Stored timestamps and cooldowns are compared on this scale: midnight UTC on 2 January 2000 is
// 86400.
double SecondsSince2000() {
  using namespace std::chrono;
  return duration<double>(App().GetPorts().clock->UtcNow() - sys_days{year{2000} / 1 / 1}).count();
}

bool Refuse(std::string_view reason) {
  Log("{}", reason);
  return false;
}

}  // namespace

void AdsController::OnCreated() {
  // Only direct children are searched, and their order becomes the order in which providers are
  // asked.
  for (const SceneObject* child : Object().Children()) {
    if (auto* provider = child->Get<IAdsInterface>()) adsController_.push_back(provider);
  }

  adsSettings_ = DataFactory().GetAdsSettings().adsSettings;
  const auto stored = ReadFramedFile<AdsDataCollection>();
  // A file that is missing or cannot be read gives an empty optional, so counting starts from a
  // default collection. That one is matched to the settings and written at once, while a stored
  // one is matched in memory and waits for the next write.
  adsDataCollection_ = stored.value_or(AdsDataCollection{});
  adsDataCollection_.UpdateAdsCollection(adsSettings_);
  if (!stored) WriteFramedFile(adsDataCollection_);
}

bool AdsController::IsRewardVideoAdsReady() const {
  return FirstProvider(&IAdsInterface::IsVideoRewardAdsReady) != nullptr;
}

void AdsController::ShowVideoReward(Callback<> onUserEarnedReward, Callback<> onAdClosed) {
  if (IAdsInterface* provider = FirstProvider(&IAdsInterface::IsVideoRewardAdsReady)) {
    provider->ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed));
  }
}

// Works from the player's limits down to the placement's, and the first that fails ends the check.
// Besides answering, it may pull back two stored timestamps, so it is not a pure query.
bool AdsController::IsInterstitialReady(const SDataFactory& dataFactory, SDataController& dataController) {
  const bool isTestDevice = IsListedTestDevice() || IsAdsTestDevice();
  // A test device gets past this line without IsFullAdsEnable.
  if (!isTestDevice && !(GameSetting::enableAds && dataFactory.IsFullAdsEnable())) return false;
  if (dataController.RemoveAds() > 0) return Refuse("Remove ads condition failed");

  AdsControllerData& record = dataController.GetAdsControllerData();
  const int tier = record.GetUserTier();
  if (tier == kAdFreeTier) return Refuse("interestitial ads user tier and total spended condition failed");

  const int chapter = dataController.GetGameData().lastestUnlockedChapter;
  const int startChapter = dataFactory.GetInterstitialStartChapter(tier);
  if (chapter < startChapter) {
    return Refuse(fmt::format(
        "interestitial ads startchapter condition failed. Reason Lastest chapter {}; Start chapter {}",
        chapter, startChapter));
  }

  // One shown at a moment that the clock has since gone back behind was shown now, for both cooldowns.
  const double now = SecondsSince2000();
  // With a stored 5000, a clock now at 4000 and a cooldown of 60, the stamp becomes 4000 and the
  // wait ends at 4060 instead of 5060.
  record.interstitialAdsTimeStamp = std::min(record.interstitialAdsTimeStamp, now);
  AdsData& views = CounterOf(kInterstitial);
  views.adsTimeStamp = std::min(views.adsTimeStamp, now);
  const double cooldown = dataFactory.GetInterstitialCooldown(tier);
  if (cooldown == kNever || record.interstitialAdsTimeStamp + cooldown > now) {
    return Refuse("interestitial ads timestamp condition failed");
  }

  Log("interestitial ads user tier condition passed");
  return IsInterstitialReady();
}

bool AdsController::IsInterstitialReady() {
  if (!GameSetting::enableAds) return false;
  if (!CanShowAds(kInterstitial))
    return Refuse("interestitial ads timestamp in ads_setting condition failed");
  return FirstProvider(&IAdsInterface::IsInterstitialAdsReady) != nullptr;
}

// Views are counted and the cooldown starts only when a provider was ready. If none is, nothing
// changes. The return keeps a second provider from showing another ad.
void AdsController::ShowInterstitial() {
  for (IAdsInterface* provider : adsController_) {
    if (!provider->IsInterstitialAdsReady()) {
      Log("No Interestitial Ads to show");
      continue;
    }
    provider->ShowInterstitial();
    OnWatchAdsCompleted(kInterstitial);
    Log("Display interestitial Ads successfully");
    DataController().GetAdsControllerData().interstitialAdsTimeStamp = SecondsSince2000();
    return;
  }
}

void AdsController::OfferInterstitial(std::string_view source) {
  if (!IsInterstitialReady(DataFactory(), DataController())) return;
  ShowInterstitial();
  FirebaseEventTracker().TrackFullAds(source);
}

void AdsController::OnWatchAdsCompleted(std::string_view adsName) {
  CounterOf(adsName).OnShowAds(SecondsSince2000());
  // The first view of a frame schedules the write, and later ones find the flag set. Three views
  // in one frame thus cause one write.
  CountOn(DataController().GetPlayerData().numberOfAdsWatched);
  // What a view pays, and the view on the player's total, are saved before its count is written: a game
  // killed between the two files may count a view too few, but never leaves one unpaid.
  if (!std::exchange(isCountOwed_, true)) DelayCallAction(&AdsController::WriteCounts, EndOfFrame());
}

void AdsController::WriteCounts() {
  // Going to the background can write first. The call still waiting for the end of the frame then
  // finds nothing owed and returns.
  if (!std::exchange(isCountOwed_, false)) return;
  // Most features have saved what the view paid in its frame already, and then nothing is written again.
  if (const auto data = SDataController::Find()) data->SaveData();
  WriteFramedFile(adsDataCollection_);
}

std::string AdsController::GetAdsName(AdsType type) const {
  // The type's number is the row's position in the settings, so reordering the rows changes which
  // placement a type means.
  return ToIndex(type) < adsSettings_.size() ? adsSettings_[ToIndex(type)].adsName : AdsSetting{}.adsName;
}

AdsSetting AdsController::GetAdsSettingByName(std::string_view name) const {
  // Searches from the back, so the last of several rows with the same name wins.
  const auto found =
      std::ranges::find(adsSettings_.rbegin(), adsSettings_.rend(), name, &AdsSetting::adsName);
  return found == adsSettings_.rend() ? AdsSetting{} : *found;
}

bool AdsController::CanShowAds(std::string_view adsName) {
  AdsData& counter = CounterOf(adsName);
  // Looks up the limits by the counter's name, not the argument. For an unknown placement that
  // name is "default", so a row of that name applies if there is one.
  return counter.CanShowAds(GetAdsSettingByName(counter.adsName), SecondsSince2000());
}

int AdsController::GetAdsCooldown(std::string_view adsName) {
  return CounterOf(adsName).GetAdsCooldown(GetAdsSettingByName(adsName), SecondsSince2000());
}

int AdsController::GetAdsCooldownSecond(std::string_view adsName) {
  return CounterOf(adsName).GetAdsCooldownSecond(GetAdsSettingByName(adsName), SecondsSince2000());
}

IAdsInterface* AdsController::FirstProvider(bool (IAdsInterface::*isReady)() const) const {
  const auto found = std::ranges::find_if(adsController_, isReady);
  return found == adsController_.end() ? nullptr : *found;
}

AdsData& AdsController::CounterOf(std::string_view adsName) {
  if (AdsData* counter = adsDataCollection_.Find(adsName)) return *counter;
  // Each unknown name resets this one spare counter, so changes to it are lost at the next such
  // call. A reference to it should not be kept.
  return detachedCounter_ = {.adsName = "default"};
}

}  // namespace quarnix
