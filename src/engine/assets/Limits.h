#pragma once

#include "engine/assets/Fields.h"

/// The ranges that the engine's data shares, each named once: a field takes the one whose unit it has.
namespace engine::limits {

/// Metres from a parent: far past the edge of any level, but no further.
inline constexpr NumberRange kPlace = NumberRange::AtLeast(-500).UpTo(500);
/// Metres across, or out from a centre: a size, a radius, a reach.
inline constexpr NumberRange kLength = NumberRange::AtLeast(0).UpTo(500);
/// Degrees: a turn or two either way.
inline constexpr NumberRange kAngle = NumberRange::AtLeast(-720).UpTo(720);
/// Degrees a second.
inline constexpr NumberRange kTurnSpeed = NumberRange::AtLeast(-3600).UpTo(3600);
/// A scale or a stretch: never flat or turned inside out.
inline constexpr NumberRange kScale = NumberRange::Above(0).UpTo(100);
/// A multiplier that may stop a thing, such as a speed-up or a pitch.
inline constexpr NumberRange kFactor = NumberRange::AtLeast(0).UpTo(100);
/// A channel of a colour written as a list, an alpha, or any other share of a whole.
inline constexpr NumberRange kFraction = NumberRange::AtLeast(0).UpTo(1);
/// Seconds: a delay, a fade, a lifetime.
inline constexpr NumberRange kSeconds = NumberRange::AtLeast(0).UpTo(3600);
/// Metres a second.
inline constexpr NumberRange kSpeed = NumberRange::AtLeast(0).UpTo(100);
/// Metres a second squared, either way.
inline constexpr NumberRange kAcceleration = NumberRange::AtLeast(-100).UpTo(100);
/// Degrees from edge to edge of a camera's view.
inline constexpr NumberRange kFieldOfView = NumberRange::Above(0).UpTo(179);
inline constexpr NumberRange kCount = NumberRange::AtLeast(0).UpTo(1000);
/// Units of the 1080 by 1920 canvas, with room for a widget to stand well off it: a place or an offset.
inline constexpr NumberRange kCanvasPlace = NumberRange::AtLeast(-3840).UpTo(3840);
/// Units of the canvas: a size, a gap, a padding.
inline constexpr NumberRange kCanvasLength = NumberRange::AtLeast(0).UpTo(3840);
/// Pixels of a picture, which is at most 2048 a side.
inline constexpr NumberRange kPixels = NumberRange::AtLeast(0).UpTo(2048);
/// Which of two things is drawn or chosen first.
inline constexpr NumberRange kOrder = NumberRange::AtLeast(-10'000).UpTo(10'000);

} // namespace engine::limits
