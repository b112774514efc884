#include "playtest/FrameKeeper.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "playtest/ForkedCopy.h"
#include "playtest/Playtest.h"

namespace quarnix {
namespace {

using nlohmann::json;

/// Blocks of 8 pixels on a screen 1080 wide, compared in windows of three by three: a window is about as wide
/// as a letter of the smallest text that the interfaces allow, so that a missing letter takes much of its ink
/// away, and a drawing at another resolution, whose edges lie a pixel or two apart, keeps it.
constexpr int kBlocksAcross = 135, kSmallestBlock = 4, kReach = 1;
/// Of 255, in any channel of a window's average.
constexpr int kTolerance = 24;

/// What the copy tells the play about its frame.
struct Answer {
  bool drawn = false;
  int blocks = 0;
  float box[4] = {};
};

void ReadWhole(int from, void* into, std::size_t size) {
  auto* bytes = static_cast<char*>(into);
  for (std::size_t done = 0; done < size;) {
    const ssize_t got = ::read(from, bytes + done, size - done);
    if (got == 0) return;
    if (got < 0 && errno != EINTR) Fatal("cannot read the copy's answer: {}", std::strerror(errno));
    if (got > 0) done += std::size_t(got);
  }
}

}  // namespace

FrameDifference CompareFrames(const Bitmap& shown, const Bitmap& whole) {
  if (shown.width != whole.width || shown.height != whole.height)
    return {1, {{0, 0}, {std::max(shown.width, whole.width), std::max(shown.height, whole.height)}}};
  // The sums of each block's differences, and of its pixels.
  const int side = std::max(kSmallestBlock, (shown.width + kBlocksAcross / 2) / kBlocksAcross);
  const int across = (shown.width + side - 1) / side, down = (shown.height + side - 1) / side;
  std::vector<std::array<int, 4>> blocks(std::size_t(across) * std::size_t(down));
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      const Pixel a = shown.At(x, y), b = whole.At(x, y);
      std::array<int, 4>& block = blocks[std::size_t(y / side * across + x / side)];
      block[0] += a.r - b.r;
      block[1] += a.g - b.g;
      block[2] += a.b - b.b;
      ++block[3];
    }
  }
  FrameDifference difference;
  Vec2 low(shown.width, shown.height), high(0);
  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      std::array<int, 4> window{};
      for (int y = std::max(row - kReach, 0); y <= std::min(row + kReach, down - 1); ++y) {
        for (int x = std::max(column - kReach, 0); x <= std::min(column + kReach, across - 1); ++x) {
          const std::array<int, 4>& block = blocks[std::size_t(y * across + x)];
          for (std::size_t i = 0; i < window.size(); ++i) window[i] += block[i];
        }
      }
      const int pixels = window[3];
      if (std::none_of(window.begin(), window.begin() + 3,
                       [pixels](int sum) { return std::abs(sum) > kTolerance * pixels; }))
        continue;
      ++difference.blocks;
      low = glm::min(low, Vec2(column, row) * float(side));
      high =
          glm::min(glm::max(high, Vec2(column + 1, row + 1) * float(side)), Vec2(shown.width, shown.height));
    }
  }
  if (difference.blocks > 0) difference.box = {low, high};
  return difference;
}

std::string FrameKeeper::Report::ToJson() const {
  return fmt::format("{{\"framesKept\": {}, \"framesDiffering\": {}}}", kept, differing);
}

FrameKeeper::FrameKeeper(Playtest& game, std::filesystem::path folder, std::ostream& faults)
    : FrameKeeper(game) {
  folder_ = std::move(folder);
  faults_ = &faults;
  std::filesystem::create_directories(folder_);
  index_.open(folder_ / "frames.jsonl");
  if (!index_) Fatal("cannot write {}", (folder_ / "frames.jsonl").string());
}

FrameKeeper::FrameKeeper(Playtest& game) : game_(game) {
  if (!game_.HasSlowFrames()) Fatal("only a game at slow frames paints every frame");
  // The display paints with the machine's software GL, whose threads a copy of the process lacks: it must
  // paint on the game's own thread. That is set before it starts, with the first paint.
  ::setenv("LP_NUM_THREADS", "0", 1);
  game_.display.afterPaint = [this] { AfterPaint(); };
}

FrameKeeper::~FrameKeeper() { game_.display.afterPaint = nullptr; }

void FrameKeeper::AfterPaint() {
  const int number = ++report_.kept;
  const std::int64_t frame = App().GetTime().Frame();
  const std::string name = fmt::format("{:05}-{:06}", number, frame);
  const Bitmap& shown = game_.display.Pixels();

  const ForkedCopy copy = ForkWithPipe();
  if (copy.IsCopy()) {
    Answer answer;
    try {
      const FrameDifference difference =
          DrawWhole(shown, folder_.empty() ? folder_ : folder_ / (name + "-whole.png"));
      answer = {true,
                difference.blocks,
                {difference.box.min.x, difference.box.min.y, difference.box.max.x, difference.box.max.y}};
    } catch (const std::exception& error) {
      fmt::print(stderr, "the whole frame {} could not be drawn: {}\n", name, error.what());
    }
    [[maybe_unused]] const ssize_t wrote = ::write(copy.pipe, &answer, sizeof answer);
    ::_exit(0);
  }
  if (!folder_.empty()) game_.display.SavePng(folder_ / (name + ".png"));
  Answer answer;
  ReadWhole(copy.pipe, &answer, sizeof answer);
  copy.Wait();
  if (!answer.drawn) Fatal("the copy could not draw frame {} whole", frame);

  json line = {{"picture", number}, {"frame", frame}, {"scene", App().GetScene().Name()}};
  if (!folder_.empty()) line["file"] = name + ".png";
  if (answer.blocks > 0) {
    ++report_.differing;
    line["differingBlocks"] = answer.blocks;
    line["box"] = answer.box;
    if (faults_) *faults_ << line.dump() << std::endl;
  }
  if (index_.is_open()) index_ << line.dump() << '\n';
}

FrameDifference FrameKeeper::DrawWhole(Bitmap shown, const std::filesystem::path& wholeFile) {
  // The copy's own paint is no frame of the play's, and it reads its pixels over those of the shown one.
  game_.display.afterPaint = nullptr;
  GetGraphics().Paint();
  const FrameDifference difference = CompareFrames(shown, game_.display.Pixels());
  if (difference.blocks > 0 && !wholeFile.empty()) game_.display.SavePng(wholeFile);
  return difference;
}

}  // namespace quarnix
