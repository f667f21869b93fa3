#pragma once

#include "framework/Prelude.h"

namespace testmode {
using namespace framework;
}
