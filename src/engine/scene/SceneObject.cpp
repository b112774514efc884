/*
 * Maintains the tree links and placements of scene nodes. A node is listed either by its parent or
 * among the scene's roots, and changes that may wake it or put it to sleep are passed to the
 * scene. Conversions between local and world space follow the parent chain.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace quarnix {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  scene_.RefreshActivity(*this);
}

void SceneObject::Destroy() {
  // The exchange queues the object once, however often this is called.
  if (!std::exchange(doomed_, true)) scene_.doomed_.push_back(this);
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_) return;
  // Siblings() depends on parent_, so the object must leave the old list before parent_ changes.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  scene_.RefreshActivity(*this);
}

SceneObject& SceneObject::AddChild(std::string name) { return scene_.NewObject(std::move(name), this); }

SceneObject* SceneObject::FindChild(std::string_view name) const {
  const auto found = std::ranges::find(children_, name, &SceneObject::name_);
  return found == children_.end() ? nullptr : *found;
}

int SceneObject::SiblingIndex() const {
  return int(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // The range is taken after the removal: among three siblings, index 9 becomes 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : scene_.roots_;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  Component& attached = *components_.emplace_back(std::move(component));
  attached.OnAttached();
  scene_.Register(attached);
  scene_.Refresh(attached);
}

void SceneObject::SetForward(Vec3 direction) {
  if (direction.x != 0 || direction.z != 0) SetHeading(HeadingOf(direction));
}

void SceneObject::TurnTowards(Vec3 direction, float share) {
  if (direction.x == 0 && direction.z == 0) return;
  const float heading = Heading();
  // From 350 to 10 degrees the remainder is 20, not -340, so a share of 0.5 gives 360.
  SetHeading(heading + std::remainder(HeadingOf(direction) - heading, 360.0f) * Clamp01(share));
}

Vec3 SceneObject::ToWorld(Vec3 local) const {
  for (const SceneObject* at = this; at; at = at->parent_) {
    local = at->position_ + Turned(local * at->scale_, at->heading_);
  }
  return local;
}

Vec3 SceneObject::ToLocal(Vec3 world) const {
  // Undoes ToWorld from the outermost parent inwards: subtract the position, turn back, then
  // unscale. An axis with zero scale yields 0 instead of a division by zero.
  const Vec3 scaled = Turned((parent_ ? parent_->ToLocal(world) : world) - position_, -heading_);
  const auto unscale = [](float value, float scale) { return scale == 0 ? 0 : value / scale; };
  return {unscale(scaled.x, scale_.x), unscale(scaled.y, scale_.y), unscale(scaled.z, scale_.z)};
}

}  // namespace quarnix
