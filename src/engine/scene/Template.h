#pragma once

#include <functional>

#include "engine/scene/Ref.h"

namespace quarnix {

class Scene;

/// Builds one fully wired copy of an object and returns its main component, or the object itself.
/// Nothing in the copy wakes while it is being built. Scene::Instantiate runs it.
template <class T>
using Template = std::function<Ref<T>(Scene&)>;

}  // namespace quarnix
