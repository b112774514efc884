#include "playtest/autoplay/Steering.h"

namespace quarnix {
namespace {

constexpr int kDirections = 16;
constexpr float kHeroRadius = 0.5f;

struct Moment {
  float seconds, weight;
};
constexpr Moment kForesight[] = {{0.15f, 1}, {0.35f, 1}, {0.6f, 0.7f}, {1, 0.35f}};

// All in points; a good step towards a prize earns about one.
constexpr float kTouchCost = 3, kBossTouchCost = 8, kZoneCost = 6, kWallCost = 1.2f, kSteadiness = 0.15f;
constexpr float kComfort = 1, kBossComfort = 2, kWallComfort = 2.5f;
/// Skills reach about this far, so running further only makes the fight longer.
constexpr float kFightingRange = 4;
/// Facing the boss with a weapon that strikes ahead earns this much, and turning to it takes this long.
constexpr float kAimPoints = 1, kSecondsToTurn = 0.2f;

/// 0 at a comfortable gap, 1 at a touch, and more beyond.
float Unease(float gap, float comfort) {
  const float closeness = std::max(1 - gap / comfort, 0.0f);
  return closeness * closeness;
}

float GapTo(const Shape& shape, Vec2 point) {
  const Vec2 offset = point - OnGround(shape.centre);
  if (!shape.isBox) return glm::length(offset) - shape.radius - kHeroRadius;
  const Vec2 outside = glm::abs(shape.ToOwnAxes(offset)) - OnGround(shape.halfSize);
  return glm::length(glm::max(outside, Vec2(0))) + std::min(std::max(outside.x, outside.y), 0.0f) -
         kHeroRadius;
}

/// Where the hero gets to, sliding along walls.
Vec2 Walk(const Sight& sight, Vec2 lean, float seconds) {
  Vec2 place = sight.hero + lean * (sight.heroSpeed * seconds);
  for (const Shape& wall : sight.walls) {
    const Rect area = wall.Footprint();
    const int across = area.Size().x < area.Size().y ? 0 : 1;
    place[across] = sight.hero[across] < area.Centre()[across]
                        ? std::min(place[across], area.min[across] - kHeroRadius)
                        : std::max(place[across], area.max[across] + kHeroRadius);
  }
  return place;
}

float Risk(const Sight& sight, Vec2 place, float seconds) {
  float risk = 0;
  for (const Sight::Threat& threat : sight.threats) {
    const Vec2 then = threat.chases
                          ? MoveTowards(threat.position, place, glm::length(threat.velocity) * seconds)
                          : threat.position + threat.velocity * seconds;
    const float gap = glm::distance(then, place) - threat.radius - kHeroRadius;
    risk += threat.isBoss ? kBossTouchCost * Unease(gap, kBossComfort) : kTouchCost * Unease(gap, kComfort);
  }
  for (const Shape& zone : sight.dangerZones) risk += kZoneCost * std::max(0.3f - GapTo(zone, place), 0.0f);
  for (const Shape& wall : sight.walls) risk += kWallCost * Unease(GapTo(wall, place), kWallComfort);
  return risk;
}

/// The way that the hero would go if nothing were in it, at most one long.
Vec2 Wish(const Sight& sight) {
  if (sight.boss && glm::distance(*sight.boss, sight.hero) > kFightingRange) {
    return Normalized(*sight.boss - sight.hero);
  }
  const auto appeal = [&](const Sight::Prize& prize) {
    return prize.worth / (1 + glm::distance(prize.position, sight.hero));
  };
  const auto best = std::ranges::max_element(sight.prizes, {}, appeal);
  return best == sight.prizes.end() || best->worth <= 0 ? Vec2(0) : Normalized(best->position - sight.hero);
}

float Aim(const Sight& sight, Vec2 facing) {
  if (!sight.boss || !sight.mustAim) return 0;
  constexpr float kWidestMiss = 0.85f;
  return glm::dot(facing, Normalized(*sight.boss - sight.hero)) > kWidestMiss ? kAimPoints : 0;
}

}  // namespace

Vec2 Steer(const Sight& sight, Vec2 presentLean) {
  const Vec2 wish = Wish(sight);
  const auto score = [&](Vec2 lean, float heldSeconds) {
    float points = glm::dot(lean, wish) + kSteadiness * glm::dot(lean, presentLean);
    for (const auto [seconds, weight] : kForesight)
      points -= weight * Risk(sight, Walk(sight, lean, std::min(seconds, heldSeconds)), seconds);
    return points;
  };

  Vec2 best(0);
  const Vec2 facing = presentLean == Vec2(0) ? sight.facing : presentLean;
  float bestScore = score(best, 0) + 2 * kSteadiness + Aim(sight, facing);
  const auto consider = [&](Vec2 lean, float heldSeconds) {
    const float points = score(lean, heldSeconds) + Aim(sight, lean);
    if (points > bestScore) std::tie(best, bestScore) = std::pair(lean, points);
  };
  for (int i = 0; i < kDirections; ++i)
    consider(OnGround(DirectionOf(360.0f * float(i) / kDirections)),
             kForesight[std::size(kForesight) - 1].seconds);
  if (sight.boss && sight.mustAim) consider(Normalized(*sight.boss - sight.hero), kSecondsToTurn);
  return best;
}

}  // namespace quarnix
