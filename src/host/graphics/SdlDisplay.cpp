/*
 * Shows the game's frames in a window or paints them off screen, both through SdlPainter. The
 * window confines the picture to a centred viewport, and ToScreen maps window points into that
 * same area. The off-screen display sets up SDL when it first needs a painter and reads pixels
 * back on demand; told to draw nothing, it gives out texture ids and skips the rest.
 */
#include "host/graphics/SdlDisplay.h"

#include <SDL.h>
#include <png.h>

#include <stdexcept>
#include <utility>

#include "host/graphics/SdlPainter.h"

namespace quarnix {
namespace {

// Width over height: a wider window gets bars at its sides.
constexpr float kWidestAspect = 3.0f / 4;

Vec2 OutputSize(SDL_Renderer* renderer) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  // At least 1 each way, so that a failed query or an empty window cannot give a zero size.
  return {std::max(width, 1), std::max(height, 1)};
}

}  // namespace

WindowDisplay::WindowDisplay(SDL_Window* window)
    : window_(window), painter_(std::make_unique<SdlPainter>(window, SDL_RENDERER_PRESENTVSYNC)) {
  // Until the game's first paint, which may be a while, the window shows black rather than whatever the
  // desktop leaves in it, which is often white.
  SDL_ShowWindow(window_);
  SDL_SetRenderDrawColor(painter_->Renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(painter_->Renderer());
  SDL_RenderPresent(painter_->Renderer());
}

WindowDisplay::~WindowDisplay() = default;

Rect WindowDisplay::Viewport() const {
  const Vec2 output = OutputSize(painter_->Renderer());
  // An output of 1920 by 1080 gives a width of 810 and a left edge of 555; one of 1080 by 1920
  // keeps its full width. Rounding holds the edges on whole pixels.
  const float width = std::min(output.x, std::ceil(output.y * kWidestAspect));
  const float left = std::floor((output.x - width) / 2);
  return {{left, 0}, {left + width, output.y}};
}

Vec2 WindowDisplay::ToScreen(Vec2 windowPoint) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // Window sizes are in points, which can span several pixels on a dense screen. With a 960 by 540
  // window on a 1920 by 1080 output, the point (300, 100) becomes (600, 200), then (45, 200) in
  // the viewport. Points in the left bar come out negative.
  const Vec2 pixelsPerPoint =
      OutputSize(painter_->Renderer()) / Vec2(std::max(width, 1), std::max(height, 1));
  return windowPoint * pixelsPerPoint - Viewport().min;
}

TextureId WindowDisplay::CreateTexture(int width, int height) {
  return painter_->CreateTexture(width, height);
}

void WindowDisplay::UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) {
  painter_->UpdateTexture(texture, x, y, bitmap);
}

void WindowDisplay::DestroyTexture(TextureId texture) { painter_->DestroyTexture(texture); }

void WindowDisplay::Paint(Color background, std::span<const Vertex> vertices,
                          std::span<const DrawBatch> batches) {
  painter_->Paint(Viewport(), background, vertices, batches);
  SDL_RenderPresent(painter_->Renderer());
}

// The order of the members matters: video starts before the window is made and, as members are
// destroyed in reverse, shuts down after the painter and the window are gone.
struct OffscreenDisplay::Device {
  struct Video {
    Video() {
      // The override priority beats a driver named in the environment. Hints have to be set before
      // the subsystem starts.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // Keeps SDL from turning SIGINT and SIGTERM into quit events.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("Cannot paint off screen");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  Device(int width, int height)
      : window(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN)), painter(window.get(), 0) {}

  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  SdlPainter painter;
};

OffscreenDisplay::OffscreenDisplay(int width, int height, bool showsEveryFrame, bool drawsNothing)
    : width_(width), height_(height), showsEveryFrame_(showsEveryFrame), drawsNothing_(drawsNothing) {}
// Defined here, below Device, because destroying device_ needs the complete type.
OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  // Without a device the new numbers are enough, as Painter creates the window from them later.
  if (device_) SDL_SetWindowSize(device_->window.get(), width, height);
}

SdlPainter& OffscreenDisplay::Painter() {
  if (!device_) device_ = std::make_unique<Device>(width_, height_);
  return device_->painter;
}

TextureId OffscreenDisplay::CreateTexture(int width, int height) {
  // Counting up gives distinct ids although no texture stands behind them.
  if (drawsNothing_) return TextureId{++texturesNamed_};
  return Painter().CreateTexture(width, height);
}

void OffscreenDisplay::UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) {
  if (!drawsNothing_) Painter().UpdateTexture(texture, x, y, bitmap);
}

void OffscreenDisplay::DestroyTexture(TextureId texture) {
  if (!drawsNothing_) Painter().DestroyTexture(texture);
}

void OffscreenDisplay::Paint(Color background, std::span<const Vertex> vertices,
                             std::span<const DrawBatch> batches) {
  // Returns before afterPaint, which therefore does not run on a display that draws nothing.
  if (drawsNothing_) return;
  Painter().Paint({{0, 0}, Size()}, background, vertices, batches);
  // One pixel is enough to wait until the frame is painted, as a window's present does.
  Pixel corner;
  const SDL_Rect pixel{0, 0, 1, 1};
  if (SDL_RenderReadPixels(Painter().Renderer(), &pixel, SDL_PIXELFORMAT_RGBA32, &corner, sizeof(Pixel)) !=
      0) {
    ThrowSdlError("Cannot read the painted frame");
  }
  // Marks the kept bitmap as stale before the callback, so that afterPaint can call Pixels or
  // SavePng and get this frame.
  pixelsRead_ = false;
  if (afterPaint) afterPaint();
}

const Bitmap& OffscreenDisplay::Pixels() const {
  if (drawsNothing_) throw std::logic_error("This display draws nothing");
  // The first call after a paint reads the frame back; later ones return the kept bitmap.
  if (std::exchange(pixelsRead_, true)) return pixels_;
  pixels_ = Bitmap(width_, height_);
  if (SDL_RenderReadPixels(device_->painter.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                           pixels_.pixels.data(), width_ * int(sizeof(Pixel))) != 0) {
    ThrowSdlError("Cannot read the painted frame");
  }
  // Blending can leave other alpha values in the frame, which would make a saved picture
  // see-through.
  for (Pixel& pixel : pixels_.pixels) pixel.a = SDL_ALPHA_OPAQUE;
  return pixels_;
}

void OffscreenDisplay::SavePng(const std::filesystem::path& file) const {
  const Bitmap& pixels = Pixels();
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(pixels.width),
                  .height = png_uint_32(pixels.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // The row stride of 0 lets libpng work it out from the width, which fits as the rows have no
  // padding.
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.pixels.data(), 0, nullptr)) {
    throw std::runtime_error("Cannot write " + file.string() + ": " + image.message);
  }
}

}  // namespace quarnix
