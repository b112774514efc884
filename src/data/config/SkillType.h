#pragma once

#include <array>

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
