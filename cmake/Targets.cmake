# What nearly every source file includes, compiled once.
set(QUARNIX_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <numbers> <numeric>
    <optional> <ranges> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# Every source file in and below the given folders.
function(quarnix_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(quarnix_library name)
  quarnix_sources(sources ${ARGN})
  add_library(${name} STATIC ${sources})
endfunction()
