#pragma once

#include <functional>

#include "engine/animation/RigLibrary.h"
#include "engine/graphics/ArtLibrary.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Roster.h"
#include "engine/scene/Ref.h"

namespace quarnix {

class Animator;
class Camera;
class Renderer;
struct WorldView;

/// The application's pictures and everything that animates or draws them.
class Graphics {
 public:
  /// `drawInterface` draws what lies over the arena.
  Graphics(const AssetFolder& assets, Display& display, Rasterizer& rasterizer,
           std::function<void(DrawList&)> drawInterface);

  /// Advances the animators and then moves a following camera.
  void Animate();

  /// Draws the arena and the interface as they are now. Nothing else makes pixels. A frame `onTime` never
  /// waits for a large picture, which it may show at another resolution for a few frames; otherwise every
  /// picture is as sharp as its size on the screen asks, as a screenshot must be.
  const DrawList& BuildDrawList(bool onTime = false);
  /// A frame on time that lacks a picture or a letter is not shown, and the display keeps the one before,
  /// so that no screen shows before what it draws is ready. One that follows a few such frames waits.
  void Paint(bool onTime = false);
  /// Whether the last frame painted was not shown, and the display holds an earlier one.
  bool IsHolding() const { return framesHeld_ > 0; }

  /// Gets ready for pictures to come, for a time when a slow frame does not show.
  void MakeRoomAhead() { atlas_.MakePagesAhead(); }

  Vec2 ScreenSize() const { return display_.Size(); }
  Camera* MainCamera() const;
  void SetMainCamera(Camera& camera);

  ArtLibrary& Art() { return art_; }
  RigLibrary& Rigs() { return rigs_; }
  Font& GetFont() { return font_; }
  Roster<Renderer>& Renderers() { return renderers_; }
  Roster<Animator>& Animators() { return animators_; }

 private:
  void DrawArena(const WorldView& view);

  Display& display_;
  std::function<void(DrawList&)> drawInterface_;
  ArtLibrary art_;
  RigLibrary rigs_;
  Font font_;
  Atlas atlas_;
  DrawList drawList_{atlas_, font_};
  Ref<Camera> camera_;
  Roster<Renderer> renderers_;
  Roster<Animator> animators_;
  std::vector<const Renderer*> seen_;
  std::vector<std::uint64_t> sortKeys_;
  /// Frames on time that were not shown since the last one that was.
  int framesHeld_ = 0;
};

/// The graphics of the running application.
Graphics& GetGraphics();

}  // namespace quarnix
