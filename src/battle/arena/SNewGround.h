#pragma once

#include <vector>

#include "core/BehaviourCore.h"

namespace quarnix {

class BoxConfiner;
class GroundDressing;
class GroundSprite;
class SSkillChest;
class SWall;
struct GroundArt;

/// The open arena, and the base of the walled ones.
class SNewGround : public BehaviourCore {
 public:
  std::vector<Ref<GroundSprite>> groundSprites;
  Ref<GroundDressing> dressing;
  Ref<SWall> topWall, bottomWall, leftWall, rightWall;
  Ref<SSkillChest> coinChest;

  virtual void SetupCameraCoffiner(BoxConfiner& confiner);
  /// Sizes the arena from the camera's view, with a share of that view added along each axis.
  virtual void SetupGround(Vec2 /*viewSize*/, Vec2 /*additionalShare*/) {}
  virtual void SetupSpawnPosition() {}
  void SetBackground(const GroundArt& art);

  virtual Vec3 GetAlienSpawnPosition(Vec3 origin, float range) const;

  void SetActiveCoinChest(bool active);
  void AssignIndicator();

 protected:
  static constexpr float kFenceHeight = 0.25f;

  void OnCreated() override;

  virtual void SetupBossWalls();
  virtual void HideBossWalls() { DisplayWalls(false); }
  void DisplayWalls(bool visible);
};

/// Keeps a sheet of ground tiles under the player by moving it a whole tile at a time.
class SGroundController : public BehaviourCore {
 public:
  /// Along x and z.
  Vec2 tileSize{1};

 private:
  void OnFrame() override;
};

}  // namespace quarnix
