#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/ports/Display.h"

struct SDL_Window;

namespace quarnix {

class SdlPainter;

/// Paints into a window, between bars where the window is wider than 3:4.
class WindowDisplay final : public Display {
 public:
  /// The window must outlive the display. Shows it, painted black. Throws if it cannot be drawn into.
  explicit WindowDisplay(SDL_Window* window);
  ~WindowDisplay() override;

  /// The screen pixel under a point in the window's own units, as mouse events give it.
  Vec2 ToScreen(Vec2 windowPoint) const;

  Vec2 Size() const override { return Viewport().Size(); }
  bool ShowsEveryFrame() const override { return true; }
  TextureId CreateTexture(int width, int height) override;
  void UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) override;
  void DestroyTexture(TextureId texture) override;
  void Paint(Color background, std::span<const Vertex> vertices, std::span<const DrawBatch> batches) override;

 private:
  Rect Viewport() const;

  SDL_Window* window_;
  std::unique_ptr<SdlPainter> painter_;
};

/// Paints into memory, on request or, as a window does, every frame. It starts no video driver before it is
/// first painted on. One that `drawsNothing` takes every frame as a window does, and draws none and starts no
/// driver, for a test of what a player can tap, which has no use for the pixels that would take most of its
/// time.
class OffscreenDisplay final : public Display {
 public:
  OffscreenDisplay(int width, int height, bool showsEveryFrame = false, bool drawsNothing = false);
  ~OffscreenDisplay() override;

  /// What was painted last, read back only when it is asked for. Throws if it draws nothing.
  const Bitmap& Pixels() const;

  /// Throws if the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  /// Runs after each paint, while `Pixels` reads what it painted and the game is still in the frame that
  /// painted it.
  std::function<void()> afterPaint;

  Vec2 Size() const override { return {width_, height_}; }
  /// As a window that the player resizes between two frames.
  void Resize(int width, int height);
  bool ShowsEveryFrame() const override { return showsEveryFrame_; }
  TextureId CreateTexture(int width, int height) override;
  void UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) override;
  void DestroyTexture(TextureId texture) override;
  void Paint(Color background, std::span<const Vertex> vertices, std::span<const DrawBatch> batches) override;

 private:
  struct Device;

  SdlPainter& Painter();

  int width_, height_;
  bool showsEveryFrame_, drawsNothing_;
  /// Where nothing is drawn.
  std::uint32_t texturesNamed_ = 0;
  std::unique_ptr<Device> device_;
  mutable Bitmap pixels_;
  mutable bool pixelsRead_ = true;
};

}  // namespace quarnix
