#pragma once

#include "data/config/Enums.h"

namespace quarnix {

enum class CollectibleType {
  Coin = 1,
  Gem,
  Ticket,
  Enegy,
  ResurrectionCard,
  EpicChestKey,
  NormalChestKey,
  /// The coins of that many offline minutes.
  CoinOfflineTime,
  UserExp,
  WeaponBlueprint,
  GauletBlueprint,
  BeltBlueprint,
  HelmetBlueprint,
  ArmorBlueprint,
  ShoeBlueprint,
  RandomBlueprint,
  RandomEquipments,
  DailyQuestTotalScore,
  RemoveAds,
};

}  // namespace quarnix
