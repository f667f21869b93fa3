#pragma once

#include "engine/render/RenderView.h"

namespace engine {

inline constexpr int kShadowMapSize = 1024;

/// The way that the sun's rays travel.
Vector3 SunDirection(const Light& light);

/// The tightest volume round the floor that the view shows. It moves in whole texels, so shadows do not shimmer.
ShadowVolume FitShadowVolume(const RenderView& view);

/// A box around something and all that its shadow can fall on, down to the floor.
Bounds ShadowBounds(const Bounds& caster, const Light& light);

} // namespace engine
