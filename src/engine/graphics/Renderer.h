#pragma once

#include "engine/graphics/Look.h"
#include "engine/graphics/WorldView.h"
#include "engine/scene/Component.h"

namespace quarnix {

class DrawList;
template <class T>
class Roster;

/// From the bottom up.
enum class SortingLayer : std::uint8_t { Ground, GroundMarks, Pickups, Figures, Effects, Overlay };

/// Something that is drawn in the arena: by layer, then by order, then from far to near.
class Renderer : public Component {
 public:
  SortingLayer layer = SortingLayer::Figures;
  std::int8_t order = 0;
  bool flipX = false;
  Color color = kWhite;
  /// Painted over a sprite or a figure, as strongly as its alpha says.
  Color flash = kClear;
  Color outline = kClear;

  bool IsVisible() const { return IsEnabled(); }
  void SetVisible(bool visible) { SetEnabled(visible); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  Look GetLook() const { return {color, flash, outline}; }
  /// Degrees clockwise, from the rolls of the object and its ancestors.
  float ScreenTurn() const;

 private:
  friend class Graphics;
  friend class Roster<Renderer>;

  /// Nothing that it draws lies further from its object than this, before the object's scale.
  virtual float Reach() const = 0;
  virtual void Draw(DrawList& list, const WorldView& view) const = 0;

  std::size_t placeInRoster_ = 0;
};

}  // namespace quarnix
