#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Picture.h"

namespace quarnix {

struct RigData;

/// A cut-out figure with its clips, as cheap to copy as a pointer. An empty one draws nothing.
class Rig {
 public:
  Rig() = default;

  /// The figure `assets/art/<name>.svg`. Throws at once, with the name, if there is none.
  Rig(std::string_view name);
  Rig(const char* name) : Rig(std::string_view(name)) {}
  Rig(const std::string& name) : Rig(std::string_view(name)) {}
  explicit Rig(const RigData* data) : data_(data) {}

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Rig&) const = default;

  /// The whole figure at rest.
  Picture Still() const;
  bool HasClip(std::string_view clip) const;

  const RigData* Data() const { return data_; }

 private:
  const RigData* data_ = nullptr;
};

}  // namespace quarnix
