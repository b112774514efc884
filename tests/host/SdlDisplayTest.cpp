/*
 * Checks that a touch on a window with bars at its sides maps to the right screen position.
 */
#include "host/graphics/SdlDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "host/Owned.h"

namespace quarnix {
namespace {

TEST(WindowDisplayTest, BarsAtTheSidesLeaveTouchesInTheWindowsOwnUnits) {
  OffscreenDisplay keepsVideoRunning(16, 16);
  keepsVideoRunning.Paint(kBlack, {}, {});
  const Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("", 0, 0, 800, 400, SDL_WINDOW_HIDDEN));
  WindowDisplay display(window.get());
  display.Paint(kBlack, {}, {});

  SDL_Event event{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.4f, .y = 0.5f}};
  // Pushing the event runs SDL's event watchers, where a renderer with a logical size would
  // rescale the touch.
  SDL_PushEvent(&event);
  ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FINGERDOWN, SDL_FINGERDOWN), 1);
  // 0.4 of 800 is 320 in the window.
  EXPECT_NEAR(display.ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(800, 400)).x, 70, 0.01f);
}

}  // namespace
}  // namespace quarnix
