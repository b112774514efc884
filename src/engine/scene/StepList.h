#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quarnix {

/// The components that take one of the repeated steps, in the order in which they joined.
/// Any of them may join or leave while the list is being run.
class StepList {
 public:
  explicit StepList(Component::Step step) : step_(step) {}

  void Join(Component& component) {
    if (component.Skips(step_)) return;
    component.placeInStep_[step_] = int(members_.size());
    members_.push_back(&component);
  }

  void Leave(Component& component) {
    const int place = std::exchange(component.placeInStep_[step_], Component::kUnlisted);
    if (place == Component::kUnlisted) return;
    members_[size_t(place)] = nullptr;
    hasGaps_ = true;
  }

  template <class Step>
  void Run(Step step) {
    if (std::exchange(hasGaps_, false)) CloseGaps();
    for (size_t i = 0, count = members_.size(); i < count; ++i) {
      Component* component = members_[i];
      if (!component) continue;
      step(*component);
      if (component->Skips(step_)) Leave(*component);
    }
  }

 private:
  void CloseGaps() {
    std::erase(members_, nullptr);
    for (size_t i = 0; i < members_.size(); ++i) members_[i]->placeInStep_[step_] = int(i);
  }

  Component::Step step_;
  std::vector<Component*> members_;
  bool hasGaps_ = false;
};

}  // namespace quarnix
