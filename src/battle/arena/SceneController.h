#pragma once

#include <array>

#include "core/ClassInstanceCore.h"
#include "data/config/BattleTypes.h"
#include "engine/scene/Template.h"

namespace quarnix {

class SNewGround;

/// Builds the arena of a run.
class SceneController : public ClassInstanceCore {
 public:
  /// By `SceneType`.
  std::array<Template<SNewGround>, 4> grounds;

  /// Makes the ground of that shape in the selected chapter's theme, and hands it to the root object.
  void SetupScene(SceneType shape) const;

 private:
  Ref<SNewGround> SetupGroundObject(SceneType shape) const;
  static void SetGroundBoundary(SNewGround& ground);
};

}  // namespace quarnix
