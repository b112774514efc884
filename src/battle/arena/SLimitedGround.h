#pragma once

#include <array>

#include "battle/arena/SNewGround.h"

namespace quarnix {

class BoxCollider;
class SItemChestArea;

/// The square arena, and the base of the two strips.
class SLimitedGround : public SNewGround {
 public:
  Ref<BoxCollider> cameraCoffinerBound;
  Ref<SItemChestArea> itemChestArea;
  Vec3 wallOffset{0}, confinerOffset{0};

  void SetupCameraCoffiner(BoxConfiner& confiner) override;
  void SetupGround(Vec2 viewSize, Vec2 additionalShare) override;
  void SetupSpawnPosition() override;
  Vec3 GetAlienSpawnPosition(Vec3 origin, float range) const override;

 protected:
  /// How far aliens appear inside the walls.
  static constexpr float kSpawnInset = 1;

  virtual Vec3 DrawSpawnPoint() const;
  void SetupBossWalls() override {}
  void HideBossWalls() override {}

  /// Sizes the box that holds the camera, and centres it where the camera stands now.
  void Confine(float width, float depth);
  /// What a length on the screen is worth to the confiner.
  static float AlongTilt(float length);

  /// Half the arena's width and depth.
  float positionX_ = 0, positionZ_ = 0;

 private:
  std::array<Vec3, 30> spawnPositions_{};
};

/// An arena with walls on two sides and no end along the other axis. Its ground, walls and chests move along
/// with the player.
class SStripGround : public SLimitedGround {
 public:
  Ref<SGroundController> groundController;
  /// Holds the two long walls. The boss fence stays where it was raised.
  Ref<SceneObject> wallGroup;

 protected:
  static constexpr float kWallLength = 300, kConfinerLength = 200, kSpawnDistance = 20, kFenceDistance = 30;
  /// The chest area is this many half widths of the strip long.
  static constexpr float kChestAreaLength = 8;

  /// Lines the ground's pictures up from the far end of `axis` to the near one.
  void LayOutTiles(float tileSize, Vec3 axis);
  void SetupItemChest(float width, float depth);
  static float DrawSpawnDistance();

  virtual void OnChestAreaMoved(Vec3 position) = 0;
};

/// The strip of limited width, which runs along z.
class SLimitedHorizontalGround : public SStripGround {
 public:
  /// How many times as wide as the strip its ground is.
  float groundSpriteWidthAddition = 1;

  void SetupGround(Vec2 viewSize, Vec2 additionalShare) override;
  Vec3 GetAlienSpawnPosition(Vec3 origin, float range) const override;

 private:
  Vec3 DrawSpawnPoint() const override;
  void SetupBossWalls() override;
  void HideBossWalls() override;
  void OnChestAreaMoved(Vec3 position) override;
};

/// The strip of limited depth, which runs along x.
class SLimitedVerticalGround : public SStripGround {
 public:
  /// How many times as deep as the strip its ground is.
  float spriteSizeExtension = 1;

  void SetupGround(Vec2 viewSize, Vec2 additionalShare) override;
  Vec3 GetAlienSpawnPosition(Vec3 origin, float range) const override;

 private:
  Vec3 DrawSpawnPoint() const override;
  void SetupBossWalls() override;
  void HideBossWalls() override;
  void OnChestAreaMoved(Vec3 position) override;
};

}  // namespace quarnix
