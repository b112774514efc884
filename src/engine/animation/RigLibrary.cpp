/*
 * Builds a figure from its SVG drawing and hands out pointers to one cached copy. On the first
 * request Read cuts the top-level groups into parts, LinkParents orders them, and Bind ties the
 * clips of a shared set to part indices. Figures and clip sets stay in maps whose nodes do not
 * move, because Rigs point at the figures and bound clips point into the sets.
 */
#include "engine/animation/RigLibrary.h"

#include <stdexcept>

#include "engine/graphics/ArtLibrary.h"
#include "engine/graphics/SvgDocument.h"
#include "engine/ports/Files.h"

namespace quarnix {
namespace {

// Indexed by Channel: no shift or turn, scale 1, and alpha 1 or 0.
constexpr PartPose kShown{0, 0, 0, 1, 1, 1}, kHidden{0, 0, 0, 1, 1, 0};
/// Clips swing parts beyond the figure's canvas.
constexpr float kSwingAllowance = 1.25f;

std::optional<std::uint8_t> IndexOf(const RigData& rig, std::string_view name) {
  const auto found = std::ranges::find(rig.parts, name, &RigData::Part::name);
  if (found == rig.parts.end()) return std::nullopt;
  return std::uint8_t(found - rig.parts.begin());
}

void LinkParents(RigData& rig, const std::vector<const SvgElement*>& groups) {
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const auto parentName = groups[i]->Attribute("data-parent");
    if (!parentName) continue;
    const auto parent = IndexOf(rig, *parentName);
    if (!parent) throw std::runtime_error("there is no part \"" + std::string(*parentName) + "\"");
    rig.parts[RigData::kFirstDrawn + i].parent = *parent;
  }

  std::vector<std::uint8_t> order{RigData::kGround};
  // Breadth first from the ground, while `order` grows. With an arm on the root and a hand on the
  // arm it becomes ground, root, arm, hand, whatever the drawing order.
  for (std::size_t next = 0; next < order.size(); ++next) {
    for (std::uint8_t part = RigData::kRoot; part < rig.parts.size(); ++part) {
      if (rig.parts[part].parent == order[next]) order.push_back(part);
    }
  }
  // Parts in a cycle are never reached from the ground, so they are missing from `order`.
  if (order.size() != rig.parts.size()) throw std::runtime_error("a part is its own ancestor");
  rig.parentsFirst.assign(order.begin() + 1, order.end());
}

RigClip Bind(const Clip& clip, const RigData& rig) {
  RigClip bound{&clip};
  for (const Clip::Line& line : clip.lines) {
    // Figures can share a set, so lines for parts that this one lacks are dropped.
    if (const auto part = IndexOf(rig, line.part)) bound.lines.push_back({*part, line.channel, &line.keys});
  }
  return bound;
}

}  // namespace

Rig RigLibrary::Load(std::string_view name) {
  if (const auto known = rigs_.find(name); known != rigs_.end()) return Rig(&known->second);
  try {
    // Read runs before the insertion, so a figure that fails to load is not cached and is tried
    // again next time.
    return Rig(&rigs_.emplace(name, Read(name)).first->second);
  } catch (const std::runtime_error& error) {
    throw FileError("Cannot load the figure \"" + std::string(name) + "\": " + error.what());
  }
}

RigData RigLibrary::Read(std::string_view name) {
  RigData rig{art_.Load(name)};
  const Rect bounds = rig.still.Bounds();
  // Distance to the farthest corner: bounds from (-30, -80) to (60, 0) give (60, 80), so 100
  // pixels, and 125 with the allowance.
  rig.reach = glm::length(glm::max(-bounds.min, bounds.max)) * kSwingAllowance;
  rig.parts = {{.parent = RigData::kGround}, {.name = "root", .parent = RigData::kGround}};
  rig.restPose = {kShown, kShown};

  const std::string text = assets_.Read(ArtLibrary::PathOf(name));
  const SvgDocument document = SvgDocument::Parse(text);
  std::vector<const SvgElement*> groups;
  for (const SvgElement& child : document.children) {
    if (child.name == "defs") continue;
    const auto id = child.Attribute("id");
    if (child.name != "g" || !id) throw std::runtime_error("only groups with an id may follow <defs>");
    const auto pivot = child.Numbers("data-pivot", 2);
    const bool isShadow = id == "shadow";
    // Parts and groups grow together, since LinkParents takes group i for part kFirstDrawn + i.
    // The shadow hangs from the ground by default, so the root's motion does not carry it along.
    rig.parts.push_back({std::string(*id), art_.CutOut(rig.still, document, child),
                         pivot ? Vec2((*pivot)[0], (*pivot)[1]) - rig.still.Pivot() : Vec2(0),
                         isShadow ? RigData::kGround : RigData::kRoot, isShadow});
    rig.restPose.push_back(child.Attribute("data-hidden") == "true" ? kHidden : kShown);
    groups.push_back(&child);
  }
  // Checked ahead of LinkParents, whose part indices are 8 bits wide. RigPlayer's per-part arrays
  // have just this many places.
  if (rig.parts.size() > RigData::kMostParts) throw std::runtime_error("it has too many parts");
  LinkParents(rig, groups);

  if (const auto set = document.root.Attribute("data-clips")) {
    for (const Clip& clip : ClipSet(*set)) rig.clips.push_back(Bind(clip, rig));
  }
  return rig;
}

const std::vector<Clip>& RigLibrary::ClipSet(std::string_view name) {
  if (const auto known = clipSets_.find(name); known != clipSets_.end()) return known->second;
  const std::string path = "art/clips/" + std::string(name) + ".json";
  return clipSets_.emplace(name, ParseClips(assets_.Read(path))).first->second;
}

}  // namespace quarnix
