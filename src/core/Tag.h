/*
 * Keeps the tag texts in one place as compile-time constants, with tests for the player, alien and
 * wall tags. The tests for player and alien take either a text or a collider, whose overload reads
 * the tag and calls the text one. Comparison is exact and case-sensitive, so "player" does not
 * match `PLAYER`.
 */
#pragma once

#include <string_view>

namespace quarnix {

// A declaration is enough here, as the header only takes references to it.
class Collider;

/// The tags that scene objects carry, by which trigger handlers tell what they touched.
struct Tag {
  static constexpr std::string_view PLAYER = "Player";
  static constexpr std::string_view MAGNET = "Magnet";
  static constexpr std::string_view ITEM_MAGNET = "ItemMagnet";
  static constexpr std::string_view ALIEN = "Alien";
  // The texts of these four end in "Plane", unlike their names; the text is what gets compared.
  static constexpr std::string_view TOP_FRUSTUM_COLLIDER = "TopFrustumPlane";
  static constexpr std::string_view BOT_FRUSTUM_COLLIDER = "BotFrustumPlane";
  static constexpr std::string_view LEFT_FRUSTUM_COLLIDER = "LeftFrustumPlane";
  static constexpr std::string_view RIGHT_FRUSTUM_COLLIDER = "RightFrustumPlane";
  static constexpr std::string_view GROUND = "Ground";
  static constexpr std::string_view UP_WALL = "UpWall";
  static constexpr std::string_view DOWN_WALL = "DownWall";
  static constexpr std::string_view LEFT_WALL = "LeftWall";
  static constexpr std::string_view RIGHT_WALL = "RightWall";
  static constexpr std::string_view MAGNETIC_FIELD = "MagneticField";
  static constexpr std::string_view BURNING_FIELD = "BurningField";
  static constexpr std::string_view AURA_FIELD = "AuraField";
  static constexpr std::string_view AMATERATSU = "AmateratsuField";
  static constexpr std::string_view GUARDIAN_CHILD = "GuardianChild";
  static constexpr std::string_view EXP = "Exp";

  static bool CompareAlienTag(std::string_view tag) { return tag == ALIEN; }
  static bool CompareAlienTag(const Collider& collider);
  static bool ComparePlayerTag(std::string_view tag) { return tag == PLAYER; }
  static bool ComparePlayerTag(const Collider& collider);
  static bool CompareWallTag(std::string_view tag);
};

}  // namespace quarnix
