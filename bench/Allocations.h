#pragma once

#include <cstdint>

namespace quarnix {

/// How often this thread has asked the heap for memory.
std::uint64_t AllocationCount();

}  // namespace quarnix
