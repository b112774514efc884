#pragma once

#include <string>

#include "core/RealtimeCountdown.h"
#include "data/reward/Reward.h"
#include "engine/scene/Template.h"
#include "ui/ICountdownDisplayer.h"

namespace quarnix {

class SPopupMenu;
struct OfflineEarningData;

class ICountdownEndListener {
 public:
  virtual void OnCountdownEnd() = 0;

 protected:
  ~ICountdownEndListener() = default;
};

/// What some minutes away have earned.
struct OfflineReward {
  Reward reward;
  /// False while less than a minute has passed.
  bool canClaim = false;
  /// The whole hours that went into the blueprints and the items, those carried from before included.
  int timeEarnBluePrintCalcu = 0, timeEarnWeaponCalcu = 0;
};

/// Earns coins, account experience, blueprints and items while the player is away, at the rates of the latest
/// chapter.
class OfflineEarning : public ClassInstanceCore {
 public:
  static constexpr int kMaxMinutes = 720;
  static constexpr int kCollectionsForQuest = 3;
  static constexpr int kQuickEarnMinutes = 300;
  static constexpr int kQuickEarnsByAd = 1, kQuickEarnsByEnergy = 3;
  static constexpr int kQuickEarnEnergyCost = 10;

  Template<SPopupMenu> offlineEarningPopup;
  /// The open popup, if there is one.
  Ref<ICountdownDisplayer> countdownDisplayer;
  Ref<ICountdownEndListener> countdownEndListener;

  static OfflineEarningData& Data();

  void Init();
  /// At each start of the home screen: resets a new day's counters, and resumes the claim cooldown.
  void CheckDailyLogin();
  void SpawnPopup();

  int CoinPerHour() const { return 400 * chapter_ + 3000; }
  int ExpPerHour() const { return 150 * chapter_ + 1000; }
  int CoinPerMinutes() const { return CoinPerHour() / 60; }
  int ExpPerMinutes() const { return ExpPerHour() / 60; }
  int BluePrintPer3Hours() const { return chapter_ / 2 + 1; }
  int EquipmentPer5Hours() const { return chapter_ / 5 + 1; }
  int NumberCoinEarn(int minutes) const { return minutes * CoinPerMinutes(); }

  /// Today's collections, quick earns included.
  int NumberCompleteOfflineEarn() const;
  int QuickEarnsLeft() const;
  const std::string& CountdownString() const { return countdownString_; }

  /// The whole minutes that have built up since the last collection.
  int GetTimePeriod() const;
  /// Draws the reward of that many minutes, or with 0 of those that have built up. It stores nothing.
  OfflineReward ClaimOfflineCollectible(int periodMinutes = 0) const;
  /// Starts building up anew, keeping the hours that the collected reward had no use for.
  void UpdateTime(const OfflineReward& collected);
  void StartClaimCountdown();
  void OnCountdownEnd();
  void OnEverySecondCount(RealtimeCountdown::Span remaining);
  /// Counts one collection towards the daily quest.
  void CheckDailyQuestOfflineEarn();

 private:
  void ResetDailyCounters();
  LocalTime CooldownEnd() const;

  RealtimeCountdown realtimeCountdown_;
  std::chrono::seconds claimCooldown_{};
  std::string countdownString_;
  /// The latest chapter when the scene was loaded.
  int chapter_ = 1;
};

}  // namespace quarnix
