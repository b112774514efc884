/*
 * Replaces the plain global new and delete to track heap use: new counts a request for its thread
 * and adds the block's usable size to a process-wide total, from which delete takes the same
 * measure.
 */
#include "Allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;
std::atomic<std::int64_t> heldBytes = 0, peakBytes = 0, bytesAtReset = 0;

void Hold(std::int64_t bytes) {
  const std::int64_t held = heldBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  std::int64_t peak = peakBytes.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop ends once this total is stored or another has
  // reached it.
  while (held > peak && !peakBytes.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
  }
}

void Free(void* memory) noexcept {
  if (memory) heldBytes.fetch_sub(std::int64_t(malloc_usable_size(memory)), std::memory_order_relaxed);
  std::free(memory);
}

}  // namespace

std::uint64_t quarnix::AllocationCount() { return allocations; }

std::int64_t quarnix::PeakHeapBytes() { return peakBytes.load() - bytesAtReset.load(); }

std::int64_t quarnix::HeapBytes() { return heldBytes.load(); }

void quarnix::ResetPeakHeapBytes() {
  bytesAtReset = heldBytes.load();
  peakBytes = bytesAtReset.load();
}

void* operator new(std::size_t size) {
  ++allocations;
  // malloc may answer a size of 0 with null, which would pass for failure here.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    Hold(std::int64_t(malloc_usable_size(memory)));
    return memory;
  }
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { Free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { Free(memory); }
