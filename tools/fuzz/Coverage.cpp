// The game is built by g++, whose way of reporting coverage libFuzzer no longer takes. This hands it over as
// the extra counters that libFuzzer does take.
#include <cstdint>

namespace {

constexpr std::uintptr_t kCounters = 1 << 16;

[[gnu::used, gnu::section("__libfuzzer_extra_counters")]] std::uint8_t counters[kCounters];

}  // namespace

extern "C" [[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc() {
  // Every call takes more than four bytes of code.
  const std::uintptr_t place = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) / 4;
  counters[place % kCounters] = 1;
}
