#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace quarnix {

using Journal = std::vector<std::string>;

/// Writes each of its steps into a journal as "name.step", then does what the test asks for that step.
class Probe : public Component {
 public:
  Probe(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  std::function<void(std::string_view step)> then;

 private:
  void Note(std::string_view step) {
    journal_.push_back(name_ + "." + std::string(step));
    if (then) then(step);
  }

  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep(float) override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnBackground() override { Note("background"); }
  void OnForeground() override { Note("foreground"); }

  Journal& journal_;
  std::string name_;
};

}  // namespace quarnix
