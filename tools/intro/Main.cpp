/*
 * Renders the film frame by frame and writes it as one video file at the path given as the single
 * argument. Each frame refills the same draw list, is painted by the machine's display and has its
 * pixels handed to the encoder. The file is opened only after the last frame, so a failure while
 * drawing leaves an existing one untouched.
 */
#include <fmt/core.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Font.h"
#include "fakes/VirtualMachine.h"
#include "intro/Film.h"
#include "intro/TheoraWriter.h"

namespace quarnix::intro {
namespace {

constexpr int kWidth = 576, kHeight = 1024, kFramesPerSecond = 24, kQuality = 24;

void Shoot(const std::filesystem::path& file) {
  VirtualMachine machine({.screenWidth = kWidth, .screenHeight = kHeight});
  machine.Launch();
  const Affine toScreen = Affine::Of(Vec2(0), 0, Vec2(kWidth, kHeight) / kStageSize);
  Atlas atlas(machine.display, machine.rasterizer);
  DrawList list(atlas, Font::Current());

  TheoraWriter writer(kWidth, kHeight, kFramesPerSecond, kQuality);
  // 10.5 seconds at 24 frames a second make 252 frames, the last drawn at 251 / 24, about 10.46
  // seconds.
  const int frames = int(kFilmSeconds * kFramesPerSecond);
  for (int frame = 0; frame < frames; ++frame) {
    list.Begin(machine.display.Size());
    DrawFilm({list, toScreen}, float(frame) / kFramesPerSecond);
    machine.display.Paint(kBlack, list.Vertices(), list.Batches());
    writer.Add(machine.display.Pixels(), frame == frames - 1);
  }
  if (!(std::ofstream(file, std::ios::binary) << writer.Bytes() << std::flush))
    Fatal("Cannot write {}", file.string());
}

}  // namespace
}  // namespace quarnix::intro

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "Usage: quarnix-intro assets/video/intro.ogv\n");
    return 2;
  }
  try {
    quarnix::intro::Shoot(argv[1]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
