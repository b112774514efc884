#pragma once

#include <map>

#include "core/BehaviourCore.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Template.h"

namespace quarnix {

class Widget;

enum class IndicatorType { SkillChest, CoinChest };

/// An icon with an arrow that keeps to the edge of the screen while its object is out of sight.
class ObjectIndicatorBehav : public Component {
 public:
  Ref<SceneObject> indicatedObject, player;
  Ref<Widget> rectTransform;
  /// The arrow points up before it is turned.
  Ref<SceneObject> arrowTransform, indicatorIcon;

 private:
  void OnAfterFrame() override;
};

/// Keeps one indicator for each chest that the player should be led to.
class ObjectIndicatorController : public SceneSingleton<ObjectIndicatorController> {
 public:
  /// Does nothing for an object that has one already.
  void AssignIndicator(SceneObject& object, IndicatorType type);
  void UnregisIndicator(const SceneObject& object);

  Template<ObjectIndicatorBehav> skillChestIndicatorPrefab, coinChestIndicatorPrefab;
  Ref<SceneObject> player;
  /// The parent of the indicators, which the battle screen gives.
  Ref<SceneObject> objectIndicatorZone;

 private:
  const Template<ObjectIndicatorBehav>& PickIndicatorByType(IndicatorType type) const;

  std::map<const SceneObject*, Ref<ObjectIndicatorBehav>> indicatorDictionary_;
};

/// Gives its object an indicator for as long as it is enabled.
class ObjectIndicatorRegistor : public BehaviourCore {
 public:
  IndicatorType type = IndicatorType::SkillChest;

 private:
  void OnEnabled() override { GetObjectIndicatorController().AssignIndicator(Object(), type); }
  void OnDisabled() override { GetObjectIndicatorController().UnregisIndicator(Object()); }
};

}  // namespace quarnix
