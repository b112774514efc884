/*
 * Creates the lasting data object once; later calls find its controller and leave without making
 * another.
 */
#include "scenes/DataHolders.h"

#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "engine/scene/Scene.h"

namespace quarnix {

void BuildDataHolders(Scene& scene) {
  if (SDataController::Find()) return;
  SceneObject& data = scene.Create("Data");
  data.KeepAcrossScenes();
  data.Add<SDataFactory>();
  data.Add<SDataController>();
}

}  // namespace quarnix
