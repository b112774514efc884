#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Shape.h"

namespace quarnix {

enum class Layer : std::uint8_t;
class Collider;

/// What a player could tell from the screen at one moment. Places are x and z on the ground.
struct Sight {
  struct Threat {
    Vec2 position, velocity;
    float radius;
    /// It turns after the hero.
    bool chases = false;
    bool isBoss = false;
  };
  struct Prize {
    Vec2 position;
    float worth;
  };

  Vec2 hero;
  float heroSpeed;
  Vec2 facing;
  /// The hero's weapon does not find its own target.
  bool mustAim;
  std::vector<Threat> threats;
  /// Ground that is marked in red or that hurts.
  std::vector<Shape> dangerZones;
  std::vector<Shape> walls;
  std::vector<Prize> prizes;
  /// A player remembers roughly where the boss is, even when it has left the screen.
  std::optional<Vec2> boss;
};

/// Looks at the running battle. Like a player, it learns speeds by comparing one look with the last.
class Eyes {
 public:
  Sight Look();
  /// At the last look.
  bool IsBossInPlay() const { return sawBoss_; }

 private:
  std::span<Collider*> Near(Vec3 centre, Layer layer, float range);
  Vec2 VelocityOf(const Collider& collider);
  void SeeEnemies(Sight& sight, Vec3 hero);
  void SeePrizes(Sight& sight, Vec3 hero);

  std::vector<Collider*> found_;
  std::map<const Collider*, Vec2> before_, now_;
  double lastLook_ = 0, sinceLastLook_ = 0;
  bool sawBoss_ = false;
};

}  // namespace quarnix
