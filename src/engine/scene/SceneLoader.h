#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/SceneCatalog.h"

namespace quarnix {

/// Keeps track of the scene change that was asked for last.
class SceneLoader {
 public:
  explicit SceneLoader(SceneCatalog scenes) : scenes_(std::move(scenes)) {}

  const SceneDefinition* First() const { return scenes_.empty() ? nullptr : &scenes_.front(); }
  std::shared_ptr<SceneLoad> Request(std::string_view name, bool inBackground);
  /// Does one frame's share of the work. Returns the scene to change to, when the time has come.
  const SceneDefinition* Advance();

 private:
  SceneCatalog scenes_;
  const SceneDefinition* wanted_ = nullptr;
  std::shared_ptr<SceneLoad> load_;
  size_t prepared_ = 0;
};

}  // namespace quarnix
