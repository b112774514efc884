/*
 * Lays out the SVG pictures of one art folder on a grid and saves it as a PNG. `WriteSheet`
 * gathers the cells first, because their number sets the height of the offscreen display, and then
 * has `Graphics` call back to draw them. With a clip, each picture is loaded as a rig and takes a
 * whole row of cells, one for each pose.
 */
#include <fmt/core.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/animation/RigPlayer.h"
#include "engine/graphics/Graphics.h"
#include "host/files/DiskFolders.h"
#include "host/graphics/SdlDisplay.h"
#include "host/graphics/SdlRasterizer.h"

namespace quarnix {
namespace {

constexpr const char* kUsage =
    "Usage: quarnix-contact-sheet FOLDER FILE.png [CLIP]\n"
    "Draws every picture of assets/art/FOLDER or, with a clip, a row of its poses for every figure.\n";

constexpr int kColumns = 8;
constexpr int kCellSize = 220;
constexpr float kMargin = 10, kCaptionSize = 16, kLargestZoom = 2;
constexpr Color kPaper = Color::Hex(0x4A5578);

struct Cell {
  std::string name;
  /// How far into the clip its figure is, if it shows one.
  std::optional<float> fraction;
};

std::vector<Cell> CellsOf(const AssetFolder& assets, const std::string& folder, bool posed) {
  std::vector<Cell> cells;
  for (const std::filesystem::path path : assets.List("art/" + folder)) {
    if (path.extension() != ".svg") continue;
    const std::string name = path.lexically_relative("art").replace_extension();
    if (!posed) cells.push_back({name});
    // Eight poses fill exactly one row, so each figure starts at the left edge. Column 3 shows 3 /
    // 8 = 0.375 of the clip, and the last column 0.875, not its end.
    for (int column = 0; posed && column < kColumns; ++column)
      cells.push_back({name, float(column) / kColumns});
  }
  if (cells.empty()) Fatal("There are no pictures in assets/art/{}", folder);
  return cells;
}

void DrawCell(DrawList& list, Graphics& graphics, const Cell& cell, const std::string& clip, Vec2 corner) {
  const Picture picture = graphics.Art().Load(cell.name);
  const Rect frame{corner + kMargin, corner + float(kCellSize) - Vec2(kMargin, kMargin + kCaptionSize)};
  const Vec2 fit = frame.Size() / picture.Size();
  // The frame is 200 by 184, and its tighter side decides, which keeps the picture's shape: 400 by
  // 100 gets min(0.5, 1.84, 2) = 0.5, while 50 by 50 stops at 2.
  const float zoom = std::min({fit.x, fit.y, kLargestZoom});
  const Affine toSheet = Affine::Of(frame.Centre() - picture.Bounds().Centre() * zoom, 0, Vec2(zoom));

  if (cell.fraction) {
    RigPlayer player;
    player.SetRig(graphics.Rigs().Load(cell.name));
    // A figure without this clip is still drawn, with nothing played.
    if (player.GetRig().HasClip(clip)) player.Play(clip, {.from = *cell.fraction});
    player.Draw(list, toSheet);
  } else {
    list.Draw(picture, toSheet);
  }

  const std::string caption = std::filesystem::path(cell.name).filename();
  const Vec2 pen(frame.Centre().x - graphics.GetFont().Width(caption, kCaptionSize) / 2,
                 frame.max.y + kCaptionSize);
  // The wider black copy has to come first, or it would cover the caption.
  list.DrawText(caption, pen, {}, {.size = kCaptionSize, .color = kBlack, .grow = 2});
  list.DrawText(caption, pen, {}, {.size = kCaptionSize});
}

void WriteSheet(const std::string& folder, const std::string& file, const std::string& clip) {
  const DiskAssetFolder assets;
  const std::vector<Cell> cells = CellsOf(assets, folder, !clip.empty());
  const int count = int(cells.size());
  // Rounds the rows up: 9 cells make (9 + 7) / 8 = 2 rows, 440 high.
  OffscreenDisplay display(kColumns * kCellSize, (count + kColumns - 1) / kColumns * kCellSize);
  SdlRasterizer rasterizer;
  Graphics graphics(assets, display, rasterizer, [&](DrawList& list) {
    list.Fill(list.Clip(), {}, {kPaper});
    for (int i = 0; i < count; ++i) {
      DrawCell(list, graphics, cells[std::size_t(i)], clip,
               Vec2(i % kColumns, i / kColumns) * float(kCellSize));
    }
  });
  graphics.Paint();
  display.SavePng(file);
}

}  // namespace
}  // namespace quarnix

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    fmt::print(stderr, "{}", quarnix::kUsage);
    return 2;
  }
  try {
    // Without a third argument the clip is empty, which asks for plain pictures.
    quarnix::WriteSheet(argv[1], argv[2], argc == 4 ? argv[3] : "");
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
