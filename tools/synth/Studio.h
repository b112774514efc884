#pragma once

#include "synth/Signal.h"

namespace quarnix::synth {

/// The reflections of a sound in a hall, without the sound itself.
Stereo Reverb(const Stereo& sound);

/// Repeats that alternate between the ears, without the sound itself.
Stereo Echo(const Stereo& sound, double seconds);

/// Dips the sound at every beat, which leaves room for the kick drum.
void Pump(Stereo& sound, double beatSeconds, float depth);

/// Takes out the offset and rumble that modulation leaves below the range of hearing.
void RemoveRumble(Stereo& sound);

/// Cuts the sound to `length` and lays what rang on past it over the start, so that it repeats without a
/// seam.
void FoldIntoLoop(Stereo& sound, std::size_t length);

/// Drops the inaudible end of a sound and fades what is left to nothing.
void TrimTail(Stereo& sound);

/// Brings the loudest `windowSeconds` to a mean level of `decibels` below full scale, and rounds off the
/// peaks that would come near clipping.
void Master(Stereo& sound, float decibels, double windowSeconds);

}  // namespace quarnix::synth
