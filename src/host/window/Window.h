#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

struct SDL_Window;

namespace quarnix {

struct Bitmap;

/// A resizable portrait window that fits the desktop. While it exists, SIGINT and SIGTERM ask it to close.
/// It is hidden until the display that paints it shows it.
class Window {
 public:
  /// Throws FatalError when there is no display.
  explicit Window(const std::string& title);
  ~Window();

  SDL_Window* Handle() const;
  /// In the desktop's units, which on a dense display are larger than pixels.
  Vec2 Size() const;
  void SetIcon(Bitmap icon);

 private:
  struct Handles;

  std::unique_ptr<Handles> handles_;
};

/// Shows a message in a window of its own and waits until the player closes it, where there is a screen to
/// show it on; elsewhere it does nothing. It needs no window of the game's.
void ShowMessageWindow(const std::string& title, const std::string& message);

}  // namespace quarnix
