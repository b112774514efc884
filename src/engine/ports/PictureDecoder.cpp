/*
 * Decodes one picture's bytes, leaving the job's bitmap empty on failure.
 */
#include "engine/ports/PictureDecoder.h"

#include "engine/ports/Rasterizer.h"

namespace quarnix {

void PictureJob::Run() {
  bitmap = rasterizer_.Decode(bytes_);
  bytes_ = {};
}

}  // namespace quarnix
