#pragma once

namespace quarnix {

/// The top of the source tree that this program was built from.
const char* SourceFolder();
/// The folder that it was built into, which also holds the assets that the build makes.
const char* BuildFolder();

}  // namespace quarnix
