#pragma once

#include "data/json/Fields.h"

namespace quarnix {

/// The single numbers of every feature. Rates are percent, and a switch is on above 0.
struct GameplayConfig {
  int maxNumberOfActiveAliens = 0;
  int expSpawnRate = 0;
  /// With this many orbs on the field, new ones are held back and fused.
  int maxNumberOfActiveExps = 0;
  /// This many orbs out of sight are gathered into one.
  int maxNumberOfInvisibleExps = 0;
  int numberOfExpToFuse = 0;
  int enableLimitedTimeOffer = 0;
  int bonusUpgradeRate = 0;
  /// For a skill at level 0 or 3.
  int bonusUpgradeRateSpecial = 0;
  int piggyBankCooldownByDay = 0;
  int numberOfDailyGemInDay = 0;
  int dailyGemCooldownBySeconds = 0;
  int numberOfFreeCoinInDay = 0;
  int freeCoinCooldownBySeconds = 0;
  /// Between the normal chests, and between the epic chests, that an ad opens.
  int armyCrateCooldownBySeconds = 0;
  int edfSupplyCooldownBySeconds = 0;
  /// How long an offer lasts.
  int limitedTimeOfferCooldownBySeconds = 0;
  int limitedTimeOfferReopenByDay = 0;
  int offlineEarningCooldownBySeconds = 0;

  QUARNIX_FIELDS(maxNumberOfActiveAliens, expSpawnRate, maxNumberOfActiveExps, maxNumberOfInvisibleExps,
                 numberOfExpToFuse, enableLimitedTimeOffer, bonusUpgradeRate, bonusUpgradeRateSpecial,
                 piggyBankCooldownByDay, numberOfDailyGemInDay, dailyGemCooldownBySeconds,
                 numberOfFreeCoinInDay, freeCoinCooldownBySeconds, armyCrateCooldownBySeconds,
                 edfSupplyCooldownBySeconds, limitedTimeOfferCooldownBySeconds, limitedTimeOfferReopenByDay,
                 offlineEarningCooldownBySeconds)
};

}  // namespace quarnix
