#pragma once

#include <string_view>

#include "data/config/Enums.h"

namespace quarnix {

/// The shape of an arena.
enum class SceneType { Unlimited, WidthLimited, HeightLimited, SquareArea };

/// The `chapterType` of the daily challenge's chapter, which is played in the square arena.
inline constexpr int kChallengeChapterType = -1;

/// The pickups of which a run gives only so many.
enum class ItemType { SnowFlake, Dynamite, Amateratsu, Magnet, Health };

enum class SkillChestRewardType { Skill, Coin };

/// The cards of the daily challenge. Card 10 × n works against the player as card n works for them.
enum class TypeChallenge {
  BUFF_DAMAGE = 0,
  NEFF_HEALTH_ALIEN,
  BUFF_RECOVERY,
  BUFF_SPEED_UP,
  BUFF_EXP,
  BUFF_WEAPON,
  BUFF_SKILL_LEVEL_UP,
  BUFF_HEALTH_ALIEN = 10,
  NEFF_RECOVERY = 20,
  NEFF_SPEED_DOWN = 30,
  NEFF_EXP = 40,
  NEFF_WEAPON = 50,
  NEFF_SKILL_LEVEL_UP = 60,
  BUFF_SEED_UP_ALIEN = 70,
  NO_CHEST_WITH_BOSS = 80,
};

enum class Difficult { EASY, NORMAl, HARD };

constexpr std::string_view NameOf(Difficult difficult) {
  constexpr std::string_view kNames[] = {"EASY", "NORMAl", "HARD"};
  return kNames[ToIndex(difficult)];
}

}  // namespace quarnix
