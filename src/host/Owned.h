#pragma once

#include <memory>

namespace quarnix {

template <auto Release>
struct ReleaseWith {
  void operator()(auto* handle) const { Release(handle); }
};

/// A handle of a C library, given back through that library's own function.
template <class T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace quarnix
