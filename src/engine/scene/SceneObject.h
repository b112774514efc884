#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace quarnix {

class Component;
class Scene;
class Widget;

/// A named node of the scene's tree: a placement, components that give it behaviour, and children.
class SceneObject final : public Trackable {
 public:
  SceneObject(Scene& scene, std::string name);
  SceneObject(const SceneObject&) = delete;
  ~SceneObject();

  Scene& GetScene() const { return scene_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string_view GetTag() const { return tag_; }
  /// The text is not copied: tags are constants.
  void SetTag(std::string_view tag) { tag_ = tag; }

  /// The object's own switch.
  bool IsActive() const { return active_; }
  /// True when the object and all its ancestors are switched on.
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  /// Runs the creation, enabling or disabling steps of everything that this wakes or puts to sleep.
  void SetActive(bool active);
  /// The object and its children go at the end of the frame.
  void Destroy();
  bool IsBeingDestroyed() const { return doomed_; }
  /// Lets a top-level object outlast scene changes.
  void KeepAcrossScenes() { kept_ = true; }

  SceneObject* Parent() const { return parent_; }
  /// Keeps the local placement. No parent makes the object top-level.
  void SetParent(SceneObject* parent);
  SceneObject& AddChild(std::string name);
  std::span<SceneObject* const> Children() const { return children_; }
  int ChildCount() const { return int(children_.size()); }
  SceneObject& Child(int index) const { return *children_.at(size_t(index)); }
  /// The direct child of that name, if any.
  SceneObject* FindChild(std::string_view name) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  /// The first component that is a T, if any. T may be an interface.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Looks at this object and then upwards.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  /// Looks at this object and then depth first, inactive children included.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> all;
    Collect(all);
    return all;
  }

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position) { position_ = position; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale) { scale_ = scale; }
  void SetLocalScale(float scale) { scale_ = Vec3(scale); }
  /// Degrees about the vertical axis, from +z towards +x.
  float LocalHeading() const { return heading_; }
  void SetLocalHeading(float degrees) { heading_ = degrees; }
  /// Degrees counter-clockwise in the plane of the screen. It turns pictures, not places in the arena.
  float Roll() const { return roll_; }
  void SetRoll(float degrees) { roll_ = degrees; }

  Vec3 Position() const { return parent_ ? parent_->ToWorld(position_) : position_; }
  void SetPosition(Vec3 position) { position_ = parent_ ? parent_->ToLocal(position) : position; }
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }
  Vec3 Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }
  float Heading() const { return parent_ ? parent_->Heading() + heading_ : heading_; }
  void SetHeading(float degrees) { heading_ = parent_ ? degrees - parent_->Heading() : degrees; }
  Vec3 Forward() const { return DirectionOf(Heading()); }
  /// Only the ground part of the direction counts; without one the heading stays.
  void SetForward(Vec3 direction);
  void LookAt(Vec3 point) { SetForward(point - Position()); }
  /// Turns the given share (clamped to 0..1) of the shorter way towards a direction.
  void TurnTowards(Vec3 direction, float share);

  Vec3 ToWorld(Vec3 local) const;
  Vec3 ToLocal(Vec3 world) const;

 private:
  friend class Scene;
  friend class Widget;

  template <class T>
  void Collect(std::vector<Ref<T>>& all) const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const SceneObject* child : children_) child->Collect(all);
  }
  void Attach(std::unique_ptr<Component> component);
  std::vector<SceneObject*>& Siblings() const;

  Vec3 position_{0}, scale_{1};
  float heading_ = 0, roll_ = 0;
  SceneObject* parent_ = nullptr;
  bool active_ = true, activeInHierarchy_ = false;
  bool underConstruction_ = false, doomed_ = false, kept_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<SceneObject*> children_;
  /// Kept at hand because every layout asks for it.
  Widget* widget_ = nullptr;
  Scene& scene_;
  std::string_view tag_;
  std::string name_;
};

}  // namespace quarnix
