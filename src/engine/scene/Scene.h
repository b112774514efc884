#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SharedState.h"
#include "engine/scene/StepList.h"
#include "engine/scene/Template.h"

namespace quarnix {

/// Where and how the copy of a template appears.
struct Placement {
  SceneObject* parent = nullptr;
  /// Local to the parent. Without one the template's own stays.
  std::optional<Vec3> position;
  /// Leaves the copy switched off, whatever the template chose.
  bool inactive = false;
};

/// Owns the objects that are loaded and calls the steps of their components.
class Scene {
 public:
  Scene();
  ~Scene();

  const std::string& Name() const { return name_; }
  std::span<SceneObject* const> Roots() const { return roots_; }

  /// A new top-level object. Inside a template or a scene's builder it stays asleep until the builder
  /// returns.
  SceneObject& Create(std::string name);

  template <class T>
  Ref<T> Instantiate(const Template<T>& build, const Placement& placement = {}) {
    const size_t mark = BeginConstruction();
    Ref<T> copy = build(*this);
    Place(ObjectOf(*copy), placement);
    EndConstruction(mark);
    return copy;
  }

  /// The first T anywhere in the scene, active or not. It walks the whole tree: for scene builders and tools.
  template <class T>
  T* Find() const {
    for (const SceneObject* root : roots_) {
      if (T* found = root->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  /// State that a whole class shares, made on first use and dropped at the next scene change.
  template <class T>
  T& Shared() {
    return shared_.Get<T>();
  }

 private:
  friend class Application;
  friend class Component;
  friend class SceneObject;

  static SceneObject& ObjectOf(SceneObject& object) { return object; }
  static SceneObject& ObjectOf(Component& component) { return component.Object(); }

  void Load(std::string name, const std::function<void(Scene&)>& build);
  void Unload(bool includingKept);
  void RunFirstFrameSteps();
  void RunPhysicsSteps(float seconds);
  void RunFrameSteps();
  void RunAfterFrameSteps();
  void Announce(bool background);
  void DestroyDoomed();

  SceneObject& NewObject(std::string name, SceneObject* parent);
  size_t BeginConstruction();
  void EndConstruction(size_t mark);
  static void Place(SceneObject& object, const Placement& placement);

  void RefreshActivity(SceneObject& object);
  void SpreadActivity(SceneObject& object);
  void RefreshChanged(size_t mark);
  bool Register(Component& component);
  void Refresh(Component& component);
  void JoinSteps(Component& component);

  std::string name_;
  SharedState shared_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_, doomed_, underConstruction_;
  int constructionDepth_ = 0;
  /// A stack of the components whose object has just woken or gone to sleep; nested changes push on top.
  std::vector<Component*> changed_;
  std::vector<Ref<Component>> awaitingFirstFrame_;
  StepList frameSteps_{Component::kFrame}, afterFrameSteps_{Component::kAfterFrame},
      physicsSteps_{Component::kPhysicsStep};
};

/// The scene of the running application.
Scene& CurrentScene();

template <class T>
Ref<T> Instantiate(const Template<T>& build, const Placement& placement = {}) {
  return CurrentScene().Instantiate(build, placement);
}

}  // namespace quarnix
