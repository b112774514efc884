#pragma once

#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "scenes/kit/Theme.h"

namespace quarnix::kit {

/// Where a piece goes: under an object or any of its components, or into the scene as a template's root.
class Parent {
 public:
  Parent(Scene& scene) : scene_(&scene) {}
  template <std::convertible_to<ObjectHandle> T>
  Parent(T&& object) : object_(&*ObjectHandle(object)) {}

  SceneObject& AddChild(std::string_view name) const;

 private:
  Scene* scene_ = nullptr;
  SceneObject* object_ = nullptr;
};

/// As wide as the parent and as tall as its content.
inline constexpr Box kWide{.size = {kFill, kFit}};
constexpr Box Square(float side) { return {.size = Vec2(side)}; }

/// Its children lie on top of each other, each at its own anchor.
Ref<Widget> Group(Parent parent, std::string_view name, const Box& box = kFillParent);
Ref<Widget> Row(Parent parent, float gap = kGap, const Box& box = {}, Anchor align = Anchor::Centre);
Ref<Widget> Column(Parent parent, float gap = kGap, const Box& box = {}, Anchor align = Anchor::Centre);
/// Without a count it has as many columns as fit.
Ref<Widget> Grid(Parent parent, Vec2 cellSize, int columns = 0, Anchor align = Anchor::Top);
/// Takes up what is left of a row or column.
Ref<Widget> Spacer(Parent parent);

/// The items go into its `Content()`. It needs a height: a fixed one, or kFill in a tall popup or a page.
Ref<ScrollView> ScrollList(ObjectHandle parent, const Box& box = kFillParent, Axis axis = Axis::Vertical);
Ref<ScrollView> ScrollGrid(ObjectHandle parent, Vec2 cellSize, const Box& box = kFillParent);

/// Takes a piece out of its parent's flow and keeps it at an anchor. A negative inset lets it stick out.
void PinObject(ObjectHandle piece, Anchor anchor, Insets inset);

// These adjust a piece and hand it on: `auto ok = kit::Stretch(kit::Button(row, "OK"));`
template <class Piece>
Piece Pin(Piece piece, Anchor anchor, Insets inset = {}) {
  PinObject(piece, anchor, inset);
  return piece;
}
/// Gives it the width that its parent has left.
template <class Piece>
Piece Stretch(Piece piece) {
  Widget::Of(*ObjectHandle(piece)).SetWidth(kFill);
  return piece;
}
template <class Piece>
Piece Sized(Piece piece, Vec2 size) {
  Widget::Of(*ObjectHandle(piece)).SetSize(size);
  return piece;
}
template <class Piece>
Piece Named(Piece piece, std::string_view name) {
  ObjectHandle { piece } -> SetName(std::string(name));
  return piece;
}
template <class Piece>
Piece Hidden(Piece piece) {
  ObjectHandle { piece } -> SetActive(false);
  return piece;
}

/// Gives a piece its behaviour: `auto row = kit::Attach<SQuestRow>(card);`
template <class T, class... Args>
Ref<T> Attach(ObjectHandle piece, Args&&... args) {
  return piece->Add<T>(std::forward<Args>(args)...);
}

}  // namespace quarnix::kit
