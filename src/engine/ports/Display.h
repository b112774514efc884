#pragma once

#include <span>

#include "engine/math/Math.h"
#include "engine/ports/Bitmap.h"

namespace quarnix {

enum class TextureId : std::uint32_t { None };

struct Vertex {
  Vec2 position;  ///< Pixels from the top left of the screen.
  Pixel color;
  Vec2 uv;
};

/// A run of quads, of four vertices each, that one call can draw.
struct DrawBatch {
  TextureId texture = TextureId::None;
  Rect clip;
  std::uint32_t firstVertex = 0, vertexCount = 0;
};

/// The screen that the game is painted on.
class Display {
 public:
  virtual ~Display() = default;

  /// In pixels, without any bars at the sides.
  virtual Vec2 Size() const = 0;

  /// False where nobody is looking, so that frames are painted only on request.
  virtual bool ShowsEveryFrame() const = 0;

  virtual TextureId CreateTexture(int width, int height) = 0;
  virtual void UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  /// Replaces what the screen shows.
  virtual void Paint(Color background, std::span<const Vertex> vertices,
                     std::span<const DrawBatch> batches) = 0;
};

}  // namespace quarnix
