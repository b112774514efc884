/*
 * Packs an item's category and its table row into one number, and gives the functions that take it
 * apart again. `CategoryOf` reads the thousands and `SerialOf` the rest, so a new item's number
 * must fit both its category and its row. The arrays repeat the enumerators by hand, and the table
 * checks take the expected list lengths and the known values from them.
 */
#pragma once

#include <array>

#include "data/config/Enums.h"

namespace quarnix {

enum class EquipmentCategory { Weapon = 1, Gauntlet, Belt, Helmet, Armor, Shoes };

inline constexpr std::array kEquipmentCategories{EquipmentCategory::Weapon, EquipmentCategory::Gauntlet,
                                                 EquipmentCategory::Belt,   EquipmentCategory::Helmet,
                                                 EquipmentCategory::Armor,  EquipmentCategory::Shoes};

/// The category times 1000, plus a serial that is the item's row in the tables and icon packs.
enum class EquipmentType {
  // The serials do not restart in each category. Together the 18 items use 0 to 17 once each, so a
  // list by serial needs exactly one entry for each item.
  StiflingDagger = 1000,
  FlamingLasso = 1016,
  GunslingerHeavy = 1017,
  AstronautGloves = 2001,
  StargateGloves = 2006,
  MarsGloves = 2011,
  AstronautBelt = 3002,
  StargateBelts = 3007,
  MarsBelt = 3012,
  AstronautHat = 4003,
  StargateHelmet = 4008,
  MarsHelmet = 4013,
  AstronautShirt = 5004,
  StargateSuit = 5009,
  MarsSuit = 5014,
  AstronautShoes = 6005,
  StargateBoots = 6010,
  MarsBoots = 6015,
};

/// Every kind of item, in ascending order of its number.
inline constexpr std::array kEquipmentTypes{
    EquipmentType::StiflingDagger,  EquipmentType::FlamingLasso,   EquipmentType::GunslingerHeavy,
    EquipmentType::AstronautGloves, EquipmentType::StargateGloves, EquipmentType::MarsGloves,
    EquipmentType::AstronautBelt,   EquipmentType::StargateBelts,  EquipmentType::MarsBelt,
    EquipmentType::AstronautHat,    EquipmentType::StargateHelmet, EquipmentType::MarsHelmet,
    EquipmentType::AstronautShirt,  EquipmentType::StargateSuit,   EquipmentType::MarsSuit,
    EquipmentType::AstronautShoes,  EquipmentType::StargateBoots,  EquipmentType::MarsBoots};

// 6015 / 1000 is 6, which is `Shoes`, and the remainder 15 is the serial.
constexpr EquipmentCategory CategoryOf(EquipmentType type) { return EquipmentCategory{ToInt(type) / 1000}; }
constexpr int SerialOf(EquipmentType type) { return ToInt(type) % 1000; }

/// The first tier of each rarity above Normal.
inline constexpr int kGoodTier = 2;
inline constexpr int kBetterTier = 3;
// Epic covers tiers 4 to 6 and Legend 7 to 10, so a rarity is a range between two of these bounds.
inline constexpr int kEpicTier = 4;
inline constexpr int kLegendTier = 7;
inline constexpr int kGodTier = 11;

enum class BlueprintTipType { Blueprint, Material };

}  // namespace quarnix
