/*
 * Gives a Rig its data from the current library, which keeps ownership, and finds clips by a
 * linear search on their names, where a miss is null from FindClip but fatal in ClipNamed.
 */
#include "engine/animation/Rig.h"

#include "engine/Log.h"
#include "engine/animation/RigLibrary.h"

namespace quarnix {

const RigClip* RigData::FindClip(std::string_view name) const {
  const auto found =
      std::ranges::find_if(clips, [name](const RigClip& clip) { return clip.source->name == name; });
  // Points into `clips`, so it holds only while that vector is left unchanged.
  return found == clips.end() ? nullptr : &*found;
}

const RigClip& RigData::ClipNamed(std::string_view name) const {
  const RigClip* clip = FindClip(name);
  if (!clip) Fatal("The figure \"{}\" has no clip \"{}\"", still.Name(), name);
  return *clip;
}

Rig::Rig(std::string_view name) : Rig(RigLibrary::Current().Load(name)) {}

Picture Rig::Still() const { return data_ ? data_->still : Picture(); }
bool Rig::HasClip(std::string_view clip) const { return data_ && data_->FindClip(clip); }
}  // namespace quarnix
