#pragma once

#include "engine/graphics/Ink.h"
#include "engine/ports/Bitmap.h"

namespace quarnix {

void ApplyFinish(Bitmap& bitmap, Finish finish);

/// The pixels that are not wholly clear, with a margin of one where there is room. Never empty.
Rect CoveredArea(const Bitmap& bitmap);

/// A copy of `area`. Where that reaches past the bitmap, the edge pixels repeat.
Bitmap CopyOf(const Bitmap& bitmap, const Rect& area);

/// A white shape thickened by `radius` pixels, in a bitmap that is `margin` larger on every side.
Bitmap Grown(const Bitmap& shape, float radius, int margin);

}  // namespace quarnix
