#pragma once

#include <vector>

#include "core/BehaviourCore.h"
#include "progression/tutorial/TutorialController.h"

namespace quarnix {

class Widget;

/// Registers its own object as something to point at.
class STutorialPoint : public BehaviourCore {
 public:
  TutorialHandPointTransform handPointType{};

 private:
  void OnCreated() override;
};

/// Keeps a hand, and whatever goes with it, on a control. They are hidden while the control is not to be
/// seen.
class SSnapTutorialPosition : public BehaviourCore {
 public:
  TutorialHandPointTransform handPointTransform{};
  /// Looked up by the key while it is empty.
  Ref<SceneObject> pointedObject;
  std::vector<Ref<Widget>> snappedTransform;
  /// The control has stayed away so long that the player would be stuck.
  Event<> onTargetMissing;

 private:
  void OnAfterFrame() override;

  float secondsWithoutTarget_ = 0;
  /// The game time of the next move.
  double time_ = 0;
};

/// The hint that shows how to walk, until the player tries it. It lets presses through to the stick beneath,
/// so that the first drag is not lost, and learns of them from there.
class SControlTutorial : public BehaviourCore {
 public:
  Callback<> TouchControlTutorial;

 private:
  void OnFirstFrame() override;
  void OnPointerDown();
};

}  // namespace quarnix
