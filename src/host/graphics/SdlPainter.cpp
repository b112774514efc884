/*
 * Draws batches of textured quads through an SDL renderer. The constructor finds out whether that
 * renderer takes a premultiplied blend mode, and this one answer decides how textures blend and
 * whether pixels and vertex colours are converted on their way in. A texture must exist before it
 * is updated or named by a batch, since both look its id up and throw when it is missing. Painting
 * does not present the frame.
 */
#include "host/graphics/SdlPainter.h"

#include "engine/graphics/Ink.h"

namespace quarnix {
namespace {

// The result is source + destination * (1 - source alpha), so a pixel with colour but zero alpha
// adds pure light.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Added light becomes paint that is as opaque as the light is bright.
Pixel Straight(Pixel pixel) {
  // Dividing by the largest channel keeps each quotient within 255: {100, 50, 0, 0} becomes {255,
  // 127, 0, 100}. Zero has to leave early, or it would be the divisor.
  const std::uint8_t alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
  if (alpha == 0) return {};
  const auto channel = [alpha](std::uint8_t value) { return std::uint8_t(value * 255 / alpha); };
  return {channel(pixel.r), channel(pixel.g), channel(pixel.b), alpha};
}

SDL_Rect ToSdl(const Rect& rect) {
  const Vec2 min = glm::round(rect.min), size = glm::round(rect.max) - min;
  return {int(min.x), int(min.y), int(size.x), int(size.y)};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Window* window, Uint32 rendererFlags)
    : renderer_(SDL_CreateRenderer(window, -1, rendererFlags)) {
  if (!renderer_) ThrowSdlError("Cannot draw into the window");
  // SDL refuses a mode that the renderer lacks, so setting it is the test. The next line undoes
  // it, because the background fill must replace what is there.
  straightAlpha_ = SDL_SetRenderDrawBlendMode(Renderer(), PremultipliedBlend()) != 0;
  SDL_SetRenderDrawBlendMode(Renderer(), SDL_BLENDMODE_NONE);
}

TextureId SdlPainter::CreateTexture(int width, int height) {
  SDL_Texture* texture =
      SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) ThrowSdlError("Cannot make a texture");
  const TextureId id{++lastTexture_};
  textures_[id].reset(texture);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, straightAlpha_ ? SDL_BLENDMODE_BLEND : PremultipliedBlend());
  return id;
}

void SdlPainter::UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) {
  std::vector<Pixel> straight;
  if (straightAlpha_) std::ranges::transform(bitmap.pixels, std::back_inserter(straight), Straight);
  const SDL_Rect area{x, y, bitmap.width, bitmap.height};
  SDL_UpdateTexture(textures_.at(texture).get(), &area, (straightAlpha_ ? straight : bitmap.pixels).data(),
                    bitmap.width * int(sizeof(Pixel)));
}

void SdlPainter::Paint(const Rect& viewport, Color background, std::span<const Vertex> vertices,
                       std::span<const DrawBatch> batches) {
  if (straightAlpha_) {
    // The caller's vertices are read-only, so a copy is converted. Being a member, it keeps its
    // memory for the next frame.
    straightVertices_.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : straightVertices_) vertex.color = Straight(vertex.color);
    vertices = straightVertices_;
  }

  const SDL_Rect area = ToSdl(viewport);
  SDL_RenderSetViewport(Renderer(), &area);
  // The last batch of the previous frame left its clip set, which would cut the background fill
  // short.
  SDL_RenderSetClipRect(Renderer(), nullptr);
  SDL_SetRenderDrawColor(Renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  // Clearing ignores the viewport and blackens the whole target, while the fill below stays inside
  // it; the difference is the bars.
  SDL_RenderClear(Renderer());
  const Pixel fill = Ink{background}.ToPixel();
  SDL_SetRenderDrawColor(Renderer(), fill.r, fill.g, fill.b, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(Renderer(), nullptr);

  for (const DrawBatch& batch : batches) {
    const SDL_Rect clip = ToSdl(batch.clip);
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(Renderer(), &clip);
    DrawQuads(textures_.at(batch.texture).get(), vertices.subspan(batch.firstVertex, batch.vertexCount));
  }
  // SDL reports touches as shares of whichever viewport was left set.
  SDL_RenderSetViewport(Renderer(), nullptr);
}

void SdlPainter::DrawQuads(SDL_Texture* texture, std::span<const Vertex> vertices) {
  // Each quad is four vertices and two triangles: 8 vertices need 12 indices, the second quad's
  // being 4, 5, 6, 4, 6, 7. The list only grows, and a smaller batch uses the front of it.
  const std::size_t indexCount = vertices.size() / 4 * 6;
  while (quadIndices_.size() < indexCount) {
    const int first = int(quadIndices_.size() / 6 * 4);
    quadIndices_.insert(quadIndices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  const Vertex& vertex = vertices.front();
  constexpr int kStride = sizeof(Vertex);
  SDL_RenderGeometryRaw(Renderer(), texture, &vertex.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&vertex.color), kStride, &vertex.uv.x, kStride,
                        int(vertices.size()), quadIndices_.data(), int(indexCount), sizeof(int));
}

}  // namespace quarnix
