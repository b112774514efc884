/*
 * Opens the game's window and, separately, a small message window with an OK button. Both start
 * SDL's video through the same guard, which picks a driver with a screen and shuts SDL down at the
 * end. The guard is declared ahead of the windows, so it is destroyed after them. Failures go to
 * Fatal, and ShowMessageWindow catches the resulting FatalError, so a message that cannot be shown
 * does not stop its caller.
 */
#include "host/window/Window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Log.h"
#include "engine/ports/Bitmap.h"
#include "host/Owned.h"
#include "host/graphics/SdlRasterizer.h"

namespace quarnix {
namespace {

// Width over height.
constexpr float kAspect = 9.0f / 16;
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
// These keep the same 9:16 shape.
constexpr int kLeastWidth = 216, kLeastHeight = 384;

/// Whether a window would be seen: SDL's own drivers without a screen are asked for by name.
bool HasScreen() {
  // When the variable is set it decides alone: "dummy" means no screen even if DISPLAY is set too.
  if (const char* drivers = SDL_getenv("SDL_VIDEODRIVER")) {
    const std::string_view named = drivers;
    return named.find("x11") != named.npos || named.find("wayland") != named.npos;
  }
  return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

/// Left to itself SDL falls back on a driver without a screen, and the game would run unseen.
void ChooseVideoDriver() {
  // A driver asked for by name is left as it is, including one without a screen.
  if (SDL_getenv("SDL_VIDEODRIVER")) return;
  const bool x11 = SDL_getenv("DISPLAY"), wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (!x11 && !wayland) Fatal("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  // SDL tries the names in order, so X11 comes first and Wayland is used when X11 cannot be
  // opened.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
}

// The hints come before the start of the video subsystem because SDL reads the driver hint while
// starting.
struct Video {
  Video() {
    ChooseVideoDriver();
    // SDL would otherwise keep the screen saver from running.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // By default SDL asks X11 compositors to step aside for its windows, which can make the
    // desktop flicker.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fatal("cannot open the display: {}", SDL_GetError());
  }
  // SDL_Quit ends every subsystem whoever started it, so windows and renderers must be gone by
  // now, and two of these must not overlap.
  ~Video() { SDL_Quit(); }
};

Vec2 FittingSize() {
  // The size to assume if SDL cannot tell the desktop's.
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // The tighter side decides. On 1920 by 1080 the height does, giving about 559 by 994; on 900 by
  // 1920 the width allows a height of 1600, giving 828 by 1472.
  const float height = kShareOfDesktop * std::min(float(desktop.h), float(desktop.w) / kAspect);
  return {height * kAspect, height};
}

}  // namespace

// Members are destroyed in reverse, so the window goes before SDL shuts down. Keep `video` first.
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

// Defined here because deleting Handles needs its full type, which the header does not have.
Window::~Window() = default;

SDL_Window* Window::Handle() const { return handles_->window.get(); }

Vec2 Window::Size() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(Handle(), &width, &height);
  return {width, height};
}

void Window::SetIcon(Bitmap icon) {
  // The surface borrows the icon's pixels instead of copying them. `icon` is a parameter and
  // outlives it, and SDL keeps its own copy of the icon. RGBA32 means the bytes lie in the order
  // red, green, blue, alpha on any machine.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                         icon.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(Handle(), surface.get());
}

namespace {

/// Drawn by the game itself, in its own typeface and colours: the desktop's message boxes need programs or
/// fonts that a machine may lack.
class MessageWindow {
 public:
  MessageWindow(const std::string& title, const std::string& message) {
    // The text is rendered before the window exists, because its wrapped height decides the
    // window's height. The font is needed no longer than this constructor.
    const Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(SdlRasterizer::kSystemFont, kLetterSize));
    if (!font) Fatal("{}", SDL_GetError());
    const Owned<SDL_Surface, SDL_FreeSurface> text(
        TTF_RenderUTF8_Blended_Wrapped(font.get(), message.c_str(), kInk, kTextWidth));
    const Owned<SDL_Surface, SDL_FreeSurface> ok(TTF_RenderUTF8_Blended(font.get(), "OK", kInk));
    if (!text || !ok) Fatal("{}", SDL_GetError());

    // The three margins lie above the text, between text and button, and below the button. Text 50
    // high gives a window of 496 by 178 with the button's top at 106, which is 28 + 50 + 28.
    const int width = kTextWidth + 2 * kMargin, height = text->h + kButtonHeight + 3 * kMargin;
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_HIDDEN));
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    // Without a window no renderer is made, so this check covers both failures.
    if (!renderer_) Fatal("{}", SDL_GetError());
    text_.reset(SDL_CreateTextureFromSurface(renderer_.get(), text.get()));
    ok_.reset(SDL_CreateTextureFromSurface(renderer_.get(), ok.get()));
    if (!text_ || !ok_) Fatal("{}", SDL_GetError());
    textArea_ = {kMargin, kMargin, text->w, text->h};
    button_ = {(width - kButtonWidth) / 2, height - kMargin - kButtonHeight, kButtonWidth, kButtonHeight};
    okArea_ = {button_.x + (button_.w - ok->w) / 2, button_.y + (button_.h - ok->h) / 2, ok->w, ok->h};
  }

  /// Until the player closes it, with OK, Enter, Escape or the window's own close, or the program is asked to
  /// end.
  void WaitUntilClosed() {
    SDL_ShowWindow(window_.get());
    Paint();
    // SDL_WaitEvent sleeps until something happens and returns 0 on an error, which also ends the
    // wait. Events not handled here are taken off the queue and dropped.
    for (SDL_Event event; SDL_WaitEvent(&event);) {
      if (event.type == SDL_QUIT) return;
      if (event.type == SDL_KEYDOWN) {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE) return;
      } else if (event.type == SDL_MOUSEBUTTONUP) {
        // The window is not opened for high density, so the mouse and the button's rectangle use
        // the same units.
        const SDL_Point point{event.button.x, event.button.y};
        if (SDL_PointInRect(&point, &button_)) return;
      } else if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return;
        // Nothing redraws on a timer, so being uncovered or restored has to trigger a new picture.
        Paint();
      }
    }
  }

 private:
  static constexpr int kLetterSize = 20, kTextWidth = 440, kMargin = 28, kButtonWidth = 120,
                       kButtonHeight = 44;
  static constexpr SDL_Color kInk{255, 255, 255, 255};

  void Paint() {
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderDrawColor(renderer, 0x1E, 0x17, 0x3A, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, text_.get(), nullptr, &textArea_);
    SDL_SetRenderDrawColor(renderer, 0x41, 0x94, 0xFE, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &button_);
    SDL_RenderCopy(renderer, ok_.get(), nullptr, &okArea_);
    SDL_RenderPresent(renderer);
  }

  struct FontLibrary {
    FontLibrary() {
      if (TTF_Init() != 0) Fatal("{}", SDL_GetError());
    }
    ~FontLibrary() { TTF_Quit(); }
  };

  // The order matters: video and fonts must be up before the constructor's body uses them, and
  // textures, renderer and window must be destroyed before the two libraries close.
  Video video_;
  FontLibrary fonts_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Owned<SDL_Texture, SDL_DestroyTexture> text_, ok_;
  SDL_Rect textArea_{}, button_{}, okArea_{};
};

}  // namespace

void ShowMessageWindow(const std::string& title, const std::string& message) {
  // On a driver without a screen nobody could close the window, and the wait would not end.
  if (!HasScreen()) return;
  try {
    MessageWindow(title, message).WaitUntilClosed();
  } catch (const FatalError&) {
    // The caller has said it otherwise.
  }
}

}  // namespace quarnix
