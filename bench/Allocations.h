#pragma once

#include <cstdint>

namespace quarnix {

/// How often this thread has asked the heap for memory.
std::uint64_t AllocationCount();

/// The most bytes that the process has held through `new` at once since the last reset, beyond what it held
/// at the reset.
std::int64_t PeakHeapBytes();
void ResetPeakHeapBytes();
/// What the process holds through `new` now.
std::int64_t HeapBytes();

}  // namespace quarnix
