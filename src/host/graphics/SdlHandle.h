#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace quarnix {

/// Owns something of SDL's that `Free` releases.
template <class T, void (*Free)(T*)>
struct SdlDeleter {
  void operator()(T* resource) const { Free(resource); }
};
template <class T, void (*Free)(T*)>
using SdlHandle = std::unique_ptr<T, SdlDeleter<T, Free>>;

using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace quarnix
