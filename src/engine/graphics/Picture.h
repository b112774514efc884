#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace quarnix {

struct PictureData;

/// The margins of a picture that keep their size when it is stretched.
struct Slice {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Slice&) const = default;
};

/// A picture of the running application, as cheap to copy as a pointer. An empty one draws nothing.
class Picture {
 public:
  Picture() = default;

  /// The drawing `assets/art/<name>.svg`. Throws at once, with the name, if there is none.
  Picture(std::string_view name);
  Picture(const char* name) : Picture(std::string_view(name)) {}
  Picture(const std::string& name) : Picture(std::string_view(name)) {}
  explicit Picture(PictureData* data) : data_(data) {}

  static bool Exists(std::string_view name);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Picture&) const = default;

  std::string_view Name() const;

  /// In pixels of the 1080 by 1920 design, as are the pivot (from the top left) and the slice.
  Vec2 Size() const;
  Vec2 Pivot() const;
  Slice GetSlice() const;
  bool IsSliced() const { return GetSlice() != Slice{}; }

  /// The picture's rectangle when its pivot is at the origin.
  Rect Bounds() const { return {-Pivot(), Size() - Pivot()}; }

  PictureData* Data() const { return data_; }

 private:
  PictureData* data_ = nullptr;
};

}  // namespace quarnix
