#pragma once

#include "data/config/Enums.h"

namespace quarnix {

enum class ChestType { Normal, Epic, EpicS };

enum class CoinPackType { Small, Medium, Large };

enum class PiggySize { M, L, XL, XXL };

/// During `Cooldown` an offer is live and its time is running out.
enum class OfferState { Cooldown, WaitToReopen };

/// Where an ad is shown. The value is the placement's row in the ad settings.
enum class AdsType {
  ArmyCrate,
  EdfSupplies,
  ChapterFinish,
  GemDailyShop,
  Revive,
  QuickEarn,
  RefillEnegy,
  RefreshDailyShop,
  Interstitial,
  CoinShop,
  UpgradeBonus,
  RefreshSkill,
};

}  // namespace quarnix
