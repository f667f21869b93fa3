#pragma once

#include "engine/async/Task.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/di/EntryPoints.h"
#include "engine/reactive/Bag.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/SceneObject.h"

namespace framework {
using namespace engine;
}
