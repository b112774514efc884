#pragma once

#include <array>
#include <string_view>

#include "data/config/Enums.h"

namespace quarnix {

/// Active skills are numbered from 100 and passive ones from 200; the rest of the number is the table row.
enum class SkillType {
  None = -1,
  Guardian = 100,
  Ball,
  Drill,
  WhiteDrone,
  BlackDrone,
  Thunder,
  Boomerang,
  Hammer,
  ExplosionRocket,
  MagneticField,
  Dagger = 121,
  FlamingLasso,
  ShotGun,
  ChaosMeteor,
  Crown = 210,
  Armor,
  MaxHealth,
  Recovery,
  Wing,
  Magent,
  Influence,
  Cooldown,
  Duration,
  Velocity,
  Damage,
};

/// Every skill, in ascending order of its number.
inline constexpr std::array kSkillTypes{
    SkillType::Guardian,        SkillType::Ball,          SkillType::Drill,     SkillType::WhiteDrone,
    SkillType::BlackDrone,      SkillType::Thunder,       SkillType::Boomerang, SkillType::Hammer,
    SkillType::ExplosionRocket, SkillType::MagneticField, SkillType::Dagger,    SkillType::FlamingLasso,
    SkillType::ShotGun,         SkillType::ChaosMeteor,   SkillType::Crown,     SkillType::Armor,
    SkillType::MaxHealth,       SkillType::Recovery,      SkillType::Wing,      SkillType::Magent,
    SkillType::Influence,       SkillType::Cooldown,      SkillType::Duration,  SkillType::Velocity,
    SkillType::Damage};

constexpr bool IsActiveSkill(SkillType type) { return ToInt(type) >= 100 && ToInt(type) < 200; }
constexpr int RowOf(SkillType type) { return ToInt(type) - (IsActiveSkill(type) ? 100 : 200); }

constexpr std::string_view NameOf(SkillType type) {
  constexpr std::string_view kNamesByRow[] = {
      "Guardian", "Ball",      "Drill",        "WhiteDrone",      "BlackDrone",
      "Thunder",  "Boomerang", "Hammer",       "ExplosionRocket", "MagneticField",
      "Crown",    "Armor",     "MaxHealth",    "Recovery",        "Wing",
      "Magent",   "Influence", "Cooldown",     "Duration",        "Velocity",
      "Damage",   "Dagger",    "FlamingLasso", "ShotGun",         "ChaosMeteor"};
  const int row = RowOf(type);
  return row >= 0 && row < std::ssize(kNamesByRow) ? kNamesByRow[row] : "None";
}

/// The highest ordinary level. One more is the evolution.
inline constexpr int kMaxSkillLevel = 5;

/// Value n reads row n - 1 of the boss skills table, and the last two read its last row.
enum class BossSkillType {
  Tsunami = 1,
  Thunder,
  Fireball,
  MiniFireBall,
  FlameThrower,
  BouncyFireBall,
  Crash,
  IceBomb,
  Poison,
  ExplosionBomb,
  RunAround,
  FlameThrowerControlAnimation = 100,
  CrashAndIceBomb,
};

}  // namespace quarnix
