#pragma once

#include <vector>

#include "data/config/Lookup.h"
#include "engine/animation/Rig.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Template.h"

namespace quarnix {

class SBossFireballFX;
class SNewBoss;

/// The catalogue of enemies, into which the chapters' timelines point by number.
class SObjectPrefabs : public SceneSingleton<SObjectPrefabs> {
 public:
  const Template<SNewBoss>& GetBossPrefabs(int index) const { return EntryAt(bossPrefabs, index); }
  Rig GetAlienAnimation(int index) const { return EntryAt(alienAnimation, index); }

  Template<SBossFireballFX> alienFireball, miniBossFireball;
  std::vector<Rig> alienAnimation;
  std::vector<Template<SNewBoss>> bossPrefabs;
};

/// The spots on which a boss's thrown bombs land, nearest the middle first.
class SPositionPattern : public SceneSingleton<SPositionPattern> {
 public:
  explicit SPositionPattern(std::vector<Vec3> positions) : positions_(std::move(positions)) {
    std::ranges::stable_sort(positions_, {}, [](Vec3 position) { return glm::dot(position, position); });
  }

  Vec3 GetPosition(int index) const { return EntryAt(positions_, index); }

 private:
  std::vector<Vec3> positions_;
};

}  // namespace quarnix
