#include "host/window/Window.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/ports/Bitmap.h"
#include "host/Owned.h"

namespace quarnix {
namespace {

constexpr float kAspect = 9.0f / 16;
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr int kLeastWidth = 216, kLeastHeight = 384;

/// Left to itself SDL falls back on a driver without a screen, and the game would run unseen.
void ChooseVideoDriver() {
  if (SDL_getenv("SDL_VIDEODRIVER")) return;
  const bool x11 = SDL_getenv("DISPLAY"), wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (!x11 && !wayland) Fatal("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
}

struct Video {
  Video() {
    ChooseVideoDriver();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fatal("cannot open the display: {}", SDL_GetError());
  }
  ~Video() { SDL_Quit(); }
};

Vec2 FittingSize() {
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float height = kShareOfDesktop * std::min(float(desktop.h), float(desktop.w) / kAspect);
  return {height * kAspect, height};
}

}  // namespace

struct Window::Handles {
  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
};

Window::Window(const std::string& title) : handles_(std::make_unique<Handles>()) {
  const Vec2 size = FittingSize();
  handles_->window.reset(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                       int(size.y), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!Handle()) Fatal("cannot open a window: {}", SDL_GetError());
  SDL_SetWindowMinimumSize(Handle(), kLeastWidth, kLeastHeight);
}

Window::~Window() = default;

SDL_Window* Window::Handle() const { return handles_->window.get(); }

Vec2 Window::Size() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(Handle(), &width, &height);
  return {width, height};
}

void Window::SetIcon(Bitmap icon) {
  const Owned<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                         icon.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(Handle(), surface.get());
}

}  // namespace quarnix
