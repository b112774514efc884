#pragma once

#include <map>
#include <vector>

#include "engine/ports/Display.h"
#include "host/graphics/SdlHandle.h"

namespace quarnix {

/// Owns a window's renderer and its textures, and draws batches with it.
class SdlPainter {
 public:
  /// Throws if the window has no renderer to offer.
  SdlPainter(SDL_Window* window, Uint32 rendererFlags);

  SDL_Renderer* Renderer() const { return renderer_.get(); }

  TextureId CreateTexture(int width, int height);
  void UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap);
  void DestroyTexture(TextureId texture) { textures_.erase(texture); }

  /// Paints the viewport, and black around it.
  void Paint(const Rect& viewport, Color background, std::span<const Vertex> vertices,
             std::span<const DrawBatch> batches);

 private:
  void DrawQuads(SDL_Texture* texture, std::span<const Vertex> vertices);

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  std::map<TextureId, Owned<SDL_Texture, SDL_DestroyTexture>> textures_;
  std::uint32_t lastTexture_ = 0;
  /// The software renderer cannot blend premultiplied colours, so it is given straight ones.
  bool straightAlpha_ = false;
  std::vector<Vertex> straightVertices_;
  std::vector<int> quadIndices_;
};

}  // namespace quarnix
