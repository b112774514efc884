/*
 * Gives SDL surfaces an owning handle and turns SDL's latest error message into an exception.
 */
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "host/Owned.h"

namespace quarnix {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace quarnix
