/*
 * Holds one pending scene change, which a later request replaces, and is advanced frame by frame
 * until the target scene is handed back once.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace quarnix {

std::shared_ptr<SceneLoad> SceneLoader::Request(std::string_view name, bool inBackground) {
  const auto found = std::ranges::find(scenes_, name, &SceneDefinition::name);
  if (found == scenes_.end()) Fatal("There is no scene named \"{}\"", name);
  wanted_ = &*found;
  prepared_ = 0;
  load_ = std::make_shared<SceneLoad>();
  // Starting at 0.9 makes Advance skip the preparations.
  if (!inBackground) load_->progress = SceneLoad::kReady;
  return load_;
}

const SceneDefinition* SceneLoader::Advance() {
  if (!wanted_) return nullptr;
  if (load_->progress < SceneLoad::kReady) {
    const size_t count = wanted_->preparations.size();
    if (prepared_ < count) wanted_->preparations[prepared_++]();
    // With four preparations the first call gives 0.225; with none, the test avoids dividing zero
    // by zero.
    load_->progress = SceneLoad::kReady * (prepared_ == count ? 1 : float(prepared_) / float(count));
    return nullptr;
  }
  if (!load_->allowActivation) return nullptr;
  load_->progress = 1;
  load_->isDone = true;
  return std::exchange(wanted_, nullptr);
}

}  // namespace quarnix
