#pragma once

#include <memory>

#include "engine/ports/SoundOutput.h"

namespace quarnix {

/// The machine's sound device or, after one line in the log, silence where there is none.
std::unique_ptr<SoundOutput> OpenSoundOutput();

}  // namespace quarnix
