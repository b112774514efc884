/*
 * Plays the same chapter again and again and reads the heap after each return home, to tell
 * whether loading leaves memory behind. Readings are taken at the same place in the game, so that
 * they can be compared. The verdict sets the last against the halfway one, which leaves out what
 * the early loads allocate once and keep.
 */
#include "playtest/MemoryCheck.h"

#include <fmt/core.h>
#include <malloc.h>

#include "engine/Log.h"
#include "engine/math/Random.h"
#include "playtest/Playtest.h"
#include "playtest/autoplay/Autoplayer.h"
#include "playtest/monkey/StartingSave.h"
#include "playtest/monkey/WayOut.h"

namespace quarnix {
namespace {

constexpr double kBattleSeconds = 3;
/// The allocator's own caches make the figure waver a little.
constexpr std::int64_t kSlackBytes = 64 << 10;

/// Without what the fake ports have noted down.
std::int64_t HeapInUse(Playtest& game) {
  game.log.lines.clear();
  game.analytics.events.clear();
  game.attribution.starts.clear();
  game.notifier.channels.clear();
  game.haptics.played.clear();
  const auto heap = mallinfo2();
  if (heap.uordblks == 0) Fatal("this build's allocator does not tell its size");
  // Large blocks are mapped apart from the heap, and mallinfo2 counts them separately.
  return std::int64_t(heap.uordblks + heap.hblkhd);
}

}  // namespace

// Only growth counts: up to 65536 bytes more, or any amount less, is flat.
bool MemoryReport::IsFlat() const { return atLast - halfway <= kSlackBytes; }

std::string MemoryReport::ToJson() const {
  return fmt::format(R"({{"loads":{},"bytesAtFirst":{},"bytesHalfway":{},"bytesAtLast":{}}})", loads, atFirst,
                     halfway, atLast);
}

MemoryReport MeasureMemory(Playtest& game, int loads) {
  // The fixed seed starts each measurement from the same random sequence.
  Random random(1);
  PrepareSave(game, Stage::MidGame, random);
  game.Launch();
  FindWayOut(game, random, IsAtHome);

  MemoryReport report{.loads = loads};
  for (int load = 1; load <= loads; ++load) {
    EnterChapter(game, 1);
    Autoplayer(game).Play(kBattleSeconds);
    FindWayOut(game, random, IsAtHome);
    report.atLast = HeapInUse(game);
    if (load == 1) report.atFirst = report.atLast;
    // With 10 loads this is the fifth, with 5 the second.
    if (load == loads / 2) report.halfway = report.atLast;
  }
  return report;
}

}  // namespace quarnix
